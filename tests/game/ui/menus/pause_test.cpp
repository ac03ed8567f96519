// The pause panel (pausing by button and by losing focus, Resume, Save) and the game-over panel
// (shown while dead, New Game, Load Game and the reset before both).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/scene_tree.h"
#include "engine/scene/animation.h"
#include "engine/scene/base_button.h"
#include "engine/scene/canvas.h"
#include "game/saving/save_game.h"
#include "game/ui/bag/Inventory_root.h"
#include "game/ui/bag/ItemList.h"
#include "tests/support/saving_support.h"

namespace {

using game::GameHarness;

// Counts its fixed-rate frames, as every timed action of the game does.
class Countdown : public bc::Node {
    BC_CLASS(Countdown, bc::Node)
public:
    static void bind(bc::ClassBuilder<Countdown>&) {}
    int left = 1000;
    // The step's length is ignored, so the drop in left is the number of fixed steps run.
    void physics_process(double) override { --left; }
};

bc::Node2D* pause_button(GameHarness& h) { return h.node_as<bc::Node2D>("UI/Pause/Pause"); }
bc::Node2D* panel(GameHarness& h) { return h.node_as<bc::Node2D>("UI/Pause/Panel"); }
bc::Node2D* game_over(GameHarness& h) { return h.node_as<bc::Node2D>("UI/gameover"); }
using savetest::saver;
game::FoodAndDrink& food(GameHarness& h) {
    return *h.node_as<game::FoodAndDrink>("UI/Inventory/Inventory/FoodAndDrink");
}
game::ItemList& clothes(GameHarness& h) { return *h.node_as<game::ItemList>("UI/Inventory/Inventory/Clothes"); }
game::Inventory_root& bag(GameHarness& h) { return *h.node_as<game::Inventory_root>("UI/Inventory"); }

// Goes through the list's own add_item, so a later call adds to what the bag holds already.
void add_blueberries(GameHarness& h, int n) {
    food(h).add_item(game::item_id(game::FoodId::BlueBerry), "BlueBerry", "Assets/items/berries/icon_blueberry.png", n,
                     2, 5, 5, 5);
}

TEST(PausePanel, InTheMainMenuTheButtonIsHiddenAndLosingFocusDoesNothing) {
    GameHarness h;
    h.frames(2);
    EXPECT_FALSE(pause_button(h)->visible);
    h.tree().notify(bc::Notification::FocusOut);
    h.frames(1);
    EXPECT_FALSE(h.tree().paused);
    EXPECT_FALSE(panel(h)->visible);
    // New Game must still take a press, so the lost focus has left nothing in the menu's way.
    EXPECT_TRUE(h.press("SceneLoaded/World/Buttons/NewGame"));
}

TEST(PausePanel, TheButtonOrLosingFocusStopsTheWholeGameUntilResume) {
    // Each way of pausing gets a game of its own, so nothing left by the first round can help the
    // second.
    for (bool by_focus : {false, true}) {
        GameHarness h;
        h.enter_area(1);
        h.frames(1);
        ASSERT_TRUE(pause_button(h)->visible);
        EXPECT_EQ(pause_button(h)->position, bc::Vec2(1820, 10));
        EXPECT_EQ(panel(h)->position, bc::Vec2(960, 540));
        // Added to the area's world, so it stops and runs on with the nodes of the game itself.
        auto* countdown = h.world()->add(std::make_unique<Countdown>());
        auto* player = h.node_as<bc::AnimationPlayer>("SceneLoaded/World/AnimationPlayer");
        player->animations["walk"] = bc::Animation{10, true, {}};
        player->play("walk");
        h.frames(2);

        if (by_focus) {
            // Losing focus is given a frame before the pause is checked, while the button has to
            // pause at once.
            h.tree().notify(bc::Notification::FocusOut);
            h.frames(1);
        } else {
            ASSERT_TRUE(h.press("UI/Pause/Pause"));
        }
        ASSERT_TRUE(h.tree().paused);
        EXPECT_TRUE(panel(h)->visible);
        EXPECT_FALSE(pause_button(h)->visible);
        // Read only after the pause has begun, because the focus round runs one frame more before
        // it than the button round.
        const int left = countdown->left, tick = h.g().timebeforeminus, health_clock = h.g().timebeforehealthminus;
        const double at = player->position();
        auto* walker = h.node_as<bc::Node2D>("SceneLoaded/World/MainPlayer");
        const bc::Vec2 stands = walker->position;
        // The key goes down during the pause and stays down. The player must stand still until
        // Resume and then walk on the first frame, which the check on x below looks for.
        h.tree().input().press_action("walk_right", "key");
        saver(h).loading = 1;  // a pending load waits too
        h.frames(120);
        EXPECT_EQ(countdown->left, left);
        EXPECT_EQ(player->position(), at);
        EXPECT_EQ(walker->position, stands);
        EXPECT_EQ(h.g().timebeforeminus, tick);
        EXPECT_EQ(h.g().timebeforehealthminus, health_clock);
        EXPECT_EQ(saver(h).loading, 1);
        EXPECT_FALSE(pause_button(h)->visible);  // the button's rule rests behind the open panel

        ASSERT_TRUE(h.press("UI/Pause/Panel/Resume"));
        EXPECT_FALSE(h.tree().paused);
        EXPECT_FALSE(panel(h)->visible);
        EXPECT_TRUE(pause_button(h)->visible);
        // A single frame, so the countdown must drop by exactly one: the 120 frames spent paused
        // are not made up afterwards.
        h.frames(1);
        EXPECT_EQ(countdown->left, left - 1);
        EXPECT_EQ(saver(h).loading, 0);
        EXPECT_GT(walker->position.x, stands.x);
        h.tree().input().release_action("walk_right", "key");
    }
}

TEST(PausePanel, SaveGoesBackToTheGameShowsTheMenuButtonsAndWritesTheThreeFiles) {
    GameHarness h;
    h.enter_area(2);
    h.frames(1);
    h.g().hide_menu_buttons = 1;  // as while sitting at a structure
    h.g().craftingXP = 1234;
    ASSERT_TRUE(h.press("UI/Pause/Pause"));
    // Save does Resume's work as well: it ends the pause and closes the panel. Beyond that it
    // clears hide_menu_buttons, which was raised above.
    ASSERT_TRUE(h.press("UI/Pause/Panel/Save"));
    EXPECT_FALSE(h.tree().paused);
    EXPECT_FALSE(panel(h)->visible);
    EXPECT_TRUE(pause_button(h)->visible);
    EXPECT_EQ(h.g().hide_menu_buttons, 0);
    ASSERT_TRUE(saver(h).finish_saving());  // the files are written off the frame
    for (const char* f : {game::save::SAVE_PATH_SCENE, game::save::SAVE_PATH, game::save::SAVE_PATH_GLOBALS})
        EXPECT_TRUE(std::filesystem::exists(h.data_dir() / f)) << f;
    // Read only after finish_saving, as the file may not be complete before. The area number in
    // the line is the 2 entered at the start.
    std::ifstream scene(h.data_dir() / game::save::SAVE_PATH_SCENE);
    std::string line;
    std::getline(scene, line);
    EXPECT_EQ(line, "{\"/root/TheRoot\":{\"current_scene\":2}}");
}

// Dies in area `area` with an axe in the hand, a fur coat on and the given flags raised.
void die_in(GameHarness& h, int area) {
    // An area already entered is not entered again. Tests that rename its world before dying count
    // on this, since a rebuilt world would lose the name.
    if (h.root().current_scene != area) h.enter_area(area);
    game::global& g = h.g();
    g.collectsticks = g.buildcampfire = 1;                  // objectives
    g.carpunlocked = g.blueberry = g.rabbitunlocked = 1;    // discoveries
    g.proformingaction = g.pickup = g.net = g.fishing = 1;  // in the middle of an action
    bag(h).equip_tool(game::item_id(game::ToolId::StoneAxe), "Stone Axe", "Assets/items/icon_StoneAxe.png", 1,
                      "Level 1 Tool");
    bag(h).equip_chest(game::item_id(game::ClothesId::FurCoat), "FurCoat", "Assets/items/icon_FurCoat.png", 1, 50, 30);
    g.craftingXP = 5000;
    // Health and dead are both set by hand, so the death does not depend on the game working one
    // out from the other. The frame after them lets the panel react.
    g.health = 0;
    g.dead = 1;
    h.frames(1);
}

TEST(GameOver, DeathShowsThePanelAndNewGameStartsAreaOneAfreshWithTheObjectivesKept) {
    // Area 4 makes New Game change areas. Area 1 is where a new game starts, so there
    // current_scene would be 1 even if nothing were rebuilt.
    for (int area : {4, 1}) {
        GameHarness h;
        h.enter_area(area);
        add_blueberries(h, 7);
        h.world()->set_name("Left");  // only the area died in bears this name
        EXPECT_FALSE(game_over(h)->visible);
        die_in(h, area);
        EXPECT_TRUE(game_over(h)->visible);
        ASSERT_TRUE(h.press("UI/gameover/NewGame"));
        h.frames(2);
        EXPECT_EQ(h.root().current_scene, 1);
        EXPECT_EQ(h.root().scene_new, 1);
        EXPECT_NE(h.world(), nullptr);  // built anew from its scene, also when the player died there
        EXPECT_EQ(h.node_as<bc::AnimationPlayer>("SceneLoaded/World/AnimationPlayer")->last_played(), "left");
        game::global& g = h.g();
        // Both flags were raised to 1, so a sum of 2 means that neither objective was lost. The
        // sums expected to be 0 below work the same way for what must be cleared.
        EXPECT_EQ(g.collectsticks + g.buildcampfire, 2);
        EXPECT_EQ(g.carpunlocked + g.blueberry + g.rabbitunlocked, 0);
        EXPECT_EQ(g.proformingaction + g.pickup + g.net + g.fishing + g.dead, 0);
        EXPECT_EQ(g.health, 100);
        EXPECT_EQ(g.craftingXP, 0);
        // The fur coat was worn at death, so its warmth and waterproofing must go along with the
        // coat.
        EXPECT_EQ(g.gear_warmth + g.gear_waterproof, 0);
        EXPECT_EQ(g.minus, 1);
        EXPECT_TRUE(food(h).stacks.empty());  // a new game starts with an empty bag
        EXPECT_FALSE(bag(h).worn(game::Worn::Tool) || bag(h).worn(game::Worn::Chest));
        EXPECT_EQ(g.tool_equiped, "");
        EXPECT_FALSE(game_over(h)->visible);
    }
}

// While dead there is nothing to pause: the button hides, losing focus leaves the game running, and
// a tap on Load Game reaches Load Game.
TEST(GameOver, WhileDeadThePauseButtonIsHiddenAndLosingFocusDoesNotPause) {
    GameHarness h;
    h.enter_area(1);
    h.frames(1);
    EXPECT_TRUE(pause_button(h)->visible);
    die_in(h, 1);
    h.frames(1);
    // Asks about the whole tree, because the button is also out of sight when a parent of it is
    // hidden.
    EXPECT_FALSE(pause_button(h)->is_visible_in_tree());
    EXPECT_FALSE(h.press("UI/Pause/Pause"));
    h.tree().notify(bc::Notification::FocusOut);
    h.frames(1);
    EXPECT_FALSE(h.tree().paused);
    EXPECT_FALSE(panel(h)->visible);
    auto* load = h.node_as<bc::BaseButton>("UI/gameover/LoadGame");
    const bc::Rect r = game::button_on_screen(h.tree(), *load);
    // Asks which button a tap on the middle of Load Game would hit, so another button lying over
    // it would fail the test even if Load Game itself were visible.
    EXPECT_EQ(bc::button_at(h.tree(), {r.x + r.w / 2, r.y + r.h / 2}), load);
}

TEST(GameOver, LoadGameRestoresExactlyWhatWasSaved) {
    GameHarness h;
    h.enter_area(3);
    add_blueberries(h, 4);
    bag(h).equip_chest(game::item_id(game::ClothesId::HideJacket), "HideJacket", "Assets/items/icon_HideJacket.png", 1,
                       30, 20);
    h.g().craftingXP = 1500;
    game::save& s = saver(h);
    ASSERT_TRUE(savetest::save_now(h));
    // Added after the save, so these nine must be gone after loading: the stack has to hold 4, not
    // 13.
    add_blueberries(h, 9);
    // Dying in another area than the saved one makes the load change areas as well as values.
    h.enter_area(6);
    die_in(h, 6);
    ASSERT_TRUE(h.press("UI/gameover/LoadGame"));
    // Waits for the saved area to be built. The frame after it leaves time for the saved values to
    // be applied, which loading being back at 0 confirms.
    savetest::frames_until_built(h);
    h.frames(1);
    EXPECT_EQ(h.root().current_scene, 3);
    EXPECT_EQ(s.loading, 0);
    ASSERT_EQ(food(h).stacks.size(), 1u);
    EXPECT_EQ(food(h).stacks[0].quantity, 4);
    EXPECT_EQ(h.g().craftingXP, 1500);
    EXPECT_EQ(h.g().collectsticks, 0);  // as saved
    ASSERT_TRUE(bag(h).worn(game::Worn::Chest));
    EXPECT_EQ(bag(h).worn(game::Worn::Chest)->id, 1);  // the jacket, with no fur coat given back
    EXPECT_TRUE(clothes(h).stacks.empty());
    EXPECT_FALSE(bag(h).worn(game::Worn::Tool));
    EXPECT_EQ(h.g().tool_equiped, "");
    // The jacket's own 30 and 20. The fur coat's 50 and 30 must neither remain nor be added to
    // them.
    EXPECT_EQ(h.g().gear_warmth, 30);
    EXPECT_EQ(h.g().gear_waterproof, 20);
    // New Game plays "left" on this player, but a loaded area must start without any animation.
    EXPECT_EQ(h.node_as<bc::AnimationPlayer>("SceneLoaded/World/AnimationPlayer")->last_played(), "");
    h.frames(1);
    EXPECT_FALSE(game_over(h)->visible);
}

TEST(GameOver, LoadGameWithoutASceneFileBuildsTheAreaOfDeathAgainAndAppliesTheRest) {
    GameHarness h;
    h.enter_area(5);
    h.g().craftingXP = 2500;
    game::save& s = saver(h);
    ASSERT_TRUE(savetest::save_now(h));
    // Only the scene file goes. The other two stay, so the load has values to apply but no area
    // number to read.
    std::filesystem::remove(h.data_dir() / game::save::SAVE_PATH_SCENE);
    h.world()->set_name("Left");  // only the area died in bears this name
    die_in(h, 5);
    ASSERT_TRUE(h.press("UI/gameover/LoadGame"));
    savetest::frames_until_built(h);
    h.frames(1);
    EXPECT_EQ(h.root().current_scene, 5);
    EXPECT_NE(h.world(), nullptr);
    // die_in set this to 5000, so 2500 can only have come from the saved file.
    EXPECT_EQ(h.g().craftingXP, 2500);
    EXPECT_EQ(s.loading, 0);
}

TEST(GameOver, ASaveOfADeadPlayerShowsThePanelAgainOnceApplied) {
    GameHarness h;
    h.enter_area(2);
    ASSERT_TRUE(savetest::save_now(h));
    // Replaces the whole globals file with health alone, so the dead flag is not in it and the
    // panel has to follow from health being 0. The unnamed stream closes at the end of the
    // statement, so the file is complete before the restart.
    std::ofstream(h.data_dir() / game::save::SAVE_PATH_GLOBALS) << "{\"scripts/global\":{\"health\":0}}\n";
    h.restart();
    h.frames(1);
    ASSERT_TRUE(h.press("SceneLoaded/World/Buttons/Load"));
    savetest::frames_until_built(h);
    h.frames(1);
    EXPECT_EQ(h.g().health, 0);
    // The panel gets one more frame after the health is applied before it has to show.
    h.frames(1);
    EXPECT_TRUE(game_over(h)->visible);
}

}  // namespace
