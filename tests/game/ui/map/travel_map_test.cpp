// The travel map: the lit neighbours and the marker of where the player is, the button and the
// screens that close the map, the confirmation and the energy a journey costs.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/scene/animation.h"
#include "engine/scene/label.h"
#include "game/environment/sun_path.h"
#include "game/environment/weather.h"
#include "game/ui/map/TravelMap.h"
#include "tests/support/game_harness.h"

namespace {

using game::GameHarness;

// The sky hangs under the loaded area, so the travel test looks both nodes up by path again after
// the journey and compares their values with those from before it.
const char* const kFollower = "SceneLoaded/World/Sky/Sky/SunPath/SunPathFollow";
const char* const kWeather = "SceneLoaded/World/Sky/Sky/WeatherSystem";

bc::Node2D* player(GameHarness& h) { return h.node_as<bc::Node2D>("SceneLoaded/World/MainPlayer"); }

// gtest builds a new fixture for each test, so every test starts with its own game in the main
// menu and must call enter before it uses the map.
class Map : public ::testing::Test {
protected:
    void enter(int area) {
        h.enter_area(area);
        h.frames(1);
    }
    // Compares with exact opaque white, so a button with any other tint counts as dark. Each
    // button named in kMapAreas must exist in the scene, as its node is used unchecked.
    std::set<std::string> lit() {
        std::set<std::string> out;
        for (const game::MapArea& a : game::kMapAreas)
            if (node(std::string("Holder/Map/") + a.button)->self_modulate == bc::Color(1, 1, 1, 1))
                out.insert(a.button);
        return out;
    }
    // Returns a set, not the first hit, so a marker left behind at an earlier area shows up as an
    // extra name.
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
        {8, {"Forest4", "mountains2", "mountains3", "mountains4"}},
    };
    // All rows share one game, so each round also checks that the lights and marker of the round
    // before are gone.
    for (const auto& [area, want] : rows) {
        SCOPED_TRACE(area);
        enter(area);
        ASSERT_TRUE(press("Map"));
        EXPECT_EQ(lit(), want);
        // Indexing with area - 1 relies on kMapAreas listing the areas in order from 1, so area 3
        // is read from index 2.
        EXPECT_EQ(marked(), std::set<std::string>{game::kMapAreas[area - 1].button});
        // Closes the map again, or the next round's first press would close it instead of opening
        // it.
        ASSERT_TRUE(press("Map"));
    }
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
    // Only the global flag is cleared here. The map has to notice this on its next frame, hide its
    // holder and bring its own map_vis back to 0.
    g.mapvisibility = 0;  // the bag opens
    h.frames(1);
    EXPECT_FALSE(node("Holder/Map")->visible);
    EXPECT_EQ(map().map_vis, 0);
    EXPECT_EQ(node("Map")->modulate, bc::Color(1, 1, 1, 1));
    // One press is enough to open, which would fail if map_vis had stayed at 1 and the press were
    // taken as closing.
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
    // The press itself lands even on a place that is refused, so the refusal shows only in the
    // confirmation staying hidden.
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
    // 80 less the journey's 50 leaves 30.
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
    // One short of the 50 a journey costs, so this is the highest energy that must be refused.
    h.g().fatigue = 49;
    ASSERT_TRUE(press("Holder/Travel/yes"));
    EXPECT_EQ(h.node_as<bc::AnimationPlayer>("UI/TravelMap/Holder/Travel/CraftItemDescriptionBox/AnimationPlayer")
                  ->last_played(),
              "no_energy");
    EXPECT_EQ(h.g().fatigue, 49);
    EXPECT_TRUE(node("Holder/Travel")->visible);
    // One frame more than the successful journey is given, so a travel that started in spite of
    // the refusal would show in current_scene.
    h.frames(3);
    EXPECT_EQ(h.root().current_scene, 1);
    ASSERT_TRUE(press("Holder/Travel/no"));
    EXPECT_FALSE(node("Holder/Travel")->visible);
}

}  // namespace
