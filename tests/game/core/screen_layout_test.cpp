// The screen on every window a player may give the game, at start and after a resize: every control
// shown lies on the screen, the HUD's controls stand apart, and an open panel covers none of the
// controls that still take presses.
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/base_button.h"
#include "engine/scene/canvas.h"
#include "game/core/hud_layout.h"
#include "tests/support/game_harness.h"

namespace {

using game::GameHarness;

// A window size to test, with an optional second size to resize to. A `resized_w` of 0 means that
// no resize takes place, so both resized values have to be given together.
struct Window {
    int w, h;
    int resized_w = 0, resized_h = 0;  // a window dragged to this size after the start
    std::string name() const {
        std::string n = std::to_string(w) + "x" + std::to_string(h);
        if (resized_w) n += " resized to " + std::to_string(resized_w) + "x" + std::to_string(resized_h);
        return n;
    }
};

// GoogleTest finds this function through the argument's type and uses it to print the parameter,
// so a failure names the window instead of dumping the bytes of the struct.
void PrintTo(const Window& w, std::ostream* os) { *os << w.name(); }

// The shapes run from portrait, which is narrower than the 4:3 floor of the logical screen, to
// very wide. The last three are resized after the start and change the aspect each time: 1920x1080
// to 1170x540 widens the logical screen from 1920 to 2340, and 2560x1080 to 800x600 shrinks it
// from 2560 to 1440.
const Window kWindows[] = {{800, 600},
                           {1280, 720},
                           {1920, 1080},
                           {2340, 1080},
                           {2560, 1080},
                           {3440, 1440},
                           {1080, 1920},
                           {1600, 1200},
                           {1920, 1080, 1170, 540},
                           {2560, 1080, 800, 600},
                           {800, 600, 2560, 1080}};

// Area 1 in a window of that size, the player in the middle of the area.
std::unique_ptr<GameHarness> game_in(const Window& win) {
    auto h = std::make_unique<GameHarness>(win.w, win.h);
    h->enter_area(1);
    // The resize comes after the area has been entered, so controls already placed for the first
    // size have to move. The frames after it let the layout settle before anything is measured.
    if (win.resized_w) h->tree().set_window_size(win.resized_w, win.resized_h);
    h->frames(2);
    return h;
}

bool inside(const bc::Rect& r, bc::Vec2 screen) {
    // Positions come out of scaling in floating point, so a control flush with an edge may
    // overshoot by a rounding error. The slack is far below a pixel and hides no real overhang.
    constexpr double e = 1e-6;
    return r.x >= -e && r.y >= -e && r.x + r.w <= screen.x + e && r.y + r.h <= screen.y + e;
}

// Climbs the parents from the node itself, so a node counts as under itself, and a null node is
// under nothing.
bool under(const bc::Node* n, const bc::Node* root) {
    for (; n; n = n->parent())
        if (n == root) return true;
    return false;
}

// Used for failure messages only. Fractions are cut off, so an overhang of less than one unit
// doesn't show in the printed numbers.
std::string where(const bc::Rect& r) {
    return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ") " + std::to_string(int(r.w)) + "x" +
           std::to_string(int(r.h));
}

// Every shown control lies on the screen.
void expect_all_on_screen(GameHarness& h) {
    const bc::Vec2 screen = h.tree().logical_size();
    for (const game::ScreenButton& b : game::screen_buttons(h.tree()))
        EXPECT_TRUE(inside(b.rect, screen)) << b.button->path() << " at " << where(b.rect);
}

class ScreenLayout : public ::testing::TestWithParam<Window> {};

TEST_P(ScreenLayout, TheHudsControlsLieOnTheScreenApartAndClearOfTheClock) {
    auto h = game_in(GetParam());
    expect_all_on_screen(*h);
    const std::vector<game::ScreenButton> buttons = game::screen_buttons(h->tree());
    // The top row, the two arrows, the run button and the hunt button.
    EXPECT_GE(buttons.size(), 10u);
    // Starting `j` at `i + 1` compares each pair once and never a button with itself. The minimum
    // count checked before this keeps the loops from passing on a list that is empty or too short.
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(buttons[i].rect.intersects(buttons[j].rect))
                << buttons[i].button->path() << " and " << buttons[j].button->path();
    // The right-hand controls keep to the right-hand edge, leaving no empty strip beside them.
    const double right_edge = h->tree().logical_size().x;
    for (const char* path : {"UI/Pause/Pause", "UI/Touch_screen_cntls/right", "UI/Touch_screen_cntls/run"}) {
        auto* b = h->node_as<bc::BaseButton>(path);
        ASSERT_NE(b, nullptr) << path;
        const bc::Rect r = game::button_on_screen(h->tree(), *b);
        // The control's right side, not its left, must lie within 60 units of the edge: on a
        // screen 2560 wide it has to be past 2500. Since the edge is the current logical width, a
        // control left at its old place after a widening resize fails.
        EXPECT_GT(r.x + r.w, right_edge - 60) << path << " at " << where(r);
    }
    auto* clock = h->node_as<bc::Node2D>("UI/time");
    ASSERT_NE(clock, nullptr);
    // The clock isn't a button and so isn't in the list of controls; its rectangle is taken from
    // what it draws.
    const bc::Rect clock_at = bc::drawn_on_screen(h->tree(), *clock);
    for (const game::ScreenButton& b : buttons)
        EXPECT_FALSE(b.rect.intersects(clock_at)) << b.button->path() << " covers the clock";
}

// One panel to test and the way to open it. The two nodes serve different checks: the frame's
// rectangle must lie on the screen and cover no outside control, while the root tells which
// buttons belong to the panel.
struct Panel {
    const char* name;
    // Opens it in the game; returns the panel's root and the node that draws its frame.
    std::function<std::pair<bc::Node2D*, bc::Node2D*>(GameHarness&)> open;
};

// Opens a panel by a HUD button. Either pointer may be null when a path doesn't resolve, and the
// caller must check them before use. The two frames let the panel open and take its place before
// it is measured.
std::pair<bc::Node2D*, bc::Node2D*> press_open(GameHarness& h, const std::string& button, const std::string& root,
                                               const std::string& face) {
    EXPECT_TRUE(h.press(button)) << button;
    h.frames(2);
    return {h.node_as<bc::Node2D>(root), h.node_as<bc::Node2D>(face)};
}

// A structure stood beside the player and used.
std::pair<bc::Node2D*, bc::Node2D*> use_structure(GameHarness& h, const std::string& name, const std::string& root,
                                                  const std::string& face) {
    auto* s = h.node_as<bc::Node2D>("SceneLoaded/World/MoveableWorld/Structures/" + name);
    auto* player = h.node_as<bc::Node2D>("SceneLoaded/World/MainPlayer");
    EXPECT_TRUE(s && player) << name;
    // An `EXPECT` doesn't stop the function, so this return keeps the null pointers from being
    // used. The empty pair then fails the caller's assertion.
    if (!s || !player) return {};
    // Global positions are used because the structure and the player have different parents, so
    // their local positions can't be compared. A frame must follow so that the structure notices
    // the player and shows its Use button, as a press reaches only a button that is shown.
    s->set_global_position(player->global_position() + bc::Vec2{100, 0});
    h.frames(1);
    EXPECT_TRUE(h.press("SceneLoaded/World/MoveableWorld/Structures/" + name + "/Use")) << name;
    h.frames(2);
    return {s->get_node_as<bc::Node2D>(root), s->get_node_as<bc::Node2D>(face)};
}

const Panel kPanels[] = {
    {"bag",
     [](GameHarness& h) {
         return press_open(h, "UI/Inventory/Bag_button", "UI/Inventory/Inventory", "UI/Inventory/Inventory/Background");
     }},
    {"map",
     [](GameHarness& h) {
         return press_open(h, "UI/TravelMap/Map", "UI/TravelMap/Holder/Map", "UI/TravelMap/Holder/Map/Paper");
     }},
    {"journal",
     [](GameHarness& h) {
         return press_open(h, "UI/Journal/BOOK", "UI/Journal/Journal", "UI/Journal/Journal/Background");
     }},
    {"craft menu",
     [](GameHarness& h) {
         return press_open(h, "UI/CraftMenu/CraftMenu", "UI/CraftMenu/Holder/CraftMenu",
                           "UI/CraftMenu/Holder/CraftMenu/Background");
     }},
    {"campfire",
     [](GameHarness& h) { return use_structure(h, "Campfire", "Layer/CampfireMenu", "Layer/CampfireMenu/Back"); }},
    {"stick tent", [](GameHarness& h) { return use_structure(h, "StickTent", "Layer/Panel", "Layer/Panel/Back"); }},
    {"hide tent", [](GameHarness& h) { return use_structure(h, "HideTent", "Layer/Panel", "Layer/Panel/Back"); }},
    {"workbench",
     [](GameHarness& h) { return use_structure(h, "WorkBench", "Layer/CraftMenu", "Layer/CraftMenu/Background"); }},
    {"furnace",
     [](GameHarness& h) {
         return use_structure(h, "Furnace", "Layer/Panel/CraftMenu", "Layer/Panel/CraftMenu/Background");
     }},
};

TEST_P(ScreenLayout, AnOpenPanelLiesOnTheScreenAndLeavesTheControlsThatStillTakePressesClear) {
    for (const Panel& p : kPanels) {
        SCOPED_TRACE(p.name);
        // Each panel gets a new game, so a panel opened earlier can't hide, cover or block this
        // one.
        auto h = game_in(GetParam());
        auto [root, face] = p.open(*h);
        ASSERT_TRUE(root && face);
        ASSERT_TRUE(face->is_visible_in_tree());
        const bc::Vec2 screen = h->tree().logical_size();
        const bc::Rect frame = bc::drawn_on_screen(h->tree(), *face);
        EXPECT_TRUE(inside(frame, screen)) << "the frame at " << where(frame);
        expect_all_on_screen(*h);
        for (const game::ScreenButton& b : game::screen_buttons(h->tree())) {
            // The panel's own buttons lie on its frame by design, so only the others are tested
            // against it. Those are the controls that a press can still reach while the panel is
            // open.
            if (under(b.button, root)) continue;
            EXPECT_FALSE(b.rect.intersects(frame))
                << b.button->path() << " at " << where(b.rect) << " under the frame at " << where(frame);
        }
    }
}

// GoogleTest allows only letters, digits and underscores in these names, so "1920x1080 resized to
// 1170x540" becomes "1920x1080_resized_to_1170x540". The cast is needed because `isalnum` is
// undefined for a negative `char`.
INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayout, ::testing::ValuesIn(kWindows), [](const auto& info) {
    std::string n = info.param.name();
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

// The player's picture on the screen: what it and its limbs, clothes and held tool draw.
bc::Rect player_on_screen(GameHarness& h, const bc::Node* player) {
    bc::Rect r;
    for (const bc::DrawItem& it : bc::collect_draw_items(h.tree())) {
        if (!under(it.node, player)) continue;
        const bc::Rect d = bc::drawn_rect(h.tree(), *it.node, it.xf);
        // Items with no area are skipped, and the first real one replaces the empty start value
        // instead of being joined to it. A union with the empty rectangle at (0, 0) would stretch
        // the result to the screen's corner. If nothing is drawn, the width stays 0.
        if (d.w > 0 && d.h > 0) r = r.w > 0 ? bc::bounds_union(r, d) : d;
    }
    return r;
}

class AreaEnds : public ::testing::TestWithParam<Window> {};

// Walked to either end of every area, the player and the world's buttons there (the travel sign)
// stand clear of the HUD's controls.
TEST_P(AreaEnds, ThePlayerAndTheTravelSignStandClearOfTheControls) {
    auto h = game_in(GetParam());
    for (int area = 1; area <= 14; ++area) {
        // `game_in` has already entered area 1, so only the later areas need a switch. The same
        // game goes through all of them.
        if (area != 1) h->enter_area(area);
        for (const char* walk : {"walk_left", "walk_right"}) {
            SCOPED_TRACE("area " + std::to_string(area) + ", " + walk);
            auto* player = h->node_as<bc::Node2D>("SceneLoaded/World/MainPlayer");
            ASSERT_NE(player, nullptr);
            const bool left = std::string(walk) == "walk_left";
            // The player is put near the end it will walk to, which leaves a short walk, but the
            // end itself is reached on foot, so that the walk stopper decides where it stands.
            player->position.x = left ? 400 : 7280;
            h->frames(1);
            h->tree().input().press_action(walk, "test");
            // The walk lasts until the stopper raises its flag or 1200 frames have passed. The cap
            // keeps a player who never arrives from hanging the test, and the check of the flag
            // below reports that case. The key is then held for 30 more frames, so the player is
            // measured where it finally comes to rest.
            for (int i = 0; i < 1200 && (left ? h->g().stopleft : h->g().stopright) == 0; ++i) h->frames(1);
            h->frames(30);
            h->tree().input().release_action(walk, "test");
            h->frames(30);
            EXPECT_EQ(left ? h->g().stopleft : h->g().stopright, 1);
            const std::vector<game::ScreenButton> controls = game::screen_buttons(h->tree());
            const bc::Rect body = player_on_screen(*h, player);
            // An empty rectangle would meet no control and let the checks below pass without
            // testing anything.
            ASSERT_GT(body.w, 0);
            for (const game::ScreenButton& c : controls) {
                EXPECT_FALSE(c.rect.intersects(body))
                    << "the player at " << where(body) << " under " << c.button->path() << " at " << where(c.rect);
                for (const game::ScreenButton& w : game::world_buttons(h->tree()))
                    EXPECT_FALSE(c.rect.intersects(w.rect)) << w.button->path() << " at " << where(w.rect) << " under "
                                                            << c.button->path() << " at " << where(c.rect);
            }
        }
    }
}

// The names use only the first size, which is enough while no window here is resized. Two entries
// that differ only in the resize would get the same name, which GoogleTest rejects.
INSTANTIATE_TEST_SUITE_P(Windows, AreaEnds,
                         ::testing::Values(Window{800, 600}, Window{1920, 1080}, Window{2340, 1080}, Window{2560, 1080},
                                           Window{3440, 1440}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
