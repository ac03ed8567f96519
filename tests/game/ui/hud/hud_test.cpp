// The HUD: the survival bars and texts, the controls' visibility rule, the touch and run buttons,
// the hunt panel, the arrow counter, and the item, XP and message pop-ups.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/scene/animation.h"
#include "engine/scene/canvas.h"
#include "engine/scene/label.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/texture_button.h"
#include "game/player/MainPlayer.h"
#include "game/ui/hud/Labels.h"
#include "tests/support/game_harness.h"

namespace {

using game::GameHarness;
using game::global;

// Checks the HUD by changing the game record or pressing a button, running a frame or more, and
// reading the nodes back. The record is written at once but most of the HUD follows on a later
// frame, so a check made without running one would see the old picture. Each test builds its own
// harness, and the pop-up tests get theirs from a fixture, so no flag or open panel carries over
// from one test to another.
bc::Node2D* n2(GameHarness& h, const std::string& path) { return h.node_as<bc::Node2D>(path); }

// The health value goes in as 87.0 and must read "87", without a decimal part. The energy text is
// built from two fields, fatigue before the slash and fatiguemax after it, so both are changed.
TEST(Hud, IndicatorTextsFollowTheRecord) {
    GameHarness h;
    h.enter_area(1);
    h.frames(1);
    EXPECT_EQ(h.node_as<bc::Label>("UI/survival_indicator/box/HealthInd")->text, "Health : 100");
    EXPECT_EQ(h.node_as<bc::Label>("UI/survival_indicator/box/EnergyInd")->text, "Energy : 100/100");
    ASSERT_TRUE(h.g().set_field("health", bc::Value(87.0)));  // a restored whole number
    h.g().fatigue = 40;
    h.g().fatiguemax = 250;
    h.frames(1);
    EXPECT_EQ(h.node_as<bc::Label>("UI/survival_indicator/box/HealthInd")->text, "Health : 87");
    EXPECT_EQ(h.node_as<bc::Label>("UI/survival_indicator/box/EnergyInd")->text, "Energy : 40/250");
}

TEST(Hud, ControlsGiveWayToScreensHiddenButtonsAndTheMenu) {
    struct Case {
        const char* what;
        bool area;
        const char* flag;  // set to 1, or nothing
        bool controls, hunt;
    };
    // The map is the odd case: it hides the touch controls but leaves the hunt button, which is
    // why controls and hunt are separate columns.
    const Case cases[] = {
        {"main menu", false, nullptr, false, false},
        {"area", true, nullptr, true, true},
        {"bag open", true, "inventoryvisibility", false, false},
        {"journal open", true, "journalvisibility", false, false},
        {"craft menu open", true, "craftvisibility", false, false},
        {"map open", true, "mapvisibility", false, true},
        {"buttons hidden", true, "hide_menu_buttons", false, false},
    };
    for (const Case& c : cases) {
        // A new game for each case, so that a flag set for one screen cannot hide the controls in
        // the next.
        GameHarness h;
        if (c.area) h.enter_area(1);
        // The flag is set by its field name, which lets one table cover all the screens; a null
        // flag leaves the record as it starts.
        if (c.flag) h.g().set(c.flag, bc::Value(1));
        h.frames(1);
        for (const char* part : {"UI/Touch_screen_cntls/left", "UI/Touch_screen_cntls/right",
                                 "UI/Touch_screen_cntls/run", "UI/time", "UI/survival_indicator/box"})
            EXPECT_EQ(n2(h, part)->visible, c.controls) << c.what << ": " << part;
        EXPECT_EQ(n2(h, "UI/HuntMenu/Hunt_button")->visible, c.hunt) << c.what;
        // The read-outs go with the area alone.
        for (const char* part : {"UI/survival_bars", "UI/temperature"})
            EXPECT_EQ(n2(h, part)->is_visible_in_tree(), c.area) << c.what << ": " << part;
    }
}

// The first screen a player sees is the menu alone: nothing of the HUD shows over it or takes a
// press there, and a hunt panel left open closes with the area.
TEST(Hud, NothingOfTheHudShowsOrTakesPressesOverTheMainMenu) {
    // Three window shapes, 4:3, 16:9 and a wider one, because HUD parts are placed from the screen
    // size and could reach over the menu on just one of them.
    for (auto [w, hgt] : {std::pair{800, 600}, {1920, 1080}, {2560, 1080}}) {
        GameHarness h(w, hgt);
        h.frames(2);
        // Makes sure the main menu is really loaded; otherwise the checks for an absent HUD would
        // pass on an empty scene.
        ASSERT_NE(h.node("SceneLoaded/World/Buttons/NewGame"), nullptr);
        // Each entry in this list is a failure in itself and is named by its path, so a button
        // added to the HUD later is covered without being listed here.
        for (const game::ScreenButton& b : game::screen_buttons(h.tree()))
            ADD_FAILURE() << w << "x" << hgt << ": a HUD button takes presses over the menu: " << b.button->path();
        for (const char* part : {"UI/survival_bars", "UI/survival_indicator/box", "UI/temperature", "UI/time",
                                 "UI/HuntMenu/Hunt_button", "UI/HuntMenu/Panel", "UI/Arrows"})
            EXPECT_FALSE(n2(h, part)->is_visible_in_tree()) << w << "x" << hgt << ": " << part;
    }

    GameHarness h;
    h.enter_area(1);
    h.frames(1);
    // Opening the panel sets hide_menu_buttons. Leaving the area must clear it as well as close
    // the panel, or the controls would still be hidden in the next area.
    ASSERT_TRUE(h.press("UI/HuntMenu/Hunt_button"));
    h.root().switch_to(0);
    h.frames(2);
    EXPECT_FALSE(n2(h, "UI/HuntMenu/Panel")->is_visible_in_tree());
    EXPECT_EQ(h.g().hide_menu_buttons, 0);
    // A press on the hidden button must report that it did not land.
    EXPECT_FALSE(h.press("UI/HuntMenu/Hunt_button"));
}

TEST(Hud, BarsShowTheirValuesAndFlashWhileEmpty) {
    GameHarness h;
    h.enter_area(1);
    global& g = h.g();
    // Hunger at 0 and Thirst at 1 are the two sides of the limit: the danger animation belongs to
    // an empty bar, not to a low one.
    g.hunger = 0;
    g.Thirst = 1;
    g.bodytemperature = 130;
    h.frames(2);
    auto bar = [&](const char* name) { return h.node_as<bc::ProgressBar>(std::string("UI/survival_bars/") + name); };
    auto anim = [&](const char* name) {
        return h.node_as<bc::AnimationPlayer>(std::string("UI/survival_bars/") + name + "/AnimationPlayer")
            ->current_animation();
    };
    EXPECT_EQ(bar("Hunger")->value, 0);
    EXPECT_EQ(anim("Hunger"), "danger");
    EXPECT_EQ(anim("Thirst"), "nodanger");
    EXPECT_EQ(bar("temp")->value, 130);
    EXPECT_EQ(bar("temp")->ratio(), 1);  // no cap on body heat: the bar stays full
    auto* player = h.node_as<bc::AnimationPlayer>("UI/survival_bars/Hunger/AnimationPlayer");
    h.frames(10);
    // An animation started afresh on each frame would never get past its beginning, so a position
    // that has moved on shows it was started once.
    EXPECT_GT(player->position(), 0.1);  // started once, not again every frame
    // A single point is enough to end the flashing.
    g.hunger = 1;
    h.frames(2);
    EXPECT_EQ(anim("Hunger"), "nodanger");
}

// The picture shows what the next press will do, not the present gait: the run picture while
// walking, the walk picture while running.
TEST(Hud, RunButtonTogglesRunningAndShowsTheNextGait) {
    GameHarness h;
    h.enter_area(1);
    h.frames(1);
    auto* run = h.node_as<bc::TextureButton>("UI/Touch_screen_cntls/run");
    EXPECT_EQ(run->texture_normal, "Assets/Buttons/run_button_unpressed.png");
    ASSERT_TRUE(h.press("UI/Touch_screen_cntls/run"));
    EXPECT_EQ(h.g().running, 1);
    EXPECT_EQ(run->texture_normal, "Assets/Buttons/walk_button_unpressed.png");
    ASSERT_TRUE(h.press("UI/Touch_screen_cntls/run"));
    EXPECT_EQ(h.g().running, 0);
    EXPECT_EQ(run->texture_normal, "Assets/Buttons/run_button_unpressed.png");
    ASSERT_TRUE(h.press("UI/Touch_screen_cntls/run"));
    h.g().reset_for_game_over();  // reset elsewhere: the picture stays, the next press runs
    EXPECT_EQ(run->texture_normal, "Assets/Buttons/walk_button_unpressed.png");
    // The toggle goes by the record, not by the picture. The reset left running at 0, so this
    // press gives 1 although the button still shows the walk picture.
    ASSERT_TRUE(h.press("UI/Touch_screen_cntls/run"));
    EXPECT_EQ(h.g().running, 1);
}

// At 2400 wide the right and run buttons stand 200 from the right edge, at 2200, with run 200
// above the other. The left button keeps its fixed 40 from the left edge.
TEST(Hud, TouchButtonsWalkThePlayerAndKeepToTheRightEdge) {
    GameHarness h(2400, 1080);
    h.enter_area(1);
    h.frames(2);
    EXPECT_EQ(n2(h, "UI/Touch_screen_cntls/right")->position, bc::Vec2(2200, 878.916016));
    EXPECT_EQ(n2(h, "UI/Touch_screen_cntls/run")->position, bc::Vec2(2200, 678.916016));
    EXPECT_EQ(n2(h, "UI/Touch_screen_cntls/left")->position, bc::Vec2(40, 878.916016));
    auto* player = h.node_as<game::MainPlayer>("SceneLoaded/World/MainPlayer");
    double start = player->position.x;
    // The offset moves the touch from the button's origin to a point inside it. The assertion
    // below confirms that this button took the touch and not something lying over it.
    bc::Vec2 at = bc::screen_position(h.tree(), n2(h, "UI/Touch_screen_cntls/right")) + bc::Vec2(80, 80);
    ASSERT_EQ(h.tree().pointer_down(at, 1), h.node("UI/Touch_screen_cntls/right"));
    h.frames(30);
    EXPECT_GT(player->position.x, start + 50);
    // The same pointer number as in the press, so it is this touch that is lifted. The exact
    // comparison afterwards allows no sliding on after the release.
    h.tree().pointer_up(1);
    double stopped = player->position.x;
    h.frames(5);
    EXPECT_EQ(player->position.x, stopped);
}

TEST(Hud, HuntPanelHidesTheOtherButtonsUntilItIsClosed) {
    GameHarness h;
    h.enter_area(1);
    h.frames(1);
    ASSERT_TRUE(h.press("UI/HuntMenu/Hunt_button"));
    // The flag and the panel change with the press itself, while the other buttons read the flag
    // on the next frame. That is why a frame is run before they are checked, here and after Exit.
    EXPECT_EQ(h.g().hide_menu_buttons, 1);
    EXPECT_TRUE(n2(h, "UI/HuntMenu/Panel")->visible);
    h.frames(1);
    EXPECT_FALSE(n2(h, "UI/HuntMenu/Hunt_button")->visible);
    EXPECT_FALSE(n2(h, "UI/Touch_screen_cntls/left")->visible);
    ASSERT_TRUE(h.press("UI/HuntMenu/Panel/Exit"));
    EXPECT_EQ(h.g().hide_menu_buttons, 0);
    EXPECT_FALSE(n2(h, "UI/HuntMenu/Panel")->visible);
    h.frames(1);
    EXPECT_TRUE(n2(h, "UI/HuntMenu/Hunt_button")->visible);
    EXPECT_TRUE(n2(h, "UI/Touch_screen_cntls/left")->visible);
}

// The counter is visible only with the bow in hand, but its texts are kept up to date while it is
// hidden, so the number is already right when it appears again.
TEST(Hud, ArrowCounterShowsWithTheBowAndCountsAllTheTime) {
    GameHarness h;
    h.enter_area(1);
    global& g = h.g();
    g.tool_equiped = "Bow";
    g.wooden_arrows = 12;
    h.frames(1);
    EXPECT_TRUE(n2(h, "UI/Arrows")->visible);
    EXPECT_EQ(h.node_as<bc::Label>("UI/Arrows/wooden_arrow")->text, "12");
    g.tool_equiped = "StoneAxe";
    g.iron_arrows = 7;
    h.frames(1);
    EXPECT_FALSE(n2(h, "UI/Arrows")->visible);
    EXPECT_EQ(h.node_as<bc::Label>("UI/Arrows/iron_arrow")->text, "7");
}

// Gives the pop-up tests one game on a 2400 by 1080 screen and short ways to its item lines,
// numbered from 1. A line's text and its visibility are read separately, because a hidden line can
// still hold old text.
class Popups : public ::testing::Test {
protected:
    std::string line(int i) {
        return h.node_as<bc::Label>("UI/Labels/items/content/lines/line" + std::to_string(i))->text;
    }
    bool shows(int i) { return n2(h, "UI/Labels/items/content/lines/line" + std::to_string(i))->visible; }
    bc::AnimationPlayer* player(const std::string& path) { return h.node_as<bc::AnimationPlayer>(path); }
    game::Labels& labels() { return *h.node_as<game::Labels>("UI/Labels"); }
    GameHarness h{2400, 1080};
};

// A call writes its own lines and leaves the rest. After four, three and one, the lines hold
// Sticks, Clay, Worm and Salmonberries, but only the first is shown, since the last call had one
// item.
TEST_F(Popups, ItemLinesKeepWhatACallLeavesAloneAndShowOnlyItsCount) {
    labels().four("Blueberries + 5", "Raspberries + 2", "Redcurrants + 3", "Salmonberries + 1");
    labels().three("Mud + 20", "Clay + 10", "Worm + 5");
    h.frames(1);
    EXPECT_EQ(line(1), "Mud + 20");
    EXPECT_EQ(line(3), "Worm + 5");
    // The animation is named after the number of lines, so it tells how many the last call shows.
    EXPECT_EQ(player("UI/Labels/items")->current_animation(), "3");
    EXPECT_TRUE(shows(3));
    EXPECT_FALSE(shows(4));
    ASSERT_TRUE(labels().call("one", {bc::Value("Sticks + 10")}));
    h.frames(1);
    EXPECT_EQ(line(1), "Sticks + 10");
    EXPECT_EQ(line(2), "Clay + 10");
    EXPECT_EQ(line(4), "Salmonberries + 1");
    EXPECT_TRUE(shows(1));
    EXPECT_FALSE(shows(2));
    // Numbers passed by name are turned into text: a whole one stays "5" and a fraction keeps its
    // decimals.
    labels().call("two", {bc::Value(5), bc::Value(2.5)});
    EXPECT_EQ(line(1), "5");
    EXPECT_EQ(line(2), "2.5");
}

TEST_F(Popups, AGainStartedAgainWhileShowingStartsOver) {
    labels().one("Sticks + 10");
    h.frames(60);
    ASSERT_TRUE(player("UI/Labels/items")->is_playing());
    labels().one("Sticks + 10");
    // Read before another frame runs, so exactly 0 means the call itself rewound the animation. If
    // it played on, a second gain of the same kind would vanish early.
    EXPECT_EQ(player("UI/Labels/items")->position(), 0);
    // Item gains and XP gains have separate players, so starting one must not stop the other.
    player("UI/Labels/XP")->play("Tree+200");  // an XP pop-up runs beside it
    h.frames(30);
    EXPECT_TRUE(player("UI/Labels/items")->is_playing());
    player("UI/Labels/XP")->play("Tree+200");
    EXPECT_EQ(player("UI/Labels/XP")->position(), 0);
    auto* messages = player("UI/messages/AnimationPlayer");
    messages->play("axe");
    h.frames(30);
    // Replaces a different message while that one is still showing; the later call repeats the
    // same message, which must also start from the beginning.
    messages->play("InventorySpace");
    h.frames(1);
    EXPECT_EQ(h.node_as<bc::Label>("UI/messages/healthbox/text")->text, "No room in your bag");
    h.frames(30);
    messages->play("InventorySpace");
    EXPECT_EQ(messages->position(), 0);
}

// The pop-ups are centred, so x is half the screen width: 1200 of 2400, then 720 of 1440. The
// message box sits at 360, a third of the 1080 height, and the heights stay the same after the
// resize.
TEST_F(Popups, PlacedFromTheScreenAndAgainWhenTheWindowChanges) {
    EXPECT_EQ(n2(h, "UI/Labels/items/content")->position, bc::Vec2(1200, 540));
    EXPECT_EQ(n2(h, "UI/Labels/XP/content")->position, bc::Vec2(1200, 540));
    EXPECT_EQ(n2(h, "UI/messages/healthbox")->position, bc::Vec2(1200, 360));
    h.tree().set_window_size(1000, 1000);  // a 4:3 screen, 1440 wide
    h.frames(1);
    EXPECT_EQ(n2(h, "UI/Labels/items/content")->position, bc::Vec2(720, 540));
    EXPECT_EQ(n2(h, "UI/Labels/XP/content")->position, bc::Vec2(720, 540));
    EXPECT_EQ(n2(h, "UI/messages/healthbox")->position, bc::Vec2(720, 360));
}

TEST_F(Popups, EveryMessageAndXPGainHasWordsAPlayerSees) {
    const char* messages[] = {"InventorySpace", "no_energy", "axe", "knife", "bow",     "arrows",
                              "Shovel",         "mining",    "net", "fish",  "no_bait", "tinder"};
    auto* box = n2(h, "UI/messages/healthbox");
    auto* text = h.node_as<bc::Label>("UI/messages/healthbox/text");
    // A set keeps equal texts once, so its size matches the number of names only if no two
    // messages share their words.
    std::set<std::string> words;
    for (const char* m : messages) {
        player("UI/messages/AnimationPlayer")->play(m);
        // Gives the box time to fade in before its opacity is checked.
        h.frames(20);
        EXPECT_EQ(player("UI/messages/AnimationPlayer")->current_animation(), m);
        EXPECT_FALSE(text->text.empty()) << m;
        EXPECT_GT(box->modulate.a, 0.9f) << m;
        words.insert(text->text);
    }
    EXPECT_EQ(words.size(), std::size(messages));
    // The text left in the label belongs to the last name in the table, so reordering the table
    // changes this line.
    EXPECT_EQ(text->text, "You need tinder");
    h.frames(200);
    EXPECT_EQ(box->modulate.a, 0);  // gone once it has been read

    const char* gains[] = {"Tree+200",  "Tree+300",  "Tree+600",   "Tree+700",      "Hunt+500",      "Hunt+800",
                           "Hunt+1000", "Hunt+1200", "Mining+100", "FishingXP+200", "FishingXP+500", "FishingXP"};
    auto* xp = h.node_as<bc::Label>("UI/Labels/XP/content/rise/text");
    // The set is used again for the gains, so the message texts must go first or they would be
    // counted too.
    words.clear();
    for (const char* g : gains) {
        player("UI/Labels/XP")->play(g);
        h.frames(20);
        EXPECT_EQ(player("UI/Labels/XP")->current_animation(), g);
        words.insert(xp->text);
    }
    EXPECT_EQ(words.size(), std::size(gains));
    // The last gain carries no amount in its name, and its text shows none either.
    EXPECT_EQ(xp->text, "+ Fishing XP");
}

}  // namespace
