// What a load accepts of each number: every saved field of the record at its limits, past them
// and of another kind, every food and garment value of an item record at its limits and one past
// them, and the sums made of loaded values, which stop at the ends of the range rather than
// overflow (the sanitizer build aborts on one).
#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "engine/io/json.h"
#include "game/items/Item_data.h"
#include "game/items/item_ids.h"
#include "game/saving/node_loader.h"
#include "tests/support/bag_fixture.h"
#include "tests/support/saving_support.h"

namespace {

using game::global;
using game::Worn;

const std::string kLists = "/root/TheRoot/UI/Inventory/Inventory/";

class LoadedRanges : public ::testing::Test {
protected:
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before a load can read it. Opening it this way also empties the file the save had left.
    void write(const char* name, const std::string& text) { std::ofstream(h.data_dir() / name) << text << "\n"; }

    // A save in area 1 by a new process, whose globals and node files are then replaced by the given
    // ones and loaded by the main menu's Load of another; returns what the load wrote to standard error.
    std::string load(const std::string& globals, const std::string& nodes) {
        // The record is saved first so that the saver makes its files itself; both are then
        // overwritten whole. Nothing of the played save's content survives in them, only what the
        // test passes in.
        h.restart();
        h.enter_area(1);
        h.frames(1);
        // Checks here are EXPECT and not ASSERT because gtest's fatal checks return without a
        // value, which a function returning a string does not allow.
        EXPECT_TRUE(savetest::save_now(h));
        write(game::save::SAVE_PATH_GLOBALS, "{\"scripts/global\":" + globals + "}");
        write(game::save::SAVE_PATH, nodes);
        h.restart();
        h.frames(1);
        EXPECT_TRUE(h.press("SceneLoaded/World/Buttons/Load"));
        savetest::frames_until_built(h);
        // Capture starts after the scene is built, so the text returned holds only what the
        // applying frame wrote. The counts made from it would otherwise include messages from the
        // earlier steps.
        testing::internal::CaptureStderr();
        h.frames(1);  // the poll applies the files; no rule has run on them yet
        // Zero means the load ended within that one frame; the callers read the record straight
        // afterwards and would otherwise see it half applied.
        EXPECT_EQ(savetest::saver(h).loading, 0);
        return testing::internal::GetCapturedStderr();
    }

