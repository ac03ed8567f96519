// The equipment's slots without a game: what goes back where, and what the record follows.
#include "game/items/equipment.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/global.h"
#include "game/items/Item_data.h"

namespace {

using game::item_id;
using game::ItemStack;
using game::Worn;
using enum game::ToolId;
using enum game::ClothesId;

// One garment whose id, warmth and waterproofing alone vary, so the sums checked below come from
// these arguments and not from the catalogue.
ItemStack garment(game::ClothesId id, int warmth, int waterproof) {
    return ItemStack::garment(item_id(id), "garment", "", 1, warmth, waterproof);
}

TEST(EquipmentSlots, EachChangeGivesTheWornStackBackAndTheRecordFollowsTheSlot) {
    game::global g;
    game::ItemStacks tools(game::kToolList), clothes(game::kClothesList);
    game::Equipment e;
    // Collects the slots in the order on_change reports them; it is emptied before clear() so that
    // the earlier changes don't mix in.
    std::vector<Worn> changed;
    e.on_change = [&](Worn w) { changed.push_back(w); };
    e.equip(Worn::Tool, game::catalogue_stack(StoneAxe, 1));  // before the links: nothing written
    EXPECT_EQ(g.tool_equiped, "");
    e.link(&g, &tools, &clothes);

    // The axe was put on before the lists were linked, yet the slot held it, so it can still go
    // back to the tools now.
    e.equip(Worn::Tool, game::catalogue_stack(Flask, 1));
    EXPECT_EQ(g.tool_equiped, "");  // a flask in the hand is no tool
    ASSERT_EQ(tools.size(), 1u);
    EXPECT_EQ(tools[0].id, item_id(StoneAxe));
    e.equip(Worn::Tool, game::catalogue_stack(IronAxe, 1));
    EXPECT_EQ(g.tool_equiped, "IronAxe");

    // The extra slot writes the stack's quantity into the record besides its name.
    e.equip(Worn::Extra, game::catalogue_stack(WoodenArrow, 20));
    EXPECT_EQ(g.extra_equiped, "WoodenArrow");
    EXPECT_EQ(g.wooden_arrows, 20);
    e.unequip(Worn::Extra);
    EXPECT_EQ(g.extra_equiped, "");
    EXPECT_EQ(g.wooden_arrows, 20);  // the count stays
    EXPECT_EQ(tools.size(), 3u);     // axe, flask, arrows

    e.equip(Worn::Chest, garment(HideJacket, 30, 20));
    e.equip(Worn::Chest, garment(FurCoat, 50, 30));
    e.equip(Worn::Legs, garment(HideTrousers, 20, 10));
    // Only what is worn counts: coat 50 + trousers 20 = 70 warmth, 30 + 10 = 40 waterproofing. The
    // replaced jacket's 30 and 20 must be gone from the sums.
    EXPECT_EQ(g.gear_warmth, 70);
    EXPECT_EQ(g.gear_waterproof, 40);
    ASSERT_EQ(clothes.size(), 1u);
    EXPECT_EQ(clothes[0].id, item_id(HideJacket));

    changed.clear();
    e.clear();
    // All five slots report, in this order, though Extra was emptied above and Feet never held a
    // thing.
    EXPECT_EQ(changed, (std::vector<Worn>{Worn::Tool, Worn::Extra, Worn::Chest, Worn::Legs, Worn::Feet}));
    EXPECT_EQ(g.tool_equiped, "");
    EXPECT_EQ(g.gear_warmth + g.gear_waterproof, 0);
    // The same 3 tool stacks and 1 jacket as before the call: clear() drops what is worn, where
    // unequip() and a replacing equip() return it.
    EXPECT_EQ(tools.size() + clothes.size(), 4u);  // nothing went back
    for (Worn w : changed) EXPECT_FALSE(e.worn(w));
}

}  // namespace
