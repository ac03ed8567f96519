// The buttons of things that stand together in an area (a tent and a campfire built beside a tree,
// a bush beside a campfire, the swamp's row): all drawn above the scenery, none on another, each at its full touch
// size, on the screen and clear of the HUD's controls, at every window shape.
#include "engine/scene/world_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/base_button.h"
#include "engine/scene/canvas.h"
#include "game/core/hud_layout.h"
#include "tests/support/game_harness.h"

namespace {

using game::GameHarness;

struct Window {
    int w, h;
};

class WorldButtons : public ::testing::TestWithParam<Window> {
protected:
    GameHarness h{GetParam().w, GetParam().h};
    const std::string world = "SceneLoaded/World/MoveableWorld/";

    void SetUp() override {
        h.enter_area(1);
        h.frames(2);  // the entry animation has placed the player
    }
    void stand_at(double x) {
        h.node_as<bc::Node2D>("SceneLoaded/World/MainPlayer")->position.x = x;
        h.frames(2);
    }
    // As the build spot puts a structure down beside the player.
    void build(const std::string& structure, double x) {
        h.node_as<bc::Node2D>(world + "Structures/" + structure)->position = {x, 860};
        h.frames(2);
    }
    static std::string where(const bc::Rect& r) {
        return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ") " + std::to_string(int(r.w)) +
               "x" + std::to_string(int(r.h));
    }

    // Every shown world button: full size, inside the screen's part kept for them, apart from every
    // other by the gap, and drawn after all the world's scenery.
    void expect_kept_apart(size_t expected) {
        const std::vector<game::ScreenButton> buttons = game::world_buttons(h.tree());
        ASSERT_EQ(buttons.size(), expected);
        const bc::Vec2 screen = h.tree().logical_size();
        const bc::Rect area{game::kSideColumn, game::kHudRowBottom + game::kHudRowGap, screen.x - 2 * game::kSideColumn,
                            screen.y - game::kHudRowBottom - game::kHudRowGap - game::kSafeMargin};
        for (size_t i = 0; i < buttons.size(); ++i) {
            const bc::Rect& a = buttons[i].rect;
            const std::string name = buttons[i].button->path() + " at " + where(a);
            EXPECT_GE(std::min(a.w, a.h), 96) << name;
            EXPECT_TRUE(a.x >= area.x && a.y >= area.y && a.x + a.w <= area.x + area.w && a.y + a.h <= area.y + area.h)
                << name;
            EXPECT_FALSE(a.intersects(game::kSurvivalCorner)) << name << " under the survival bars' corner";
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                const bc::Rect& b = buttons[j].rect;
                const bc::Rect grown{a.x - bc::kWorldButtonGap + 1e-6, a.y - bc::kWorldButtonGap + 1e-6,
                                     a.w + 2 * bc::kWorldButtonGap - 2e-6, a.h + 2 * bc::kWorldButtonGap - 2e-6};
                EXPECT_FALSE(grown.intersects(b)) << name << " and " << buttons[j].button->path() << " at " << where(b);
            }
        }
        // Nothing of the world's scenery is drawn after a button.
        const std::vector<bc::DrawItem> items = bc::collect_draw_items(h.tree());
        size_t last_scenery = 0, first_button = items.size();
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].layer != 0) continue;
            bool of_button = false;
            for (const bc::Node* n = items[i].node; n && !of_button; n = n->parent())
                of_button = dynamic_cast<const bc::BaseButton*>(n) != nullptr;
            if (of_button)
                first_button = std::min(first_button, i);
            else
                last_scenery = i;
        }
        EXPECT_GT(first_button, last_scenery);
    }
};

TEST_P(WorldButtons, ATentAndACampfireBuiltBesideATreeKeepEveryButtonApart) {
    const double fir = h.node_as<bc::Node2D>(world + "Trees/DouglasFir")->position.x;
    stand_at(fir - 10);
    ASSERT_TRUE(h.node_as<bc::Node2D>(world + "Trees/DouglasFir/Options")->is_visible_in_tree());
    build("StickTent", fir - 170);
    expect_kept_apart(3);
    build("Campfire", fir + 120);
    expect_kept_apart(4);
    // The tree's buttons were there first: they stay where the tree puts them.
    EXPECT_EQ(h.node_as<bc::Node2D>(world + "Trees/DouglasFir/Options")->layout_shift, bc::Vec2());
}

TEST_P(WorldButtons, ABushsHandBesideACampfiresHandKeepsApart) {
    const double bush = h.node_as<bc::Node2D>(world + "Vegetation/blueberry")->position.x;
    stand_at(bush + 40);
    build("Campfire", bush + 60);
    expect_kept_apart(2);
    // Each takes the touches where it is drawn.
    for (const char* path : {"Vegetation/blueberry/PickUp", "Structures/Campfire/Use"}) {
        auto* b = h.node_as<bc::BaseButton>(world + path);
        const bc::Rect r = game::button_on_screen(h.tree(), *b);
        EXPECT_EQ(bc::button_at(h.tree(), {r.x + r.w / 2, r.y + r.h / 2}), b) << path;
    }
}

// The swamp's row of four seen from its far end stands off to the left, where the health and
// energy box is: it keeps clear of the box.
TEST_P(WorldButtons, TheSwampsRowSeenFromItsFarEndKeepsClearOfTheSurvivalBoard) {
    const double swamp = h.node_as<bc::Node2D>(world + "Resources/Swamp")->position.x;
    stand_at(swamp + 360);
    expect_kept_apart(4);
}

INSTANTIATE_TEST_SUITE_P(Windows, WorldButtons,
                         ::testing::Values(Window{800, 600}, Window{1920, 1080}, Window{2560, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
