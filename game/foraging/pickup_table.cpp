// Every kind of timed pick-up: the plants, the berry bushes, the mushrooms with the mixed spot, and
// the loose ground resources. A food item names only what differs from its catalogue row.
#include "game/core/global.h"
#include "game/foraging/PickUp.h"

namespace game {

namespace {

// The folder strings are data that the rows hand on unchanged, so a spelling such as "vegatation"
// belongs to the value and is not to be tidied on its own. The plants at the head of the table
// give no folder and keep PickUpKind's default.
constexpr const char* kBerry = "vegatation/berry";
// Shared by the mushroom helper and by the mixed spot, which is written out by hand. The two rows
// among the plants that also give mushrooms, "vegatation/Mushrooms" and "Poison_mushroom", do not
// use it.
constexpr const char* kMushrooms = "vegatation/mushrooms";
// Used by each row of the ground pick-ups. The folder does not settle how a pick behaves: a ground
// row switches the skill tiers off for itself with .tiers = false.
constexpr const char* kResources = "resources";

// What every single-species bush shares: five berries a pick, within a list of under 17 stacks,
// and a bare bush until the area is next entered.
PickUpKind bush(const char* cls, FoodId berry, const char* label, int global::*flag, const char* bare_file) {
    // The initialisers name their fields, and C++ wants them in the order PickUpKind declares
    // them, so a new one has to go in its declared place. The item gives no changes, so nothing of
    // its catalogue row is replaced; the label is given apart. std::string comes first in the last
    // expression because two plain C strings cannot be added: "blueberry.png" becomes
    // "Assets/Vegatation/berry bush/without_berry/blueberry.png". The flag is a pointer to a
    // member of global: it says which field, and needs a global object before it can be read or
    // set.
    return {.cls = cls,
            .folder = kBerry,
            .items = {{.food = berry, .base = 5, .label = label}},
            .limit = 17,
            .flag = flag,
            .bare = std::string("Assets/Vegatation/berry bush/without_berry/") + bare_file};
}

// A single-species mushroom: its stack name, amount and pop-up label, and its journal flag.
PickUpKind mushroom(const char* cls, FoodId food, const char* name, int base, const char* label, int global::*flag) {
    // A null name is an accepted value: it leaves the change unset, and apply in Item_data.cpp
    // keeps the catalogue name for an unset one. So "meadow" stays with the catalogue's "Meadow
    // mushroom", while "morel" replaces "Morel" with "Morel Mushroom" and has a base of 1. The
    // flag may be null too, as for "henofthewoods". No limit or search is given, so both keep
    // PickUpKind's defaults, and a change to the default limit reaches these mushrooms but not the
    // bushes, which set their own.
    return {.cls = cls,
            .folder = kMushrooms,
            .items = {{.food = food, .changes = {.name = name}, .base = base, .label = label}},
            .flag = flag};
}

// Each row ties a scene class, cls, to what a pick there can give. An item names either a food or
// a material. One kind may hold several items, such as Agave's 5 leaves and 10 thorns, while the
// entries under types are alternatives. Food or material does not decide the skill tiers:
// GrassPatch and Agave give materials and keep the default, while Acorn gives a food and turns
// them off. The journal flag is also a matter for each row, and "Dandelion", "Berries" and the
// mixed spot have none.
std::vector<PickUpKind> make_kinds() {
    // A field left out takes its default from PickUpKind, so a row shows only its differences. The
    // changes under a food replace single catalogue values: in "Berries" the blueberry image is
    // "Assets/items/icon_blueberry.png", where the catalogue has
    // "Assets/items/berries/icon_blueberry.png". In "Poison_mushroom" the text under
    // name_past_tier0 has two spaces, which makes it a different string from the name above it.
    // The braces form an initializer list, whose elements are copied into the vector, so
    // PickUpKind has to stay copyable.
    return {
        // ---- plants and herbs
        {.cls = "Amaranth", .items = {{.food = FoodId::Amaranth, .base = 5, .label = "Amaranth leaves"}}},
        {.cls = "Asparagus",
         .items = {{.food = FoodId::Asparagus, .label = "Asparagus"}},
         .search = StackSearch::Strict},
        {.cls = "Cattail", .items = {{.food = FoodId::Cattail, .label = "Cattail"}}, .search = StackSearch::Strict},
        {.cls = "Dandelion",
         .items = {{.food = FoodId::DandelionLeaves, .base = 5, .label = "Dandelion leaves"}},
         .limit = 19},
        {.cls = "vegatation/Mushrooms",
         .items = {{.food = FoodId::Mushroom,
                    .changes = {.name = "White button Mushroom"},
                    .base = 5,
                    .label = "White button Mushrooms"}},
         .flag = &global::Whitebutton},
        {.cls = "Poison_mushroom",
         .items = {{.food = FoodId::PoisonMushroom,
                    .changes = {.name = "Fly agaric Mushroom", .image = "Assets/items/mushrooms/icon_mushroom2.png"},
                    .name_past_tier0 = "Fly agaric  Mushroom",
                    .base = 5,
                    .label = "Fly agaric "}},
         .flag = &global::FlyAgaric},
        {.cls = "Purpledeadnettle",
         .items = {{.food = FoodId::PurpleDeadNettle, .base = 2, .label = "Purple dead nettle"}},
         .limit = 19},
        {.cls = "RoseMary", .items = {{.food = FoodId::Rosemary, .label = "Rosemary"}}, .search = StackSearch::Strict},
        {.cls = "Valerian",
         .items = {{.food = FoodId::ValerianLeaf, .base = 2, .label = "Valerian leaves"}},
         .limit = 19},
        {.cls = "Watercress",
         .items = {{.food = FoodId::Watercress, .label = "Watercress"}},
         .search = StackSearch::Strict},
        {.cls = "WaxCurrent", .items = {{.food = FoodId::WaxCurrant, .base = 5, .label = "Wax Currants"}}, .limit = 19},
        {.cls = "aloe_vera",
         .items = {{.food = FoodId::AloeVera, .label = "Aloe vera"}},
         .search = StackSearch::Strict},
        {.cls = "GrassPatch", .items = {{.material = MaterialId::Grass, .base = 10, .label = "Dry Grass"}}},
        {.cls = "Agave",
         .items = {{.material = MaterialId::AgaveLeaf, .base = 5, .label = "Agave leaves"},
                   {.material = MaterialId::AgaveThorn, .base = 10, .label = "Agave Thorns"}},
         .limit = 19},

        // ---- berry bushes
        bush("blueberry", FoodId::BlueBerry, "Blueberries", &global::blueberry, "blueberry.png"),
        bush("rasberry", FoodId::RasBerry, "RasBerry", &global::rasberry, "rasberry.png"),
        bush("blackcurrant", FoodId::BlackCurrant, "BlackCurrant", &global::blackcurrant, "blackcurrant.png"),
        bush("redcurrant", FoodId::RedCurrant, "RedCurrant", &global::redcurrant, "redcurrant.png"),
        bush("American_bittersweet", FoodId::AmericanBittersweet, "American bittersweet", &global::americanbittersweet,
             "american_bittersweet.png"),
        bush("bog_cranberry", FoodId::BogCranberry, "Bog cranberry", &global::bogcranberry, "bog_cranberry.png"),
        bush("cotoneaster_berry", FoodId::CotoneasterBerry, "cotoneaster berry", &global::cotoneasterberry,
             "cotoneaster_berry.png"),
        bush("elderberry", FoodId::Elderberry, "elderberry", &global::elderberry, "elderberry.png"),
        bush("holly_berry", FoodId::HollyBerry, "holly berry", &global::hollyberry, "holly_berry.png"),
        bush("huckle_berry", FoodId::Huckleberry, "huckleberry", &global::huckleberry, "huckleberry.png"),
        bush("miracle_berry", FoodId::MiracleBerry, "miracle berry", &global::miracleberry, "miracle_berry.png"),
        bush("oregon_grape", FoodId::OregonGrape, "oregon grape", &global::oregongrape, "oregon_grape.png"),
        bush("salmonberry", FoodId::Salmonberry, "salmonberry", &global::salmonberry, "salmonberry.png"),
        bush("thimble_berry", FoodId::ThimbleBerry, "thimble berry", &global::thimbleberry, "thimble_berry.png"),
        {.cls = "Berries",
         .items = {{.food = FoodId::BlueBerry,
                    .changes = {.image = "Assets/items/icon_blueberry.png"},
                    .base = 5,
                    .label = "Blueberries"},
                   {.food = FoodId::RasBerry,
                    .changes = {.image = "Assets/items/icon_Rasberry.png"},
                    .base = 5,
                    .label = "Rasberries"},
                   {.food = FoodId::BlackCurrant,
                    .changes = {.image = "Assets/items/icon_BlackCurrant.png"},
                    .base = 5,
                    .label = "Blackcurrent"},
                   {.food = FoodId::RedCurrant,
                    .changes = {.image = "Assets/items/icon_redCurrant.png"},
                    .base = 5,
                    .label = "Redcurrent"}},
         .limit = 17,
         .bare = "Assets/Vegatation/plant1.png"},

        // ---- mushrooms
        mushroom("beech", FoodId::Beech, "beech Mushroom", 5, "beech Mushroom", &global::beech),
        mushroom("blacktrumpet", FoodId::BlackTrumpet, "Black Trumpet Mushroom", 1, "Black Trumpet Mushroom",
                 &global::BlackTrumpet),
        mushroom("browncap", FoodId::BrownCap, "Brown cap Mushroom", 5, "Brown cap Mushroom", &global::Browncap),
        mushroom("chanterella", FoodId::Chanterelle, "Chanterelle Mushroom", 1, "Chanterella Mushroom",
                 &global::Chanterelle),
        mushroom("crimini", FoodId::Crimini, "Crimini Mushroom", 5, "Crimini Mushroom", &global::Crimini),
        mushroom("deathcap", FoodId::DeathCap, "Death cap Mushroom", 1, "death cap Mushroom", &global::Deathcap),
        mushroom("enoki", FoodId::Enoki, "Enoki Mushroom", 5, "Enoki Mushroom", &global::Enoki),
        mushroom("falseparasol", FoodId::FalseParasol, "False Parasol Mushroom", 1, "False Parasol Mushroom",
                 &global::FalseParasol),
        mushroom("giantpuffball", FoodId::GiantPuffball, "Giant puffball Mushroom", 1, "Giant puffball Mushroom",
                 &global::Giantpuffball),
        mushroom("hedgehog", FoodId::Hedgehog, "Hedgehog Mushroom", 1, "Hedgehog Mushroom", &global::Hedgehog),
        mushroom("henofthewoods", FoodId::Mushroom, nullptr, 5, "Mushrooms", nullptr),
        mushroom("kingtrumpet", FoodId::KingTrumpet, "King Trumpet Mushroom", 1, "King Trumpet Mushroom",
                 &global::KingTrumpet),
        mushroom("libertycap", FoodId::LibertyCap, "Liberty Cap Mushroom", 1, "Liberty Cap Mushroom",
                 &global::LibertyCap),
        mushroom("meadow", FoodId::MeadowMushroom, nullptr, 5, "Meadow mushroom", &global::Meadowmushroom),
        mushroom("morel", FoodId::Morel, "Morel Mushroom", 1, "Morel Mushroom", &global::Morel),
        mushroom("oyster", FoodId::OysterMushroom, nullptr, 5, "Oyster mushroom", &global::Oystermushroom),
        mushroom("porchini", FoodId::Porchini, "Porchini Mushroom", 5, "Porchini Mushroom", &global::Porchini),
        mushroom("portablella", FoodId::Porotobello, "Porotobello Mushroom", 1, "Porotobello Mushroom",
                 &global::Porotobello),
        mushroom("shiitake", FoodId::Shiitake, "Shiitake Mushroom", 1, "Shiitake Mushroom", &global::Shiitake),
        mushroom("sulfurtuft", FoodId::SulfurTuft, "Sulfur Tuft Mushroom", 1, "Sulfur Tuft Mushroom",
                 &global::SulfurTuft),
        // The mixed spot stands for one of six kinds by its scene's `type`, and lights nothing.
        {.cls = "mushrooms/Mushrooms",
         .folder = kMushrooms,
         .types = {{.food = FoodId::Mushroom, .base = 5, .label = "Mushrooms"},
                   {.food = FoodId::BrownCap,
                    .changes = {.image = "Assets/items/icon_browncap_mushroom.png"},
                    .base = 5,
                    .label = "Brown cap"},
                   {.food = FoodId::MeadowMushroom,
                    .changes = {.image = "Assets/items/icon_meadow_mushroom.png"},
                    .base = 5,
                    .label = "Meadow msuhroom"},
                   {.food = FoodId::GiantPuffball,
                    .changes = {.image = "Assets/items/icon_giantpuffball_mushroom.png"},
                    .label = "Giant puffball"},
                   {.food = FoodId::Chanterelle,
                    .changes = {.image = "Assets/items/chanterella.png"},
                    .label = "Chanterella"},
                   {.food = FoodId::DeathCap,
                    .changes = {.image = "Assets/items/icon_deathcap.png"},
                    .label = "death cap"}}},

        // ---- ground pick-ups: fixed amounts, whatever the foraging skill
        {.cls = "DeadWood",
         .folder = kResources,
         .items = {{.material = MaterialId::Wood, .label = "Wood"}},
         .tiers = false},
        {.cls = "Leaves",
         .folder = kResources,
         .items = {{.material = MaterialId::Leaf, .base = 50, .label = "Leaves"}},
         .search = StackSearch::None,
         .tiers = false},
        {.cls = "Rock",
         .folder = kResources,
         .items = {{.material = MaterialId::Stone, .label = "Stone"}},
         .tiers = false,
         .flag = &global::collectrock},
        {.cls = "sticks",
         .folder = kResources,
         .items = {{.material = MaterialId::Stick, .base = 5, .label = "Sticks"}},
         .tiers = false,
         .flag = &global::collectsticks},
        // What the workbench, the campfire and the furnace take besides: a pick is one recipe's worth
        // (the feathers of five wooden arrows, the acorns to boil, the coal of a steel ingot).
        {.cls = "Feather",
         .folder = kResources,
         .items = {{.material = MaterialId::Feather, .base = 5, .label = "Feather"}},
         .tiers = false},
        {.cls = "Acorn",
         .folder = kResources,
         .items = {{.food = FoodId::Acorn, .base = 5, .label = "Acorn"}},
         .tiers = false},
        {.cls = "Coal",
         .folder = kResources,
         .items = {{.material = MaterialId::Coal, .base = 5, .label = "Coal"}},
         .tiers = false},
    };
}

}  // namespace

// Gives callers the one table by reference. It is const and does not grow once built, so a pointer
// or reference to a row stays good for as long as the table lives.
const std::vector<PickUpKind>& pickup_kinds() {
    // A static inside a function is built once, on the first call, even if threads meet there, and
    // later calls skip make_kinds. Building it on demand also means that code running during
    // static initialisation can ask for the table without depending on the order in which source
    // files are initialised.
    static const std::vector<PickUpKind> kinds = make_kinds();
    return kinds;
}

}  // namespace game
