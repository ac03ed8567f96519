// The four list nodes: the by-name checks write their answers into the record from single stacks,
// the removals take from one stack, and the stacks past the twentieth are held and saved by the
// list itself.
#include <gtest/gtest.h>

#include "game/core/global.h"
#include "game/ui/bag/ItemList.h"
#include "tests/support/bag_fixture.h"

namespace {

using game::GameHarness;
using game::item_id;
using itemtest::fill;
using itemtest::kBag;
using itemtest::Shape;
using itemtest::shape;
using enum game::FoodId;
using enum game::MaterialId;
using enum game::ToolId;

// The list nodes write the checks' answers into the record.
class ListNodes : public ::testing::Test {
protected:
    // Has to stay the first member: the references below are set in order of declaration and all
    // point into this harness.
    GameHarness h;
    game::global& g = h.g();
    game::FoodAndDrink& food = *h.node_as<game::FoodAndDrink>(kBag + "FoodAndDrink");
    game::Materials& materials = *h.node_as<game::Materials>(kBag + "Materials");
    game::ToolsAndWeapons& tools = *h.node_as<game::ToolsAndWeapons>(kBag + "ToolsAndWeapons");
};

TEST_F(ListNodes, ChecksSetTheirFlagsFromSingleStacks) {
    // fill replaces what the list held, so each block starts from just these stacks.
    fill(materials.stacks, {{Stick, 30}, {Stick, 50}});
    // The number is one less than the amount needed, as a stack has to hold more than it: 50 is
    // over 39, so the flag is set.
    materials.check_inventory(item_id(Stick), 39, 0, 0, 0, 0);
    EXPECT_EQ(g.material1, 1);
    // The removal takes the plain amount, 40, from one stack that can cover it. The 30 is passed
    // over and the 50 drops to 10.
    materials.remove_inventory(item_id(Stick), 40, 0, 0, 0, 0);
    EXPECT_EQ(shape(materials), (Shape{{Stick, 30}, {Stick, 10}}));

    fill(materials.stacks, {{Wood, 3}, {Wood, 3}});
    // Set beforehand to show that a check resets the flags it doesn't set.
    g.material2 = g.material3 = 1;
    materials.check_inventory(item_id(Wood), 4, 0, 0, 0, 0);
    EXPECT_EQ(g.material1 + g.material2 + g.material3, 0);  // all three reset, 6 wood in two stacks don't count

    fill(food.stacks, {{BlueBerry, 5}, {RasBerry, 4}});
    // 5 is over 4, so the first flag is set. RasBerry has exactly 4, which is not enough, and
    // BlackCurrant isn't there at all.
    food.check_inventory(item_id(BlueBerry), 4, item_id(RasBerry), 4, item_id(BlackCurrant), 0);
    EXPECT_EQ(std::vector<int>({g.ingredient1, g.ingredient2, g.ingredient3}), std::vector<int>({1, 0, 0}));
}

TEST_F(ListNodes, FishGroupCheckFindsAnyPairAndRemovesFromTheFirstFish) {
    std::vector<game::ItemPair> group(13, {0, 0});
    // The match may stand anywhere among the thirteen pairs. With the number 0, a single fish is
    // enough.
    group[4] = {item_id(RawPike), 0};
    fill(food.stacks, {{BlueBerry, 3}, {RawPike, 2}});
    food.check_inventory_multi(group);
    EXPECT_EQ(g.ingredient4, 1);
    group[4] = {0, 0};
    // All pairs are blank now: they match nothing, and the flag from the last check is taken back.
    food.check_inventory_multi(group);
    EXPECT_EQ(g.ingredient4, 0);

    fill(food.stacks, {{RawCarp, 1}, {RawPike, 3}});
    std::vector<game::ItemPair> fish(13, {0, 0});
    fish[0] = {item_id(RawCarp), 1};
    fish[1] = {item_id(RawPike), 1};
    testing::internal::CaptureStdout();
    // Both fish would do, but only one is used up: the carp goes, its stack of 1 with it, and the
    // pike stays at 3.
    food.remove_inventory_multi(fish);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "checking\nremoving\n");
    EXPECT_EQ(shape(food), (Shape{{RawPike, 3}}));
    // By name, with the 26 arguments.
    std::vector<bc::Value> args(26, bc::Value(0));
    // The thirteen pairs laid flat: an id at each even position and its amount right after it.
    args[0] = bc::Value(item_id(RawPike));
    args[1] = bc::Value(1);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(food.call("remove_inventory_multi", args));
    // The printed lines are captured only to keep them out of the test's output.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(shape(food), (Shape{{RawPike, 2}}));
}

TEST_F(ListNodes, FlaskAndPot) {
    fill(tools.stacks, {{Pot, 1}});
    tools.check_flask_pot();
    EXPECT_EQ(g.Flask, 0);
    EXPECT_EQ(g.CookingPot, 1);
    // A full stack before a partial one: the flask comes off the first, 20 to 19, not off the
    // smaller.
    fill(tools.stacks, {{Flask, 20}, {Flask, 1}});
    tools.remove_flask();
    EXPECT_EQ(shape(tools), (Shape{{Flask, 19}, {Flask, 1}}));
    fill(tools.stacks, {{Flask, 1}});
    tools.remove_flask();
    // The removal alone isn't what is tested here; the flag is written by this check, which now
    // finds no flask.
    tools.check_flask_pot();
    EXPECT_EQ(g.Flask, 0);
    tools.remove_flask();  // none left: nothing happens
}

TEST_F(ListNodes, MoreThanTwentyStacksAreHeldCountedAndSavedByTheList) {
    // Twenty-one different ids, so nothing merges and each makes a stack of its own.
    for (int id = 1; id <= 21; ++id) tools.add_item(id, "tool", "", 1, "");
    EXPECT_EQ(tools.get_Listsize(), 21);
    bc::Dict saved = tools.save();
    const bc::Array& past = saved.find("stacks_past_twenty")->as_array();
    // The views cover the first twenty, so only the twenty-first stack has to be saved by the
    // list.
    ASSERT_EQ(past.size(), 1u);
    EXPECT_EQ(past[0].as_dict().find("id")->as_int(), 21);
    EXPECT_EQ(past[0].as_dict().find("description")->as_text(), "");
    EXPECT_EQ(tools.stacks.record(25).size(), 1u);  // {"data": 0}
}

}  // namespace
