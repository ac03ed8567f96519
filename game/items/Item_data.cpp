/*
 * Holds the game's item catalogue and turns its rows into stacks. The four tables at the end, for
 * materials, tools, clothes and foods, are constant. The catalogue_stack overloads take a row by
 * its typed id and pass its values, with a quantity, into a new ItemStack; for foods and tools
 * they then lay the caller's changes on top. Item_data also answers to plain numbers and names:
 * get_material copies one material row into the object's own fields, and known_item and
 * stack_limit take a list's name. The tables must be built before a row is asked for.
 */
#include "game/items/Item_data.h"

namespace game {

namespace {

// Each table has its own row type, and all the template asks of a row is an id that item_id can
// turn into a number. The search goes row by row, so it relies neither on the order of the rows
// nor on the ids being without gaps.
template <class Table>
bool holds_id(const Table& table, int id) {
    for (const auto& r : table)
        if (item_id(r.id) == id) return true;
    return false;
}

// What a change leaves unset is the row's own.
void apply(ItemStack& s, const ItemChanges& c) {
    // For the three texts a null pointer means unset. An empty string is not null, so it would
    // count as a change and blank the field. With .name = "White button Mushroom" alone, a stack
    // made from the Mushroom row gets that name and keeps its catalogue image.
    if (c.name) s.name = c.name;
    if (c.image) s.image = c.image;
    if (c.description) s.description = c.description;
    // The numbers are optionals, so a change to 0 counts as a change and is not mistaken for one
    // left out. If the row has hunger 5, an unset hunger keeps 5 and a hunger of 0 makes it 0. The
    // id and the quantity are out of reach here: a renamed stack is still the same item.
    s.health = c.health.value_or(s.health);
    s.hunger = c.hunger.value_or(s.hunger);
    s.energy = c.energy.value_or(s.energy);
    s.bodytemp = c.bodytemp.value_or(s.bodytemp);
}

}  // namespace

// The quoted strings are the names under which the members are registered. They are separate from
// the C++ identifiers: renaming a member here does not rename it for code that goes by the string.
void Item_data::bind(bc::ClassBuilder<Item_data>& b) {
    b.prop("material_id", &Item_data::material_id)
        .prop("material_name", &Item_data::material_name)
        .prop("material_image", &Item_data::material_image)
        .prop("material_quantity", &Item_data::material_quantity)
        .prop("material_description", &Item_data::material_description);
    // The tables themselves are not registered here. Code that goes by these names reads a
    // material by calling get_material and then taking the five properties above.
    b.method("get_material", &Item_data::get_material)
        .method("known_item", &Item_data::known_item)
        .method("stack_limit", &Item_data::stack_limit);
}

// Works by side effect: the result is left in the material_ fields, which the bound properties
// expose, and the next successful call overwrites it. Read the fields before asking for another
// row.
void Item_data::get_material(int i) {
    // i is a position in the table, counted from 0, and is not looked up as an id. With the 28
    // rows below, 0 is Empty, 5 is Stone and 27 is Nightcrawler, while 28 or -1 returns here and
    // leaves the fields with what they held.
    if (i < 0 || size_t(i) >= material_database.size()) return;
    const MaterialRow& row = material_database[size_t(i)];
    // The id comes from the row and not from i, so the two agree only as long as the table is in
    // id order with no gaps.
    material_id = item_id(row.id);
    material_name = row.name;
    material_image = row.image;
    material_quantity = row.quantity;
    material_description = row.description;
}

// Answers 1 or 0, converted from the bool of holds_id. The list's name chooses the table, because
// the four kinds of id are separate types and a bare number says nothing without its list.
int Item_data::known_item(const std::string& list, int id) const {
    // Zero and negative ids are turned down before the list's name is even looked at, so no row
    // can make one of them known.
    if (id <= 0) return 0;
    // The names come from the list constants, so none is spelt out here. The match is exact: a
    // name that differs only in case falls through to the 0 at the end.
    if (list == kFoodList.name) return holds_id(food_database, id);
    if (list == kMaterialList.name) return holds_id(material_database, id);
    if (list == kToolList.name) return holds_id(tool_database, id);
    if (list == kClothesList.name) return holds_id(clothes_database, id);
    // A list that is not one of the four knows no items; stack_limit, by contrast, still gives an
    // unknown list a limit.
    return 0;
}

int Item_data::stack_limit(const std::string& list) const {
    const ListKind* kind = list_kind(list);
    // list_kind can come back null, and the food list's limit then stands in, so the caller gets a
    // number for any name.
    return kind ? kind->stack_limit : kFoodList.stack_limit;
}

// The overload is picked by the type of the id, so a MaterialId cannot be looked up among the
// foods by mistake. Materials take no changes: such a stack gets its row's texts, and its quantity
// is the caller's and not the one stored in the row.
ItemStack catalogue_stack(MaterialId id, int quantity) {
    const MaterialRow& r = Item_data::row(id);
    // item_id turns the typed id into a plain number. The type no longer guards it from there on,
    // so it has to be read together with the list it belongs to.
    return ItemStack::described(item_id(id), r.name, r.image, quantity, r.description);
}

// The hunting yield calls this with two arguments and so names no changes. For a deer, RawMeat and
// 3 give a stack of 3 with health 0, hunger 20, energy 20 and bodytemp 10. The quantity is passed
// on as it is, with no test here against the list's stack limit.
ItemStack catalogue_stack(FoodId id, int quantity, const ItemChanges& changes) {
    const FoodRow& r = Item_data::row(id);
    // The four values at the end stand in the order health, hunger, energy, bodytemp. They are all
    // plain numbers, so swapping two of them still compiles. The row's weight is not passed on.
    ItemStack s = ItemStack::food(item_id(id), r.name, r.image, quantity, r.health, r.hunger, r.energy, r.bodytemp);
    // Has to come after the stack is filled: apply leaves an unset value alone, so the catalogue's
    // value must already be there.
    apply(s, changes);
    return s;
}

// Like the material version this carries a description, and like the food version it takes
// changes. StoneAxe with 1 and no changes gives one "Stone Axe" described as "Level 1 Tool"; a
// description among the changes would replace that text in this stack and leave the table as it
// is.
ItemStack catalogue_stack(ToolId id, int quantity, const ItemChanges& changes) {
    const ToolRow& r = Item_data::row(id);
    // The changes are written to s, a stack of its own, and not to the row, which is constant and
    // shared by later calls.
    ItemStack s = ItemStack::described(item_id(id), r.name, r.image, quantity, r.description);
    apply(s, changes);
    return s;
}

// Garments take no changes and are given no description; what they bring from the row instead is
// the pair of values at the end. A FurCoat is made with warmth 50 and waterproof 30.
ItemStack catalogue_stack(ClothesId id, int quantity) {
    const ClothesRow& r = Item_data::row(id);
    // Warmth goes before waterproof. For FurFootWraps that is 20 and then 30, and the compiler
    // would not notice if they were passed the other way round.
    return ItemStack::garment(item_id(id), r.name, r.image, quantity, r.warmth, r.waterproof);
}

// The catalogue tables, one row per item id, in id order.

// clang-format off
const std::vector<MaterialRow> Item_data::material_database = [] {
    using enum MaterialId;
    // Order matters here because get_material goes by position. A new material belongs at the
    // place of its id; a row slipped in before Stone would push Stone to 6 and make
    // get_material(5) give the newcomer. Empty comes first and is the one row that sets a
    // quantity, 0, while the others take MaterialRow's default. The using enum above holds only
    // inside this lambda, so the short names stay out of the namespace.
    return std::vector<MaterialRow>{
        {.id = Empty, .name = "Empty", .image = "", .description = "", .quantity = 0},
        {.id = Wood, .name = "Wood", .image = "Assets/Materials and items/icon_wood.png",
         .description = "Crafting material"},
        {.id = Bark, .name = "Bark", .image = "Assets/Materials and items/icon_bark.png",
         .description = "Crafting material"},
        {.id = Stick, .name = "Stick", .image = "Assets/Materials and items/icon_stick.png",
         .description = "Crafting material"},
        {.id = Tinder, .name = "Tinder", .image = "Assets/Materials and items/icon_tinder.png",
         .description = "Item"},
        {.id = Stone, .name = "Stone", .image = "Assets/Materials and items/icon_stone.png",
         .description = "Crafting material"},
        {.id = SharpStone, .name = "Sharp Stone", .image = "Assets/Materials and items/icon_sharpstone.png",
         .description = "Crafting material"},
        {.id = IronOre, .name = "Iron Ore", .image = "Assets/Materials and items/icon_ironore.png",
         .description = "Crafting material"},
        {.id = Coal, .name = "Coal", .image = "Assets/Materials and items/icon_coal.png",
         .description = "Crafting material"},
        {.id = Leaf, .name = "Leaf", .image = "Assets/Materials and items/icon_leaf.png",
         .description = "Crafting material"},
        {.id = Grass, .name = "Grass", .image = "Assets/Materials and items/icon_grass.png",
         .description = "Crafting material"},
        {.id = GrassThread, .name = "Grass Thread", .image = "Assets/Materials and items/icon_grassthread.png",
         .description = "Crafting material"},
        {.id = IronIngot, .name = "Iron Ingot", .image = "Assets/Materials and items/icon_ironingot.png",
         .description = "Crafting material"},
        {.id = SteelIngot, .name = "Steel Ingot", .image = "Assets/Materials and items/icon_steelingot.png",
         .description = "Crafting material"},
        {.id = AnimalHide, .name = "Animal Hide", .image = "Assets/Materials and items/icon_animalhide.png",
         .description = "Crafting material"},
        {.id = Worm, .name = "Worm", .image = "Assets/Materials and items/icon_worm.png",
         .description = "Fishing Bait"},
        {.id = Fly, .name = "Fly", .image = "Assets/Materials and items/icon_fly.png",
         .description = "Fishing Bait"},
        {.id = Leach, .name = "Leach", .image = "Assets/Materials and items/icon_leach.png",
         .description = "Fishing Bait"},
        {.id = Clay, .name = "Clay", .image = "Assets/Materials and items/icon_clay.png",
         .description = "Crafting material"},
        {.id = Mud, .name = "Mud", .image = "Assets/Materials and items/icon_mud.png",
         .description = "Crafting material"},
        {.id = String, .name = "String", .image = "Assets/Materials and items/icon_string.png",
         .description = "Crafting material"},
        {.id = Hook, .name = "Hook", .image = "Assets/Materials and items/icon_hook.png",
         .description = "Crafting material"},
        {.id = Feather, .name = "Feather", .image = "Assets/Materials and items/icon_feather.png",
         .description = "Crafting material"},
        {.id = AnimalFur, .name = "Animal Fur", .image = "Assets/Materials and items/icon_fur.png",
         .description = "Crafting material"},
        {.id = ArrowHead, .name = "Arrow head", .image = "Assets/Materials and items/icon_arrowhead.png",
         .description = "Crafting material"},
        {.id = AgaveLeaf, .name = "Agave Leaf", .image = "Assets/items/Icon_agave.png",
         .description = "Crafting material"},
        {.id = AgaveThorn, .name = "Agave Thorn", .image = "Assets/items/Icon_agavethorn.png",
         .description = "Fishing hook"},
        {.id = Nightcrawler, .name = "Nightcrawler", .image = "Assets/Materials and items/nightcrawler_earthworm.png",
         .description = "Fishing bait"},
    };
}();

// A lambda called on the spot gives the constant its value. The four tables are built at start-up
// in the order they are defined here. Against statics in other source files that order is not
// settled, so such a static must not read a table while it is itself being built.
const std::vector<ToolRow> Item_data::tool_database = [] {
    using enum ToolId;
    // The picture does not identify a tool: the steel axe, pickaxe and knife use the same files as
    // the iron ones, so code has to go by id. Names are stored as they stand, "WoodenBow" without
    // a space and "Stone Knife" with one, and a comparison by name has to use that spelling. A row
    // that gives no weight, such as IronAxe, takes ToolRow's default. The level in a description
    // is plain text.
    return std::vector<ToolRow>{
        {.id = FishingRod, .name = "Fishing Rod", .image = "Assets/items/icon_fishingrod.png",
         .weight = 10, .description = "Level 1 Tool"},
        {.id = StoneKnife, .name = "Stone Knife", .image = "Assets/items/icon_StoneKnife.png",
         .weight = 6, .description = "Level 1 Tool"},
        {.id = StoneAxe, .name = "Stone Axe", .image = "Assets/items/icon_StoneAxe.png",
         .weight = 3, .description = "Level 1 Tool"},
        {.id = StonePickaxe, .name = "Stone Pickaxe", .image = "Assets/items/icon_StonePickaxe.png",
         .weight = 6, .description = "Level 1 Tool"},
        {.id = Pot, .name = "Pot", .image = "Assets/items/icon_pot.png",
         .weight = 10, .description = "Cooking Tool"},
        {.id = Flask, .name = "Flask", .image = "Assets/items/icon_flask.png",
         .weight = 5, .description = "Cooking Tool"},
        {.id = WoodenBow, .name = "WoodenBow", .image = "Assets/items/icon_HardWoodenBow.png",
         .weight = 5, .description = "Level 1 Tool"},
        {.id = WoodenArrow, .name = "WoodenArrow", .image = "Assets/items/icon_WoodArrow.png",
         .description = "Level 1 Tool"},
        {.id = IronArrow, .name = "IronArrow", .image = "Assets/items/icon_IronArrow.png",
         .description = "Tool"},
        {.id = StoneSpade, .name = "Stone Spade", .image = "Assets/items/icon_StoneSpade.png",
         .description = "Tool"},
        {.id = IronAxe, .name = "Iron Axe", .image = "Assets/items/icon_iron_axe.png",
         .description = "Level 5 Tool"},
        {.id = IronPickaxe, .name = "Iron Pickaxe", .image = "Assets/items/icon_iron_pickaxe.png",
         .description = "Level 5 Tool"},
        {.id = IronKnife, .name = "Iron Knife", .image = "Assets/items/icon_iron_knife.png",
         .description = "Level 5 Tool"},
        {.id = SteelAxe, .name = "Steel Axe", .image = "Assets/items/icon_iron_axe.png",
         .description = "Level 8 Tool"},
        {.id = SteelPickaxe, .name = "Steel Pickaxe", .image = "Assets/items/icon_iron_pickaxe.png",
         .description = "Level 8 Tool"},
        {.id = SteelKnife, .name = "Steel Knife", .image = "Assets/items/icon_iron_knife.png",
         .description = "Level 8 Tool"},
        {.id = Torch, .name = "Torch", .image = "Assets/items/Icon_torch.png",
         .description = "Torch"},
        {.id = FishingNet, .name = "fishing net", .image = "Assets/items/Icone_fishing_net.png",
         .description = "Fishing net used to catch smaller fish"},
    };
}();

// Where the other rows give food values or a description, these give warmth and waterproof, and
// ItemStack::garment takes both when a stack is made.
const std::vector<ClothesRow> Item_data::clothes_database = [] {
    using enum ClothesId;
    // The rows come in threes, hide, fur and leaf, for the body, the legs and the feet. Leaf has
    // 10 and 10 in each three. Fur is not ahead of hide in both values everywhere: the foot wraps
    // have the same warmth, 20, and differ in waterproof, 30 against 20. Keep that in mind before
    // deriving one row from another.
    return std::vector<ClothesRow>{
        {.id = HideJacket, .name = "HideJacket", .image = "Assets/items/icon_HideJacket.png",
         .warmth = 30, .waterproof = 20},
        {.id = FurCoat, .name = "FurCoat", .image = "Assets/items/icon_FurCoat.png",
         .warmth = 50, .waterproof = 30},
        {.id = LeafCoat, .name = "LeafCoat", .image = "Assets/items/icon_leafJumper.png",
         .warmth = 10, .waterproof = 10},
        {.id = HideTrousers, .name = "HideTrousers", .image = "Assets/items/icon_HideTrousers.png",
         .warmth = 20, .waterproof = 10},
        {.id = FurTrousers, .name = "FurTrousers", .image = "Assets/items/icon_FurTrousers.png",
         .warmth = 30, .waterproof = 20},
        {.id = LeafTrousers, .name = "LeafTrousers", .image = "Assets/items/icon_leafTrousers.png",
         .warmth = 10, .waterproof = 10},
        {.id = HideFootWraps, .name = "HideFootWraps", .image = "Assets/items/icon_Hidefootwraps.png",
         .warmth = 20, .waterproof = 20},
        {.id = FurFootWraps, .name = "FurFootWraps", .image = "Assets/items/icon_Furfootwraps.png",
         .warmth = 20, .waterproof = 30},
        {.id = LeafFootWraps, .name = "LeafFootWraps", .image = "Assets/items/icon_leaffootwraps.png",
         .warmth = 10, .waterproof = 10},
    };
}();

// The foraging table and the scents name their foods by FoodId, so an edit here reaches each pick
// or yield that does not override the value. RawMeat is the widest case: six animals, from the fox
// to the mountain lion, give it because their rows name no meat of their own.
const std::vector<FoodRow> Item_data::food_database = [] {
    using enum FoodId;
    // Neither name nor image identifies a food. ArcticChar and ArcticChar2 share both and differ
    // only in id, and the soups and teas share one flask picture. AgaveLeaves here is a food,
    // while AgaveLeaf in the material table has the same picture and is what the Agave pick-up
    // gives. Raw and cooked forms are separate rows with nothing linking them: raw rabbit has
    // health 0, hunger 20, energy 20 and bodytemp 10, cooked rabbit 20, 60, 30 and 40, so changing
    // one leaves the other alone.
    return std::vector<FoodRow>{
        {.id = Asparagus, .name = "Asparagus", .image = "Assets/items/Icon_Asparagus.png",
         .health = 5, .hunger = 10, .energy = 5, .bodytemp = 5},
        {.id = Watercress, .name = "Watercress", .image = "Assets/items/icon_watercress.png",
         .health = 5, .hunger = 10, .energy = 5, .bodytemp = 5},
        {.id = AsparagusSoup, .name = "Asparagus Soup", .image = "Assets/items/icon_flask.png",
         .health = 50, .hunger = 50, .energy = 50, .bodytemp = 50},
        {.id = Mushroom, .name = "Mushroom", .image = "Assets/items/icon_mushroom.png",
         .weight = 0.2, .health = 2, .hunger = 5, .energy = 5, .bodytemp = 5},
        {.id = BlueBerry, .name = "BlueBerry", .image = "Assets/items/berries/icon_blueberry.png",
         .weight = 0.1, .health = 2, .hunger = 5, .energy = 5, .bodytemp = 5},
        {.id = RasBerry, .name = "RasBerry", .image = "Assets/items/berries/icon_Rasberry.png",
         .weight = 0.1, .health = 2, .hunger = 5, .energy = 5, .bodytemp = 5},
        {.id = BlackCurrant, .name = "BlackCurrant", .image = "Assets/items/berries/icon_BlackCurrant.png",
         .weight = 0.1, .health = 2, .hunger = 5, .energy = 5, .bodytemp = 5},
        {.id = RedCurrant, .name = "RedCurrant", .image = "Assets/items/berries/icon_redCurrant.png",
         .weight = 0.1, .health = 2, .hunger = 5, .energy = 5, .bodytemp = 5},
        {.id = Jam, .name = "Jam", .image = "Assets/items/icon_Jam.png",
         .weight = 99, .health = 20, .hunger = 40, .energy = 100, .bodytemp = 10},
        {.id = Cattail, .name = "Cattail", .image = "Assets/items/Icon_cattail.png",
         .weight = 99, .health = 5, .hunger = 5, .energy = 5, .bodytemp = 5},
        {.id = Acorn, .name = "Acorn", .image = "Assets/items/Icon_Acorn.png",
         .weight = 99, .health = 2, .hunger = 5, .energy = 5, .bodytemp = 5},
        {.id = BoiledAcorns, .name = "Boiled Acorns", .image = "Assets/items/Icon_boiledacorns.png",
         .weight = 99, .health = 20, .hunger = 30, .energy = 40, .bodytemp = 30},
        {.id = CattailStirfry, .name = "Cattail Stirfry", .image = "Assets/items/icon_Cattail_strifry.png",
         .weight = 99, .health = 20, .hunger = 30, .energy = 40, .bodytemp = 30},
        {.id = CookedFish, .name = "Cooked Fish", .image = "Assets/items/icon_CookedFish.png",
         .weight = 99, .health = 30, .hunger = 30, .energy = 30, .bodytemp = 20},
        {.id = CookedMeat, .name = "Cooked Meat", .image = "Assets/items/icon_cookedBearMeat.png",
         .health = 20, .hunger = 50, .energy = 40, .bodytemp = 20},
        {.id = PoisonMushroom, .name = "Poison Mushroom", .image = "Assets/items/icon_mushroom2.png",
         .weight = 0.1, .health = 5, .hunger = 10, .energy = 20, .bodytemp = 5},
        {.id = Rosemary, .name = "Rosemary", .image = "Assets/items/Icon_RoseMary.png",
         .weight = 0.1, .health = 10, .hunger = 1, .energy = 1, .bodytemp = 5},
        {.id = RawCarp, .name = "Raw Carp", .image = "Assets/items/fish/carp.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = CookedCarp, .name = "Cooked Carp", .image = "Assets/items/icon_carp_cooked.png",
         .health = 20, .hunger = 40, .energy = 40, .bodytemp = 10},
        {.id = RawPike, .name = "Raw Pike", .image = "Assets/items/icon_pike.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = CookedPike, .name = "Cooked Pike", .image = "Assets/items/icon_pike_cooked.png",
         .health = 20, .hunger = 40, .energy = 40, .bodytemp = 10},
        {.id = MushroomSoup, .name = "Mushroom Soup", .image = "Assets/items/icon_flask.png",
         .health = 20, .hunger = 50, .energy = 20, .bodytemp = 50},
        {.id = RawRabbitMeat, .name = "Raw rabbit meat", .image = "Assets/items/icon_RabbitMeat.png",
         .health = 0, .hunger = 20, .energy = 20, .bodytemp = 10},
        {.id = CookedRabbit, .name = "Cooked rabbit", .image = "Assets/items/icon_cookedRabbitMeat.png",
         .health = 20, .hunger = 60, .energy = 30, .bodytemp = 40},
        {.id = RawSquirellMeat, .name = "Raw squirell meat", .image = "Assets/items/icon_SquirrelMeat.png",
         .health = 0, .hunger = 20, .energy = 20, .bodytemp = 10},
        {.id = CookedSquirell, .name = "Cooked Squirell", .image = "Assets/items/icon_cookedSquirrelMeat.png",
         .health = 20, .hunger = 60, .energy = 30, .bodytemp = 40},
        {.id = RawMeat, .name = "Raw Meat", .image = "Assets/items/Icon_RawMeat.png",
         .health = 0, .hunger = 20, .energy = 20, .bodytemp = 10},
        {.id = RawTrout, .name = "Raw Trout", .image = "Assets/items/fish/trout.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = RawSalmon, .name = "Raw Salmon", .image = "Assets/items/fish/salmon.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = BlueGill, .name = "BlueGill", .image = "Assets/items/fish/bluegill.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = YellowPerch, .name = "Yellow Perch", .image = "Assets/items/fish/yellow_perch.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = BlackCrappie, .name = "Black Crappie", .image = "Assets/items/fish/black_crappie.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = WhiteCrappie, .name = "White Crappie", .image = "Assets/items/fish/white_crappie.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = ChanelCatfish, .name = "Chanel Catfish", .image = "Assets/items/fish/chanel_catfish.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = FlayheadCatfish, .name = "Flayhead Catfish", .image = "Assets/items/fish/flathead_catfish.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = FreshwaterDrum, .name = "Freshwater Drum", .image = "Assets/items/fish/fresh_water_drum.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = WhiteBass, .name = "White Bass", .image = "Assets/items/fish/white_bass.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = AgaveLeaves, .name = "Agave leaves", .image = "Assets/items/Icon_agave.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = Amaranth, .name = "Amaranth", .image = "Assets/items/Icon_Amaranth.png",
         .health = 10, .hunger = 5, .energy = 5, .bodytemp = 5},
        {.id = RosemaryTea, .name = "Rosemary Tea", .image = "Assets/items/icon_flask.png",
         .health = 10, .hunger = 70, .energy = 20, .bodytemp = 50},
        {.id = AmaranthTea, .name = "Amaranth Tea", .image = "Assets/items/icon_flask.png",
         .health = 10, .hunger = 70, .energy = 40, .bodytemp = 50},
        {.id = WaxCurrant, .name = "Wax Currant", .image = "Assets/items/WaxCurrant.png",
         .health = 2, .hunger = 5, .energy = 5, .bodytemp = 5},
        {.id = DandelionLeaves, .name = "Dandelion leaves", .image = "Assets/items/Icon_dandelionleaf.png",
         .health = 2, .hunger = 5, .energy = 5, .bodytemp = 5},
        {.id = PurpleDeadNettle, .name = "Purple Dead nettle", .image = "Assets/items/Icon_purpledeadnettle.png",
         .health = 10, .hunger = 5, .energy = 10, .bodytemp = 5},
        {.id = ValerianLeaf, .name = "Valerian Leaf", .image = "Assets/items/Icon_ValerianLeaf.png",
         .health = 10, .hunger = 5, .energy = 10, .bodytemp = 5},
        {.id = BrownCap, .name = "Brown cap", .image = "Assets/items/mushrooms/icon_browncap_mushroom.png",
         .health = 10, .hunger = 5, .energy = 10, .bodytemp = 5},
        {.id = Chanterelle, .name = "Chanterelle", .image = "Assets/items/mushrooms/chanterella.png",
         .health = 10, .hunger = 5, .energy = 10, .bodytemp = 5},
        {.id = GiantPuffball, .name = "Giant puffball",
         .image = "Assets/items/mushrooms/icon_giantpuffball_mushroom.png",
         .health = 10, .hunger = 5, .energy = 10, .bodytemp = 5},
        {.id = MeadowMushroom, .name = "Meadow mushroom", .image = "Assets/items/mushrooms/icon_meadow_mushroom.png",
         .health = 10, .hunger = 5, .energy = 10, .bodytemp = 5},
        {.id = DeathCap, .name = "Death cap", .image = "Assets/items/mushrooms/icon_deathcap.png",
         .health = 10, .hunger = 5, .energy = 10, .bodytemp = 5},
        {.id = Crimini, .name = "Crimini", .image = "Assets/items/mushrooms/icon_criminimushroom.png",
         .health = 10, .hunger = 5, .energy = 10, .bodytemp = 5},
        {.id = FalseParasol, .name = "False Parasol", .image = "Assets/items/mushrooms/icon_FalseParasol_mushroom.png",
         .health = 10, .hunger = 5, .energy = 10, .bodytemp = 5},
        {.id = LibertyCap, .name = "Liberty Cap", .image = "Assets/items/mushrooms/Icon_libertycap.png",
         .health = 10, .hunger = 5, .energy = 10, .bodytemp = 5},
        {.id = Porotobello, .name = "Porotobello", .image = "Assets/items/mushrooms/icon_portobella_mushroom.png",
         .health = 10, .hunger = 5, .energy = 10, .bodytemp = 5},
        {.id = Shiitake, .name = "Shiitake", .image = "Assets/items/mushrooms/icon_Shiitakemushroom.png",
         .health = 10, .hunger = 5, .energy = 10, .bodytemp = 5},
        {.id = SulfurTuft, .name = "Sulfur Tuft", .image = "Assets/items/mushrooms/icon_sulfurtuft.png",
         .health = 10, .hunger = 5, .energy = 10, .bodytemp = 5},
        {.id = OysterMushroom, .name = "Oyster mushroom", .image = "Assets/items/mushrooms/icon_oyster_mushroom.png",
         .health = 10, .hunger = 5, .energy = 10, .bodytemp = 5},
        {.id = Enoki, .name = "Enoki", .image = "Assets/items/mushrooms/icon_enoki_mushroom.png",
         .health = 10, .hunger = 5, .energy = 10, .bodytemp = 5},
        {.id = KingTrumpet, .name = "King Trumpet", .image = "Assets/items/mushrooms/icon_kingtrumpet_mushroom.png",
         .health = 10, .hunger = 5, .energy = 10, .bodytemp = 5},
        {.id = BlackTrumpet, .name = "Black Trumpet", .image = "Assets/items/mushrooms/icon_blacktrumpet_mushroom.png",
         .health = 10, .hunger = 5, .energy = 10, .bodytemp = 5},
        {.id = Hedgehog, .name = "Hedgehog", .image = "Assets/items/mushrooms/icon_hedgehog_mushroom.png",
         .health = 10, .hunger = 5, .energy = 10, .bodytemp = 5},
        {.id = Morel, .name = "Morel", .image = "Assets/items/mushrooms/icon_morel_mushroom.png",
         .health = 10, .hunger = 5, .energy = 10, .bodytemp = 5},
        {.id = Porchini, .name = "Porchini", .image = "Assets/items/mushrooms/icon__porcini_mushroom.png",
         .health = 10, .hunger = 5, .energy = 10, .bodytemp = 5},
        {.id = Beech, .name = "beech", .image = "Assets/items/mushrooms/icon_beech_mushroom.png",
         .health = 10, .hunger = 5, .energy = 10, .bodytemp = 5},
        {.id = AmericanBittersweet, .name = "American bittersweet",
         .image = "Assets/items/berries/american_bittersweet_berry.png",
         .health = 2, .hunger = 5, .energy = 5, .bodytemp = 5},
        {.id = BogCranberry, .name = "Bog cranberry", .image = "Assets/items/berries/bog_cranberry.png",
         .health = 2, .hunger = 5, .energy = 5, .bodytemp = 5},
        {.id = CotoneasterBerry, .name = "cotoneaster berry", .image = "Assets/items/berries/cotoneaster_berry.png",
         .health = 2, .hunger = 5, .energy = 5, .bodytemp = 5},
        {.id = Elderberry, .name = "elderberry", .image = "Assets/items/berries/elderberry.png",
         .health = 2, .hunger = 5, .energy = 5, .bodytemp = 5},
        {.id = HollyBerry, .name = "holly berry", .image = "Assets/items/berries/holly_berry.png",
         .health = 2, .hunger = 5, .energy = 5, .bodytemp = 5},
        {.id = Huckleberry, .name = "huckleberry", .image = "Assets/items/berries/huckleberry.png",
         .health = 2, .hunger = 5, .energy = 5, .bodytemp = 5},
        {.id = MiracleBerry, .name = "miracle berry", .image = "Assets/items/berries/miracle_berry.png",
         .health = 2, .hunger = 5, .energy = 5, .bodytemp = 5},
        {.id = OregonGrape, .name = "oregon grape", .image = "Assets/items/berries/oregon_grape.png",
         .health = 2, .hunger = 5, .energy = 5, .bodytemp = 5},
        {.id = Salmonberry, .name = "salmonberry", .image = "Assets/items/berries/salmonberry.png",
         .health = 2, .hunger = 5, .energy = 5, .bodytemp = 5},
        {.id = ThimbleBerry, .name = "thimble berry", .image = "Assets/items/berries/thimble_berry.png",
         .health = 2, .hunger = 5, .energy = 5, .bodytemp = 5},
        {.id = AloeVera, .name = "Aloe vera", .image = "Assets/items/aloe_vera.png",
         .health = 2, .hunger = 5, .energy = 5, .bodytemp = 5},
        {.id = Tench, .name = "tench", .image = "Assets/items/fish/tench.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = SeaLamprey, .name = "sea lamprey", .image = "Assets/items/fish/sea_lamprey.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = Eel, .name = "eel", .image = "Assets/items/fish/eel.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = Sterlet, .name = "sterlet", .image = "Assets/items/fish/sterlet.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = GreenSturgeon, .name = "green sturgeon", .image = "Assets/items/fish/sturgeon.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = Minnow, .name = "minnow", .image = "Assets/items/fish/minnow.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = Sardine, .name = "sardine", .image = "Assets/items/fish/sardine.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = Halibut, .name = "halibut", .image = "Assets/items/fish/halibut.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = Sole, .name = "sole", .image = "Assets/items/fish/sole.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = CreekChub, .name = "creek chub", .image = "Assets/items/fish/creek_chub.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = WhiteSturgeon, .name = "White sturgeon", .image = "Assets/items/fish/white_sturgeon.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = ArcticChar, .name = "arctic char", .image = "Assets/items/fish/arctic_char.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = Oscar, .name = "oscar", .image = "Assets/items/fish/oscar.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = Molly, .name = "molly", .image = "Assets/items/fish/mollies.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = Platy, .name = "platy", .image = "Assets/items/fish/platies.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = CherryBarb, .name = "cherry barb", .image = "Assets/items/fish/cherry_barb.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = ArcticGreyling, .name = "arctic greyling", .image = "Assets/items/fish/arctic_greyling.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = ArcticLamprey, .name = "arctic lamprey", .image = "Assets/items/fish/arctic_lamprey.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = ArcticChar2, .name = "arctic char", .image = "Assets/items/fish/arctic_char.png",
         .health = 5, .hunger = 15, .energy = 10, .bodytemp = 10},
        {.id = WaxCurrantTea, .name = "Wax currant tea", .image = "Assets/items/icon_flask.png",
         .health = 30, .hunger = 70, .energy = 20, .bodytemp = 70},
        {.id = DandelionTea, .name = "Dandelion Tea", .image = "Assets/items/icon_flask.png",
         .health = 30, .hunger = 70, .energy = 20, .bodytemp = 70},
        {.id = PurpleNettleSoup, .name = "Purple Nettle soup", .image = "Assets/items/icon_flask.png",
         .health = 40, .hunger = 40, .energy = 60, .bodytemp = 50},
        {.id = ValerianSoup, .name = "Valerian soup", .image = "Assets/items/icon_flask.png",
         .health = 70, .hunger = 15, .energy = 50, .bodytemp = 50},
    };
}();
// clang-format on

}  // namespace game
