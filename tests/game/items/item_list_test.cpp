// The item lists: merging and overflow, the single-stack checks and removals, regrouping, the
// catalogue's material lookup.
#include <gtest/gtest.h>

#include "game/scripts/Items/Item_data.h"
#include "game/scripts/UI/Inventory/ItemList.h"
#include "tests/game/items/bag_fixture.h"

namespace {

using game::GameHarness;
using game::ItemStack;
using itemtest::Shape;
using itemtest::shape;

void fill(game::ItemList& l, const Shape& s) {
    l.stacks.clear();
    for (auto [id, q] : s) {
        ItemStack x;
        x.id = id;
        x.name = "item " + std::to_string(id);
        x.quantity = q;
        l.stacks.push_back(x);
    }
}

class Lists : public ::testing::Test {
protected:
    GameHarness h;
    game::FoodAndDrink& food = *h.node_as<game::FoodAndDrink>("UI/Inventory/Inventory/FoodAndDrink");
    game::Materials& materials = *h.node_as<game::Materials>("UI/Inventory/Inventory/Materials");
    game::ToolsAndWeapons& tools = *h.node_as<game::ToolsAndWeapons>("UI/Inventory/Inventory/ToolsAndWeapons");
    game::Clothes& clothes = *h.node_as<game::Clothes>("UI/Inventory/Inventory/Clothes");
};

constexpr int kBlueberry = 5, kCarp = 18, kWood = 1, kSticks = 3;

TEST_F(Lists, AddMergesIntoOpenStacksAndOverflowsIntoNewOnes) {
    struct Case {
        bool materials;
        Shape before;
        int id, amount;
        Shape after;
    };
    const Case cases[] = {
        {false, {{kBlueberry, 18}, {kCarp, 3}, {kBlueberry, 10}}, kBlueberry, 5, {{kBlueberry, 20}, {kCarp, 3}, {kBlueberry, 13}}},
        {false, {{kBlueberry, 20}}, kBlueberry, 5, {{kBlueberry, 20}, {kBlueberry, 5}}},
        {false, {{kBlueberry, 3}, {kBlueberry, 20}}, kBlueberry, 19, {{kBlueberry, 20}, {kBlueberry, 20}, {kBlueberry, 2}}},
        {false, {}, kCarp, 99, {{kCarp, 20}, {kCarp, 20}, {kCarp, 20}, {kCarp, 20}, {kCarp, 19}}},
        {false, {{kCarp, 2}}, kCarp, 100000, {}},  // checked by totals below: any amount is safe
        {true, {{kWood, 45}}, kWood, 10, {{kWood, 50}, {kWood, 5}}},
        {true, {{kWood, 50}}, kWood, 1, {{kWood, 50}, {kWood, 1}}},
        {true, {{kWood, 10}}, kWood, 0, {{kWood, 10}}},
    };
    for (const Case& c : cases) {
        game::ItemList& l = c.materials ? static_cast<game::ItemList&>(materials) : food;
        fill(l, c.before);
        ItemStack s;
        s.id = c.id;
        s.quantity = c.amount;
        l.add_stack(s);
        if (c.amount == 100000) {
            int total = 0;
            for (const ItemStack& x : l.stacks) {
                EXPECT_LE(x.quantity, 20);
                total += x.quantity;
            }
            EXPECT_EQ(total, 100002);
            continue;
        }
        EXPECT_EQ(shape(l), c.after) << "adding " << c.amount << " of " << c.id;
    }
}

TEST_F(Lists, AMergeKeepsTheStacksRecordAndOverflowCopiesIt) {
    food.add_item(kBlueberry, "BlueBerry", "Assets/items/berries/icon_blueberry.png", 15, 2, 5, 5, 5);
    food.add_item(kBlueberry, "Other name", "other.png", 10, 9, 9, 9, 9);
    ASSERT_EQ(shape(food), (Shape{{kBlueberry, 20}, {kBlueberry, 5}}));
    for (const ItemStack& s : food.stacks) {
        EXPECT_EQ(s.name, "BlueBerry");
        EXPECT_EQ(s.image, "Assets/items/berries/icon_blueberry.png");
        EXPECT_EQ(s.health, 2);
    }
    clothes.add_item(1, "HideJacket", "Assets/items/icon_HideJacket.png", 15, 30, 20);
    clothes.add_item(1, "HideJacket", "Assets/items/icon_HideJacket.png", 10, 30, 20);
    EXPECT_EQ(shape(clothes), (Shape{{1, 20}, {1, 5}}));
    EXPECT_EQ(clothes.stacks[1].warmth, 30);
    EXPECT_EQ(clothes.stacks[1].waterproof, 20);
}

TEST_F(Lists, MoreThanTwentyStacksAreHeldCountedAndSavedByTheList) {
    for (int id = 1; id <= 21; ++id) tools.add_item(id, "tool", "", 1, "");
    EXPECT_EQ(tools.get_Listsize(), 21);
    bc::Dict saved = tools.save();
    const bc::Array& past = saved.find("stacks_past_twenty")->as_array();
    ASSERT_EQ(past.size(), 1u);
    EXPECT_EQ(past[0].as_dict().find("id")->as_int(), 21);
    EXPECT_EQ(past[0].as_dict().find("description")->as_text(), "");
    EXPECT_EQ(tools.record(25).size(), 1u);  // {"data": 0}
}

TEST_F(Lists, RoomCheckNeedsFewerStacksOrAStackWithRoomForTheAmount) {
    for (int id = 1; id <= 20; ++id) food.add_item(id, "f", "", id == kBlueberry ? 15 : 1, 0, 0, 0, 0);
    EXPECT_TRUE(food.has_room(kBlueberry, 5));
    EXPECT_FALSE(food.has_room(kBlueberry, 6));
    EXPECT_FALSE(food.has_room(99, 1));
    EXPECT_TRUE(food.has_room(99, 1, 21));
}

TEST_F(Lists, ChecksCountSingleStacksAndRemovalsTakeFromOneStack) {
    game::global& g = h.g();
    fill(materials, {{kSticks, 30}, {kSticks, 50}});
    materials.check_inventory(kSticks, 39, 0, 0, 0, 0);
    EXPECT_EQ(g.material1, 1);
    materials.remove_inventory(kSticks, 40, 0, 0, 0, 0);
    EXPECT_EQ(shape(materials), (Shape{{kSticks, 30}, {kSticks, 10}}));

    fill(materials, {{kWood, 3}, {kWood, 3}});
    g.material2 = g.material3 = 1;
    materials.check_inventory(kWood, 4, 0, 0, 0, 0);
    EXPECT_EQ(g.material1 + g.material2 + g.material3, 0);  // all three reset, 6 wood in two stacks don't count
    materials.remove_inventory(kWood, 5, 0, 0, 0, 0);
    EXPECT_EQ(shape(materials), (Shape{{kWood, 3}, {kWood, 3}}));

    fill(materials, {{4, 1}, {kWood, 7}});
    materials.remove_inventory(4, 1, 0, 0, 0, 0);
    EXPECT_EQ(shape(materials), (Shape{{kWood, 7}}));
    fill(materials, {{kWood, 2}, {kWood, 20}});
    materials.remove_inventory(kWood, 5, 0, 0, 0, 0);
    EXPECT_EQ(shape(materials), (Shape{{kWood, 2}, {kWood, 15}}));

    fill(food, {{kBlueberry, 5}, {6, 4}});
    food.check_inventory(kBlueberry, 4, 6, 4, 7, 0);
    EXPECT_EQ(std::vector<int>({g.ingredient1, g.ingredient2, g.ingredient3}), std::vector<int>({1, 0, 0}));
}

TEST_F(Lists, FishGroupCheckFindsAnyPairAndRemovesFromTheFirstFish) {
    game::global& g = h.g();
    std::vector<game::ItemPair> group(13, {0, 0});
    group[4] = {20, 0};
    fill(food, {{kBlueberry, 3}, {20, 2}});
    food.check_inventory_multi(group);
    EXPECT_EQ(g.ingredient4, 1);
    group[4] = {0, 0};
    food.check_inventory_multi(group);
    EXPECT_EQ(g.ingredient4, 0);

    fill(food, {{18, 1}, {20, 3}});
    std::vector<game::ItemPair> fish(13, {0, 0});
    fish[0] = {18, 1};
    fish[1] = {20, 1};
    testing::internal::CaptureStdout();
    food.remove_inventory_multi(fish);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "checking\nremoving\n");
    EXPECT_EQ(shape(food), (Shape{{20, 3}}));
    // By name, with the 26 arguments.
    std::vector<bc::Value> args(26, bc::Value(0));
    args[0] = bc::Value(20);
    args[1] = bc::Value(1);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(food.call("remove_inventory_multi", args));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(shape(food), (Shape{{20, 2}}));
}

