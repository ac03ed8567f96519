// The item ids of the four catalogues, named after the catalogue's own item names. An id is unique
// within its list only; these names are the only place a number stands for an item.
//
//     links_.add_material(MaterialId::Stick, 10);
//     food->add_item(item_id(FoodId::BlueBerry), ...);
#pragma once

#include <optional>

namespace game {

// clang-format off

// `Materials`: ids 0..27 (0 is the catalogue's placeholder row "Empty").
enum class MaterialId : int {
    Empty = 0, Wood, Bark, Stick, Tinder, Stone, SharpStone, IronOre, Coal, Leaf, Grass, GrassThread,
    IronIngot, SteelIngot, AnimalHide, Worm, Fly, Leach, Clay, Mud, String, Hook, Feather, AnimalFur,
    ArrowHead, AgaveLeaf, AgaveThorn, Nightcrawler,
};

// `ToolsAndWeapons`: ids 1..18.
enum class ToolId : int {
    FishingRod = 1, StoneKnife, StoneAxe, StonePickaxe, Pot, Flask, WoodenBow, WoodenArrow, IronArrow,
    StoneSpade, IronAxe, IronPickaxe, IronKnife, SteelAxe, SteelPickaxe, SteelKnife, Torch, FishingNet,
};

// `Clothes`: ids 1..9; 1-3 are worn on the chest, 4-6 on the legs, 7-9 on the feet.
enum class ClothesId : int {
    HideJacket = 1, FurCoat, LeafCoat, HideTrousers, FurTrousers, LeafTrousers, HideFootWraps,
    FurFootWraps, LeafFootWraps,
};

// `FoodAndDrink`: ids 1..98. The catalogue names two rows "arctic char" (87 and 94).
enum class FoodId : int {
    Asparagus = 1, Watercress, AsparagusSoup, Mushroom, BlueBerry, RasBerry, BlackCurrant, RedCurrant,
    Jam, Cattail, Acorn, BoiledAcorns, CattailStirfry, CookedFish, CookedMeat, PoisonMushroom,
    Rosemary, RawCarp, CookedCarp, RawPike, CookedPike, MushroomSoup, RawRabbitMeat, CookedRabbit,
    RawSquirellMeat, CookedSquirell, RawMeat, RawTrout, RawSalmon, BlueGill, YellowPerch,
    BlackCrappie, WhiteCrappie, ChanelCatfish, FlayheadCatfish, FreshwaterDrum, WhiteBass,
    AgaveLeaves, Amaranth, RosemaryTea, AmaranthTea, WaxCurrant, DandelionLeaves, PurpleDeadNettle,
    ValerianLeaf, BrownCap, Chanterelle, GiantPuffball, MeadowMushroom, DeathCap, Crimini,
    FalseParasol, LibertyCap, Porotobello, Shiitake, SulfurTuft, OysterMushroom, Enoki, KingTrumpet,
    BlackTrumpet, Hedgehog, Morel, Porchini, Beech, AmericanBittersweet, BogCranberry,
    CotoneasterBerry, Elderberry, HollyBerry, Huckleberry, MiracleBerry, OregonGrape, Salmonberry,
    ThimbleBerry, AloeVera, Tench, SeaLamprey, Eel, Sterlet, GreenSturgeon, Minnow, Sardine, Halibut,
    Sole, CreekChub, WhiteSturgeon, ArcticChar, Oscar, Molly, Platy, CherryBarb, ArcticGreyling,
    ArcticLamprey, ArcticChar2, WaxCurrantTea, DandelionTea, PurpleNettleSoup, ValerianSoup,
};

// clang-format on

// The number a list, a save file or a catalogue row uses for the item.
constexpr int item_id(MaterialId m) { return static_cast<int>(m); }
constexpr int item_id(ToolId t) { return static_cast<int>(t); }
constexpr int item_id(ClothesId c) { return static_cast<int>(c); }
constexpr int item_id(FoodId f) { return static_cast<int>(f); }

// The arrows, the tools the equipment's extra slot holds.
constexpr bool is_arrow(int tool_id) {
    return tool_id == item_id(ToolId::WoodenArrow) || tool_id == item_id(ToolId::IronArrow);
}

// Where a garment is worn. Each place has a group of three garments with consecutive ids, hide,
// fur and leaf, starting at the place's hide garment.
enum class BodyPart { Chest, Legs, Feet };
constexpr ClothesId kHideGarment[3] = {ClothesId::HideJacket, ClothesId::HideTrousers, ClothesId::HideFootWraps};

// The garment's place in the group worn on `part` (0 hide, 1 fur, 2 leaf), or -1 when it is no
// garment of that group.
constexpr int garment_in_group(BodyPart part, int clothes_id) {
    const int k = clothes_id - item_id(kHideGarment[int(part)]);
    return k >= 0 && k < 3 ? k : -1;
}
// Where garment `clothes_id` is worn; nowhere for an id of no garment.
constexpr std::optional<BodyPart> worn_on(int clothes_id) {
    for (BodyPart p : {BodyPart::Chest, BodyPart::Legs, BodyPart::Feet})
        if (garment_in_group(p, clothes_id) >= 0) return p;
    return std::nullopt;
}

static_assert(item_id(MaterialId::Nightcrawler) == 27);
static_assert(item_id(ToolId::FishingNet) == 18);
static_assert(item_id(ClothesId::LeafFootWraps) == 9);
static_assert(item_id(FoodId::ValerianSoup) == 98 && item_id(FoodId::ArcticChar2) == 94);
static_assert(worn_on(item_id(ClothesId::LeafCoat)) == BodyPart::Chest && !worn_on(10));
static_assert(garment_in_group(BodyPart::Feet, item_id(ClothesId::FurFootWraps)) == 1);

}  // namespace game
