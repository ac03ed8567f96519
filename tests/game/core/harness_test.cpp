// The harness's press is a player's tap: it reaches only a button that is shown, on the screen and
// not covered where a finger could land, so a test that presses through it proves a player could.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/base_button.h"
#include "engine/scene/button.h"
#include "engine/scene/node2d.h"
#include "game/core/global.h"
#include "tests/support/game_harness.h"

namespace {

TEST(HarnessPress, ReachesOnlyAButtonAFingerCouldTap) {
    game::GameHarness h;
    h.enter_area(1);
    h.frames(1);
    const std::string bag = "UI/Inventory/Bag_button";
    auto* button = h.node_as<bc::BaseButton>(bag);
    ASSERT_NE(button, nullptr);
    const bc::Rect r = game::button_on_screen(h.tree(), *button);
    const bc::Vec2 home = button->position;

    // A cover drawn above it, on a layer of its own.
    auto layer = std::make_unique<bc::CanvasLayer>();
    layer->layer = 20;
    auto* cover = layer->add(std::make_unique<bc::Button>());
    bc::Node* above = h.tree().root()->add_child(std::move(layer));
    const struct {
        const char* what;
        bc::Rect cover;  // none where w is 0
        bc::Vec2 at;
        bool visible;
        bool pressed;
    } cases[] = {
        {"shown and clear", {}, home, true, true},
        {"hidden", {}, home, false, false},
        {"above the screen", {}, {home.x, -1200}, true, false},
        {"half off the screen's right edge", {}, {h.tree().logical_size().x - r.w / 2, home.y}, true, true},
        {"covered whole", {r.x - 10, r.y - 10, r.w + 20, r.h + 20}, home, true, false},
        {"covered but for a strip a finger reaches", {r.x - 10, r.y - 10, r.w * 0.8 + 10, r.h + 20}, home, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cover->visible = c.cover.w > 0;
        cover->position = {c.cover.x, c.cover.y};
        cover->size = {c.cover.w, c.cover.h};
        button->position = c.at;
        button->visible = c.visible;
        const int bag_shown = h.g().inventoryvisibility;
        EXPECT_EQ(h.press(bag), c.pressed);
        EXPECT_EQ(h.g().inventoryvisibility != bag_shown, c.pressed);
        if (c.pressed) {
            EXPECT_TRUE(h.press(bag));  // closed again
        }
        h.frames(1);
    }
    h.tree().root()->remove_child(above);
}

}  // namespace
