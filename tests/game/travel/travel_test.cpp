// Edge travel points and the travel map: the two trails, the hand-over of the clock and the
// weather, the map's lighting, marker and confirmation, and its energy cost.
#include "game/travel/Travel.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/scene/animation.h"
#include "engine/scene/label.h"
#include "engine/scene/texture_button.h"
#include "game/core/screen_change.h"
#include "game/environment/sun_path.h"
#include "game/environment/weather.h"
#include "game/ui/map/TravelMap.h"
#include "tests/support/game_harness.h"

namespace {

using game::GameHarness;

const char* const kFollower = "SceneLoaded/World/Sky/Sky/SunPath/SunPathFollow";
const char* const kWeather = "SceneLoaded/World/Sky/Sky/WeatherSystem";

game::screen_change& carry(GameHarness& h) { return *h.node_as<game::screen_change>("/root/screen_change"); }
bc::Node2D* player(GameHarness& h) { return h.node_as<bc::Node2D>("SceneLoaded/World/MainPlayer"); }

TEST(EdgeTravel, TheRightEndOfAreaOneLeadsToAreaTwoWithTheSkyCarriedOver) {
    GameHarness h;
    h.enter_area(1);
    h.frames(30);
    h.node_as<game::WeatherMachine>(kWeather)->transition_to(4);
    const std::string button = "SceneLoaded/World/MoveableWorld/TravelRight/Travel";
    EXPECT_FALSE(h.press(button));
    // Walk to the right end: the stopper there holds the player beside the travel point.
    h.tree().input().press_action("walk_right", "test");
    h.frames(45 * 60);
    h.tree().input().release_action("walk_right", "test");
    h.frames(1);
    EXPECT_EQ(h.g().stopright, 1);
    EXPECT_LT(player(h)->position.x, 7680);
    EXPECT_TRUE(h.node_as<bc::Node2D>(button)->visible);
    EXPECT_EQ(h.node_as<bc::TextureButton>(button)->texture_normal, "Assets/Buttons/next_right.png");
    int fatigue = h.g().fatigue;
    h.g().mapvisibility = h.g().hide_menu_buttons = 1;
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
    h.frames(1);
    ASSERT_TRUE(h.press("SceneLoaded/World/MoveableWorld/TravelLeft/Travel"));
    h.frames(2);
    EXPECT_EQ(h.root().current_scene, 1);
    EXPECT_EQ(player(h)->position, bc::Vec2(7380, 860));
}

TEST(EdgeTravel, EveryAreasPointsFollowTheTwoTrails) {
    const std::vector<std::vector<int>> trails = {{14, 13, 12, 11, 10, 3, 1, 2, 5}, {4, 8, 7, 6}};
    std::map<int, std::pair<int, int>> want;  // area -> (left, right), 0 for none
    for (const auto& t : trails)
        for (size_t i = 0; i < t.size(); ++i) want[t[i]] = {i > 0 ? t[i - 1] : 0, i + 1 < t.size() ? t[i + 1] : 0};
    GameHarness h;
    for (int area = 1; area <= game::kAreaCount; ++area) {
        SCOPED_TRACE(area);
        h.enter_area(area);
        auto [left, right] = want[area];
        auto* l = h.node_as<game::Travel>("SceneLoaded/World/MoveableWorld/TravelLeft");
        auto* r = h.node_as<game::Travel>("SceneLoaded/World/MoveableWorld/TravelRight");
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
    h.root().start_pos = 1;
    h.node_as<game::WeatherMachine>(kWeather)->current = 3;
    h.frames(1);  // the entry animation places the player: let it finish first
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

class Map : public ::testing::Test {
protected:
    void enter(int area) {
        h.enter_area(area);
        h.frames(1);
    }
    std::set<std::string> lit() {
        std::set<std::string> out;
        for (const game::MapArea& a : game::kMapAreas)
            if (node(std::string("Holder/Map/") + a.button)->self_modulate == bc::Color(1, 1, 1, 1))
                out.insert(a.button);
        return out;
    }
    std::set<std::string> marked() {
        std::set<std::string> out;
        for (const game::MapArea& a : game::kMapAreas)
            if (node(std::string("Holder/Map/") + a.button + "/Box/MapIndicator")->visible) out.insert(a.button);
        return out;
    }
    bc::Node2D* node(const std::string& p) { return h.node_as<bc::Node2D>("UI/TravelMap/" + p); }
    bool press(const std::string& p) { return h.press("UI/TravelMap/" + p); }
    game::TravelMap& map() { return *h.node_as<game::TravelMap>("UI/TravelMap"); }
    GameHarness h;
};

TEST_F(Map, OpeningLightsTheAreaAndItsNeighboursAndMarksWhereThePlayerIs) {
    const std::pair<int, std::set<std::string>> rows[] = {
        {3, {"Forest", "Forest3", "Forest4", "RockyMountains"}},
        {5, {"Forest2", "Forest5"}},
        {14, {"RockyMountains4", "RockyMountains5"}},
        {8, {"Forest4", "mountains2", "mountains3", "mountains4"}}};
    for (const auto& [area, want] : rows) {
        SCOPED_TRACE(area);
        enter(area);
        ASSERT_TRUE(press("Map"));
        EXPECT_EQ(lit(), want);
        EXPECT_EQ(marked(), std::set<std::string>{game::kMapAreas[area - 1].button});
        ASSERT_TRUE(press("Map"));
    }
    // The graph: fifteen edges, symmetric, no area its own neighbour.
    int edges = 0;
    for (int a = 1; a <= 14; ++a)
        for (int b = 1; b <= 14; ++b) {
            EXPECT_EQ(game::map_neighbours(a, b), game::map_neighbours(b, a));
            edges += game::map_neighbours(a, b);
        }
    EXPECT_EQ(edges, 30);
    EXPECT_FALSE(game::map_neighbours(3, 3));
}

TEST_F(Map, TheButtonOpensAndClosesTheMapAndOtherScreensCloseIt) {
    h.frames(1);
    EXPECT_FALSE(node("Map")->visible);  // no map in the main menu
    enter(1);
    EXPECT_TRUE(node("Map")->visible);
    game::global& g = h.g();
    g.inventoryvisibility = g.craftvisibility = 1;
    EXPECT_TRUE(node("Map")->visible);  // another screen leaves the button shown
    ASSERT_TRUE(press("Map"));
    EXPECT_EQ(g.mapvisibility, 1);
    EXPECT_EQ(g.inventoryvisibility + g.craftvisibility + g.journalvisibility, 0);
    EXPECT_TRUE(node("Holder/Map")->visible);
    h.frames(1);
    EXPECT_EQ(node("Map")->modulate, bc::Color(1, 0, 0, 1));
    g.mapvisibility = 0;  // the bag opens
    h.frames(1);
    EXPECT_FALSE(node("Holder/Map")->visible);
    EXPECT_EQ(map().map_vis, 0);
    EXPECT_EQ(node("Map")->modulate, bc::Color(1, 1, 1, 1));
    ASSERT_TRUE(press("Map"));  // opens again
    EXPECT_EQ(map().map_vis, 1);
    g.hide_menu_buttons = 1;
    h.frames(1);
    EXPECT_FALSE(press("Map"));
}

TEST_F(Map, AConfirmedTravelCostsFiftyEnergyAndCarriesTheSkyOver) {
    enter(3);
    h.frames(20);
    h.node_as<game::WeatherMachine>(kWeather)->transition_to(5);
    double offset = h.node_as<game::SunPathFollow>(kFollower)->offset();
    h.root().start_pos = 1;
    ASSERT_TRUE(press("Map"));
    ASSERT_TRUE(press("Holder/Map/Forest3"));  // its own area
    EXPECT_FALSE(node("Holder/Travel")->visible);
    ASSERT_TRUE(press("Holder/Map/Forest5"));  // dark: not a neighbour
    EXPECT_FALSE(node("Holder/Travel")->visible);
    ASSERT_TRUE(press("Holder/Map/RockyMountains"));
    EXPECT_TRUE(node("Holder/Travel")->visible);
    const auto* place = h.node_as<bc::Label>("UI/TravelMap/Holder/Travel/Title");
    EXPECT_EQ(place->text, "Rocky 1");        // the confirmation names the place
    ASSERT_TRUE(press("Holder/Map/Forest"));  // a second choice wins
    EXPECT_EQ(map().travel_loc, 1);
    EXPECT_EQ(place->text, "Forest 1");
    ASSERT_TRUE(press("Map"));  // closing the map leaves the confirmation open
    EXPECT_TRUE(node("Holder/Travel")->visible);
    h.g().fatigue = 80;
    ASSERT_TRUE(press("Holder/Travel/yes"));
    EXPECT_EQ(h.g().fatigue, 30);
    EXPECT_FALSE(node("Holder/Travel")->visible);
    h.frames(2);
    EXPECT_EQ(h.root().current_scene, 1);
    EXPECT_DOUBLE_EQ(h.node_as<game::SunPathFollow>(kFollower)->offset(), offset);
    EXPECT_EQ(h.node_as<game::WeatherMachine>(kWeather)->current, 5);
    EXPECT_EQ(h.root().start_pos, 1);
    EXPECT_EQ(player(h)->position, bc::Vec2(7380, 860));
    EXPECT_EQ(h.g().mapvisibility, 0);
    EXPECT_FALSE(node("Holder/Map")->visible);
    EXPECT_EQ(marked(), std::set<std::string>{"Forest"});
}

TEST_F(Map, TooTiredToTravelTheConfirmationSaysSoAndStaysOpen) {
    enter(1);
    ASSERT_TRUE(press("Map"));
    ASSERT_TRUE(press("Holder/Map/Forest2"));
    h.g().fatigue = 49;
    ASSERT_TRUE(press("Holder/Travel/yes"));
    EXPECT_EQ(h.node_as<bc::AnimationPlayer>("UI/TravelMap/Holder/Travel/CraftItemDescriptionBox/AnimationPlayer")
                  ->last_played(),
              "no_energy");
    EXPECT_EQ(h.g().fatigue, 49);
    EXPECT_TRUE(node("Holder/Travel")->visible);
    h.frames(3);
    EXPECT_EQ(h.root().current_scene, 1);
    ASSERT_TRUE(press("Holder/Travel/no"));
    EXPECT_FALSE(node("Holder/Travel")->visible);
}

}  // namespace