TEST_F(Lists, FlaskAndPot) {
    game::global& g = h.g();
    fill(tools, {{5, 1}});
    tools.check_flask_pot();
    EXPECT_EQ(g.Flask, 0);
    EXPECT_EQ(g.CookingPot, 1);
    fill(tools, {{6, 20}, {6, 1}});
    tools.remove_flask();
    EXPECT_EQ(shape(tools), (Shape{{6, 19}, {6, 1}}));
    fill(tools, {{6, 1}});
    tools.remove_flask();
    tools.check_flask_pot();
    EXPECT_EQ(g.Flask, 0);
    tools.remove_flask();  // none left: nothing happens
}

TEST_F(Lists, EatTakesOneAndTheLastOneRemovesTheStack) {
    fill(food, {{kBlueberry, 1}, {kCarp, 3}});
    food.eat(0);
    EXPECT_EQ(shape(food), (Shape{{kCarp, 3}}));
    food.eat(0);
    EXPECT_EQ(shape(food), (Shape{{kCarp, 2}}));
    food.eat(7);  // past the end: nothing
    EXPECT_EQ(shape(food), (Shape{{kCarp, 2}}));
}

TEST_F(Lists, ReaddAllPoursPartialStacksTogether) {
    const std::pair<Shape, Shape> cases[] = {
        {{{kWood, 10}, {kWood, 10}, {kSticks, 5}}, {{kWood, 20}, {kSticks, 5}}},
        {{{kWood, 30}, {kSticks, 10}, {kWood, 30}}, {{kWood, 50}, {kSticks, 10}, {kWood, 10}}},
        {{{kWood, 50}, {kSticks, 50}}, {{kWood, 50}, {kSticks, 50}}},
    };
    for (const auto& [before, after] : cases) {
        fill(materials, before);
        materials.readd_all();
        EXPECT_EQ(shape(materials), after);
    }
    Shape many, expected;
    for (int id = 1; id <= 25; ++id) many.emplace_back(id, 25);
    fill(materials, many);
    materials.readd_all();
    for (int id = 21; id <= 25; ++id) expected.emplace_back(id, 25);
    for (int id = 1; id <= 20; ++id) expected.emplace_back(id, 25);
    EXPECT_EQ(shape(materials), expected);
}

