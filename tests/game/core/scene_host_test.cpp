// The scene host: start-up, switching areas, the entry animations, the labels, the area table,
// the logical screen, and the game-state record's table.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "engine/core/registry.h"
#include "engine/io/scene_loader.h"
#include "engine/scene/animation.h"
#include "engine/scene/base_button.h"
#include "engine/scene/button.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "game/core/TheRoot.h"
#include "game/core/links.h"
#include "game/core/screen_change.h"
#include "game/saving/save_game.h"
#include "tests/support/game_harness.h"

namespace {

using game::GameHarness;

// The counter must still read 250 after 300 frames in the menu, which shows that the zero in
// `minus` holds the survival clock. Entering an area is what sets `minus` to 1.
TEST(SceneHost, StartsAtTheMainMenuWithTheSurvivalClockStopped) {
    GameHarness h;
    h.frames(1);
    EXPECT_EQ(h.root().scene_new, 0);
    EXPECT_EQ(h.g().minus, 0);
    EXPECT_NE(h.node("SceneLoaded/World/Buttons/NewGame"), nullptr);
    h.frames(300);
    EXPECT_EQ(h.g().timebeforeminus, 250);  // no survival tick in the menu
}

// The red font is checked before any more frames run, because the press colours the button at once
// and the switch then takes the whole menu away. A child count of 1 under SceneLoaded proves that
// the menu went when the area came, so two worlds never sit side by side.
TEST(SceneHost, NewGameLoadsAreaOneWithTheLeftEntry) {
    GameHarness h;
    h.frames(1);
    ASSERT_TRUE(h.press("SceneLoaded/World/Buttons/NewGame"));
    EXPECT_EQ(h.node_as<bc::Button>("SceneLoaded/World/Buttons/NewGame")->font_color, bc::Color(1, 0, 0, 1));
    h.frames(2);
    EXPECT_EQ(h.root().current_scene, 1);
    EXPECT_EQ(h.root().scene_new, 1);
    EXPECT_EQ(h.g().minus, 1);
    ASSERT_NE(h.node("SceneLoaded/World/MainPlayer"), nullptr);
    EXPECT_EQ(h.node_as<bc::AnimationPlayer>("SceneLoaded/World/AnimationPlayer")->last_played(), "left");
    EXPECT_EQ(h.node_as<bc::Node2D>("SceneLoaded/World/MainPlayer")->position.x, 300);
    EXPECT_EQ(h.node_as<bc::Label>("UI/time")->text, "12:00");
    EXPECT_EQ(h.root().get_node("SceneLoaded")->child_count(), 1u);
}

// `start_pos` has to be set before the switch, since the entry animation is chosen while the new
// area starts. With 1 the player enters at x 7380, where the default entry puts it at 300. The
// labels copy the record on the next frame, so one frame must pass before they are read, and hours
// get no leading zero: 7 gives "7:00".
TEST(SceneHost, EntrySideFollowsStartPosAndTheLabelsFollowTheRecord) {
    GameHarness h;
    h.enter_area(1);
    h.root().start_pos = 1;
    h.enter_area(2);
    EXPECT_EQ(h.node_as<bc::AnimationPlayer>("SceneLoaded/World/AnimationPlayer")->last_played(), "right");
    EXPECT_EQ(h.node_as<bc::Node2D>("SceneLoaded/World/MainPlayer")->position.x, 7380);
    h.g().time = 7;
    h.g().temperature = -3;
    h.frames(1);
    EXPECT_EQ(h.node_as<bc::Label>("UI/time")->text, "7:00");
    EXPECT_EQ(h.node_as<bc::Label>("UI/temperature")->text, "-3");
}

TEST(SceneHost, ASwitchToTheAreaInPlaceBuildsItAnewAndItSavesAgain) {
    GameHarness h;
    h.enter_area(4);
    h.world()->set_name("Left");  // only the area left behind bears this name
    // Area 4 is already current, so this request can't be told from "no change" by its number
    // alone. The lookup that follows finds a world only if a new one was built, and saving must
    // work with that new world rather than the one left behind.
    h.root().switch_to(4);
    h.frames(2);
    ASSERT_NE(h.world(), nullptr);
    EXPECT_EQ(h.root().scene_new, 4);
    EXPECT_EQ(h.g().minus, 1);
    EXPECT_TRUE(h.root().links().saver->save_all());
}

// Comparing node pointers shows whether the area was rebuilt, which its number can't, as it is 4
// throughout. The second half empties the scene and sets `scene_new` to 0 while `current_scene`
// stays 4; that mismatch alone makes the following frames load area 4 again.
TEST(SceneHost, ASwitchHappensOnceAndTheSameNumberReloadsOnlyWhenAsked) {
    GameHarness h;
    h.enter_area(4);
    bc::Node* first = h.world();
    h.frames(5);
    EXPECT_EQ(h.world(), first);  // no reload while the number stays
    h.root().clearScene();
    h.root().scene_new = 0;  // what game over does before New Game in the same area
    h.frames(2);
    EXPECT_NE(h.world(), nullptr);
    EXPECT_EQ(h.root().current_scene, 4);
    EXPECT_EQ(h.g().minus, 1);
}

TEST(SceneHost, LeavingAnAreaEndsItsSeatsAndTimedActions) {
    GameHarness h;
    h.enter_area(1);
    game::global& g = h.g();
    // Each flag starts from 1, so the sums checked after the switch are zero only when the switch
    // has cleared them. `sunspeed` must fall from 100 to its normal 3, while `running` is set the
    // same way and must survive.
    g.proformingaction = g.sitting = g.by_fire = g.in_tent = g.pickup = g.mine = g.net = g.swampwalking = 1;
    g.stopleft = g.stopright = g.camera_switch = 1;
    g.sunspeed = 100;
    g.running = 1;
    h.enter_area(2);
    EXPECT_EQ(g.proformingaction + g.sitting + g.by_fire + g.in_tent + g.pickup + g.mine + g.net + g.swampwalking, 0);
    EXPECT_EQ(g.stopleft + g.stopright + g.camera_switch, 0);
    EXPECT_EQ(g.sunspeed, 3);
    EXPECT_EQ(g.running, 1);
    // Death is no state of the area: it outlasts the switch (a dead player holds itself busy).
    g.dead = 1;
    h.enter_area(3);
    EXPECT_EQ(g.dead, 1);
}

// `load_last_scene` turns `current_scene` into a scene path, so the table needs no real switch and
// no frames. It samples both sides of each change of region: 5 is the last forest and 6 the first
// mountain, 9 the last mountain and 10 the first rocky one.
TEST(SceneHost, AreaTableAndLoadLastScene) {
    GameHarness h;
    const std::pair<int, const char*> table[] = {{0, "Main_menu/Main_menu"}, {1, "AreaScenes/Forest_one"},
                                                 {5, "AreaScenes/Forest_five"}, {6, "AreaScenes/Mountains_one"},
                                                 {9, "AreaScenes/Mountains_four"}, {10, "AreaScenes/RockyMountains"},
                                                 {11, "AreaScenes/RockyMountains_two"}, {14, "AreaScenes/RockyMountains_five"}};
    for (auto [n, scene] : table) {
        h.root().current_scene = n;
        h.root().load_last_scene();
        EXPECT_EQ(h.root().scene_path, scene);
    }
    // Numbers outside 0 to 14, negative ones included, fall back to the scene of area 14.
    for (int bad : {-1, 15, 99}) {
        h.root().current_scene = bad;
        h.root().load_last_scene();
        EXPECT_EQ(h.root().scene_path, "AreaScenes/RockyMountains_five");
    }
    // The fallback changes only the path. `current_scene` keeps the last bad number, 99, and the
    // save writes it out as it stands.
    EXPECT_EQ(h.root().save().find("current_scene")->as_int(), 99);
}

// The height is fixed at 1080 and the width is 1080 times the window's aspect, with 1440 as its
// floor. So 3840x2160 gives 3840 / 2160 * 1080 = 1920, and 800x600 lands exactly on 1440. A
// 1080x1920 window would come to 607.5 and is raised to 1440.
TEST(ScreenChange, LogicalScreenIs1080HighAndAsWideAsTheAspectButNeverNarrowerThanFourToThree) {
    using game::screen_change;
    EXPECT_EQ(screen_change::logical_for({1920, 1080}, 1080), bc::Vec2(1920, 1080));
    EXPECT_EQ(screen_change::logical_for({3840, 2160}, 1080), bc::Vec2(1920, 1080));
    EXPECT_EQ(screen_change::logical_for({2400, 1080}, 1080), bc::Vec2(2400, 1080));
    EXPECT_EQ(screen_change::logical_for({800, 600}, 1080), bc::Vec2(1440, 1080));
    // A portrait window keeps the 4:3 width; the window shows it letterboxed.
    EXPECT_EQ(screen_change::logical_for({1080, 1920}, 1080), bc::Vec2(1440, 1080));
}

// The buttons' x is half the logical width, not half the window's: 2400 gives 1200. After the
// resize, 1000x500 is a 2:1 window, so the logical width is 2160 and the centre 1080. The new
// position is there only after a frame has run.
TEST(ScreenChange, TheMenuCentresItsButtonsOnWideScreensAndFollowsResizes) {
    GameHarness h(2400, 1080);
    h.frames(1);
    EXPECT_EQ(h.node_as<bc::Node2D>("SceneLoaded/World/Buttons")->position, bc::Vec2(1200, 100));
    h.tree().set_window_size(1000, 500);
    h.frames(1);
    EXPECT_EQ(h.tree().logical_size(), bc::Vec2(2160, 1080));
    EXPECT_EQ(h.node_as<bc::Node2D>("SceneLoaded/World/Buttons")->position, bc::Vec2(1080, 100));
    // The menu offers a new game and a load, and nothing that does nothing.
    bc::Node* buttons = h.node("SceneLoaded/World/Buttons");
    std::vector<std::string> in_menu;
    // Children are taken in tree order, so the expected list fixes the order of the buttons as
    // well as their names. Nodes that aren't buttons, and buttons hidden by themselves or by a
    // parent, are left out.
    for (size_t i = 0; i < buttons->child_count(); ++i)
        if (auto* b = dynamic_cast<bc::BaseButton*>(buttons->child(i)); b && b->is_visible_in_tree())
            in_menu.push_back(b->name());
    EXPECT_EQ(in_menu, (std::vector<std::string>{"NewGame", "Load"}));
}

// The dictionary is walked in its own order and checked at chosen indices, so adding, removing or
// moving a field shifts the keys behind it and fails here. Indices count from 0, which puts place
// 17 of the objectives at 93 + 16 = 109 and the last key at 119.
TEST(GameState, SaveHoldsTheHundredAndTwentyKeysInOrder) {
    GameHarness h;
    bc::Dict d = h.g().save();
    ASSERT_EQ(d.size(), 120u);
    std::vector<std::string> keys;
    for (const auto& [k, v] : d) keys.push_back(k);
    EXPECT_EQ(keys[0], "camera_switch");
    EXPECT_EQ(keys[12], "duribility");
    EXPECT_EQ(keys[13], "rabbitunlocked");
    EXPECT_EQ(keys[21], "craftingXP");
    EXPECT_EQ(keys[28], "Whitebutton");
    EXPECT_EQ(keys[49], "americanbittersweet");
    EXPECT_EQ(keys[63], "blackcrappieunlocked");
    EXPECT_EQ(keys[93], "collectsticks");
    EXPECT_EQ(keys[93 + 16], "cutdowntree");  // place 17 of the objectives
    EXPECT_EQ(keys[119], "craftironingots");
    EXPECT_EQ(d.find("waterskin")->as_int(), 10);
}

// A value must have the field's own kind, with no conversion: an integer field takes 87 but
// refuses the text "87" and the fraction 87.5, and a text field refuses 3. Refusal is reported by
// the return value. `save` is a method of the record, not a field, so its name is refused like an
// unknown one.
TEST(GameState, SetByNameRefusesUnknownNamesAndWrongKinds) {
    GameHarness h;
    game::global& g = h.g();
    EXPECT_TRUE(g.set_field("health", bc::Value(87)));
    EXPECT_EQ(g.health, 87);
    EXPECT_FALSE(g.set_field("health", bc::Value("87")));
    EXPECT_FALSE(g.set_field("health", bc::Value(87.5)));
    EXPECT_FALSE(g.set_field("no_such_field", bc::Value(1)));
    EXPECT_TRUE(g.set_field("tool_equiped", bc::Value("StoneAxe")));
    EXPECT_FALSE(g.set_field("tool_equiped", bc::Value(3)));
    EXPECT_FALSE(g.set_field("save", bc::Value(1)));
}

// Every value set here differs from what a reset would leave, so both halves mean something: what
// is kept must still show the changed value, and what is cleared must be back at its start. Health
// starts from 0 and `dead` from 1, the state in which a game over finds them.
TEST(GameState, GameOverResetKeepsObjectivesAndClearsDiscoveries) {
    GameHarness h;
    game::global& g = h.g();
    g.collectsticks = g.cutdowntree = 1;
    g.carpunlocked = g.blueberry = g.Chanterelle = g.rabbitunlocked = 1;
    g.craftingXP = 5000;
    g.craftinglevel = 3;
    g.time = 20;
    g.tool_equiped = "StoneAxe";
    g.energyskill = 2;
    g.fatiguemax = 200;
    g.health = 0;
    g.dead = 1;
    g.reset_for_game_over();
    EXPECT_EQ(g.collectsticks + g.cutdowntree, 2);
    EXPECT_EQ(g.carpunlocked + g.blueberry + g.Chanterelle + g.rabbitunlocked, 0);
    EXPECT_EQ(g.craftingXP, 0);
    EXPECT_EQ(g.craftinglevel, 1);
    EXPECT_EQ(g.craftinglevelXP_MAX, 1000);
    EXPECT_EQ(g.time, 20);
    EXPECT_EQ(g.tool_equiped, "StoneAxe");
    EXPECT_EQ(g.health, 100);
    EXPECT_EQ(g.dead, 0);
    EXPECT_EQ(g.fatiguemax, 100);
    // This goes by the record's own table, reading each field through its member pointer, so a
    // field later marked for reset is checked with no change to this test.
    for (const auto& f : game::global::fields())
        if (f.reset) {
            EXPECT_EQ(g.*f.member, f.start) << f.name;
        }
}

TEST(Scenes, EverySceneFileUnderResLoads) {
    game::GameHarness h;  // registers every class
    bc::SceneLoader loader(BC_RES_DIR, bc::ClassRegistry::instance());
    size_t count = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(BC_RES_DIR)) {
        std::string p = e.path().string();
        const std::string suffix = ".scene.json";
        // The length is compared first because the sizes are unsigned: for a path shorter than the
        // suffix, the subtraction would wrap round to a huge position and `compare` would throw.
        if (p.size() < suffix.size() || p.compare(p.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        // The loader wants a name relative to the resource folder and without the suffix, so
        // AreaScenes/Forest_one.scene.json becomes AreaScenes/Forest_one.
        std::string scene = std::filesystem::relative(e.path(), BC_RES_DIR).string();
        scene = scene.substr(0, scene.size() - suffix.size());
        std::string err;
        EXPECT_NE(loader.load(scene, &err), nullptr) << err;
        ++count;
    }
    // Without a lower bound the test would pass on an empty or wrong folder, where the loop loads
    // nothing. The main menu and the 14 areas alone make 15, so more than those must be found.
    EXPECT_GT(count, 15u);
}

// No two areas look alike: each has its own three backdrop layers and its own ground, and the art
// generator makes every one of them.
TEST(Scenes, EveryAreaHasItsOwnBackdropAndGround) {
    // The harness is built for its side effect: it registers the classes that the loader needs to
    // build the nodes. The worlds loaded below never join its tree, and each is freed at the end
    // of its turn in the loop.
    game::GameHarness h;
    bc::SceneLoader loader(BC_RES_DIR, bc::ClassRegistry::instance());
    const char* const layers[] = {"Backdrop/Far/Picture", "Backdrop/Mid/Picture", "Backdrop/Near/Picture", "Ground"};
    std::set<std::string> seen;
    for (int area = 1; area <= game::kAreaCount; ++area) {
        std::string err;
        std::unique_ptr<bc::Node> world = loader.load(game::scene_for_area(area), &err);
        ASSERT_NE(world, nullptr) << err;
        for (const char* layer : layers) {
            // The cast gives null both for a missing node and for one that isn't a sprite, and
            // either stops the test with the area and layer named.
            const auto* picture = dynamic_cast<const bc::Sprite*>(world->get_node(layer));
            ASSERT_NE(picture, nullptr) << area << " " << layer;
            // `insert` reports false when the texture is already in the set. The set is shared by
            // all the layers, so a picture used twice within one area fails as well as one shared
            // between two areas.
            EXPECT_TRUE(seen.insert(picture->texture).second) << "area " << area << " shares " << picture->texture;
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(BC_GEN_DIR) / picture->texture))
                << picture->texture;
        }
    }
}

}  // namespace
