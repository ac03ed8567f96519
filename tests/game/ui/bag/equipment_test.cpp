// The five equipment slots: what they hold, the gear sums, the held tool's name, their save.
#include <gtest/gtest.h>

#include "tests/game/ui/bag/bag_fixture.h"

namespace {

using game::item_id;
using itemtest::BagTest;
using itemtest::ItemNumber;
using itemtest::kBag;
using enum game::ToolId;
using enum game::ClothesId;

// Puts a garment on by way of the named operation for its body part. The caller adds the new
// values to the sums and the slot takes off those of the garment it replaces, so leaving out
// either half would let the sums drift. The id must be one that worn_on knows, since its result is
// used unchecked.
void wear(game::Inventory_root& inv, game::global& g, game::ClothesId id, const char* name, int warmth,
          int waterproof) {
    // As the clothes panel does: the garment's values first, then the slot.
    g.gear_warmth += warmth;
    g.gear_waterproof += waterproof;
    // In the order the equip operations take them: id, name, picture, quantity, warmth,
    // waterproof.
    std::vector<bc::Value> args{item_id(id), name,   std::string("Assets/items/icon_") + name + ".png",
                                1,           warmth, waterproof};
    const game::BodyPart part = *game::worn_on(item_id(id));
    const char* op = part == game::BodyPart::Chest  ? "equip_chest"
                     : part == game::BodyPart::Legs ? "equip_legs"
                                                    : "equip_feet";
    // A failure here ends only this helper; the calling test goes on to its own checks.
    ASSERT_TRUE(inv.call(op, args));
}

TEST_F(BagTest, SwappingGarmentsMovesTheSumsByTheDifferenceAndUnequippingAllBringsThemToZero) {
    wear(inv, g, HideJacket, "HideJacket", 30, 20);
    wear(inv, g, HideTrousers, "HideTrousers", 20, 10);
    wear(inv, g, FurFootWraps, "FurFootWraps", 20, 30);
    // 30 + 20 + 20 = 70 warmth, and 20 + 10 + 30 = 60 waterproof.
    EXPECT_EQ(g.gear_warmth, 70);
    EXPECT_EQ(g.gear_waterproof, 60);
    wear(inv, g, FurCoat, "FurCoat", 50, 30);
    // The coat replaces the jacket, so the sums move by the difference: 70 + 50 - 30 = 90 and 60 +
    // 30 - 20 = 70.
    EXPECT_EQ(g.gear_warmth, 90);
    EXPECT_EQ(g.gear_waterproof, 70);
    // The jacket went back to the list on its own, with its values.
    ASSERT_EQ(clothes.get_Listsize(), 1);
    EXPECT_EQ(clothes.get_item_name(0), "HideJacket");
    EXPECT_EQ(clothes.get_item_warmth(0), 30);
    for (const char* s : {"Chest_Slot", "Legs_Slot", "Feet_Slot"}) {
        ASSERT_TRUE(h.press(kBag + "Equip/" + s + "/Slot_button"));
        ASSERT_TRUE(h.press(kBag + "Equip/" + s + "/Unequip"));
    }
    // Each garment takes off what it added: 90 - 50 - 20 - 20 = 0 and 70 - 30 - 10 - 30 = 0.
    EXPECT_EQ(g.gear_warmth, 0);
    EXPECT_EQ(g.gear_waterproof, 0);
    // The jacket from the swap and the three garments just taken off.
    EXPECT_EQ(clothes.get_Listsize(), 4);
    EXPECT_EQ(label(kBag + "Equip/warmth"), "Warmth : 0");
}

TEST_F(BagTest, TheToolSlotNamesTheHeldToolAndArrowsKeepTheirCounts) {
    // The name the hand should report for each id. Most match the id's own name, but the bow is
    // "Bow", the fishing net is "net", and a pot or a flask gives an empty name.
    const std::pair<game::ToolId, const char*> names[] = {
        {FishingRod, "FishingRod"},
        {StoneKnife, "StoneKnife"},
        {StoneAxe, "StoneAxe"},
        {StonePickaxe, "StonePickaxe"},
        {Pot, ""},
        {Flask, ""},
        {WoodenBow, "Bow"},
        {StoneSpade, "StoneSpade"},
        {IronAxe, "IronAxe"},
        {IronPickaxe, "IronPickaxe"},
        {IronKnife, "IronKnife"},
        {SteelAxe, "SteelAxe"},
        {SteelPickaxe, "SteelPickaxe"},
        {SteelKnife, "SteelKnife"},
        {Torch, "Torch"},
        {FishingNet, "net"},
    };
    for (auto [id, name] : names) {
        // Set before each equip, so that an empty name for the pot and the flask shows that it was
        // cleared and not merely left alone.
        g.tool_equiped = "StoneAxe";
        // The name passed is always "tool", so the reported name has to come from the id. Each
        // call also sends the tool held before back to the list.
        inv.equip_tool(item_id(id), "tool", "t.png", 1, "Level 1 Tool");
        EXPECT_EQ(g.tool_equiped, name) << item_id(id);  // a pot or a flask in the hand is no tool
    }
    inv.equip_extra(item_id(WoodenArrow), "WoodenArrow", "a.png", 20, "Level 1 Tool");
    // Equipping other arrows swaps the stacks: iron goes in with 7 and the wooden ones leave the
    // slot.
    inv.equip_extra(item_id(IronArrow), "IronArrow", "i.png", 7, "Tool");
    EXPECT_EQ(g.extra_equiped, "IronArrow");
    EXPECT_EQ(g.iron_arrows, 7);
    // The count stays at 20 though the wooden arrows are no longer in the slot; unequipping the
    // iron ones likewise leaves 7 below.
    EXPECT_EQ(g.wooden_arrows, 20);
    EXPECT_EQ(tools.get_item_id(tools.get_Listsize() - 1), item_id(WoodenArrow));  // the wooden arrows went back
    ASSERT_TRUE(h.press(kBag + "Equip/extra_Slot/Slot_button"));
    ASSERT_TRUE(h.press(kBag + "Equip/extra_Slot/Unequip"));
    EXPECT_EQ(g.extra_equiped, "");
    EXPECT_EQ(g.iron_arrows, 7);
    // Emptying the extra slot leaves the hand as it was, with the net from the table's last row.
    EXPECT_EQ(g.tool_equiped, "net");
    ASSERT_TRUE(h.press(kBag + "Equip/Tool_Slot/Slot_button"));
    ASSERT_TRUE(h.press(kBag + "Equip/Tool_Slot/Unequip"));
    EXPECT_EQ(g.tool_equiped, "");
    // A slot answers like a list of its own, and a size of 0 means that it is empty.
    EXPECT_EQ(call("UI/Inventory", "get_tool_Listsize"), bc::Value(0));

    // Giving the tool back by name empties the hand and the slot view too.
    inv.equip_tool(item_id(StoneAxe), "StoneAxe", "a.png", 1, "Level 1 Tool");
    ASSERT_TRUE(inv.call("replace_tool"));
    EXPECT_EQ(g.tool_equiped, "");
    EXPECT_EQ(h.node_as<bc::Sprite>(kBag + "Equip/Tool_Slot/picture")->texture, "");
}

TEST_F(BagTest, UnequipIsOfferedForAWhileAndOnlyOnAFilledSlot) {
    // The button's own visible flag is read, so the result doesn't depend on whether the bag is
    // open.
    auto* unequip = h.node_as<bc::Node2D>(kBag + "Equip/Chest_Slot/Unequip");
    EXPECT_FALSE(unequip->visible);
    ASSERT_TRUE(h.press(kBag + "Equip/Chest_Slot/Slot_button"));
    // The slot is still empty: the press is taken but there is nothing to offer.
    EXPECT_FALSE(unequip->visible);
    wear(inv, g, LeafCoat, "LeafCoat", 10, 10);
    ASSERT_TRUE(h.press(kBag + "Equip/Chest_Slot/Slot_button"));
    EXPECT_TRUE(unequip->visible);
    // The offer lasts 180 frames: it is still there after 179 and gone after one more.
    h.frames(179);
    EXPECT_TRUE(unequip->visible);
    h.frames(1);
    EXPECT_FALSE(unequip->visible);
    // Only the offer ran out; the coat is still worn.
    EXPECT_EQ(call("UI/Inventory", "get_chest_id", {0}), bc::Value(item_id(LeafCoat)));
}

TEST_F(BagTest, TheSaveDictionaryWritesEachEmptySlotsOwnValuesAndTheArrows) {
    bc::Dict empty = inv.save();
    // A default value is nil, which is not equal to 0. The comparison tells them apart: empty legs
    // save nil for name, picture and quantity, empty feet save nil for name and picture but 0 for
    // quantity, and the other slots save 0 throughout.
    const bc::Value nil;
    EXPECT_EQ(
        empty,
        (bc::Dict{
            {"tool_slot", bc::Dict{{"id", 0}, {"id_name", 0}, {"image", 0}, {"quantity", 0}, {"description", 0}}},
            {"chest_slot",
             bc::Dict{{"id", 0}, {"id_name", 0}, {"image", 0}, {"quantity", 0}, {"warmth", 0}, {"waterproof", 0}}},
            {"legs_slot",
             bc::Dict{
                 {"id", 0}, {"id_name", nil}, {"image", nil}, {"quantity", nil}, {"warmth", 0}, {"waterproof", 0}}},
            {"feet_slot",
             bc::Dict{{"id", 0}, {"id_name", nil}, {"image", nil}, {"quantity", 0}, {"warmth", 0}, {"waterproof", 0}}},
            {"extra_slot", bc::Dict{{"id", 0}, {"id_name", 0}, {"image", 0}, {"quantity", 0}, {"description", 0}}},
        }));
    inv.equip_extra(item_id(WoodenArrow), "WoodenArrow", "Assets/items/icon_WoodArrow.png", 12, "Level 1 Tool");
    // One slot of each kind is filled: arrows carry a description, garments carry warmth and
    // waterproof.
    wear(inv, g, HideFootWraps, "HideFootWraps", 20, 20);
    bc::Dict full = inv.save();
    EXPECT_EQ(full.find("extra_slot")->as_dict(), (bc::Dict{{"id", item_id(WoodenArrow)},
                                                            {"id_name", "WoodenArrow"},
                                                            {"image", "Assets/items/icon_WoodArrow.png"},
                                                            {"quantity", 12},
                                                            {"description", "Level 1 Tool"}}));
    EXPECT_EQ(full.find("feet_slot")->as_dict().find("waterproof")->as_int(), 20);

    // What the loader does in a new game: re-equip every member whose "id" is not 0.
    h.restart();
    h.enter_area(1);
    // Looked up again after the restart, and the record is read through h.g() from here on, so
    // nothing below uses the references taken before it.
    auto& again = *h.node_as<game::Inventory_root>("UI/Inventory");
    for (const auto& [key, v] : full) {
        const bc::Dict& m = v.as_dict();
        // Empty slots are left out, so their 0 and nil values never reach an equip operation.
        if (m.find("id")->as_int() == 0) continue;
        std::vector<bc::Value> args{*m.find("id"), *m.find("id_name"), *m.find("image"), *m.find("quantity")};
        if (m.contains("description"))
            args.push_back(*m.find("description"));
        else {
            // A member without a description is a garment. Its values go into the sums here,
            // before the slot is filled, as wear does.
            args.push_back(*m.find("warmth"));
            args.push_back(*m.find("waterproof"));
            h.g().gear_warmth += int(m.find("warmth")->as_int());
            h.g().gear_waterproof += int(m.find("waterproof")->as_int());
        }
        // The member's name up to the underscore gives the operation: "feet_slot" becomes
        // "equip_feet", "extra_slot" becomes "equip_extra".
        const std::string op = "equip_" + key.substr(0, key.find('_'));
        ASSERT_TRUE(again.call(op, args)) << op;
    }
    // Saving again gives the same dictionary, the empty slots with their differing values
    // included.
    EXPECT_EQ(again.save(), full);
    EXPECT_EQ(h.g().extra_equiped, "WoodenArrow");
    // The arrow count isn't a member of the save; equipping the stack of 12 sets it again.
    EXPECT_EQ(h.g().wooden_arrows, 12);
    EXPECT_EQ(h.g().gear_warmth, 20);
}

TEST_F(BagTest, ClearingTheEquipmentEmptiesEverySlotAndTheSums) {
    inv.equip_tool(item_id(StoneAxe), "Stone Axe", "a.png", 1, "Level 1 Tool");
    inv.equip_extra(item_id(IronArrow), "IronArrow", "i.png", 5, "Tool");
    wear(inv, g, FurCoat, "FurCoat", 50, 30);
    // Clears filled and empty slots alike: legs and feet hold nothing here.
    ASSERT_TRUE(inv.call("clear_equipment"));
    for (const char* s : {"tool", "extra", "chest", "legs", "feet"})
        EXPECT_EQ(call("UI/Inventory", std::string("get_") + s + "_Listsize"), bc::Value(0)) << s;
    // The coat's 50 and 30 are taken out of the sums along with the coat.
    EXPECT_EQ(g.gear_warmth + g.gear_waterproof, 0);
    EXPECT_EQ(g.tool_equiped, "");
    EXPECT_EQ(g.extra_equiped, "");
    EXPECT_EQ(tools.get_Listsize() + clothes.get_Listsize(), 0);  // nothing goes back
    EXPECT_EQ(h.node_as<bc::Sprite>(kBag + "Equip/Tool_Slot/picture")->texture, "");
}

}  // namespace