TEST(Catalogue, MaterialLookupFillsTheRegistersAndIgnoresBadIndices) {
    GameHarness h;
    auto& data = *h.node_as<game::Item_data>("/root/Item_data");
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
    EXPECT_EQ(data.material_id, 25);

    EXPECT_EQ(game::Item_data::food_database.size(), 98u);
    EXPECT_EQ(game::Item_data::material_database.size(), 28u);
    EXPECT_EQ(game::Item_data::tool_database.size(), 18u);
    EXPECT_EQ(game::Item_data::clothes_database.size(), 9u);
    for (const auto* table : {&game::Item_data::food_database, &game::Item_data::tool_database, &game::Item_data::clothes_database})
        for (size_t i = 0; i < table->size(); ++i) EXPECT_EQ((*table)[i].id, int(i) + 1);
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
    for (const auto* table : {&game::Item_data::food_database, &game::Item_data::material_database,
                              &game::Item_data::tool_database, &game::Item_data::clothes_database})
        for (const auto& row : *table)
            if (!row.image.empty()) paths.push_back(row.image);
    for (const char* garment : {"Man", "HideJacket", "FurJacket", "GrassJacket", "HideTrousers", "FurTrousers", "GrassTrousers",
                                "HideFootWraps", "FurFootWraps", "GrassFootWraps"})
        paths.push_back(std::string("Assets/UI/Inventory/Man_clothes/") + garment + ".png");
    for (const std::string& p : paths) EXPECT_GT(assets.image_size(p).x, 0) << p;
}

}  // namespace
