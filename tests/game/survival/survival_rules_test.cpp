// The record's own rules: the survival tick, the health counter, body heat, death, the level
// bands, the energy cap and the skill purchase.
#include <gtest/gtest.h>

#include "tests/support/game_harness.h"

namespace {

using game::GameHarness;
using game::global;

// One fixed-rate frame of the record's rules alone.
void tick(global& g, int n = 1) {
    // This calls physics_process directly, without the scene tree's frames. Tests that need the
    // headache flag or the level bands call process themselves.
    for (int i = 0; i < n; ++i) g.physics_process(bc::kFixedStep);
}

// The first 250 frames run through the harness in an entered area, at durability 0. The loop then
// measures the other lengths on the record alone.
TEST(SurvivalTick, HungerAndThirstFallOnceATickWhoseLengthFollowsDurability) {
    GameHarness h;
    h.enter_area(1);
    global& g = h.g();
    h.frames(249);
    EXPECT_EQ(g.hunger, 100);
    h.frames(1);
    EXPECT_EQ(g.hunger, 99);
    EXPECT_EQ(g.Thirst, 99);
    for (int dur = 0; dur <= 5; ++dur) {
        g.duribility = dur;
        // With the countdown at 1, the next frame is a survival tick, so each pass begins at a
        // known point. At durability 5 hunger then holds for 499 frames and drops on the 500th.
        // Each pass costs two points, which keeps hunger well above its floor of 0.
        g.timebeforeminus = 1;
        tick(g);  // a tick, which restarts the countdown at this durability's length
        int before = g.hunger;
        tick(g, global::tick_length(dur) - 1);
        EXPECT_EQ(g.hunger, before) << dur;
        tick(g);
        EXPECT_EQ(g.hunger, before - 1) << dur;
    }
    // The loop takes its frame counts from tick_length itself, so it would accept any consistent
    // length. These two lines pin the real numbers.
    EXPECT_EQ(global::tick_length(0), 250);
    EXPECT_EQ(global::tick_length(5), 500);
}

TEST(SurvivalTick, StandsStillInTheMenuAndKeepsHungerAndThirstInRange) {
    GameHarness h;
    // 600 frames is more than two full countdowns of 250, so a countdown running in the menu would
    // show in hunger.
    h.frames(600);
    global& g = h.g();
    EXPECT_EQ(g.hunger, 100);
    EXPECT_EQ(g.timebeforeminus, 250);
    g.hunger = 130;
    g.Thirst = -4;
    g.bodytemperature = 130;
    tick(g);
    EXPECT_EQ(g.hunger, 100);
    EXPECT_EQ(g.Thirst, 0);
    EXPECT_EQ(g.bodytemperature, 130);  // body heat has no bounds
}

TEST(SurvivalTick, BodyHeatMovesByTheMovementAtEachTick) {
    GameHarness h;
    global& g = h.g();
    // No area is entered here, so minus is set by hand along with a countdown of 1, which makes
    // the next frame a survival tick.
    g.minus = 1;
    g.timebeforeminus = 1;
    g.temperature = -3;
    g.gear_warmth = 25;
    g.gear_waterproof = 10;
    tick(g);
    // The rating is half of warmth plus waterproofing, rounded down: (25 + 10) / 2 = 17. Further
    // down, (102 + 10) / 2 gives 56.
    EXPECT_EQ(g.warmthrating, 17);
    EXPECT_EQ(g.bodytemperature, 99);  // the start movement, -1, applies first
    EXPECT_EQ(g.bodyheatmovement, -1);
    g.in_tent = 1;
    g.gear_warmth = 102;
    tick(g);
    EXPECT_EQ(g.bodyheatmovement, 1);  // sheltered, r = 56 > 50
    // The frame before only worked out a new movement, as the countdown had just restarted. Body
    // heat takes that movement when a tick falls, so 99 becomes 100 here.
    g.timebeforeminus = 1;
    tick(g);
    EXPECT_EQ(g.bodytemperature, 100);
}

TEST(BodyHeat, MovementByAirTemperatureRatingAndShelter) {
    struct Case {
        int air, rating;
        bool sheltered;
        // At air 6 the expected movement is the previous one, whether the rating is 0 or 99. In
        // nearly all other rows the two differ, so handing back the old movement would fail.
        int previous, expected;
    };
    // Many rows sit on either side of a threshold. At air -3 under shelter, a rating of 50 holds
    // and 51 warms; at air 1 in the open, 59 cools, 70 holds and 71 warms.
    const Case cases[] = {
        {0, 65, false, -1, 0},   {-3, 65, false, 0, -1},  {-3, 51, true, 0, 1},   {-3, 50, true, -1, 0},
        {6, 0, false, -1, -1},   {6, 99, true, 1, 1},     {5, 0, false, 0, 0},    {2, 49, false, 0, -1},
        {2, 50, false, -1, 0},   {4, 61, false, 0, 1},    {4, 31, true, 0, 1},    {4, 30, true, 1, 0},
        {1, 59, false, 0, -1},   {1, 70, false, -1, 0},   {1, 71, false, 0, 1},   {0, 41, true, 0, 1},
        {-1, 80, false, 0, 0},   {-1, 81, false, 0, 1},   {-40, 69, false, 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(global::body_heat_movement(c.air, c.rating, c.sheltered, c.previous), c.expected)
            << "air " << c.air << " rating " << c.rating << " sheltered " << c.sheltered;
}

// The counter runs both ways. A drain that steps down from 1 takes a health point and restarts at
// 250; a recovery that steps up from 250 gives one and restarts at 1, even when health is already
// full.
TEST(HealthCounter, DrainsRegeneratesHoldsAndFreezes) {
    struct Case {
        const char* what;
        int hunger, thirst, heat, counter, health;
        int counter_after, health_after;
    };
    const Case cases[] = {
        {"an empty value drains", 0, 100, 100, 10, 80, 9, 80},
        {"the last step of a drain loses a point", 100, 0, 100, 1, 80, 250, 79},
        {"empty body heat drains too", 100, 100, 0, 1, 80, 250, 79},
        {"all good regenerates", 100, 100, 100, 10, 80, 11, 80},
        {"the step to 251 gives a point back", 51, 51, 51, 250, 80, 1, 81},
        {"never above the maximum", 100, 100, 100, 250, 100, 1, 100},
        {"the middle band holds at 150", 30, 30, 30, 10, 80, 150, 80},
        {"exactly 50 freezes", 50, 100, 100, 77, 80, 77, 80},
        {"exactly 1 freezes", 1, 30, 30, 77, 80, 77, 80},
        {"good and middling freeze", 100, 30, 100, 77, 80, 77, 80},
    };
    GameHarness h;
    global& g = h.g();
    // Each row sets all five inputs, so the rows can share one record without affecting each
    // other.
    for (const Case& c : cases) {
        g.hunger = c.hunger;
        g.Thirst = c.thirst;
        g.bodytemperature = c.heat;
        g.timebeforehealthminus = c.counter;
        g.health = c.health;
        tick(g);
        EXPECT_EQ(g.timebeforehealthminus, c.counter_after) << c.what;
        EXPECT_EQ(g.health, c.health_after) << c.what;
    }
    g.health = 130;  // eating can lift it past the maximum
    // The last row left values that freeze the counter, so the fall from 130 to 100 is the cap
    // alone.
    tick(g);
    EXPECT_EQ(g.health, 100);
}

TEST(HealthCounter, StartsByGivingAPointBackAndAnEmptyValueCostsAPointEvery250Frames) {
    GameHarness h;
    h.frames(1);
    global& g = h.g();
    // One frame brings a new record's counter to 1, the restart after a recovery. Health is
    // already at its maximum, so the point given back does not show.
    EXPECT_EQ(g.timebeforehealthminus, 1);
    EXPECT_EQ(g.health, 100);
    g.hunger = 0;
    g.timebeforehealthminus = 250;
    // From 250, 249 frames bring the counter down to 1 with health untouched, and the next frame
    // takes the point and restarts it.
    tick(g, 249);
    EXPECT_EQ(g.health, 100);
    tick(g);
    EXPECT_EQ(g.health, 99);
    tick(g, 250);
    EXPECT_EQ(g.health, 98);
}

TEST(HealthCounter, AnAilmentCountsDownLikeAnEmptyValue) {
    GameHarness h;
    global& g = h.g();
    g.hunger = 50;  // a value that moves the counter neither way
    g.timebeforehealthminus = 100;
    tick(g);
    EXPECT_EQ(g.timebeforehealthminus, 100);
    g.wound = 1;
    tick(g);
    EXPECT_EQ(g.timebeforehealthminus, 99);
    // process works the headache out from awake_timer each time: 5 sets it and 0 clears it again.
    g.awake_timer = 5;
    g.process(bc::kFixedStep);
    EXPECT_EQ(g.headache, 1);
    g.awake_timer = 0;
    g.process(bc::kFixedStep);
    EXPECT_EQ(g.headache, 0);
}

TEST(Death, ClosesEveryScreenLocksInputAndKeepsTheRulesRunning) {
    GameHarness h;
    h.enter_area(1);
    global& g = h.g();
    g.inventoryvisibility = g.journalvisibility = g.craftvisibility = g.mapvisibility = 1;
    g.health = 0;
    h.frames(1);
    EXPECT_EQ(g.dead, 1);
    EXPECT_EQ(g.inventoryvisibility + g.journalvisibility + g.craftvisibility + g.mapvisibility, 0);
    EXPECT_EQ(g.proformingaction, 1);
    EXPECT_EQ(g.hide_menu_buttons, 1);
    g.journalvisibility = 1;  // an attempt to open a screen is undone at the next frame
    h.frames(1);
    EXPECT_EQ(g.journalvisibility, 0);
    // At durability 0 any 250 frames in a row hold exactly one survival tick, so it does not
    // matter where the countdown stands.
    int hunger = g.hunger;
    h.frames(250);
    EXPECT_EQ(g.hunger, hunger - 1);
    EXPECT_EQ(g.dead, 1);
}

TEST(LevelBands, EachDisciplineTakesItsLevelAndBandFromItsXP) {
    struct Case {
        int xp, level, xp_min, xp_max;
    };
    // In order, so each row also shows what the one before left behind.
    const Case cases[] = {{999, 1, 0, 1000},         {1000, 2, 1000, 3000},     {2999, 2, 1000, 3000},
                          {3000, 3, 3000, 6000},     {6000, 4, 6000, 10000},    {14999, 5, 10000, 15000},
                          {15000, 6, 15000, 21000},  {21000, 7, 21000, 28000},  {28000, 8, 28000, 36000},
                          {44999, 9, 36000, 45000},  {45000, 10, 45000, 45000}, {99999, 10, 45000, 45000}};
    const char* disciplines[] = {"crafting", "fishing", "woodcutting", "cooking", "hunting", "mining", "foraging"};
    GameHarness h;
    global& g = h.g();
    for (const char* d : disciplines) {
        std::string name(d);
        for (const Case& c : cases) {
            // The fields are reached by names built from the discipline, such as miningXP and
            // mininglevelXP_MIN, so a renamed field breaks this loop at run time and not at
            // compile time.
            g.set(name + "XP", bc::Value(c.xp));
            g.process(bc::kFixedStep);
            EXPECT_EQ(g.get(name + "level")->as_int(), c.level) << name << " " << c.xp;
            EXPECT_EQ(g.get(name + "levelXP_MIN")->as_int(), c.xp_min) << name << " " << c.xp;
            EXPECT_EQ(g.get(name + "levelXP_MAX")->as_int(), c.xp_max) << name << " " << c.xp;
        }
    }
    // Straight from the start to level 10: the band maximum keeps the start value.
    g.reset_for_game_over();
    // Level 10 leaves the maximum as it finds it: 45000 when reached from level 9, as in the
    // table, but 1000 when reached from the start.
    g.miningXP = 50000;
    g.process(bc::kFixedStep);
    EXPECT_EQ(g.mininglevel, 10);
    EXPECT_EQ(g.mininglevelXP_MAX, 1000);
}

TEST(Energy, CappedAtItsMaximumAndOnlySpentOrRestoredByOthers) {
    GameHarness h;
    h.enter_area(1);
    global& g = h.g();
    // Despite its name, fatigue is the energy left, so a higher value is better.
    g.fatigue = 160;
    h.frames(1);
    EXPECT_EQ(g.fatigue, 100);
    g.energyskill = 3;
    g.fatigue = 40;
    // 300 frames include at least one survival tick, which lowers hunger and thirst but must leave
    // energy alone.
    h.frames(300);
    EXPECT_EQ(g.fatigue, 40);
    // The skill was written straight to its field, so the maximum is rebuilt from it: 100 + 50 * 3
    // = 250.
    g.rebuild_fatiguemax();
    EXPECT_EQ(g.fatiguemax, 250);
}

// upgrade_skill returns 1 when the step is bought and 0 when it is refused, and a refusal leaves
// points and skill unchanged. Three points pay for steps 1 and 2 exactly: 3 - 1 - 2 = 0.
TEST(Skills, AStepCostsItsNumberInPointsAndTheEnergySkillRaisesTheMaximum) {
    GameHarness h;
    global& g = h.g();
    g.skillpoints = 3;
    EXPECT_EQ(g.upgrade_skill("strength"), 1);
    EXPECT_EQ(g.strength, 1);
    EXPECT_EQ(g.skillpoints, 2);
    EXPECT_EQ(g.upgrade_skill("strength"), 1);
    EXPECT_EQ(g.strength, 2);
    EXPECT_EQ(g.skillpoints, 0);
    EXPECT_EQ(g.upgrade_skill("strength"), 0);  // step 3 needs three points
    EXPECT_EQ(g.strength, 2);

    g.skillpoints = 100;
    g.fatigue = 80;
    for (int step = 1; step <= 5; ++step) {
        EXPECT_EQ(g.upgrade_skill("energyskill"), 1);
        EXPECT_EQ(g.fatiguemax, 100 + 50 * step);
    }
    // Each step lifts the energy by 50 along with the maximum, so 80 of 100 ends as 330 of 350.
    // The five steps cost 1 + 2 + 3 + 4 + 5 = 15 points.
    EXPECT_EQ(g.fatigue, 80 + 5 * 50);
    EXPECT_EQ(g.skillpoints, 100 - 15);
    EXPECT_EQ(g.upgrade_skill("energyskill"), 0);  // the top step
    EXPECT_EQ(g.skillpoints, 85);

    EXPECT_EQ(g.upgrade_skill("duribility"), 1);
    EXPECT_EQ(g.upgrade_skill("foragingskill"), 1);
    EXPECT_EQ(g.duribility + g.foragingskill, 2);
    // health is a field of the record but not a skill, so it is refused at no cost. The two first
    // steps above took one point each: 85 - 2 = 83.
    EXPECT_EQ(g.upgrade_skill("health"), 0);
    EXPECT_EQ(g.skillpoints, 83);
    // The same purchase through the call by name: strength stands at 2, and 83 points cover the
    // three that step 3 costs.
    EXPECT_EQ(g.call("upgrade_skill", {bc::Value("strength")})->as_int(), 1);
}

}  // namespace
