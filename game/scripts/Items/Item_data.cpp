/*
 * Answers questions about the game's items from four fixed tables: materials, tools, clothes and
 * foods. A material is looked up by its row position, and its row is put into five properties of
 * the node, which the caller reads afterwards; the next successful lookup overwrites them, so they
 * must be read before it. The check for a known id and the stack limit take the list's name
 * instead, return their answer directly and leave those properties alone. An id means something
 * only together with its list: 1 is Wood, Fishing Rod, HideJacket or Asparagus.
 */
#include "game/scripts/Items/Item_data.h"

namespace game {

// The strings given here are the names the engine knows the members by, so changing one breaks
// whoever uses it by name, while a C++ member can be renamed as long as its string stays. The
// tables themselves are not bound: `get_material` is the bound way to a material's row.
void Item_data::bind(bc::ClassBuilder<Item_data>& b) {
    // These five are the output of `get_material`, which returns nothing itself. They hold the
    // last material found, so a caller calls first and reads after.
    b.prop("material_id", &Item_data::material_id)
        .prop("material_name", &Item_data::material_name)
        .prop("material_image", &Item_data::material_image)
        .prop("material_quantity", &Item_data::material_quantity)
        .prop("material_description", &Item_data::material_description);
    b.method("get_material", &Item_data::get_material)
        .method("known_item", &Item_data::known_item)
        .method("stack_limit", &Item_data::stack_limit);
}

// `i` is a position in the table, not an id that is searched for; the two agree because row 0 is
// the "Empty" entry and the ids run from 0 to 27 without a gap. `get_material(5)` thus gives
// Stone. A row inserted, removed or moved out of id order would make later numbers fetch the wrong
// material.
void Item_data::get_material(int i) {
    // The 28 rows allow 0 to 27. For -1 or 28 nothing is set and nothing is reported, so the
    // properties keep the values of an earlier call. A caller unsure of its number can ask
    // `known_item("Materials", i)` first, which also turns down 0.
    if (i < 0 || size_t(i) >= material_database.size()) return;
    // Position 0 passes the check above and yields the "Empty" row with quantity 0, so asking for
    // it replaces what an earlier material left in the properties.
    const CatalogueRow& row = material_database[size_t(i)];
    material_id = row.id;
    material_name = row.name;
    material_image = row.image;
    material_quantity = row.quantity;
    material_description = row.description;
}

// Gives 1 when `list` has an item numbered `id`, otherwise 0. The table is searched by id, not
// indexed, so it doesn't matter that materials start at id 0 and the other lists at 1, or whether
// rows are in order. `known_item("ToolsAndWeapons", 18)` gives 1 and 19 gives 0, though 19 is Mud
// among the materials.
int Item_data::known_item(const std::string& list, int id) const {
    const std::vector<CatalogueRow>* table = nullptr;
    // Names are compared exactly, case included: "clothes" or "Tools" selects no table and leaves
    // the pointer null. A new list needs a branch here and, if its limit isn't 20, a case in
    // `stack_limit`.
    if (list == "FoodAndDrink") table = &food_database;
    else if (list == "Materials") table = &material_database;
    else if (list == "ToolsAndWeapons") table = &tool_database;
    else if (list == "Clothes") table = &clothes_database;
    // The null test has to come before the loop, which dereferences `table`. The id test keeps out
    // the "Empty" row: it stands in the material table with id 0, so without this test
    // `known_item("Materials", 0)` would give 1 and the placeholder would pass for an item.
    if (!table || id <= 0) return 0;
    // Stops at the first match, after at most 98 rows for food, the longest table. Two rows
    // sharing an id would give the same 1, so a duplicate doesn't show here.
    for (const CatalogueRow& r : *table)
        if (r.id == id) return 1;
    return 0;
}

// Every name but "Materials" gets 20, even one that `known_item` doesn't recognise: "Clothes" and
// "Tools" both give 20. The result therefore says nothing about whether the list exists. Spelling
// counts here too, since "materials" would give 20 instead of 50.
int Item_data::stack_limit(const std::string& list) const { return list == "Materials" ? 50 : 20; }

// The catalogue tables, one row per item id, in id order.

const std::vector<CatalogueRow> Item_data::material_database = {
    {0, "Empty", "", "", 0},
    {1, "Wood", "Assets/Materials and items/icon_wood.png", "Crafting material", 1},
    {2, "Bark", "Assets/Materials and items/icon_bark.png", "Crafting material", 1},
    {3, "Stick", "Assets/Materials and items/icon_stick.png", "Crafting material", 1},
    {4, "Tinder", "Assets/Materials and items/icon_tinder.png", "Item", 1},
    {5, "Stone", "Assets/Materials and items/icon_stone.png", "Crafting material", 1},
    {6, "Sharp Stone", "Assets/Materials and items/icon_sharpstone.png", "Crafting material", 1},
    {7, "Iron Ore", "Assets/Materials and items/icon_ironore.png", "Crafting material", 1},
    {8, "Coal", "Assets/Materials and items/icon_coal.png", "Crafting material", 1},
    {9, "Leaf", "Assets/Materials and items/icon_leaf.png", "Crafting material", 1},
    {10, "Grass", "Assets/Materials and items/icon_grass.png", "Crafting material", 1},
    {11, "Grass Thread", "Assets/Materials and items/icon_grassthread.png", "Crafting material", 1},
    {12, "Iron Ingot", "Assets/Materials and items/icon_ironingot.png", "Crafting material", 1},
    {13, "Steel Ingot", "Assets/Materials and items/icon_steelingot.png", "Crafting material", 1},
    {14, "Animal Hide", "Assets/Materials and items/icon_animalhide.png", "Crafting material", 1},
    {15, "Worm", "Assets/Materials and items/icon_worm.png", "Fishing Bait", 1},
    {16, "Fly", "Assets/Materials and items/icon_fly.png", "Fishing Bait", 1},
    {17, "Leach", "Assets/Materials and items/icon_leach.png", "Fishing Bait", 1},
    {18, "Clay", "Assets/Materials and items/icon_clay.png", "Crafting material", 1},
    {19, "Mud", "Assets/Materials and items/icon_mud.png", "Crafting material", 1},
    {20, "String", "Assets/Materials and items/icon_string.png", "Crafting material", 1},
    {21, "Hook", "Assets/Materials and items/icon_hook.png", "Crafting material", 1},
    {22, "Feather", "Assets/Materials and items/icon_feather.png", "Crafting material", 1},
    {23, "Animal Fur", "Assets/Materials and items/icon_fur.png", "Crafting material", 1},
    {24, "Arrow head", "Assets/Materials and items/icon_arrowhead.png", "Crafting material", 1},
    {25, "Agave Leaf", "Assets/items/Icon_agave.png", "Crafting material", 1},
    {26, "Agave Thorn", "Assets/items/Icon_agavethorn.png", "Fishing hook", 1},
    {27, "Nightcrawler", "Assets/Materials and items/nightcrawler_earthworm.png", "Fishing bait", 1},
};

// This table has no row for id 0, so an item's position is its id less one. Values fill the row's
// fields by place: the fifth is 0 throughout and has to be written to reach the sixth. An image
// doesn't identify a tool, as the steel ones, 14 to 16, use the same files as the iron ones, 11 to
// 13. Like the other tables it is built during static initialisation, so no static object in
// another source file may rely on it while being constructed.
const std::vector<CatalogueRow> Item_data::tool_database = {
    {1, "Fishing Rod", "Assets/items/icon_fishingrod.png", "Level 1 Tool", 0, 10},
    {2, "Stone Knife", "Assets/items/icon_StoneKnife.png", "Level 1 Tool", 0, 6},
    {3, "Stone Axe", "Assets/items/icon_StoneAxe.png", "Level 1 Tool", 0, 3},
    {4, "Stone Pickaxe", "Assets/items/icon_StonePickaxe.png", "Level 1 Tool", 0, 6},
    {5, "Pot", "Assets/items/icon_pot.png", "Cooking Tool", 0, 10},
    {6, "Flask", "Assets/items/icon_flask.png", "Cooking Tool", 0, 5},
    {7, "WoodenBow", "Assets/items/icon_HardWoodenBow.png", "Level 1 Tool", 0, 5},
    {8, "WoodenArrow", "Assets/items/icon_WoodArrow.png", "Level 1 Tool", 0, 0},
    {9, "IronArrow", "Assets/items/icon_IronArrow.png", "Tool", 0, 0},
    {10, "Stone Spade", "Assets/items/icon_StoneSpade.png", "Tool", 0, 0},
    {11, "Iron Axe", "Assets/items/icon_iron_axe.png", "Level 5 Tool", 0, 0},
    {12, "Iron Pickaxe", "Assets/items/icon_iron_pickaxe.png", "Level 5 Tool", 0, 0},
    {13, "Iron Knife", "Assets/items/icon_iron_knife.png", "Level 5 Tool", 0, 0},
    {14, "Steel Axe", "Assets/items/icon_iron_axe.png", "Level 8 Tool", 0, 0},
    {15, "Steel Pickaxe", "Assets/items/icon_iron_pickaxe.png", "Level 8 Tool", 0, 0},
    {16, "Steel Knife", "Assets/items/icon_iron_knife.png", "Level 8 Tool", 0, 0},
    {17, "Torch", "Assets/items/Icon_torch.png", "Torch", 0, 0},
    {18, "fishing net", "Assets/items/Icone_fishing_net.png", "Fishing net used to catch smaller fish", 0, 0},
};

// Ids come in threes, each in the order hide, fur, leaf: coats 1 to 3, trousers 4 to 6, foot wraps
// 7 to 9. The fifth and sixth values are 0 to keep the garment's own two figures in their places.
// The highest of each three add up to 50 + 30 + 20 = 100 in the seventh place and 30 + 20 + 30 =
// 80 in the eighth, well below what `kMostItemStat` allows a single garment.
const std::vector<CatalogueRow> Item_data::clothes_database = {
    {1, "HideJacket", "Assets/items/icon_HideJacket.png", "", 0, 0, 30, 20},
    {2, "FurCoat", "Assets/items/icon_FurCoat.png", "", 0, 0, 50, 30},
    {3, "LeafCoat", "Assets/items/icon_leafJumper.png", "", 0, 0, 10, 10},
    {4, "HideTrousers", "Assets/items/icon_HideTrousers.png", "", 0, 0, 20, 10},
    {5, "FurTrousers", "Assets/items/icon_FurTrousers.png", "", 0, 0, 30, 20},
    {6, "LeafTrousers", "Assets/items/icon_leafTrousers.png", "", 0, 0, 10, 10},
    {7, "HideFootWraps", "Assets/items/icon_Hidefootwraps.png", "", 0, 0, 20, 20},
    {8, "FurFootWraps", "Assets/items/icon_Furfootwraps.png", "", 0, 0, 20, 30},
    {9, "LeafFootWraps", "Assets/items/icon_leaffootwraps.png", "", 0, 0, 10, 10},
};

// Food rows fill twelve places; the seventh and eighth, which garments use, are 0 so that the last
// four land in the food's own fields. The sixth can be a fraction, 0.1 for BlueBerry, so its field
// can't be a whole-number type. The last four run from 0 to 100, Jam having the highest; a new
// dish has to stay within `kMostItemStat`, the most a save file may give. Names are not unique: 87
// and 94 are both "arctic char" with equal values, so only the id tells rows apart.
const std::vector<CatalogueRow> Item_data::food_database = {
    {1, "Asparagus", "Assets/items/Icon_Asparagus.png", "", 0, 1, 0, 0, 5, 10, 5, 5},
    {2, "Watercress", "Assets/items/icon_watercress.png", "", 0, 1, 0, 0, 5, 10, 5, 5},
    {3, "Asparagus Soup", "Assets/items/icon_flask.png", "", 0, 1, 0, 0, 50, 50, 50, 50},
    {4, "Mushroom", "Assets/items/icon_mushroom.png", "", 0, 0.2, 0, 0, 2, 5, 5, 5},
    {5, "BlueBerry", "Assets/items/berries/icon_blueberry.png", "", 0, 0.1, 0, 0, 2, 5, 5, 5},
    {6, "RasBerry", "Assets/items/berries/icon_Rasberry.png", "", 0, 0.1, 0, 0, 2, 5, 5, 5},
    {7, "BlackCurrant", "Assets/items/berries/icon_BlackCurrant.png", "", 0, 0.1, 0, 0, 2, 5, 5, 5},
    {8, "RedCurrant", "Assets/items/berries/icon_redCurrant.png", "", 0, 0.1, 0, 0, 2, 5, 5, 5},
    {9, "Jam", "Assets/items/icon_Jam.png", "", 0, 99, 0, 0, 20, 40, 100, 10},
    {10, "Cattail", "Assets/items/Icon_cattail.png", "", 0, 99, 0, 0, 5, 5, 5, 5},
    {11, "Acorn", "Assets/items/Icon_Acorn.png", "", 0, 99, 0, 0, 2, 5, 5, 5},
    {12, "Boiled Acorns", "Assets/items/Icon_boiledacorns.png", "", 0, 99, 0, 0, 20, 30, 40, 30},
    {13, "Cattail Stirfry", "Assets/items/icon_Cattail_strifry.png", "", 0, 99, 0, 0, 20, 30, 40, 30},
    {14, "Cooked Fish", "Assets/items/icon_CookedFish.png", "", 0, 99, 0, 0, 30, 30, 30, 20},
    {15, "Cooked Meat", "Assets/items/icon_cookedBearMeat.png", "", 0, 1, 0, 0, 20, 50, 40, 20},
    {16, "Poison Mushroom", "Assets/items/icon_mushroom2.png", "", 0, 0.1, 0, 0, 5, 10, 20, 5},
    {17, "Rosemary", "Assets/items/Icon_RoseMary.png", "", 0, 0.1, 0, 0, 10, 1, 1, 5},
    {18, "Raw Carp", "Assets/items/fish/carp.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {19, "Cooked Carp", "Assets/items/icon_carp_cooked.png", "", 0, 1, 0, 0, 20, 40, 40, 10},
    {20, "Raw Pike", "Assets/items/icon_pike.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {21, "Cooked Pike", "Assets/items/icon_pike_cooked.png", "", 0, 1, 0, 0, 20, 40, 40, 10},
    {22, "Mushroom Soup", "Assets/items/icon_flask.png", "", 0, 1, 0, 0, 20, 50, 20, 50},
    {23, "Raw rabbit meat", "Assets/items/icon_RabbitMeat.png", "", 0, 1, 0, 0, 0, 20, 20, 10},
    {24, "Cooked rabbit", "Assets/items/icon_cookedRabbitMeat.png", "", 0, 1, 0, 0, 20, 60, 30, 40},
    {25, "Raw squirell meat", "Assets/items/icon_SquirrelMeat.png", "", 0, 1, 0, 0, 0, 20, 20, 10},
    {26, "Cooked Squirell", "Assets/items/icon_cookedSquirrelMeat.png", "", 0, 1, 0, 0, 20, 60, 30, 40},
    {27, "Raw Meat", "Assets/items/Icon_RawMeat.png", "", 0, 1, 0, 0, 0, 20, 20, 10},
    {28, "Raw Trout", "Assets/items/fish/trout.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {29, "Raw Salmon", "Assets/items/fish/salmon.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {30, "BlueGill", "Assets/items/fish/bluegill.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {31, "Yellow Perch", "Assets/items/fish/yellow_perch.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {32, "Black Crappie", "Assets/items/fish/black_crappie.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {33, "White Crappie", "Assets/items/fish/white_crappie.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {34, "Chanel Catfish", "Assets/items/fish/chanel_catfish.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {35, "Flayhead Catfish", "Assets/items/fish/flathead_catfish.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {36, "Freshwater Drum", "Assets/items/fish/fresh_water_drum.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {37, "White Bass", "Assets/items/fish/white_bass.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {38, "Agave leaves", "Assets/items/Icon_agave.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {39, "Amaranth", "Assets/items/Icon_Amaranth.png", "", 0, 1, 0, 0, 10, 5, 5, 5},
    {40, "Rosemary Tea", "Assets/items/icon_flask.png", "", 0, 1, 0, 0, 10, 70, 20, 50},
    {41, "Amaranth Tea", "Assets/items/icon_flask.png", "", 0, 1, 0, 0, 10, 70, 40, 50},
    {42, "Wax Currant", "Assets/items/WaxCurrant.png", "", 0, 1, 0, 0, 2, 5, 5, 5},
    {43, "Dandelion leaves", "Assets/items/Icon_dandelionleaf.png", "", 0, 1, 0, 0, 2, 5, 5, 5},
    {44, "Purple Dead nettle", "Assets/items/Icon_purpledeadnettle.png", "", 0, 1, 0, 0, 10, 5, 10, 5},
    {45, "Valerian Leaf", "Assets/items/Icon_ValerianLeaf.png", "", 0, 1, 0, 0, 10, 5, 10, 5},
    {46, "Brown cap", "Assets/items/mushrooms/icon_browncap_mushroom.png", "", 0, 1, 0, 0, 10, 5, 10, 5},
    {47, "Chanterelle", "Assets/items/mushrooms/chanterella.png", "", 0, 1, 0, 0, 10, 5, 10, 5},
    {48, "Giant puffball", "Assets/items/mushrooms/icon_giantpuffball_mushroom.png", "", 0, 1, 0, 0, 10, 5, 10, 5},
    {49, "Meadow mushroom", "Assets/items/mushrooms/icon_meadow_mushroom.png", "", 0, 1, 0, 0, 10, 5, 10, 5},
    {50, "Death cap", "Assets/items/mushrooms/icon_deathcap.png", "", 0, 1, 0, 0, 10, 5, 10, 5},
    {51, "Crimini", "Assets/items/mushrooms/icon_criminimushroom.png", "", 0, 1, 0, 0, 10, 5, 10, 5},
    {52, "False Parasol", "Assets/items/mushrooms/icon_FalseParasol_mushroom.png", "", 0, 1, 0, 0, 10, 5, 10, 5},
    {53, "Liberty Cap", "Assets/items/mushrooms/Icon_libertycap.png", "", 0, 1, 0, 0, 10, 5, 10, 5},
    {54, "Porotobello", "Assets/items/mushrooms/icon_portobella_mushroom.png", "", 0, 1, 0, 0, 10, 5, 10, 5},
    {55, "Shiitake", "Assets/items/mushrooms/icon_Shiitakemushroom.png", "", 0, 1, 0, 0, 10, 5, 10, 5},
    {56, "Sulfur Tuft", "Assets/items/mushrooms/icon_sulfurtuft.png", "", 0, 1, 0, 0, 10, 5, 10, 5},
    {57, "Oyster mushroom", "Assets/items/mushrooms/icon_oyster_mushroom.png", "", 0, 1, 0, 0, 10, 5, 10, 5},
    {58, "Enoki", "Assets/items/mushrooms/icon_enoki_mushroom.png", "", 0, 1, 0, 0, 10, 5, 10, 5},
    {59, "King Trumpet", "Assets/items/mushrooms/icon_kingtrumpet_mushroom.png", "", 0, 1, 0, 0, 10, 5, 10, 5},
    {60, "Black Trumpet", "Assets/items/mushrooms/icon_blacktrumpet_mushroom.png", "", 0, 1, 0, 0, 10, 5, 10, 5},
    {61, "Hedgehog", "Assets/items/mushrooms/icon_hedgehog_mushroom.png", "", 0, 1, 0, 0, 10, 5, 10, 5},
    {62, "Morel", "Assets/items/mushrooms/icon_morel_mushroom.png", "", 0, 1, 0, 0, 10, 5, 10, 5},
    {63, "Porchini", "Assets/items/mushrooms/icon__porcini_mushroom.png", "", 0, 1, 0, 0, 10, 5, 10, 5},
    {64, "beech", "Assets/items/mushrooms/icon_beech_mushroom.png", "", 0, 1, 0, 0, 10, 5, 10, 5},
    {65, "American bittersweet", "Assets/items/berries/american_bittersweet_berry.png", "", 0, 1, 0, 0, 2, 5, 5, 5},
    {66, "Bog cranberry", "Assets/items/berries/bog_cranberry.png", "", 0, 1, 0, 0, 2, 5, 5, 5},
    {67, "cotoneaster berry", "Assets/items/berries/cotoneaster_berry.png", "", 0, 1, 0, 0, 2, 5, 5, 5},
    {68, "elderberry", "Assets/items/berries/elderberry.png", "", 0, 1, 0, 0, 2, 5, 5, 5},
    {69, "holly berry", "Assets/items/berries/holly_berry.png", "", 0, 1, 0, 0, 2, 5, 5, 5},
    {70, "huckleberry", "Assets/items/berries/huckleberry.png", "", 0, 1, 0, 0, 2, 5, 5, 5},
    {71, "miracle berry", "Assets/items/berries/miracle_berry.png", "", 0, 1, 0, 0, 2, 5, 5, 5},
    {72, "oregon grape", "Assets/items/berries/oregon_grape.png", "", 0, 1, 0, 0, 2, 5, 5, 5},
    {73, "salmonberry", "Assets/items/berries/salmonberry.png", "", 0, 1, 0, 0, 2, 5, 5, 5},
    {74, "thimble berry", "Assets/items/berries/thimble_berry.png", "", 0, 1, 0, 0, 2, 5, 5, 5},
    {75, "Aloe vera", "Assets/items/aloe_vera.png", "", 0, 1, 0, 0, 2, 5, 5, 5},
    {76, "tench", "Assets/items/fish/tench.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {77, "sea lamprey", "Assets/items/fish/sea_lamprey.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {78, "eel", "Assets/items/fish/eel.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {79, "sterlet", "Assets/items/fish/sterlet.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {80, "green sturgeon", "Assets/items/fish/sturgeon.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {81, "minnow", "Assets/items/fish/minnow.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {82, "sardine", "Assets/items/fish/sardine.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {83, "halibut", "Assets/items/fish/halibut.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {84, "sole", "Assets/items/fish/sole.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {85, "creek chub", "Assets/items/fish/creek_chub.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {86, "White sturgeon", "Assets/items/fish/white_sturgeon.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {87, "arctic char", "Assets/items/fish/arctic_char.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {88, "oscar", "Assets/items/fish/oscar.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {89, "molly", "Assets/items/fish/mollies.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {90, "platy", "Assets/items/fish/platies.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {91, "cherry barb", "Assets/items/fish/cherry_barb.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {92, "arctic greyling", "Assets/items/fish/arctic_greyling.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {93, "arctic lamprey", "Assets/items/fish/arctic_lamprey.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {94, "arctic char", "Assets/items/fish/arctic_char.png", "", 0, 1, 0, 0, 5, 15, 10, 10},
    {95, "Wax currant tea", "Assets/items/icon_flask.png", "", 0, 1, 0, 0, 30, 70, 20, 70},
    {96, "Dandelion Tea", "Assets/items/icon_flask.png", "", 0, 1, 0, 0, 30, 70, 20, 70},
    {97, "Purple Nettle soup", "Assets/items/icon_flask.png", "", 0, 1, 0, 0, 40, 40, 60, 50},
    {98, "Valerian soup", "Assets/items/icon_flask.png", "", 0, 1, 0, 0, 70, 15, 50, 50},
};

}  // namespace game
