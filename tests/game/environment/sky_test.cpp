// The day clock: the phase restore from the sun offset, a day run through all five phases, the
// hour markers and the air temperature, the markers' test for the sun, and the swamp's light.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/scene/audio_player.h"
#include "engine/scene/label.h"
#include "game/environment/hours.h"
#include "tests/game/environment/sky_fixture.h"
#include "tests/support/saving_support.h"

namespace {

using game::GameHarness;
using game::Phase;
using namespace envtest;

// Checks the day clock at two levels. Table tests call the phase and air functions directly. The
// other tests enter an area in a harness and look at its nodes, either after arrival, after a
// signal sent to one marker, or after thousands of simulated frames. What an arrival restores is
// put into the carried screen_change state before enter_area, because the entry reads it. Node
// pointers belong to the area they were looked up in, so tests that enter another area look them
// up again. Animation checks set a probe after the entry, since the entry itself plays animations.
TEST(SunPath, EveryOffsetRestoresExactlyThePhaseWhoseRangeHoldsIt) {
    struct Row {
        double offset;
        Phase forest, mountain;
    };
    // The rows stand close to either side of the phase borders: 92.9 is still early morning in the
    // forest and 93 is sunrise, so a range includes its own start. Early morning wraps round the
    // end of the path: in the forest it runs from 5341 to the end and on from 0 to 93. The two
    // kinds of area differ at the same offset, as at 2620, which is sunset in the forest and night
    // in the mountains.
    const Row rows[] = {
        {0, Phase::EarlyMorning, Phase::EarlyMorning},     {92.9, Phase::EarlyMorning, Phase::EarlyMorning},
        {93, Phase::Sunrise, Phase::EarlyMorning},         {353.9, Phase::Sunrise, Phase::EarlyMorning},
        {354, Phase::Day, Phase::EarlyMorning},            {385.9, Phase::Day, Phase::EarlyMorning},
        {386, Phase::Day, Phase::Sunrise},                 {745, Phase::Day, Phase::Day},
        {1900, Phase::Day, Phase::Day},                    {2251, Phase::Day, Phase::Sunset},
        {2578.5, Phase::Day, Phase::Sunset},               {2579, Phase::Sunset, Phase::Sunset},
        {2620, Phase::Sunset, Phase::Night},               {3038.5, Phase::Sunset, Phase::Night},
        {3039, Phase::Night, Phase::Night},                {5340.5, Phase::Night, Phase::Night},
        {5341, Phase::EarlyMorning, Phase::Night},         {5659, Phase::EarlyMorning, Phase::EarlyMorning},
        {5759.9, Phase::EarlyMorning, Phase::EarlyMorning}};
    for (const Row& r : rows) {
        EXPECT_EQ(game::SunPathBase::phase_at(game::Sky::kBegins, r.offset), r.forest) << r.offset;
        EXPECT_EQ(game::SunPathBase::phase_at(game::SunPath_mountains::kBegins, r.offset), r.mountain) << r.offset;
    }
}

TEST(SunPath, TheSkyIsOneDayLongAndItsMarkersStandAtTheirOffsets) {
    GameHarness h;
    // One area of each kind, since forest and mountain areas have different phase borders.
    for (int area : {1, 6}) {
        h.enter_area(area);
        auto& path = *h.node_as<game::SunPathBase>(kSunPath);
        EXPECT_NEAR(path.length(), 5760, 0.01);
        const auto& begins = path.phase_begins();
        // The phase number indexes the table of begins and also names the marker, so the table
        // must keep the order of the Phase values.
        for (int i = 0; i < game::kPhaseCount; ++i) {
            auto* at = h.node_as<bc::PathFollow2D>(std::string(kSunPath) + "/at_" + game::phase_name(Phase(i)));
            ASSERT_NE(at, nullptr);
            // The marker stands in the scene and the begin in the code. The tolerance of 5 units
            // lets the two differ slightly, but moving one without the other fails here.
            EXPECT_NEAR(at->offset(), begins[i], 5) << game::phase_name(Phase(i));
        }
        // An hour has two nodes: at_7 gives the place on the path, and its child 7 is the one that
        // receives area_entered.
        for (int hour = 1; hour <= 24; ++hour)
            EXPECT_NE(h.node(std::string(kSunPath) + "/at_" + std::to_string(hour) + "/" + std::to_string(hour)), nullptr);
    }
}

TEST(SunPath, ForestAreasCarryTheForestClassesAndTheOthersTheMountainOnes) {
    GameHarness h;
    for (int area = 1; area <= game::kAreaCount; ++area) {
        SCOPED_TRACE(area);
        h.enter_area(area);
        bool forest = area <= 5;
        // Each kind is tested for both classes. This also requires that neither class derives from
        // the other, because the cast to a base class would succeed in the wrong kind of area.
        EXPECT_EQ(h.node_as<game::Sky>(kSunPath) != nullptr, forest);
        EXPECT_EQ(h.node_as<game::SunPath_mountains>(kSunPath) != nullptr, !forest);
        EXPECT_EQ(h.node_as<game::WeatherSystem>(kWeather) != nullptr, forest);
        EXPECT_EQ(h.node_as<game::WeatherSystem_mountains>(kWeather) != nullptr, !forest);
        // Nodes that every area must have under the same paths, whichever classes it carries.
        for (const char* part : {"SceneLoaded/World/SceneTint/AnimationPlayer", "SceneLoaded/World/Rain/AnimationPlayer",
                                 "SceneLoaded/World/MoveableWorld/WalkStopperLeft",
                                 "SceneLoaded/World/MoveableWorld/WalkStopperRight", "SceneLoaded/World/Sky/Sky/Hours"})
            EXPECT_NE(h.node(part), nullptr) << part;
    }
}

TEST(SunPath, AFreshStartIsDayInBothKindsOfArea) {
    for (int area : {1, 6, 10}) {
        // A new harness for each area, so that no time or weather carried from the previous one
        // counts as an arrival.
        GameHarness h;
        h.enter_area(area);
        // 1900 lies in the day range of both tables, so one start offset serves both kinds of
        // area.
        EXPECT_NEAR(h.node_as<game::SunPathFollow>(kFollower)->offset(), 1900, 0.1);
        EXPECT_EQ(player(h, std::string(kSunPath) + "/Sky/AnimationPlayer").last_played(), "Day");
        EXPECT_EQ(player(h, std::string(kSky) + "/Background/Move").current_animation(), "left");
        EXPECT_EQ(player(h, "SceneLoaded/World/SceneTint/AnimationPlayer").last_played(), "Day");
        EXPECT_EQ(player(h, std::string(kWeather) + "/Modulate").last_played(), "Day");
        // Settled at once: the world is untinted by day.
        EXPECT_EQ(h.node_as<bc::CanvasModulate>("SceneLoaded/World/SceneTint")->color, bc::Color(1, 1, 1, 1));
        EXPECT_EQ(h.g().firefly, 0);
        EXPECT_EQ(h.node_as<bc::AudioPlayer>(std::string(kSunPath) + "/AmbientSound")->play_count(), 0);
    }
}

TEST(SunPath, ArrivingAtNightRestoresTheNightAndAtDayLeavesItsTraces) {
    GameHarness h;
    // The carried time is an offset along the sun path, not an hour like the global time. 4000
    // lies between the forest's night begin at 3039 and its end at 5341.
    carry(h).time = 4000;  // forest night
    h.enter_area(1);
    EXPECT_EQ(h.g().firefly, 1);
    EXPECT_EQ(player(h, std::string(kSunPath) + "/Stars/Stars_anim").last_played(), "stars_in");
    auto* sound = h.node_as<bc::AudioPlayer>(std::string(kSunPath) + "/AmbientSound");
    EXPECT_EQ(sound->stream, "Assets/Sounds/nightsounds1.ogg");
    EXPECT_TRUE(sound->is_playing());
    // The night sound is started from its beginning, even though the arrival falls in the middle
    // of the night.
    EXPECT_DOUBLE_EQ(sound->started_from(), 0);
    EXPECT_TRUE(h.node_as<bc::Node2D>("SceneLoaded/World/MoveableWorld/fireflies")->visible);
    EXPECT_EQ(h.node_as<bc::Node2D>("SceneLoaded/World/Rain/Fall/RainPath/RainFollow/RainPicture")->modulate,
              bc::Color(0, 0, 0, 1));
    EXPECT_NE(h.node_as<bc::CanvasModulate>("SceneLoaded/World/SceneTint")->color, bc::Color(1, 1, 1, 1));

    // A day restore touches neither the night flag nor the sound.
    carry(h).time = 1000;
    h.enter_area(2);
    // The flag is still 1 from the night in area 1, although 1000 is a day offset. The flag goes
    // back to 0 when the sun passes the early morning marker, as the next test shows.
    EXPECT_EQ(h.g().firefly, 1);
    // The player is looked up again because this count belongs to area 2's own player. The one in
    // area 1 has already played.
    EXPECT_EQ(h.node_as<bc::AudioPlayer>(std::string(kSunPath) + "/AmbientSound")->play_count(), 0);
}

TEST(SunPath, AFastSunPassesEveryPhaseAndHourAndTheClockFollows) {
    GameHarness h(1920, 1080, 7);
    h.enter_area(1);
    game::global& g = h.g();
    g.sunspeed = 100;
    auto& sky = player(h, std::string(kSunPath) + "/Sky/AnimationPlayer");
    auto& stars = player(h, std::string(kSunPath) + "/Stars/Stars_anim");
    auto* sound = h.node_as<bc::AudioPlayer>(std::string(kSunPath) + "/AmbientSound");
    auto* flies = h.node_as<bc::Node2D>("SceneLoaded/World/MoveableWorld/fireflies");
    std::vector<std::string> phases;
    std::vector<int> hours;
    // The state before the first frame, so that the first hour change is measured against the air
    // just before it.
    int last_time = g.time, last_temp = g.temperature, last_raining = g.raining;
    // Just over one day at sleeping speed.
    for (int f = 0; f < 3600; ++f) {
        h.frames(1);
        // Records a phase when the animation changes. The first frame records the Day left by the
        // entry, without any marker having been passed.
        if (phases.empty() || sky.last_played() != phases.back()) {
            phases.push_back(sky.last_played());
            if (phases.back() == "Night") {
                EXPECT_EQ(g.firefly, 1);
                EXPECT_EQ(stars.last_played(), "stars_in");
                EXPECT_EQ(sound->stream, "Assets/Sounds/nightsounds1.ogg");
                EXPECT_TRUE(sound->is_playing());
                EXPECT_TRUE(flies->visible);
            } else if (phases.back() == "EarlyMorning") {
                EXPECT_EQ(g.firefly, 0);
                EXPECT_EQ(stars.last_played(), "stars_out");
                EXPECT_EQ(sound->stream, "Assets/Sounds/daysounds.ogg");
            } else if (phases.back() == "Sunrise") {
                EXPECT_FALSE(flies->visible);
            }
        }
        if (g.time != last_time) {
            hours.push_back(g.time);
            const game::HourRule& rule = game::hour_rule(g.time);
            // A draw replaces the air instead of adding to it, so its absolute range is checked.
            // With an amount of -4 the draw of 1 to 7 gives -3 to 3.
            if (rule.kind == game::HourRule::Draw) {
                EXPECT_GE(g.temperature, 1 + rule.amount);
                // When rain starts or stops in the same frame, the air also moves by two degrees
                // for the weather. Such an hour is skipped, because the change is then not the
                // rule's alone.
                EXPECT_LE(g.temperature, 7 + rule.amount);
            } else if (g.raining == last_raining) {
                EXPECT_EQ(g.temperature - last_temp, rule.kind == game::HourRule::Add ? rule.amount : 0) << g.time;
            }
        }
        // Updated at every frame, not just at an hour change, so that a weather change between two
        // hours does not count towards the next hour.
        last_time = g.time;
        last_temp = g.temperature;
        last_raining = g.raining;
        EXPECT_EQ(h.node_as<bc::Label>("UI/time")->text, std::to_string(g.time) + ":00");
    }
    EXPECT_EQ(phases, (std::vector<std::string>{"Day", "Sunset", "Night", "EarlyMorning", "Sunrise", "Day"}));
    std::vector<int> expected;
    // The clock starts at 12, so the first hour reached is 13. At k = 11 the formula gives 24, at
    // k = 12 it wraps to 1, and at k = 23 it ends at 12.
    for (int k = 0; k < 24; ++k) expected.push_back((12 + k) % 24 + 1);
    // The run lasts longer than a day and may record more than 24 hours. The minimum keeps a short
    // run short, where a plain resize would fill it up with zeros.
    hours.resize(std::min<size_t>(hours.size(), 24));
    EXPECT_EQ(hours, expected);
}

TEST(SunPath, OnlyTheSunMovesTheClock) {
    GameHarness h;
    h.enter_area(1);
    // In a group, but not the sun's, so the markers must test for the right group and not for just
    // any.
    bc::Area2D* other = add_area(h, "Bird", "player");
    auto& sky = player(h, std::string(kSunPath) + "/Sky/AnimationPlayer");
    probe(sky);
    probe(player(h, std::string(kWeather) + "/AnimationPlayer"));
    game::global& g = h.g();
    // Covers the three kinds of marker: phase, weather and hour.
    for (const char* m : {"Night", "Sunset", "weather_marker", "weather_marker3", "7", "18"}) enter_marker(h, m, other);
    EXPECT_EQ(played_since_probe(sky), "");
    EXPECT_EQ(played_since_probe(player(h, std::string(kWeather) + "/AnimationPlayer")), "");
    EXPECT_EQ(g.firefly, 0);
    EXPECT_EQ(g.time, 12);
    EXPECT_EQ(g.temperature, 0);
}

TEST(Hours, EachHourAppliesItsRuleOnceAndAHeldHourDrawsNothing) {
    GameHarness h(1920, 1080, 3);
    h.enter_area(1);
    // Membership of the Sun group is enough for a marker to accept the area, so the test can
    // choose the hours without moving the real sun.
    bc::Area2D* sun = add_area(h, "Sun2", "Sun");
    game::global& g = h.g();
    enter_marker(h, "12", sun);  // the hour already held: no draw
    EXPECT_EQ(g.temperature, 0);
    struct Step {
        int hour;
        int delta;  // the change, or 99 for a draw
    };
    // The steps skip hours, which works because a marker applies the rule of its own hour and not
    // of the time passed. Before 7 the air has fallen to -4, yet the draw must land in -3 to 3, so
    // it starts afresh. The second 12 repeats the held hour and must change nothing.
    const Step day[] = {{13, 0}, {17, 0}, {18, -2}, {19, -1}, {23, -1}, {24, 0}, {1, 0}, {6, 0}, {7, 99},
                        {8, 1},  {11, 1}, {12, 99}, {12, 0}};
    for (const Step& s : day) {
        int before = g.temperature;
        enter_marker(h, std::to_string(s.hour), sun);
        EXPECT_EQ(g.time, s.hour);
        if (s.delta != 99) {
            EXPECT_EQ(g.temperature - before, s.delta) << s.hour;
        } else if (s.hour == 7) {
            EXPECT_GE(g.temperature, -3);
            EXPECT_LE(g.temperature, 3);
        } else {
            EXPECT_GE(g.temperature, 1);
            EXPECT_LE(g.temperature, 7);
        }
    }
    for (int hour = 1; hour <= 24; ++hour) {
        const game::HourRule& r = game::hour_rule(hour);
        // The hours that keep the air are 1 to 6, 13 to 17 and 24. The others either draw or add.
        bool keeps = hour <= 6 || (hour >= 13 && hour <= 17) || hour == 24;
        EXPECT_EQ(r.kind == game::HourRule::Keep, keeps) << hour;
    }
}

// The clock and the air follow the sun placed by a load: saved at 15:00, a new process shows 15:00
// and the afternoon's air at the first frame after the load, and so does Load Game on the game-over
// panel, whatever hour and air the clock held when the player died.
TEST(ClockAfterLoad, TheHourAndTheAirAreTheSunsAtTheFirstFrame) {
    GameHarness h;
    h.enter_area(1);
    auto* follower = h.node_as<game::SunPathFollow>(kFollower);
    const double at_15 = h.node_as<bc::PathFollow2D>(std::string(kSunPath) + "/at_15")->offset();
    const double at_16 = h.node_as<bc::PathFollow2D>(std::string(kSunPath) + "/at_16")->offset();
    // Halfway between two markers, so the sun touches neither and the hour has to come from its
    // offset.
    follower->set_offset((at_15 + at_16) / 2);
    h.g().time = 15;
    ASSERT_TRUE(savetest::save_now(h));

    auto clock_text = [](GameHarness& game) { return game.node_as<bc::Label>("UI/time")->text; };
    // From 12:00 the air holds a noon draw of 1 to 7 through 17:00.
    auto afternoon = [](int t) { return t >= 1 && t <= 7; };
    {
        // A second game on the same data directory shares nothing but the saved files with the
        // first.
        GameHarness next(h.data_dir());
        next.frames(1);
        ASSERT_TRUE(next.press("SceneLoaded/World/Buttons/Load"));
        savetest::frames_until_built(next);
        next.frames(1);  // the frame that applies the files
        EXPECT_EQ(savetest::saver(next).loading, 0);
        EXPECT_EQ(next.g().time, 15);
        EXPECT_EQ(clock_text(next), "15:00");
        EXPECT_PRED1(afternoon, next.g().temperature);
    }
    // Values that the load must replace: 22 is not the saved hour, and -6 lies outside the
    // afternoon's range of 1 to 7.
    h.g().time = 22;
    h.g().temperature = -6;
    h.g().health = 0;
    // Death is noticed during a frame, so one has to run before the panel's button can be pressed.
    h.frames(1);
    ASSERT_EQ(h.g().dead, 1);
    ASSERT_TRUE(h.press("UI/gameover/LoadGame"));
    savetest::frames_until_built(h);
    h.frames(1);
    EXPECT_EQ(savetest::saver(h).loading, 0);
    EXPECT_EQ(h.g().time, 15);
    EXPECT_EQ(clock_text(h), "15:00");
    EXPECT_PRED1(afternoon, h.g().temperature);
}

// The air an hour has on a day without weather, from the draw behind it.
TEST(Hours, TheAirOfAnHourFollowsTheDayFromItsLastDraw) {
    // The morning draw loses 4 and regains 4 by 11:00, so 7 gives 3 at 7:00 and 7 at 11:00. The
    // noon draw loses 2 at 18:00 and 5 more by 23:00, so 7 ends at 0 and 1 at -6. Hours 24 to 6
    // still hold the result of the noon draw of the day before.
    const struct {
        int hour, draw, air;
    } cases[] = {{7, 1, -3}, {11, 7, 7},  {12, 4, 4}, {15, 4, 4}, {18, 4, 2},
                 {23, 7, 0}, {24, 1, -6}, {3, 1, -6}, {6, 7, 0}};
    for (auto c : cases) EXPECT_EQ(game::day_temperature(c.hour, c.draw), c.air) << c.hour;
}

TEST(SunPath, TheForestSwampKeepsTheLightOfTheWeatherItWasEnteredIn) {
    for (int carried : {1, 3, 4, 5}) {
        GameHarness h;
        carry(h).weather = carried;
        h.enter_area(1);
        // The swamp must exist before it is probed, because looking up a missing player throws.
        add_swamp(h);
        probe_swamp(h);
        bc::Node* sun = h.node(std::string(kFollower) + "/Sun/SunArea");
        enter_marker(h, "Sunset", sun);
        // In a rain state the swamp keeps its rain tint, so the probe must still be the last
        // animation played.
        std::string want = game::is_rain_state(carried) ? "" : "Mod";
        EXPECT_EQ(swamp_top(h), want) << carried;
        EXPECT_EQ(swamp_bottom(h), want) << carried;
        // No new probe is needed: after Mod a dry swamp must show ModIn, and a rainy one must
        // still show the probe from before sunset.
        enter_marker(h, "Sunrise", sun);
        want = game::is_rain_state(carried) ? "" : "ModIn";
        EXPECT_EQ(swamp_top(h), want) << carried;
        EXPECT_EQ(swamp_bottom(h), want) << carried;
    }
    GameHarness h;
    // In a mountain area neither marker may play anything on the swamp.
    h.enter_area(6);
    add_swamp(h);
    probe_swamp(h);
    bc::Node* sun = h.node(std::string(kFollower) + "/Sun/SunArea");
    enter_marker(h, "Sunset", sun);
    enter_marker(h, "Sunrise", sun);
    EXPECT_EQ(swamp_top(h), "");
    EXPECT_EQ(swamp_bottom(h), "");
}

TEST(SunPath, TheSkyIsCentredOnTheVisibleScreen) {
    GameHarness h(1200, 450);  // a wide window: 2880 x 1080 units
    h.enter_area(1);
    // The view is 1080 units high, so 450 pixels scale by 2.4 and the width is 1200 * 2.4 = 2880.
    // Half of each gives 1440 and 540.
    EXPECT_EQ(h.node_as<bc::Node2D>(kSky)->position, bc::Vec2(1440, 540));
    h.tree().set_window_size(800, 600);  // and again on a 4:3 screen after a resize
    h.frames(1);
    // 600 pixels scale by 1.8, so the width is 800 * 1.8 = 1440 and its half 720. The height in
    // units, and so 540, stays the same.
    EXPECT_EQ(h.node_as<bc::Node2D>(kSky)->position, bc::Vec2(720, 540));
}

}  // namespace