    // Counts occurrences rather than lines. A caller that passes a field's name ends the part with
    // a line break, so that a name which begins another field's name is not counted for it.
    static size_t lines_with(const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

    game::GameHarness h;
};

// Every saved field set to a value made from its range in the globals file.
std::string every_saved_field(bc::Value (*value)(const global::Field&)) {
    bc::Dict d;
    for (const global::Field& f : global::fields())
        if (f.saved) d.set(f.name, value(f));
    return bc::to_json(bc::Value(d));
}

TEST_F(LoadedRanges, EverySavedFieldLoadsWithinItsRangeAndAValueOfAnotherKindIsSkipped) {
    // What a written value should become: itself, the nearest end of the field's range, or
    // nothing, in which case the field keeps its start value.
    enum class Taken { AsIs, Lowest, Highest, Skipped };
    struct Case {
        const char* what;
        bc::Value (*value)(const global::Field&);
        Taken taken;
    };
    // The steps past a limit are taken in int64_t, since a limit may itself be the end of int. The
    // real -1e300 lies outside even 64 bits, so it must be compared before it is converted. The
    // text holds the digits of a valid number, which shows that the kind decides and not whether
    // it could be parsed.
    const Case cases[] = {
        {"lowest", [](const global::Field& f) { return bc::Value(f.lowest); }, Taken::AsIs},
        {"highest", [](const global::Field& f) { return bc::Value(f.highest); }, Taken::AsIs},
        {"one below", [](const global::Field& f) { return bc::Value(int64_t(f.lowest) - 1); }, Taken::Lowest},
        {"one above", [](const global::Field& f) { return bc::Value(int64_t(f.highest) + 1); }, Taken::Highest},
        {"far below, as a real", [](const global::Field&) { return bc::Value(-1e300); }, Taken::Lowest},
        {"far above", [](const global::Field&) { return bc::Value(INT64_MAX); }, Taken::Highest},
        {"a fraction", [](const global::Field& f) { return bc::Value(f.lowest + 0.5); }, Taken::Skipped},
        {"a text", [](const global::Field& f) { return bc::Value(std::to_string(f.lowest)); }, Taken::Skipped},
    };
    for (const Case& c : cases) {
        // Each case has a load of its own in a new process, so a skipped field is found at its
        // start value and not at the previous case's. The node file is an empty object, leaving
        // the globals as the only data.
        const std::string log = load(every_saved_field(c.value), "{}");
        size_t saved = 0;
        for (const global::Field& f : global::fields()) {
            if (!f.saved) continue;
            ++saved;
            const int want = c.taken == Taken::Lowest    ? f.lowest
                             : c.taken == Taken::Highest ? f.highest
                             : c.taken == Taken::Skipped ? f.start
                                                         : int(c.value(f).as_int());
            EXPECT_EQ(h.g().*f.member, want) << c.what << " " << f.name;
            const std::string name = f.name;
            EXPECT_EQ(lines_with(log, "save_globals.json: skipped " + name + "\n"), c.taken == Taken::Skipped ? 1u : 0u)
                << c.what << " " << f.name;
            // A value exactly on a limit is not reported as moved. For a field whose lowest is 0,
            // writing 0 logs nothing, while writing -1 loads as 0 and logs one "brought to 0"
            // line.
            const bool moved = c.taken == Taken::Lowest || c.taken == Taken::Highest;
            EXPECT_EQ(lines_with(log, "save_globals.json: " + name + " brought to " + std::to_string(want) + "\n"),
                      moved ? 1u : 0u)
                << c.what << " " << f.name;
        }
        // Pins the size of the record and proves the loop checked something. Adding or removing a
        // saved field means changing this number.
        EXPECT_EQ(saved, 120u);
        // The energy maximum is rebuilt from the loaded skill step.
        EXPECT_EQ(h.g().fatiguemax, 100 + 50 * h.g().energyskill) << c.what;
    }
}

TEST_F(LoadedRanges, FoodAndGarmentValuesLoadAtTheirLimitsAndTheRecordIsSkippedOnePast) {
    const int most = game::saving::kMostItemStat;
    // The order of stats must be that of the key list handed to record, which pairs them by index.
    struct Stack {
        int id;
        const char* name;
        std::vector<int> stats;  // food: health, hunger, energy, bodytemp; garments: warmth, waterproof
        bool taken;
    };
    using game::ClothesId;
    using game::FoodId;
    using game::item_id;
    // Each refused row has a single value out of range and the rest at 0, so every one of the four
    // is shown to be enough to lose the record. Eight such rows give the eight skip messages
    // counted below.
    const std::vector<Stack> food = {
        {item_id(FoodId::BlueBerry), "BlueBerry", {0, 0, 0, 0}, true},
        {item_id(FoodId::RawCarp), "Raw Carp", {most, most, most, most}, true},
        {item_id(FoodId::Jam), "Jam", {-1, 0, 0, 0}, false},
        {item_id(FoodId::Jam), "Jam", {0, -1, 0, 0}, false},
        {item_id(FoodId::Jam), "Jam", {0, 0, -1, 0}, false},
        {item_id(FoodId::Jam), "Jam", {0, 0, 0, -1}, false},
        {item_id(FoodId::Jam), "Jam", {most + 1, 0, 0, 0}, false},
        {item_id(FoodId::Jam), "Jam", {0, most + 1, 0, 0}, false},
        {item_id(FoodId::Jam), "Jam", {0, 0, most + 1, 0}, false},
        {item_id(FoodId::Jam), "Jam", {0, 0, 0, most + 1}, false},
    };
    const std::vector<Stack> clothes = {
        {item_id(ClothesId::LeafCoat), "LeafCoat", {0, 0}, true},
        {item_id(ClothesId::FurCoat), "FurCoat", {most, most}, true},
        {item_id(ClothesId::HideJacket), "HideJacket", {-1, 0}, false},
        {item_id(ClothesId::HideJacket), "HideJacket", {0, -1}, false},
        {item_id(ClothesId::HideJacket), "HideJacket", {most + 1, 0}, false},
        {item_id(ClothesId::HideJacket), "HideJacket", {0, most + 1}, false},
    };
    // Builds one item as JSON text. With slot set it adds the "data" mark that slot records carry;
    // the equipment records go without it. Names are not escaped, so they must hold no quotes.
    auto record = [](const Stack& s, const std::vector<const char*>& keys, bool slot) {
        std::string r = std::string("{") + (slot ? "\"data\":1," : "") + "\"id\":" + std::to_string(s.id) +
                        ",\"id_name\":\"" + s.name + "\",\"image\":\"\",\"quantity\":2";
        for (size_t i = 0; i < keys.size(); ++i) r += ",\"" + std::string(keys[i]) + "\":" + std::to_string(s.stats[i]);
        return r + "}";
    };
    const std::vector<const char*> food_keys = {"health", "hunger", "energy", "bodytemp"};
    const std::vector<const char*> garment_keys = {"warmth", "waterproof"};
    std::string nodes = "{";
    // Slot nodes count from 1, so row 0 goes to Item_Slot1. Every entry ends in a comma, which is
    // valid only because the equipment entry is appended last and closes the object.
    auto slots = [&](const char* list, const char* key, const std::vector<Stack>& stacks,
                     const std::vector<const char*>& keys) {
        for (size_t i = 0; i < stacks.size(); ++i)
            nodes += "\"" + kLists + list + "/slot_list/Item_Slot" + std::to_string(i + 1) + "\":{\"" + key +
                     "\":" + record(stacks[i], keys, true) + "},";
    };
    slots("FoodAndDrink", "food_slot", food, food_keys);
    slots("Clothes", "clothes_slot", clothes, garment_keys);
    const Stack trousers{item_id(ClothesId::FurTrousers), "FurTrousers", {most, most}, true};
    const Stack wraps{item_id(ClothesId::FurFootWraps), "FurFootWraps", {most + 1, 0}, false};
    nodes += "\"/root/TheRoot/UI/Inventory\":{\"legs_slot\":" + record(trousers, garment_keys, false) +
             ",\"feet_slot\":" + record(wraps, garment_keys, false) + "}}";

    const std::string log = load("{}", nodes);
    const game::Links& links = game::Links::of(h.root());
    // The loaded list must equal the taken rows in their order, so a refused record may leave
    // neither an empty stack nor a partly filled one.
    auto check = [&](const game::ItemStacks& list, const std::vector<Stack>& stacks, auto stats_of) {
        std::vector<std::vector<int>> want, got;
        for (const Stack& s : stacks)
            if (s.taken) want.push_back(s.stats);
        for (const game::ItemStack& s : list) got.push_back(stats_of(s));
        EXPECT_EQ(got, want) << list.kind().name;
    };
    check(*links.food_stacks, food, [](const game::ItemStack& s) {
        return std::vector<int>{s.health, s.hunger, s.energy, s.bodytemp};
    });
    check(*links.clothes_stacks, clothes, [](const game::ItemStack& s) {
        return std::vector<int>{s.warmth, s.waterproof};
    });
    EXPECT_EQ(lines_with(log, "save.json: skipped food_slot"), 8u);
    EXPECT_EQ(lines_with(log, "save.json: skipped clothes_slot"), 4u);
    EXPECT_EQ(lines_with(log, "save.json: skipped feet_slot"), 1u);
    EXPECT_TRUE(links.equipment->worn(Worn::Legs));
    EXPECT_FALSE(links.equipment->worn(Worn::Feet));
    // Only the trousers count: with the foot wraps refused, the sum is exactly one garment's
    // limit.
    EXPECT_EQ(h.g().gear_warmth, most);
    EXPECT_EQ(h.g().gear_waterproof, most);
}

// A record past the limit is skipped whole, so a catalogue row above it would give players an item
// that vanishes on loading. Raise the limit before adding such a row.
TEST(ItemStatLimit, EveryCatalogueRowStaysWithinWhatALoadAccepts) {
    auto within = [](const std::string& name, std::initializer_list<int> values) {
        for (int v : values) {
            EXPECT_GE(v, 0) << name;
            EXPECT_LE(v, game::saving::kMostItemStat) << name;
        }
    };
    for (const game::FoodRow& r : game::Item_data::food_database)
        within(r.name, {r.health, r.hunger, r.energy, r.bodytemp});
    for (const game::ClothesRow& r : game::Item_data::clothes_database) within(r.name, {r.warmth, r.waterproof});
}

// The sums the game makes of values a file or a script could have set, at the ends of `int`.
class SaturatedSums : public itemtest::OpenBag {};

TEST_F(SaturatedSums, SkillsGearAndMealsOfAnySizeStopAtTheEndsOfTheRange) {
    EXPECT_EQ(global::tick_length(5), 500);
    EXPECT_EQ(global::tick_length(INT_MAX), INT_MAX);
    // The plain sum would be 100 + 50 * INT_MAX. The skill is then put back to 0 and the maximum
    // rebuilt, so that the rest of the test runs with the ordinary 100.
    g.energyskill = INT_MAX;
    g.rebuild_fatiguemax();
    EXPECT_EQ(g.fatiguemax, INT_MAX);
    g.energyskill = 0;
    g.rebuild_fatiguemax();

    // Three worn garments, each as warm and waterproof as an int holds.
    using game::ClothesId;
    using game::item_id;
    // The second garment already takes a plain int sum past its end; the third shows that a total
    // standing at INT_MAX stays there.
    for (auto [id, slot] :
         {std::pair{ClothesId::HideJacket, Worn::Chest}, std::pair{ClothesId::HideTrousers, Worn::Legs},
          std::pair{ClothesId::HideFootWraps, Worn::Feet}})
        equipment.equip(slot, game::ItemStack::garment(item_id(id), "Garment", "", 1, INT_MAX, INT_MAX));
    EXPECT_EQ(g.gear_warmth, INT_MAX);
    EXPECT_EQ(g.gear_waterproof, INT_MAX);
    // The rating is read only after a frame has run, unlike the two gear sums, which are right as
    // soon as equip returns.
    h.frames(1);
    EXPECT_EQ(g.warmthrating, INT_MAX);

    // A stack of three that warms by the most an int holds, eaten to the end; then survival ticks.
    add_food(item_id(game::FoodId::BlueBerry), "BlueBerry", 3, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    // Every meal adds INT_MAX again, so the second would overflow whatever the first left above
    // zero. A failed meal stops the test here, before the sums are judged.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(use("FoodAndDrink", 1, "Eat"));
    EXPECT_EQ(g.bodytemperature, INT_MAX);
    EXPECT_EQ(g.fatigue, INT_MAX);
    // The temperature is already full, so any warming in the coming frame has no room left and
    // must leave it at INT_MAX.
    g.bodyheatmovement = 1;
    g.timebeforeminus = 1;
    h.frames(1);
    EXPECT_EQ(g.bodytemperature, INT_MAX);
    // Health stops at 100 although each meal offered INT_MAX, while energy and temperature above
    // were left at the end of int.
    EXPECT_EQ(g.health, 100);
}

}  // namespace
