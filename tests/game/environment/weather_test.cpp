// The weather machine: the 25 transitions and their rain steps, the draws with the rain flag and
// the air temperature, the settled look after an area change or a load, and the hand-over.
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/audio_player.h"
#include "tests/game/environment/sky_fixture.h"

namespace {

using game::GameHarness;
using namespace envtest;

// Tests the weather machine through what it leaves on its players: the last animation since a
// probe, the play count of the rain sound, and the global rain flag and air temperature. Three
// ways into a state are kept apart. transition_to plays the change between two states,
// weathercontrol draws a state and also books the flag and the degrees, and load_weather shows a
// state as already settled. The players are gathered once per area and must be gathered again
// after travel.
struct Players {
    bc::AnimationPlayer *weather, *thunder, *rain;
    bc::AudioPlayer* sound;
};

Players players_of(GameHarness& h) {
    return {&player(h, std::string(kWeather) + "/AnimationPlayer"), &player(h, std::string(kWeather) + "/ThunderSky"),
            &player(h, "SceneLoaded/World/Rain/AnimationPlayer"),
            h.node_as<bc::AudioPlayer>(std::string(kWeather) + "/StreamPlayer")};
}

// Needs a swamp in the area, so add_swamp comes first. The sound has no probe, and its play count
// is compared instead.
void probe_all(GameHarness& h, const Players& p) {
    probe(*p.weather);
    probe(*p.thunder);
    probe(*p.rain);
    probe_swamp(h);
}

TEST(Weather, EveryTransitionPlaysItsAnimationAndItsRainSteps) {
    const char* names[] = {"Clear", "Light", "Medium", "Heavy", "Thunder"};
    GameHarness h;
    h.enter_area(1);
    add_swamp(h);
    auto& w = *h.node_as<game::WeatherMachine>(kWeather);
    Players p = players_of(h);
    for (int from = 1; from <= 5; ++from)
        for (int to = 1; to <= 5; ++to) {
            SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
            // Sets the starting state directly, so each of the 25 pairs is tested without
            // depending on the pair before it.
            w.current = from;
            p.sound->stop();
            // Brings the sound into line with the starting state. The count is read after this, so
            // that this play is not taken for one of the transition's.
            if (game::is_rain_state(from)) p.sound->play();
            int plays = p.sound->play_count();
            probe_all(h, p);
            w.transition_to(to);
            EXPECT_EQ(w.current, to);
            // From 2 to 4 this gives LightToHeavy. A change to the same state plays nothing.
            std::string anim = from == to ? "" : std::string(names[from - 1]) + "To" + names[to - 1];
            EXPECT_EQ(played_since_probe(*p.weather), anim);
            // The sky, rain and swamp steps belong to crossing the border between dry and rain.
            // Between two rain states, or two dry ones, all of them stay silent.
            bool in = !game::is_rain_state(from) && game::is_rain_state(to);
            bool out = game::is_rain_state(from) && !game::is_rain_state(to);
            EXPECT_EQ(played_since_probe(*p.thunder), in ? "ThunderSkyIn" : out ? "ThunderSkyOut" : "");
            EXPECT_EQ(played_since_probe(*p.rain), in ? "RainIn" : out ? "RainOut" : "");
            EXPECT_EQ(swamp_top(h), in ? "ModRain" : out ? "ModRainOut" : "");
            EXPECT_EQ(swamp_bottom(h), in ? "ModRain" : out ? "ModRainOut" : "");
            // Every rain state restarts the rain sound, also when it was on.
            EXPECT_EQ(p.sound->play_count() - plays, game::is_rain_state(to) ? 1 : 0);
            EXPECT_EQ(p.sound->is_playing(), game::is_rain_state(to));
        }
}

TEST(Weather, DrawsChooseAnyStateAndRainCostsTwoDegreesWhileItLasts) {
    GameHarness h(1920, 1080, 11);
    h.enter_area(1);
    auto& w = *h.node_as<game::WeatherMachine>(kWeather);
    game::global& g = h.g();
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        // Read before the draw, because the expected change depends on whether it was already
        // raining.
        int before = w.current, raining = g.raining, temperature = g.temperature;
        testing::internal::CaptureStdout();
        w.weathercontrol();
        // A draw prints the state it leaves, not the one it chooses.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), std::to_string(before) + "\n");
        EXPECT_EQ(w.current, w.next);
        seen.insert(w.next);
        bool rain = game::is_rain_state(w.next);
        EXPECT_EQ(g.raining, rain ? 1 : 0);
        // Two degrees go when rain starts and come back when it ends. Going from one rain state to
        // another costs nothing more, so the air cannot drift over many draws.
        int expected = rain && !raining ? -2 : !rain && raining ? 2 : 0;
        EXPECT_EQ(g.temperature - temperature, expected);
    }
    // Equality proves both that each state turned up within the 60 draws and that no number
    // outside 1 to 5 did.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST(Weather, TheSettledLookOfEachStateInBothKindsOfArea) {
    // Clear has no load animation, so the weather player must still show the probe.
    const char* loads[] = {"", "Load_Light", "Load_Medium", "Load_Heavy", "Load_Thunder"};
    for (int area : {1, 6}) {
        for (int state = 1; state <= 5; ++state) {
            SCOPED_TRACE("area " + std::to_string(area) + " state " + std::to_string(state));
            GameHarness h;
            h.enter_area(area);
            auto& w = *h.node_as<game::WeatherMachine>(kWeather);
            Players p = players_of(h);
            // A rainy look first, as the entry restore of a carried storm leaves it.
            w.current = 5;
            w.load_weather();
            // Probed after the rainy look, so that just the second load is seen. The rain player
            // is left without a probe and must end on the animation of the new state.
            probe(*p.weather);
            probe(*p.thunder);
            w.current = state;
            w.load_weather();
            EXPECT_EQ(played_since_probe(*p.weather), loads[state - 1]);
            EXPECT_EQ(played_since_probe(*p.thunder), "");
            bool rain = game::is_rain_state(state);
            EXPECT_EQ(p.rain->last_played(), rain ? "RainIn" : "RainOut");
            // The rain sound belongs to the forest areas here. In a dry state it must also have
            // been stopped after the storm shown first.
            EXPECT_EQ(p.sound->is_playing(), rain && area <= 5);
            if (!rain) {
                // RainOut is left at its end and not played through, so no rain is seen fading out
                // on arrival.
                EXPECT_FALSE(p.rain->is_playing());
                EXPECT_EQ(h.node_as<bc::Node2D>("SceneLoaded/World/Rain/Fall")->modulate.a, 0);
            }
            // Showing a state is not a draw, so it may not charge the two degrees again.
            EXPECT_EQ(h.g().raining, 0);
            EXPECT_EQ(h.g().temperature, 0);
        }
    }
}

TEST(Weather, AnAreaEnteredInHeavyRainShowsTheRainAndTravelCarriesTheState) {
    GameHarness h;
    carry(h).weather = 4;
    h.enter_area(1);
    EXPECT_EQ(h.node_as<game::WeatherMachine>(kWeather)->current, 4);
    Players p = players_of(h);
    EXPECT_EQ(p.weather->last_played(), "Load_Heavy");
    EXPECT_TRUE(p.sound->is_playing());
    // Gives the RainIn animation time to bring the rain to full strength.
    h.frames(300);
    EXPECT_EQ(h.node_as<bc::Node2D>("SceneLoaded/World/Rain/Fall")->modulate.a, 1);
    EXPECT_EQ(h.g().raining, 0);  // the flag changes only at draws
    EXPECT_EQ(h.node_as<game::WeatherMachine>(kWeather)->save(), bc::Dict({{"current", 4}}));

    // A mountain area shows the rain without its sound until a draw starts it.
    h.enter_area(6);
    p = players_of(h);
    EXPECT_EQ(p.rain->last_played(), "RainIn");
    EXPECT_FALSE(p.sound->is_playing());
}

}  // namespace
