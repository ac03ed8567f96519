// The top row of HUD buttons from four screens (pause, map, bag, craft menu, waterskin, journal): on any
// screen width they stand in one row on screen, none over another.
#include <gtest/gtest.h>

#include "engine/scene/base_button.h"
#include "engine/scene/canvas.h"
#include "tests/support/game_harness.h"

namespace {

TEST(HudRow, TopButtonsStayOnScreenAndApart) {
    for (auto [w, h] : {std::pair{1920, 1080}, {2340, 1080}, {1600, 1200}, {1280, 1024}}) {
        game::GameHarness game(w, h);
        game.enter_area(1);
        game.frames(2);
        std::vector<std::pair<std::string, bc::Rect>> rects;
        for (const char* path : {"UI/Pause/Pause", "UI/TravelMap/Map", "UI/Inventory/Bag_button",
                                 "UI/CraftMenu/CraftMenu", "UI/Inventory/Waterskin", "UI/Journal/BOOK"}) {
            auto* b = game.node_as<bc::BaseButton>(path);
            ASSERT_NE(b, nullptr) << path;
            EXPECT_TRUE(b->is_visible_in_tree()) << path;
            bc::Vec2 at = bc::screen_position(game.tree(), b);
            bc::Vec2 size = b->hit_size();
            rects.push_back({path, {at.x, at.y, size.x, size.y}});
        }
        bc::Vec2 screen = game.tree().logical_size();
        for (size_t i = 0; i < rects.size(); ++i) {
            const bc::Rect& r = rects[i].second;
            EXPECT_GE(r.x, 0) << rects[i].first << " at " << w << "x" << h;
            EXPECT_LE(r.x + r.w, screen.x) << rects[i].first << " at " << w << "x" << h;
            for (size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(r.intersects(rects[j].second))
                    << rects[i].first << " and " << rects[j].first << " at " << w;
        }
    }
}

}  // namespace
