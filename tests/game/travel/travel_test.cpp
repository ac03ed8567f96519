// Edge travel points and the travel map's graph: the two trails, the hand-over of the clock and
// the weather, and which areas the map joins.
#include "game/travel/Travel.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/scene/texture_button.h"
#include "game/core/screen_change.h"
#include "game/environment/sun_path.h"
#include "game/environment/weather.h"
#include "tests/support/game_harness.h"

namespace {

using game::GameHarness;

// Paths under SceneLoaded lead into whichever area is loaded, so the same string finds the new
// area's node after a journey.
const char* const kFollower = "SceneLoaded/World/Sky/Sky/SunPath/SunPathFollow";
const char* const kWeather = "SceneLoaded/World/Sky/Sky/WeatherSystem";

game::screen_change& carry(GameHarness& h) { return *h.node_as<game::screen_change>("/root/screen_change"); }
// Look the player up again after every change of area; a pointer kept from before belongs to the
// area that was left.
bc::Node2D* player(GameHarness& h) { return h.node_as<bc::Node2D>("SceneLoaded/World/MainPlayer"); }

TEST(EdgeTravel, TheRightEndOfAreaOneLeadsToAreaTwoWithTheSkyCarriedOver) {
    GameHarness h;
    h.enter_area(1);
    h.frames(30);
    h.node_as<game::WeatherMachine>(kWeather)->transition_to(4);
    const std::string button = "SceneLoaded/World/MoveableWorld/TravelRight/Travel";
    // The player is still far from the travel point, so its button takes no press.
    EXPECT_FALSE(h.press(button));
    // Walk to the right end: the stopper there holds the player beside the travel point.
    h.tree().input().press_action("walk_right", "test");
    // These 2700 frames must be enough to reach the stopper, which the stopright check below
    // confirms.
    h.frames(45 * 60);
    h.tree().input().release_action("walk_right", "test");
    h.frames(1);
    EXPECT_EQ(h.g().stopright, 1);
    EXPECT_LT(player(h)->position.x, 7680);
    EXPECT_TRUE(h.node_as<bc::Node2D>(button)->visible);
    EXPECT_EQ(h.node_as<bc::TextureButton>(button)->texture_normal, "Assets/Buttons/next_right.png");
    int fatigue = h.g().fatigue;
    // Both flags are raised so that the zero sum after arrival shows the journey lowered them.
    h.g().mapvisibility = h.g().hide_menu_buttons = 1;
    // The offset is read just before the press, because the sky moves on with each frame. The
    // carried time and the new area's follower must both match it.
    double offset = h.node_as<game::SunPathFollow>(kFollower)->offset();
    ASSERT_TRUE(h.press(button));
    h.frames(2);
    EXPECT_EQ(h.root().current_scene, 2);
    EXPECT_DOUBLE_EQ(carry(h).time, offset);
    EXPECT_EQ(carry(h).weather, 4);
    EXPECT_DOUBLE_EQ(h.node_as<game::SunPathFollow>(kFollower)->offset(), offset);
    EXPECT_EQ(h.node_as<game::WeatherMachine>(kWeather)->current, 4);
    EXPECT_EQ(player(h)->position, bc::Vec2(300, 860));
    EXPECT_EQ(h.root().start_pos, 2);
    EXPECT_EQ(h.g().fatigue, fatigue);
    EXPECT_EQ(h.g().mapvisibility + h.g().hide_menu_buttons, 0);

    // Back through area two's left point: area one again, entered from its right end.
    player(h)->position = {150, 860};
    // The player was put there by hand, and the travel point needs a frame to notice before its
    // button can be pressed.
    h.frames(1);
    ASSERT_TRUE(h.press("SceneLoaded/World/MoveableWorld/TravelLeft/Travel"));
    h.frames(2);
    EXPECT_EQ(h.root().current_scene, 1);
    // 7380 is 300 short of 7680, the mirror of the arrival at 300 on the left side.
    EXPECT_EQ(player(h)->position, bc::Vec2(7380, 860));
}

TEST(EdgeTravel, EveryAreasPointsFollowTheTwoTrails) {
    // Each trail is listed from left to right. Area 3 therefore has 10 on its left and 1 on its
    // right, while 14 has nothing on its left and 5 nothing on its right.
    const std::vector<std::vector<int>> trails = {{14, 13, 12, 11, 10, 3, 1, 2, 5}, {4, 8, 7, 6}};
    std::map<int, std::pair<int, int>> want;  // area -> (left, right), 0 for none
    for (const auto& t : trails)
        for (size_t i = 0; i < t.size(); ++i) want[t[i]] = {i > 0 ? t[i - 1] : 0, i + 1 < t.size() ? t[i + 1] : 0};
    GameHarness h;
    for (int area = 1; area <= game::kAreaCount; ++area) {
        SCOPED_TRACE(area);
        h.enter_area(area);
        // Area 9 is on neither trail. The map's operator[] then adds a pair of zeros, so the test
        // expects it to have no travel points.
        auto [left, right] = want[area];
        auto* l = h.node_as<game::Travel>("SceneLoaded/World/MoveableWorld/TravelLeft");
        auto* r = h.node_as<game::Travel>("SceneLoaded/World/MoveableWorld/TravelRight");
        // A missing point counts as type 0, the same as no destination.
        EXPECT_EQ(l ? l->type : 0, left);
        EXPECT_EQ(r ? r->type : 0, right);
        if (l) {
            EXPECT_EQ(l->pos, 1);
            EXPECT_EQ(l->position.x, 120);
        }
        if (r) {
            EXPECT_EQ(r->pos, 2);
            EXPECT_EQ(r->position.x, 7560);
        }
        // Every trail link is also a map edge.
        if (left) {
            // Checking left links is enough, since each link is the left one of the area at its
            // right end.
            EXPECT_TRUE(game::map_neighbours(area, left));
        }
    }
}

TEST(EdgeTravel, APointWithoutADestinationOrEdgeStillHandsTheSkyOver) {
    GameHarness h;
    h.enter_area(1);
    auto* point = h.node_as<game::Travel>("SceneLoaded/World/MoveableWorld/TravelRight");
    point->type = 0;
    point->pos = 0;
    // start_pos gets a known value here, so the check at the end can tell that a point with pos 0
    // left it alone.
    h.root().start_pos = 1;
    h.node_as<game::WeatherMachine>(kWeather)->current = 3;
    h.frames(1);  // the entry animation places the player: let it finish first
    // 7520 is 40 short of the travel point at 7560, close enough for its button to work.
    player(h)->position = {7520, 860};
    h.frames(1);
    ASSERT_TRUE(h.press("SceneLoaded/World/MoveableWorld/TravelRight/Travel"));
    h.frames(2);
    EXPECT_EQ(h.root().current_scene, 1);
    EXPECT_EQ(carry(h).weather, 3);
    EXPECT_EQ(h.root().start_pos, 1);
    player(h)->position = {3000, 860};
    h.frames(1);
    EXPECT_FALSE(h.node_as<bc::Node2D>("SceneLoaded/World/MoveableWorld/TravelRight/Travel")->visible);
}

TEST(MapEdges, FifteenEdgesBothWaysAndNoAreaItsOwnNeighbour) {
    int edges = 0;
    for (int a = 1; a <= 14; ++a)
        for (int b = 1; b <= 14; ++b) {
            EXPECT_EQ(game::map_neighbours(a, b), game::map_neighbours(b, a));
            // Each true adds 1 and every pair is counted in both orders, so fifteen edges make 30.
            // An area that was its own neighbour would add to the sum too.
            edges += game::map_neighbours(a, b);
        }
    EXPECT_EQ(edges, 30);
    EXPECT_FALSE(game::map_neighbours(3, 3));
}

}  // namespace
