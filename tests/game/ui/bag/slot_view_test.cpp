// The slot views: drawing the first twenty stacks, their save records, opening the detail panel.
#include <gtest/gtest.h>

#include "engine/scene/sprite.h"
#include "engine/scene/texture_button.h"
#include "game/ui/bag/Item_Slot.h"
#include "tests/game/ui/bag/bag_fixture.h"

namespace {

using game::item_id;
using itemtest::BagTest;
using itemtest::kBag;
using enum game::FoodId;
using enum game::MaterialId;
using enum game::ToolId;
using enum game::ClothesId;

TEST_F(BagTest, ViewsShowTheFirstStacksAndSaveOneRecordPerSlot) {
    add_food(BlueBerry, "BlueBerry", 12, 2, 5, 5, 5);
    add_food(RawCarp, "Raw Carp", 2, 5, 15, 10, 10);
    add_food(RosemaryTea, "Rosemary Tea", 1, 10, 70, 20, 50);
    // Views count from 1 and stacks from 0, so view n shows stack n - 1. All twenty are walked, to
    // see that the ones past the third stay blank.
    for (int n = 1; n <= 20; ++n) {
        auto* icon = h.node_as<bc::TextureButton>(slot("FoodAndDrink", n) + "/Icon");
        const std::string count = label(slot("FoodAndDrink", n) + "/count_text");
        // Kept in a variable because rec below refers into it.
        bc::Dict saved = call(slot("FoodAndDrink", n), "save").as_dict();
        const bc::Dict& rec = saved.find("food_slot")->as_dict();
        if (n <= 3) {
            EXPECT_EQ(icon->texture_normal, food.stacks[size_t(n - 1)].image);
            EXPECT_EQ(count, std::to_string(food.stacks[size_t(n - 1)].quantity));
            EXPECT_EQ(rec.find("data")->as_int(), 1);
        } else {
            EXPECT_EQ(icon->texture_normal, "") << n;
            EXPECT_EQ(count, "") << n;
            // An empty view saves only the marker, with none of the other keys, so a loader must
            // look at "data" first.
            EXPECT_EQ(rec, (bc::Dict{{"data", 0}})) << n;
        }
    }
    // A filled view saves the marker and all the fields needed to add the stack again.
    bc::Dict carp = call(slot("FoodAndDrink", 2), "save").as_dict().find("food_slot")->as_dict();
    EXPECT_EQ(carp, (bc::Dict{{"data", 1},
                              {"id", item_id(RawCarp)},
                              {"id_name", "Raw Carp"},
                              {"image", "Assets/items/Raw Carp.png"},
                              {"quantity", 2},
                              {"health", 5},
                              {"hunger", 15},
                              {"energy", 10},
                              {"bodytemp", 10}}));
    // Each list saves under a key of its own, such as clothes_slot or tools_slot, and with its own
    // stat fields.
    add_garment(HideJacket, "HideJacket", 1, 30, 20);
    EXPECT_EQ(call(slot("Clothes", 1), "save").as_dict().find("clothes_slot")->as_dict().find("warmth")->as_int(), 30);
    add_tool(Flask, "Flask", 1);
    EXPECT_EQ(
        call(slot("ToolsAndWeapons", 1), "save").as_dict().find("tools_slot")->as_dict().find("description")->as_text(),
        "Level 1 Tool");
}

TEST_F(BagTest, SavedSlotsAddedBackInSlotOrderMergeAsTheListsDo) {
    // What the loader does: every record with "data" 1, through add_item, in slot order.
    food.add_item(item_id(BlueBerry), "BlueBerry", "b.png", 5, 2, 5, 5, 5);
    food.add_item(item_id(RawCarp), "Raw Carp", "c.png", 1, 5, 15, 10, 10);
    food.add_item(item_id(BlueBerry), "BlueBerry", "b.png", 20, 2, 5, 5, 5);  // tops up to 20, then a stack of 5
    // The 20 new berries bring the first stack from 5 to 20, and the 5 left over go behind the
    // carp.
    ASSERT_EQ(food.get_Listsize(), 3);
    std::vector<bc::Dict> records;
    for (int n = 1; n <= 20; ++n)
        records.push_back(call(slot("FoodAndDrink", n), "save").as_dict().find("food_slot")->as_dict());
    // The records were read out before this, since the views follow the list and would now save
    // blanks.
    food.clear();
    food.add_item(item_id(RawMeat), "Raw Meat", "m.png", 1, 0, 20, 20, 10);  // loading adds to what is held
    for (const bc::Dict& r : records) {
        // A blank record has no other keys, so the lookups below would find nothing to read.
        if (r.find("data")->as_int() == 0) continue;
        std::vector<bc::Value> args;
        // The order has to be that of add_item's parameters, because the call by name passes the
        // values by position.
        for (const char* k : {"id", "id_name", "image", "quantity", "health", "hunger", "energy", "bodytemp"})
            args.push_back(*r.find(k));
        call(kBag + "FoodAndDrink", "add_item", args);
    }
    // The meat keeps its place at the front. The second berry stack finds the first one already
    // full, so the saved split into 20 and 5 comes back unchanged.
    EXPECT_EQ(itemtest::shape(food), (itemtest::Shape{{RawMeat, 1}, {BlueBerry, 20}, {RawCarp, 1}, {BlueBerry, 5}}));
}

TEST_F(BagTest, PressingAViewOpensTheListsPanelOnItsStack) {
    add_food(RawCarp, "Raw Carp", 2, 5, 15, 10, 10);
    add_food(BlueBerry, "BlueBerry", 12, 2, 5, 5, 5);
    auto* panel = h.node_as<bc::Node2D>(kBag + "FoodAndDrink/ItemView");
    auto* grid = h.node_as<bc::Node2D>(kBag + "FoodAndDrink/slot_list");
    EXPECT_FALSE(panel->visible);

    EXPECT_TRUE(h.press(slot("FoodAndDrink", 3) + "/Icon"));  // a blank view: nothing
    EXPECT_FALSE(panel->visible);
    EXPECT_EQ(g.inventory_view, 0);

    ASSERT_TRUE(h.press(slot("FoodAndDrink", 2) + "/Icon"));
    EXPECT_TRUE(panel->visible);
    EXPECT_EQ(g.inventory_view, 1);
    // The second view is stack index 1, the berries.
    EXPECT_EQ(food.slot_selected, 1);
    // The grid behind the open panel is dimmed to an alpha of 160 out of 255.
    EXPECT_EQ(grid->modulate, bc::Color(1, 1, 1, 160.0f / 255.0f));
    const std::string desc = kBag + "FoodAndDrink/ItemView/InventorySlotwithDESC/";
    EXPECT_EQ(label(desc + "name"), "BlueBerry");
    EXPECT_EQ(h.node_as<bc::Sprite>(desc + "icon")->texture, "Assets/items/BlueBerry.png");
    EXPECT_EQ(label(desc + "Health"), "Health + 2");
    EXPECT_EQ(label(desc + "Hunger"), "Hunger + 5");
    EXPECT_EQ(label(desc + "Energy"), "Energy + 5");
    EXPECT_EQ(label(desc + "BodyTemp"), "Body temp + 5");

    // While the panel is open the tabs don't switch; the exit button closes it.
    ASSERT_TRUE(h.press(kBag + "Materials/slot_list"));
    // The press is taken but the tab stays: inventory_view is still 1. Whether a list's first view
    // is visible tells which tab is open.
    EXPECT_TRUE(h.node_as<bc::Node2D>(slot("FoodAndDrink", 1))->visible);
    EXPECT_FALSE(h.node_as<bc::Node2D>(slot("Materials", 1))->visible);
    ASSERT_TRUE(h.press(kBag + "FoodAndDrink/ItemView/exit"));
    EXPECT_FALSE(panel->visible);
    EXPECT_EQ(g.inventory_view, 0);
    EXPECT_EQ(grid->modulate, bc::Color(1, 1, 1, 1));
    // Leaving by the exit button uses up nothing.
    EXPECT_EQ(food.get_Listsize(), 2);

    // The same press as before now switches, as the panel is closed.
    ASSERT_TRUE(h.press(kBag + "Materials/slot_list"));
    EXPECT_FALSE(h.node_as<bc::Node2D>(slot("FoodAndDrink", 1))->visible);
    EXPECT_TRUE(h.node_as<bc::Node2D>(slot("Materials", 1))->visible);
    // The open tab is marked by its red tint, and the one left behind goes back to white.
    EXPECT_EQ(h.node_as<bc::Node2D>(kBag + "Materials/slot_list")->self_modulate, bc::Color(1, 0, 0, 1));
    EXPECT_EQ(h.node_as<bc::Node2D>(kBag + "FoodAndDrink/slot_list")->self_modulate, bc::Color(1, 1, 1, 1));
}

TEST_F(BagTest, PanelsShowEachListsStatLines) {
    materials.add_item(item_id(AnimalHide), "Animal Hide", "Assets/Materials and items/icon_animalhide.png", 5,
                       "Crafting material");
    add_garment(FurCoat, "FurCoat", 1, 50, 30);
    // The tab comes first, since the views of a closed tab are hidden and can't be pressed.
    ASSERT_TRUE(h.press(kBag + "Materials/slot_list"));
    ASSERT_TRUE(h.press(slot("Materials", 1) + "/Icon"));
    EXPECT_EQ(label(kBag + "Materials/ItemView/InventorySlotwithDESC/description"), "Crafting material");
    // The panel has to be closed before the next tab is pressed, or the tab wouldn't switch.
    ASSERT_TRUE(h.press(kBag + "Materials/ItemView/exit"));
    ASSERT_TRUE(h.press(kBag + "Clothes/slot_list"));
    ASSERT_TRUE(h.press(slot("Clothes", 1) + "/Icon"));
    // Garments show warmth and waterproof lines where a material shows its description.
    EXPECT_EQ(label(kBag + "Clothes/ItemView/InventorySlotwithDESC/warmth"), "Warmth : 50");
    EXPECT_EQ(label(kBag + "Clothes/ItemView/InventorySlotwithDESC/waterproof"), "Waterproof : 30");
}

TEST_F(BagTest, AnIconPathOutsideTheGameFoldersShowsNoPicture) {
    // Three kinds of path: one that climbs out of the folders, an absolute one, and one inside
    // Assets with no such file.
    food.add_item(item_id(BlueBerry), "BlueBerry", "../../../etc/passwd", 1, 2, 5, 5, 5);
    food.add_item(item_id(RasBerry), "RasBerry", "/etc/hostname", 1, 2, 5, 5, 5);
    food.add_item(item_id(BlackCurrant), "BlackCurrant", "Assets/items/no_such_icon.png", 1, 2, 5, 5, 5);
    EXPECT_EQ(h.node_as<bc::TextureButton>(slot("FoodAndDrink", 1) + "/Icon")->texture_normal, "");
    EXPECT_EQ(h.node_as<bc::TextureButton>(slot("FoodAndDrink", 2) + "/Icon")->texture_normal, "");
    ASSERT_TRUE(h.press(slot("FoodAndDrink", 1) + "/Icon"));
    // The detail panel has an icon of its own, so the path has to be turned away there too and not
    // only in the grid.
    EXPECT_EQ(h.node_as<bc::Sprite>(kBag + "FoodAndDrink/ItemView/InventorySlotwithDESC/icon")->texture, "");
    // A safe path that names nothing stays as it is and simply draws nothing.
    EXPECT_EQ(h.node_as<bc::TextureButton>(slot("FoodAndDrink", 3) + "/Icon")->texture_normal,
              "Assets/items/no_such_icon.png");
    // A missing picture measures zero by zero and raises no error.
    EXPECT_EQ(h.game().assets().image_size("Assets/items/no_such_icon.png"), bc::Vec2());
    EXPECT_EQ(food.stacks[0].image, "../../../etc/passwd");  // the record keeps what its producer passed
}

TEST_F(BagTest, MaterialViewsReaddOneStackAtATime) {
    materials.add_item(item_id(Wood), "Wood", "w.png", 10, "Crafting material");
    materials.add_item(item_id(Stick), "Stick", "s.png", 5, "Crafting material");
    materials.stacks.place(materials.stacks[0]);  // a second partial wood stack, as removals leave them
    auto* first = h.node_as<game::Item_Slot_material>(slot("Materials", 1));
    // Takes the front wood stack out and adds it again, which tops up the other one: Wood 10,
    // Stick 5, Wood 10 becomes Stick 5, Wood 20.
    first->re_add();
    EXPECT_EQ(itemtest::shape(materials), (itemtest::Shape{{Stick, 5}, {Wood, 20}}));
    // The sticks have moved up to the first view, so the merged wood is drawn in the second.
    EXPECT_EQ(label(slot("Materials", 2) + "/count_text"), "20");
}

}  // namespace
