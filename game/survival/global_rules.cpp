// The rules `global` runs on itself: nobody calls them, everybody sees their results in the record.
#include <algorithm>
#include <array>

#include "game/core/global.h"

namespace game {

namespace {

// The four fields of a discipline.
struct Discipline {
    int global::*level;
    int global::*xp;
    int global::*xp_min;
    int global::*xp_max;
};

// Each row lists level, XP, band minimum, band maximum. All four are pointers to int members, so
// the compiler accepts a row with two of them swapped.
const std::array<Discipline, 7> kDisciplines = {{
    {&global::craftinglevel, &global::craftingXP, &global::craftinglevelXP_MIN, &global::craftinglevelXP_MAX},
    {&global::fishinglevel, &global::fishingXP, &global::fishinglevelXP_MIN, &global::fishinglevelXP_MAX},
    {&global::woodcuttinglevel, &global::woodcuttingXP, &global::woodcuttinglevelXP_MIN,
     &global::woodcuttinglevelXP_MAX},
    {&global::cookinglevel, &global::cookingXP, &global::cookinglevelXP_MIN, &global::cookinglevelXP_MAX},
    {&global::huntinglevel, &global::huntingXP, &global::huntinglevelXP_MIN, &global::huntinglevelXP_MAX},
    {&global::mininglevel, &global::miningXP, &global::mininglevelXP_MIN, &global::mininglevelXP_MAX},
    {&global::foraginglevel, &global::foragingXP, &global::foraginglevelXP_MIN, &global::foraginglevelXP_MAX},
}};

// XP reached for levels 2..10; below the first nothing is assigned, and the top level keeps
// whatever band maximum it had.
constexpr std::array<int, 9> kLevelXP = {1000, 3000, 6000, 10000, 15000, 21000, 28000, 36000, 45000};

// Finds the first threshold above the XP; the one before it is the level reached. With 3500 XP
// that is 6000, so `reached` is 1, the level 3 and the band 3000 to 6000. XP equal to a threshold
// counts as reached: 1000 gives level 2.
void assign_level(global& g, const Discipline& d) {
    int xp = g.*d.xp;
    auto above = std::upper_bound(kLevelXP.begin(), kLevelXP.end(), xp);
    if (above == kLevelXP.begin()) return;
    size_t reached = size_t(above - kLevelXP.begin()) - 1;  // index of the highest threshold <= xp
    g.*d.level = int(reached) + 2;
    g.*d.xp_min = kLevelXP[reached];
    // From 45000 XP on, no threshold lies above, and reading through `above` would run past the
    // array.
    if (above != kLevelXP.end()) g.*d.xp_max = *above;
}

// Body heat by air temperature, tested top to bottom; the first row holding applies.
struct HeatRow {
    // With whole degrees the rows cover 2 to 4, then 0 and 1, then everything below zero; 5 and up
    // matches no row.
    int air_above, air_below;  // exclusive bounds
    int sheltered_warms_above;
    int cools_below, warms_above;  // unsheltered
};
constexpr int kNoBound = 1 << 30;
constexpr std::array<HeatRow, 3> kHeatRows = {{
    {1, 5, 30, 50, 60},
    {-1, 2, 40, 60, 70},
    {-kNoBound, 0, 50, 70, 80},
}};

constexpr int kHealthMax = 100;
constexpr int kVitalMax = 100;  // hunger and thirst
constexpr int kCounterAfterLoss = 250;
constexpr int kCounterGain = 251;
constexpr int kCounterMiddle = 150;

}  // namespace

// At 3 degrees a rating of 55 gives 0 in the open, being neither below 50 nor above 60, but 1
// under shelter, where more than 30 is enough. Shelter never yields -1 from a row.
int global::body_heat_movement(int air, int rating, bool sheltered, int previous) {
    for (const HeatRow& row : kHeatRows) {
        if (air <= row.air_above || air >= row.air_below) continue;
        if (sheltered) return rating > row.sheltered_warms_above ? 1 : 0;
        if (rating < row.cools_below) return -1;
        return rating > row.warms_above ? 1 : 0;
    }
    return previous;
}

void global::levelup() {
    for (const Discipline& d : kDisciplines) assign_level(*this, d);
}

void global::cap_hunger_and_thirst() {
    hunger = std::clamp(hunger, 0, kVitalMax);
    Thirst = std::clamp(Thirst, 0, kVitalMax);
}

// Only the upper end is limited here; a negative value passes through.
void global::cap_energy() {
    if (fatigue > fatiguemax) fatigue = fatiguemax;
}

void global::process(double) {
    levelup();
    cap_energy();
    headache = awake_timer > 1 ? 1 : 0;
}

void global::physics_process(double) {
    // The sum is widened first so that two large gear values can't overflow an int; halving drops
    // the fraction, so 25 and 10 give 17.
    warmthrating = int((static_cast<long long>(gear_warmth) + gear_waterproof) / 2);

    // While `minus` is 0 the clock stands still. At 1, with durability step 2, a tick comes every
    // 250 + 100 = 350 frames.
    timebeforeminus -= minus;
    if (timebeforeminus == 0) {
        --hunger;
        --Thirst;
        bodytemperature = bc::add_saturated(bodytemperature, bodyheatmovement);
        timebeforeminus = tick_length(duribility);
    }
    // Must precede the health checks below, which read the values left by this frame's tick.
    cap_hunger_and_thirst();

    const int values[] = {hunger, Thirst, bodytemperature};
    auto all = [&](auto pred) { return std::all_of(std::begin(values), std::end(values), pred); };
    bool ailing = food_poisoning || headache || wound || infection || hypothermia;
    // The three tests run in order on one counter. A value below 1 or an ailment counts down, all
    // above 50 counts up, and all between 2 and 49 pins it at 150, overriding a countdown from the
    // same frame. A mix such as 30, 80, 80 without ailments leaves it alone.
    if (ailing || !all([](int v) { return v >= 1; })) --timebeforehealthminus;
    if (all([](int v) { return v > 50; })) ++timebeforehealthminus;
    if (all([](int v) { return v > 1 && v < 50; })) timebeforehealthminus = kCounterMiddle;
    if (timebeforehealthminus == 0) {
        --health;
        timebeforehealthminus = kCounterAfterLoss;
    }
    // After a gain the counter restarts at 1, so the next point takes 250 frames of counting up.
    if (timebeforehealthminus == kCounterGain) {
        ++health;
        timebeforehealthminus = 1;
    }
    if (health > kHealthMax) health = kHealthMax;

    // Worked out after the tick, so a tick applies the step left by the frame before.
    bodyheatmovement = body_heat_movement(temperature, warmthrating, in_tent == 1 || by_fire == 1, bodyheatmovement);

    // Repeats every fixed-rate frame while health stays below 1, so a screen opened after death is
    // closed again.
    if (health < 1) {
        begin_action({&global::dead, &global::hide_menu_buttons});
        inventoryvisibility = journalvisibility = craftvisibility = mapvisibility = 0;
    }
}

}  // namespace game
