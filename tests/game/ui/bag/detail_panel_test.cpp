// The detail panels: eating by the eat rules, dropping, equipping tools and clothes.
#include <gtest/gtest.h>

#include "engine/scene/audio_player.h"
#include "game/player/PlayerClothes.h"
#include "tests/game/ui/bag/bag_fixture.h"

namespace {

using game::item_id;
using itemtest::BagTest;
using itemtest::ItemNumber;
using itemtest::kBag;
using itemtest::Shape;
using itemtest::shape;
using enum game::FoodId;
using enum game::ToolId;
using enum game::ClothesId;

// Each row starts from the same record, eats one unit of a stack of two and compares all that
// eating changes: the survival values, the flags, the stack, the sound and the flask handed back.
TEST_F(BagTest, EatingAddsTheStacksValuesByTheEatRules) {
    struct Case {
        const char* what;
        ItemNumber id;
        int health, hunger, energy, bodytemp;  // the stack's values
        int start_health;
        int want_health, want_hunger, want_thirst;  // from hunger 50 and Thirst 90
        int flasks;
    };
    // Plain food adds its values: BlueBerry takes health 50 to 52 and hunger 50 to 55. A tea's 70
    // goes to Thirst, 90 to 160, and hunger stays at 50. Soup and jam feed as usual but also hand
    // back a flask. The two harmful berries cost 30 health, 100 + 2 - 30 = 72, and the two
    // poisonous mushrooms 100, so Death cap turns 100 into 10 and 90 into 0. None of these four
    // feeds.
    const Case cases[] = {
        {"Rosemary Tea", RosemaryTea, 10, 70, 20, 50, 50, 60, 50, 160, 1},
        {"Dandelion Tea", DandelionTea, 30, 70, 20, 70, 50, 80, 50, 160, 1},
        {"Mushroom Soup", MushroomSoup, 20, 50, 20, 50, 50, 70, 100, 90, 1},
        {"Jam", Jam, 20, 40, 100, 10, 50, 70, 90, 90, 1},
        {"holly berry", HollyBerry, 2, 5, 5, 5, 100, 72, 50, 90, 0},
        {"American bittersweet", AmericanBittersweet, 2, 5, 5, 5, 100, 72, 50, 90, 0},
        {"Death cap", DeathCap, 10, 5, 10, 5, 100, 10, 50, 90, 0},
        {"Death cap", DeathCap, 10, 5, 10, 5, 90, 0, 50, 90, 0},
        {"Poison Mushroom", PoisonMushroom, 5, 10, 20, 5, 100, 5, 50, 90, 0},
        {"BlueBerry", BlueBerry, 2, 5, 5, 5, 50, 52, 55, 90, 0},
        {"Raw Carp", RawCarp, 5, 15, 10, 10, 50, 55, 65, 90, 0},
    };
    auto* sound = h.node_as<bc::AudioPlayer>(kBag + "FoodAndDrink/ItemView/eat_sound");
    for (const Case& c : cases) {
        food.clear();
        // Flasks from an earlier row would otherwise add to this row's count.
        tools.clear();
        // Cleared so that the 1 checked below comes from this row's meal.
        g.eat = 0;
        g.health = c.start_health;
        g.hunger = 50;
        g.Thirst = 90;
        g.fatigue = 40;
        g.bodytemperature = 30;
        // The play count runs on over all rows, so each row compares with its own starting value.
        const int plays = sound->play_count();
        // Two units, so that one is left and the shape shows that a meal takes a single unit.
        add_food(c.id, c.what, 2, c.health, c.hunger, c.energy, c.bodytemp);
        ASSERT_TRUE(use("FoodAndDrink", 1, "Eat")) << c.what;
        EXPECT_EQ(g.health, c.want_health) << c.what;
        EXPECT_EQ(g.hunger, c.want_hunger) << c.what;
        EXPECT_EQ(g.Thirst, c.want_thirst) << c.what;
        // Energy and body temperature are added in every row, harmful food included: Rosemary Tea
        // gives 40 + 20 = 60 and 30 + 50 = 80.
        EXPECT_EQ(g.fatigue, 40 + c.energy) << c.what;
        EXPECT_EQ(g.bodytemperature, 30 + c.bodytemp) << c.what;
        EXPECT_EQ(g.eat, 1);
        EXPECT_EQ(g.inventory_view, 0);
        EXPECT_EQ(shape(food), (Shape{{c.id, 1}})) << c.what;
        EXPECT_EQ(sound->play_count(), plays + 1);
        EXPECT_EQ(tools.get_Listsize(), c.flasks) << c.what;
        if (c.flasks) {
            // The flask handed back is a complete tool record with its own icon and description,
            // not a leftover of the food's record.
            EXPECT_EQ(tools.stacks.record(0), (bc::Dict{{"data", 1},
                                                        {"id", item_id(Flask)},
                                                        {"id_name", "Flask"},
                                                        {"image", "Assets/items/icon_flask.png"},
                                                        {"quantity", 1},
                                                        {"description", "Cooking Tool"}}));
        }
    }
    // The last meal closed the panel, and the grid is back at full opacity after being dimmed
    // behind it.
    EXPECT_FALSE(h.node_as<bc::Node2D>(kBag + "FoodAndDrink/ItemView")->visible);
    EXPECT_EQ(h.node_as<bc::Node2D>(kBag + "FoodAndDrink/slot_list")->modulate, bc::Color(1, 1, 1, 1));
}

TEST_F(BagTest, EatingTheLastUnitMovesTheNextStacksUpAndTeasFillTheFlaskStack) {
    add_food(BlueBerry, "BlueBerry", 1, 2, 5, 5, 5);
    add_food(RosemaryTea, "Rosemary Tea", 2, 10, 70, 20, 50);
    // One short of a full stack of 20, so the first flask returned fills it and the second has to
    // start a new one.
    tools.add_item(item_id(Flask), "Flask", "Assets/items/icon_flask.png", 19, "Cooking Tool");
    ASSERT_TRUE(use("FoodAndDrink", 1, "Eat"));
    // The berry stack is gone at zero and the tea has taken its place, so position 1 now means
    // another food.
    EXPECT_EQ(shape(food), (Shape{{RosemaryTea, 2}}));
    EXPECT_EQ(label(slot("FoodAndDrink", 1) + "/count_text"), "2");
    // The view that showed the tea before the move has to be blanked, or the tea would appear
    // twice.
    EXPECT_EQ(label(slot("FoodAndDrink", 2) + "/count_text"), "");
    ASSERT_TRUE(use("FoodAndDrink", 1, "Eat"));
    // Second tea, and the last: the food list ends up empty, and the flasks go 19 to 20, then 20
    // and 1.
    ASSERT_TRUE(use("FoodAndDrink", 1, "Eat"));
    EXPECT_EQ(shape(food), Shape{});
    EXPECT_EQ(shape(tools), (Shape{{Flask, 20}, {Flask, 1}}));
}

TEST_F(BagTest, DropTakesTheWholeStackAndAStaleSelectionOnlyCloses) {
    add_food(BlueBerry, "BlueBerry", 20, 2, 5, 5, 5);
    add_food(RawCarp, "Raw Carp", 3, 5, 15, 10, 10);
    // Drop takes all 20 berries at once, where Eat takes one, and closes the panel as well.
    ASSERT_TRUE(use("FoodAndDrink", 1, "Drop"));
    EXPECT_EQ(shape(food), (Shape{{RawCarp, 3}}));
    EXPECT_EQ(g.inventory_view, 0);

    // The panel stays open while the list shrinks under it (cooking, crafting): its buttons then
    // find no stack at the selected index and only close.
    g.health = 50;
    // The panel now points at index 0, the carp.
    ASSERT_TRUE(h.press(slot("FoodAndDrink", 1) + "/Icon"));
    // The arguments are id and amount pairs, with zeros for the unused ones. Taking all three carp
    // empties the list while the panel still holds index 0.
    food.remove_inventory(item_id(RawCarp), 3, 0, 0, 0, 0);
    ASSERT_TRUE(h.press(kBag + "FoodAndDrink/ItemView/Eat"));
    EXPECT_EQ(g.health, 50);
    // Nothing was eaten: neither the health nor the eat flag has moved.
    EXPECT_EQ(g.eat, 0);
    EXPECT_EQ(g.inventory_view, 0);
    EXPECT_FALSE(h.node_as<bc::Node2D>(kBag + "FoodAndDrink/ItemView")->visible);
    for (const char* list : {"ToolsAndWeapons", "Clothes"}) {
        ASSERT_TRUE(h.press(kBag + std::string(list) + "/slot_list"));
        // Both lists are empty, so index 3 names no stack. The selection, the panel and the flag
        // are set by hand because no view holds a stack that could open the panel.
        h.node_as<game::ItemList>(kBag + list)->slot_selected = 3;
        h.node_as<bc::Node2D>(kBag + list + "/ItemView")->show();
        g.inventory_view = 1;
        ASSERT_TRUE(h.press(kBag + list + "/ItemView/Equip"));
        EXPECT_EQ(g.inventory_view, 0) << list;
        // An id of 0 in the saved slot means that it is empty, so Equip put nothing on. The list's
        // name decides which slot to look at.
        EXPECT_EQ(inv.save()
                      .find(std::string(list) == "Clothes" ? "chest_slot" : "tool_slot")
                      ->as_dict()
                      .find("id")
                      ->as_int(),
                  0);
    }
}

TEST_F(BagTest, ToolsGoToTheHandAndArrowsToTheExtraSlotInEitherOrder) {
    for (bool arrows_first : {false, true}) {
        // The second round needs empty slots, or the bow and arrows of the first would be sent
        // back to the list and change the positions.
        inv.clear_equipment();
        tools.clear();
        g.wooden_arrows = 0;
        if (arrows_first) add_tool(WoodenArrow, "WoodenArrow", 20);
        add_tool(WoodenBow, "WoodenBow", 1);
        if (!arrows_first) add_tool(WoodenArrow, "WoodenArrow", 20);
        ASSERT_TRUE(h.press(kBag + "ToolsAndWeapons/slot_list"));
        ASSERT_TRUE(use("ToolsAndWeapons", 1, "Equip"));
        // Position 1 again: the first stack left the list when it was equipped, so the other one
        // has moved up. Each finds its own slot by its id, whichever comes first.
        ASSERT_TRUE(use("ToolsAndWeapons", 1, "Equip"));
        // The hand names the bow "Bow", not by the stack's name "WoodenBow".
        EXPECT_EQ(g.tool_equiped, "Bow");
        EXPECT_EQ(g.extra_equiped, "WoodenArrow");
        // The whole stack of arrows goes into the slot, and the record's count and the slot's
        // label both follow it.
        EXPECT_EQ(g.wooden_arrows, 20);
        EXPECT_EQ(tools.get_Listsize(), 0);
        EXPECT_EQ(label(kBag + "Equip/extra_Slot/quanitity"), "20");
        EXPECT_EQ(h.node_as<bc::Sprite>(kBag + "Equip/Tool_Slot/picture")->texture, "Assets/items/icon_WoodenBow.png");
    }
    // A second tool sends the first back to the list.
    add_tool(StoneAxe, "StoneAxe", 1);
    ASSERT_TRUE(use("ToolsAndWeapons", 1, "Equip"));
    EXPECT_EQ(g.tool_equiped, "StoneAxe");
    // Only the bow comes back; the arrows stay in the extra slot, which a change of tool doesn't
    // touch.
    EXPECT_EQ(shape(tools), (Shape{{WoodenBow, 1}}));
}

TEST_F(BagTest, EquippingAHideJacketDressesTheFigureAndUnequippingUndressesIt) {
    bc::Node* player = h.node("SceneLoaded/World/MainPlayer");
    ASSERT_NE(player, nullptr);
    // The body parts have to be there before their pictures can be read; they start out undressed.
    itemtest::build_figure<game::PlayerClothes>(player);
    EXPECT_EQ(itemtest::part_picture(player, "hip/Body/Body_texture"), "Assets/Player/Naked/chest.png");
    // Zeroed so that the sums below are the jacket's own values.
    g.gear_warmth = g.gear_waterproof = 0;
    add_garment(HideJacket, "HideJacket", 1, 30, 20);
    ASSERT_TRUE(h.press(kBag + "Clothes/slot_list"));
    testing::internal::CaptureStdout();
    ASSERT_TRUE(use("Clothes", 1, "Equip"));
    // Equipping prints the new sums, not the garment's share; with nothing else worn the two are
    // equal.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Warmth : 30\nWaterproof : 20\n");
    EXPECT_EQ(inv.save().find("chest_slot")->as_dict().find("id")->as_int(), item_id(HideJacket));
    EXPECT_EQ(clothes.get_Listsize(), 0);
    EXPECT_EQ(g.gear_warmth, 30);
    EXPECT_EQ(g.gear_waterproof, 20);
    EXPECT_EQ(label(kBag + "Equip/warmth"), "Warmth : 30");
    EXPECT_EQ(itemtest::part_picture(player, "hip/Body/Body_texture"), "Assets/Player/HideJacket/chest.png");
    EXPECT_EQ(itemtest::part_picture(player, "hip/Body/hip_texture"), "Assets/Player/HideJacket/hip.png");
    // The hip has two nodes that take turns: the jacket's hip is drawn by hip_texture and the bare
    // one goes blank. Undressing swaps them back, otherwise both would be drawn.
    EXPECT_EQ(itemtest::part_picture(player, "hip"), "");
    // A chest garment leaves the hands and the upper legs as they were.
    EXPECT_EQ(itemtest::part_picture(player, "hip/Body/L_Arm/L_forearm/L_Hand"), "Assets/Player/Naked/hand.png");
    EXPECT_EQ(itemtest::part_picture(player, "hip/L_upper_leg"), "Assets/Player/Naked/upper_leg.png");
    // The figure's parts change with the press, but the picture on the equipment page is checked
    // only after a frame.
    h.frames(1);
    EXPECT_EQ(h.node_as<bc::Sprite>(kBag + "Equip/chest_text")->texture,
              "Assets/UI/Inventory/Man_clothes/HideJacket.png");

    // Unequip is hidden until the slot's button is pressed, so the order of these two presses
    // matters.
    ASSERT_TRUE(h.press(kBag + "Equip/Chest_Slot/Slot_button"));
    ASSERT_TRUE(h.press(kBag + "Equip/Chest_Slot/Unequip"));
    EXPECT_EQ(g.gear_warmth, 0);
    EXPECT_EQ(g.gear_waterproof, 0);
    EXPECT_EQ(shape(clothes), (Shape{{HideJacket, 1}}));
    // The garment returns with its own values, so putting it on again would add the same 30.
    EXPECT_EQ(clothes.stacks[0].warmth, 30);
    EXPECT_EQ(itemtest::part_picture(player, "hip/Body/Body_texture"), "Assets/Player/Naked/chest.png");
    EXPECT_EQ(itemtest::part_picture(player, "hip"), "Assets/Player/Naked/hip.png");
    EXPECT_EQ(itemtest::part_picture(player, "hip/Body/hip_texture"), "");
    h.frames(1);
    EXPECT_EQ(h.node_as<bc::Sprite>(kBag + "Equip/chest_text")->texture, "");
}

TEST_F(BagTest, AStackOfGarmentsGoesOnWholeAndCountsOneGarment) {
    add_garment(HideTrousers, "HideTrousers", 2, 20, 10);
    add_garment(12, "Strange", 1, 99, 99);  // no such garment: it is worn nowhere and stays
    ASSERT_TRUE(h.press(kBag + "Clothes/slot_list"));
    ASSERT_TRUE(use("Clothes", 1, "Equip"));
    // The slot takes both pairs but the sums count one: 20 and 10, not 40 and 20.
    EXPECT_EQ(g.gear_warmth, 20);
    EXPECT_EQ(g.gear_waterproof, 10);
    EXPECT_EQ(call("UI/Inventory", "get_legs_quantity", {0}), bc::Value(2));
    // The trousers have left the list, so position 1 is now the unknown garment. The button works
    // and closes the panel, but the stack stays and the sums don't move.
    ASSERT_TRUE(use("Clothes", 1, "Equip"));
    EXPECT_EQ(shape(clothes), (Shape{{12, 1}}));
    EXPECT_EQ(g.gear_warmth, 20);
    EXPECT_EQ(g.inventory_view, 0);
}

}  // namespace
