// The item lists: merging and overflow, the single-stack checks and removals, regrouping, the
// catalogue's material lookup. The rules are the stacks' own and run without a game; the list
// nodes, which write the checks' answers into the record, are the bag screen's
// (tests/game/ui/bag/list_nodes_test.cpp).
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "game/items/Item_data.h"
#include "game/items/item_stacks.h"
#include "tests/support/bag_fixture.h"

namespace {

using game::GameHarness;
using game::item_id;
using game::ItemStack;
using game::ItemStacks;
using itemtest::fill;
using itemtest::Held;
using itemtest::ItemNumber;
using itemtest::Shape;
using itemtest::shape;
using enum game::FoodId;
using enum game::MaterialId;
using enum game::ClothesId;

// Each test gets fresh lists. The limits the tests rely on are 20 to a stack for food and clothes
// and 50 for materials.
class Lists : public ::testing::Test {
protected:
    ItemStacks food{game::kFoodList};
    ItemStacks materials{game::kMaterialList};
    ItemStacks tools{game::kToolList};
    ItemStacks clothes{game::kClothesList};
};

TEST_F(Lists, AddMergesIntoOpenStacksAndOverflowsIntoNewOnes) {
    struct Case {
        bool materials;
        Shape before;
        ItemNumber id;
        int amount;
        Shape after;
    };
    // Stacks of the same id are topped from the front, and only what is left opens new stacks at
    // the end. Adding 5 to berries of 18 and 10 puts 2 in the first and 3 in the second; adding 19
    // to 3 and 20 puts 17 in the first, passes the full one and leaves 2 for a new stack. Adding 0
    // must not leave an empty stack behind.
    const Case cases[] = {
        {false,
         {{BlueBerry, 18}, {RawCarp, 3}, {BlueBerry, 10}},
         BlueBerry,
         5,
         {{BlueBerry, 20}, {RawCarp, 3}, {BlueBerry, 13}}},
        {false, {{BlueBerry, 20}}, BlueBerry, 5, {{BlueBerry, 20}, {BlueBerry, 5}}},
        {false, {{BlueBerry, 3}, {BlueBerry, 20}}, BlueBerry, 19, {{BlueBerry, 20}, {BlueBerry, 20}, {BlueBerry, 2}}},
        {false, {}, RawCarp, 99, {{RawCarp, 20}, {RawCarp, 20}, {RawCarp, 20}, {RawCarp, 20}, {RawCarp, 19}}},
        {false, {{RawCarp, 2}}, RawCarp, 100000, {}},  // checked by totals below: any amount is safe
        {true, {{Wood, 45}}, Wood, 10, {{Wood, 50}, {Wood, 5}}},
        {true, {{Wood, 50}}, Wood, 1, {{Wood, 50}, {Wood, 1}}},
        {true, {{Wood, 10}}, Wood, 0, {{Wood, 10}}},
    };
    for (const Case& c : cases) {
        ItemStacks& l = c.materials ? materials : food;
        // Replaces what the list held, so the cases sharing a list don't build on each other.
        fill(l, c.before);
        ItemStack s;
        s.id = c.id.value;
        s.quantity = c.amount;
        l.add(s);
        // The result would be 5,001 stacks, too many to write out, so the limit of each stack and
        // the sum stand in for the shape: 2 held + 100,000 added = 100,002.
        if (c.amount == 100000) {
            int total = 0;
            for (const ItemStack& x : l) {
                EXPECT_LE(x.quantity, 20);
                total += x.quantity;
            }
            EXPECT_EQ(total, 100002);
            continue;
        }
        EXPECT_EQ(shape(l), c.after) << "adding " << c.amount << " of " << c.id.value;
    }
}

// An add passes the stacks once and makes each new stack once, so a huge amount comes out in
// whole stacks up to the most a list holds, and a merge near the integer limit neither wraps nor
// loses items.
TEST_F(Lists, HugeAmountsAndMergesNearTheIntegerLimitComeOutWhole) {
    // The pike between the carp stacks must be passed over and the full carp stack left as it is;
    // only the carp at 2 and 11 are open.
    fill(food, {{RawCarp, 2}, {RawPike, 7}, {RawCarp, 20}, {RawCarp, 11}});
    food.add(ItemStack::food(item_id(RawCarp), "Raw Carp", "", 190'000, 5, 15, 10, 10));
    // 18 and 9 top up the open stacks; 189,973 more make 9,498 full stacks and one of 13.
    ASSERT_EQ(food.size(), 4u + 9'498u + 1u);
    EXPECT_EQ(shape(food).front(), Held(RawCarp, 20));
    EXPECT_EQ(food[1].quantity, 7);
    EXPECT_EQ(food[3].quantity, 20);
    EXPECT_EQ(food[food.size() - 1].quantity, 13);
    // Checks the limit on every stack, pike included, but sums the carp alone, so items lost or
    // made twice in a merge show up.
    auto carp_total = [&] {
        int64_t total = 0;
        for (const ItemStack& x : food) {
            EXPECT_LE(x.quantity, 20);
            if (x.id == item_id(RawCarp)) total += x.quantity;
        }
        return total;
    };
    EXPECT_EQ(carp_total(), 190'000 + 2 + 20 + 11);

    // The largest amount of all tops up the last stack and fills the list to the most it holds.
    testing::internal::CaptureStderr();
    food.add(ItemStack::food(item_id(RawCarp), "Raw Carp", "", INT_MAX, 5, 15, 10, 10));
    // The list stands at 9,503 stacks, the last with 13. That one takes 7, and the 497 stacks
    // still allowed take 20 each, 9,940 together. The rest, 2,147,473,700, is not added but
    // reported on stderr, which is why the capture starts before the add.
    const int64_t left_out = int64_t(INT_MAX) - 7 - 497 * 20;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "FoodAndDrink: " + std::to_string(left_out) + " of item " +
                                                          std::to_string(item_id(RawCarp)) +
                                                          " not added: a list holds at most 10000 stacks\n");
    EXPECT_EQ(food.size(), size_t(ItemStacks::kMostStacks));
    // Every stack but the one of pike is now full carp: 9,999 * 20 = 199,980.
    EXPECT_EQ(carp_total(), (ItemStacks::kMostStacks - 1) * 20);

    // A list whose stacks hold up to the integer limit: the sum of a merge is past it.
    const game::ListKind huge{"Huge", INT_MAX, "huge_slot", game::StackFields::Food};
    ItemStacks big(huge);
    fill(big, {{RawCarp, INT_MAX - 10}, {RawCarp, INT_MAX}});
    big.add(ItemStack::food(item_id(RawCarp), "Raw Carp", "", INT_MAX, 0, 0, 0, 0));
    // The first stack has room for 10, the second for none, so INT_MAX - 10 go into a new stack.
    // Adding the quantities before comparing them with the limit would overflow an int; the merge
    // has to work from the room left.
    EXPECT_EQ(shape(big), (Shape{{RawCarp, INT_MAX}, {RawCarp, INT_MAX}, {RawCarp, INT_MAX - 10}}));
    big.add(ItemStack::food(item_id(RawCarp), "Raw Carp", "", INT_MAX, 0, 0, 0, 0));
    // The same again one stack further on: the third takes 10, and INT_MAX - 10 open a fourth.
    EXPECT_EQ(shape(big), (Shape{{RawCarp, INT_MAX}, {RawCarp, INT_MAX}, {RawCarp, INT_MAX}, {RawCarp, INT_MAX - 10}}));
}

TEST_F(Lists, AMergeKeepsTheStacksRecordAndOverflowCopiesIt) {
    food.add(
        ItemStack::food(item_id(BlueBerry), "BlueBerry", "Assets/items/berries/icon_blueberry.png", 15, 2, 5, 5, 5));
    // Same id but a different name, image and values: the id alone decides the merge. Both the
    // topped stack and the 5 left over keep the first record, so nothing of this one but its
    // quantity survives.
    food.add(ItemStack::food(item_id(BlueBerry), "Other name", "other.png", 10, 9, 9, 9, 9));
    ASSERT_EQ(shape(food), (Shape{{BlueBerry, 20}, {BlueBerry, 5}}));
    for (const ItemStack& s : food) {
        EXPECT_EQ(s.name, "BlueBerry");
        EXPECT_EQ(s.image, "Assets/items/berries/icon_blueberry.png");
        EXPECT_EQ(s.health, 2);
    }
    clothes.add(ItemStack::garment(item_id(HideJacket), "HideJacket", "Assets/items/icon_HideJacket.png", 15, 30, 20));
    clothes.add(ItemStack::garment(item_id(HideJacket), "HideJacket", "Assets/items/icon_HideJacket.png", 10, 30, 20));
    EXPECT_EQ(shape(clothes), (Shape{{HideJacket, 20}, {HideJacket, 5}}));
    // The overflow stack must carry the garment's own fields as well, or the 5 jackets split off
    // would give no warmth.
    EXPECT_EQ(clothes[1].warmth, 30);
    EXPECT_EQ(clothes[1].waterproof, 20);
}

// Twenty stacks of different ids leave no free place, so only a stack with room can help. The
// berries hold 15 of 20: 5 more fit, 6 don't. Item 99 has no stack and is refused until the third
// argument raises the number of stacks allowed to 21.
TEST_F(Lists, RoomCheckNeedsFewerStacksOrAStackWithRoomForTheAmount) {
    for (int id = 1; id <= 20; ++id)
        food.add(ItemStack::food(id, "f", "", id == item_id(BlueBerry) ? 15 : 1, 0, 0, 0, 0));
    EXPECT_TRUE(food.has_room(item_id(BlueBerry), 5));
    EXPECT_FALSE(food.has_room(item_id(BlueBerry), 6));
    EXPECT_FALSE(food.has_room(99, 1));
    EXPECT_TRUE(food.has_room(99, 1, 21));
}

TEST_F(Lists, ChecksCountSingleStacksAndRemovalsTakeFromOneStack) {
    fill(materials, {{Stick, 30}, {Stick, 50}});
    // "More than 39" is how a caller asks for at least 40, the amount the next line removes.
    EXPECT_TRUE(materials.holds_more_than(item_id(Stick), 39));
    // The stack of 30 is too small and is passed over; the 40 come whole out of the 50.
    materials.remove_from_one_stack(item_id(Stick), 40);
    EXPECT_EQ(shape(materials), (Shape{{Stick, 30}, {Stick, 10}}));

    fill(materials, {{Wood, 3}, {Wood, 3}});
    EXPECT_FALSE(materials.holds_more_than(item_id(Wood), 4));  // 6 wood in two stacks don't count
    // Neither stack holds 5, so nothing is taken: a removal is never spread over two stacks, which
    // matches how the check above counts.
    materials.remove_from_one_stack(item_id(Wood), 5);
    EXPECT_EQ(shape(materials), (Shape{{Wood, 3}, {Wood, 3}}));

    fill(materials, {{Tinder, 1}, {Wood, 7}});
    // Taking the last one removes the stack itself, and the wood moves up to the front.
    materials.remove_from_one_stack(item_id(Tinder), 1);
    EXPECT_EQ(shape(materials), (Shape{{Wood, 7}}));
    fill(materials, {{Wood, 2}, {Wood, 20}});
    materials.remove_from_one_stack(item_id(Wood), 5);
    EXPECT_EQ(shape(materials), (Shape{{Wood, 2}, {Wood, 15}}));
}

// take_one goes by position, not by id. Once the single berry is eaten its stack is gone and
// position 0 is the carp, so the same call now eats a different food.
TEST_F(Lists, EatTakesOneAndTheLastOneRemovesTheStack) {
    fill(food, {{BlueBerry, 1}, {RawCarp, 3}});
    food.take_one(0);
    EXPECT_EQ(shape(food), (Shape{{RawCarp, 3}}));
    food.take_one(0);
    EXPECT_EQ(shape(food), (Shape{{RawCarp, 2}}));
    food.take_one(7);  // past the end: nothing
    EXPECT_EQ(shape(food), (Shape{{RawCarp, 2}}));
}

// With up to twenty stacks the whole list is added again in order, which pours later partial
// stacks into earlier ones: wood 30, stick 10, wood 30 become wood 50, stick 10, wood 10.
TEST_F(Lists, ReaddAllPoursPartialStacksTogether) {
    const std::pair<Shape, Shape> cases[] = {
        {{{Wood, 10}, {Wood, 10}, {Stick, 5}}, {{Wood, 20}, {Stick, 5}}},
        {{{Wood, 30}, {Stick, 10}, {Wood, 30}}, {{Wood, 50}, {Stick, 10}, {Wood, 10}}},
        {{{Wood, 50}, {Stick, 50}}, {{Wood, 50}, {Stick, 50}}},
    };
    for (const auto& [before, after] : cases) {
        fill(materials, before);
        materials.readd_all();
        EXPECT_EQ(shape(materials), after);
    }
    // Past twenty stacks only the first twenty are taken out and added again, so they land behind
    // 21 to 25. The ids all differ, so nothing merges and the order alone shows this.
    Shape many, expected;
    for (int id = 1; id <= 25; ++id) many.emplace_back(id, 25);
    fill(materials, many);
    materials.readd_all();
    for (int id = 21; id <= 25; ++id) expected.emplace_back(id, 25);
    for (int id = 1; id <= 20; ++id) expected.emplace_back(id, 25);
    EXPECT_EQ(shape(materials), expected);
}

TEST(Catalogue, MaterialLookupFillsTheRegistersAndIgnoresBadIndices) {
    game::Item_data data;
    data.get_material(0);
    EXPECT_EQ(data.material_name, "Empty");
    EXPECT_EQ(data.material_image, "");
    EXPECT_EQ(data.material_quantity, 0);
    data.get_material(27);
    EXPECT_EQ(data.material_name, "Nightcrawler");
    EXPECT_EQ(data.material_image, "Assets/Materials and items/nightcrawler_earthworm.png");
    EXPECT_EQ(data.material_description, "Fishing bait");
    EXPECT_EQ(data.material_quantity, 1);
    data.get_material(25);
    EXPECT_EQ(data.material_image, "Assets/items/Icon_agave.png");
    data.get_material(28);
    data.get_material(-1);
    // The table's rows run from 0 to 27, so 28 and -1 are out of range. Both leave the registers
    // at the last good lookup, 25, rather than clearing them.
    EXPECT_EQ(data.material_id, 25);

    EXPECT_EQ(game::Item_data::food_database.size(), 98u);
    EXPECT_EQ(game::Item_data::material_database.size(), 28u);
    EXPECT_EQ(game::Item_data::tool_database.size(), 18u);
    EXPECT_EQ(game::Item_data::clothes_database.size(), 9u);
    // Row i must have id i + first. Materials start at 0 because their row 0 is the "Empty" entry;
    // the other tables start at 1.
    auto ids_in_order = [](const auto& table, int first) {
        for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(game::item_id(table[i].id), int(i) + first);
    };
    ids_in_order(game::Item_data::food_database, 1);
    ids_in_order(game::Item_data::material_database, 0);
    ids_in_order(game::Item_data::tool_database, 1);
    ids_in_order(game::Item_data::clothes_database, 1);
    // The empty material counts as unknown although it has a row. An id past the table (food 99 of
    // 98) and a list name that doesn't exist also give 0 instead of failing.
    EXPECT_EQ(data.known_item("Materials", 0), 0);
    EXPECT_EQ(data.known_item("Materials", 27), 1);
    EXPECT_EQ(data.known_item("FoodAndDrink", 99), 0);
    EXPECT_EQ(data.known_item("Clothes", 9), 1);
    EXPECT_EQ(data.known_item("Nothing", 1), 0);
}

}  // namespace

namespace {

TEST(Catalogue, EveryIconOfTheCatalogueAndEveryWornPictureIsDrawn) {
    GameHarness h;
    bc::Assets& assets = h.game().assets();
    std::vector<std::string> paths;
    // Rows without an image, such as the empty material, are skipped; there is no picture to look
    // for.
    auto icons_of = [&](const auto& table) {
        for (const auto& row : table)
            if (!row.image.empty()) paths.push_back(row.image);
    };
    icons_of(game::Item_data::food_database);
    icons_of(game::Item_data::material_database);
    icons_of(game::Item_data::tool_database);
    icons_of(game::Item_data::clothes_database);
    for (const char* garment : {"Man", "HideJacket", "FurJacket", "GrassJacket", "HideTrousers", "FurTrousers", "GrassTrousers",
                                "HideFootWraps", "FurFootWraps", "GrassFootWraps"})
        paths.push_back(std::string("Assets/UI/Inventory/Man_clothes/") + garment + ".png");
    // Goes through the game's own assets, hence the harness. A path whose image has no width fails
    // by name, and the loop goes on, so one run lists all the bad ones.
    for (const std::string& p : paths) EXPECT_GT(assets.image_size(p).x, 0) << p;
}

}  // namespace
