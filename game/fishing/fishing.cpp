/*
 * Keeps the fishing data in constant tables and answers questions about it. Swamp types name their
 * fish by text key, and `catch_at` joins the tables: from a type, a bait number and a roll it
 * reads a key, finds the species under that key, then lays the type's own changes over the
 * species' values. The bait functions go from a bait row to the item list holding it and check or
 * spend stock there through the caller's `Links`. No roll is made here and no state is kept, so
 * the caller brings the roll and acts on the result.
 */
#include "game/fishing/fishing.h"

#include "game/core/global.h"
#include "game/items/item_stacks.h"

namespace game {

namespace {

// Row order matters: `find_bait` takes row n - 1 for bait n, and `catch_at` uses the same n - 1 to
// pick a row of a catch table. A bait moved here without its `n` and its row in every catch table
// would bring up another bait's fish. A seventh bait needs `kBaits` raised, which also widens each
// catch table and the swamp's arrays of bait buttons and stock labels.
const Bait kBaitRows[kBaits] = {
    {.n = 1,
     .name = "Worm",
     .id = item_id(MaterialId::Worm),
     .picture = "Assets/Materials and items/Materials/FishBait.png"},
    {.n = 2,
     .name = "Nightcrawler",
     .id = item_id(MaterialId::Nightcrawler),
     .picture = "Assets/Materials and items/Materials/icon_nightcrawler.png"},
    {.n = 3,
     .name = "Leach",
     .id = item_id(MaterialId::Leach),
     .picture = "Assets/Materials and items/Materials/Leach.png"},
    {.n = 4, .name = "Fly", .id = item_id(MaterialId::Fly), .picture = "Assets/Materials and items/Materials/Fly.png"},
    {.n = 5,
     .name = "minnow",
     .food = true,
     .id = item_id(FoodId::Minnow),
     .picture = "Assets/Materials and items/Materials/minnow.png"},
    {.n = 6,
     .name = "sardine",
     .food = true,
     .id = item_id(FoodId::Sardine),
     .picture = "Assets/Materials and items/Materials/sardine.png"},
};

// The catch tables and the `changes` of a swamp type refer to these rows by `key`, letter for
// letter, so a key respelled here must be respelled there too. `key` and `name` are separate:
// "yellow perch" finds the row, while "Yellow Perch" is the stack's name. Keys must stay unique,
// because the search stops at the first match.
const Species kSpeciesRows[] = {
    {.key = "tench",
     .id = FoodId::Tench,
     .name = "tench",
     .icon = "Assets/items/fish/tench.png",
     .animation = "Tench",
     .flag = &global::tenchunlocked,
     .pop_up = "Tench + 1"},
    {.key = "carp",
     .id = FoodId::RawCarp,
     .name = "Carp",
     .icon = "Assets/items/fish/carp.png",
     .animation = "Carp",
     .flag = &global::carpunlocked,
     .pop_up = "Carp + 1"},
    {.key = "yellow perch",
     .id = FoodId::YellowPerch,
     .name = "Yellow Perch",
     .icon = "Assets/items/fish/yellow_perch.png",
     .animation = "YellowPerch",
     .flag = &global::yellowperchunlocked,
     .pop_up = "Yellow perch + 1"},
    {.key = "sterlet",
     .id = FoodId::Sterlet,
     .name = "sterlet",
     .icon = "Assets/items/fish/sterlet.png",
     .animation = "Sterlet",
     .flag = &global::sterletunlocked,
     .pop_up = "Sterlet + 1"},
    {.key = "green sturgeon",
     .id = FoodId::GreenSturgeon,
     .name = "green sturgeon",
     .icon = "Assets/items/fish/sturgeon.png",
     .animation = "GreenSturgeon",
     .flag = &global::sturgeonunlocked,
     .pop_up = "Green Sturgeon + 1"},
    {.key = "black crappie",
     .id = FoodId::BlackCrappie,
     .name = "Black Crappie",
     .icon = "Assets/items/fish/black_crappie.png",
     .animation = "BlackCrappie",
     .flag = &global::blackcrappieunlocked,
     .pop_up = "Black crappie + 1"},
    {.key = "freshwater drum",
     .id = FoodId::FreshwaterDrum,
     .name = "Freshwater Drum",
     .icon = "Assets/items/fish/fresh_water_drum.png",
     .animation = "FreshwaterDrum",
     .flag = &global::freshwaterdrumunlocked,
     .pop_up = "Freshwater Drum + 1"},
    {.key = "white crappie",
     .id = FoodId::WhiteCrappie,
     .name = "White Crappie",
     .icon = "Assets/items/fish/white_crappie.png",
     .animation = "WhiteCrappie",
     .flag = &global::whitecrappieunlocked,
     .pop_up = "White Crappie + 1"},
    {.key = "white bass",
     .id = FoodId::WhiteBass,
     .name = "White Bass",
     .icon = "Assets/items/fish/white_bass.png",
     .animation = "WhiteBass",
     .flag = &global::whitebassunlocked,
     .pop_up = "White Bass + 1"},
    {.key = "bluegill",
     .id = FoodId::BlueGill,
     .name = "BlueGill",
     .icon = "Assets/items/fish/bluegill.png",
     .animation = "BlueGill",
     .flag = &global::bluegillunlocked,
     .pop_up = "bluegill + 1"},
    {.key = "sole",
     .id = FoodId::Sole,
     .name = "sole",
     .icon = "Assets/items/fish/sole.png",
     .animation = "Sole",
     .flag = &global::soleunlocked,
     .pop_up = "Sole + 1"},
    {.key = "cherry barb",
     .id = FoodId::CherryBarb,
     .name = "cherry barb",
     .icon = "Assets/items/fish/cherry_barb.png",
     .animation = "CherryBarb",
     .flag = &global::cherrybarbunlocked,
     .pop_up = "cherry barb + 1"},
    {.key = "molly",
     .id = FoodId::Molly,
     .name = "molly",
     .icon = "Assets/items/fish/mollies.png",
     .animation = "Molly",
     .flag = &global::mollyunlocked,
     .pop_up = "Molly + 1"},
    {.key = "oscar",
     .id = FoodId::Oscar,
     .name = "oscar",
     .icon = "Assets/items/fish/oscar.png",
     .animation = "Oscar",
     .flag = &global::oscarunlocked,
     .pop_up = "Oscar + 1"},
    {.key = "chanel catfish",
     .id = FoodId::ChanelCatfish,
     .name = "Chanel Catfish",
     .icon = "Assets/items/fish/chanel_catfish.png",
     .animation = "ChanelCatfish",
     .flag = &global::chanelcatfishunlocked,
     .pop_up = "chanel catfish + 1"},
    {.key = "flathead catfish",
     .id = FoodId::FlayheadCatfish,
     .name = "Flayhead Catfish",
     .icon = "Assets/items/fish/flathead_catfish.png",
     .animation = "FlatheadCatfish",
     .flag = &global::flatheadcatfishunlocked,
     .pop_up = "Flathead catfish + 1"},
    {.key = "trout",
     .id = FoodId::RawTrout,
     .name = "Trout",
     .icon = "Assets/items/fish/trout.png",
     .animation = "Trout",
     .flag = &global::troutunlocked,
     .pop_up = "Trout + 1"},
    {.key = "halibut",
     .id = FoodId::Halibut,
     .name = "halibut",
     .icon = "Assets/items/fish/halibut.png",
     .animation = "Halibut",
     .flag = &global::halibutunlocked,
     .pop_up = "Halibut + 1"},
    {.key = "creek chub",
     .id = FoodId::CreekChub,
     .name = "creek chub",
     .icon = "Assets/items/fish/creek_chub.png",
     .animation = "CreekChub",
     .flag = &global::creekchubunlocked,
     .pop_up = "Creek Chub + 1"},
    {.key = "salmon",
     .id = FoodId::RawSalmon,
     .name = "Salmon",
     .icon = "Assets/items/fish/salmon.png",
     .animation = "Salmon",
     .flag = &global::salmonunlocked,
     .pop_up = "Salmon + 1"},
    {.key = "arctic greyling",
     .id = FoodId::ArcticGreyling,
     .name = "arctic greyling",
     .icon = "Assets/items/fish/arctic_greyling.png",
     .animation = "ArcticGreyling",
     .flag = &global::arcticgreylingunlocked,
     .pop_up = "Arctic greyling + 1"},
    {.key = "arctic char",
     .id = FoodId::ArcticChar2,
     .name = "arctic char",
     .icon = "Assets/items/fish/arctic_char.png",
     .animation = "ArcticChar",
     .flag = &global::arcticcharunlocked,
     .pop_up = "Arctic Char + 1"},
    {.key = "pike",
     .id = FoodId::RawPike,
     .name = "Pike",
     .icon = "Assets/items/icon_pike.png",
     .animation = "Pike",
     .flag = &global::pikeunlocked,
     .pop_up = "Pike + 1"},
    {.key = "sea lamprey",
     .id = FoodId::SeaLamprey,
     .name = "sea lamprey",
     .icon = "Assets/items/fish/sea_lamprey.png",
     .animation = "SeaLamprey",
     .flag = &global::sealampreyunlocked,
     .pop_up = "Sealamprey + 1"},
    {.key = "white sturgeon",
     .id = FoodId::WhiteSturgeon,
     .name = "White sturgeon",
     .icon = "Assets/items/fish/white_sturgeon.png",
     .animation = "WhiteSturgeon",
     .flag = &global::whitesturgeonunlocked,
     .pop_up = "White Sturgeon + 1"},
    {.key = "arctic lamprey",
     .id = FoodId::ArcticLamprey,
     .name = "arctic lamprey",
     .icon = "Assets/items/fish/arctic_lamprey.png",
     .animation = "ArcticLamprey",
     .flag = &global::arcticlampreyunlocked,
     .pop_up = "Arctic Lamprey + 1"},
};

// Swamp types 0 and 1 both point at this haul, so a change here reaches both. Its second fish has
// the same food id as bait 5, the minnow. The pop-up texts end in a space because the count
// follows: "Eel + " with 3 reads "Eel + 3".
const NetCatch kEelsAndMinnows = {
    .first = {.id = FoodId::Eel,
              .name = "eel",
              .icon = "Assets/items/fish/eel.png",
              .flag = &global::eelunlocked,
              .pop_up = "Eel + "},
    .second = {.id = FoodId::Minnow,
               .name = "minnow",
               .icon = "Assets/items/fish/minnow.png",
               .flag = &global::minnowunlocked,
               .pop_up = "Minnow + "},
};
// Used by swamp type 2 alone. Its second fish shares its food id with bait 6, the sardine.
const NetCatch kPlatiesAndSardines = {
    .first = {.id = FoodId::Platy,
              .name = "platy",
              .icon = "Assets/items/fish/platies.png",
              .flag = &global::plattyunlocked,
              .pop_up = "Platy + "},
    .second = {.id = FoodId::Sardine,
               .name = "sardine",
               .icon = "Assets/items/fish/sardine.png",
               .flag = &global::sardineunlocked,
               .pop_up = "Sardine + "},
    .second_shown_first = true,
};

// clang-format off
// The beginner's swamp and the three further types. Tables run by bait (Worm, Nightcrawler, Leach,
// Fly, minnow, sardine), then by roll.
const SwampKind kSwampKinds[] = {
    {.type = 0, .level_text = "Level 1", .gate = 0,
     .table = {{
         {"tench", "tench", "carp", "carp"},
         {"carp", "carp", "yellow perch", "yellow perch"},
         {"sterlet", "sterlet", "green sturgeon", "green sturgeon"},
         {"black crappie", "freshwater drum", "white crappie", "green sturgeon"},
         {"black crappie", "white crappie", "yellow perch", "white bass", "white bass"},
         {},
     }},
     .xp = 200, .catchafish = true, .net = &kEelsAndMinnows},
    {.type = 1, .level_text = "Level 5", .gate = 4,
     .table = {{
         {"bluegill", "sole", "sole", "bluegill"},
         {"bluegill", "cherry barb", "molly", "oscar"},
         {"bluegill", "bluegill"},
         {"bluegill", "bluegill"},
         {"chanel catfish", "flathead catfish", "flathead catfish", "chanel catfish"},
         {"chanel catfish", "flathead catfish", "flathead catfish", "chanel catfish"},
     }},
     .xp = 500, .net = &kEelsAndMinnows},
    {.type = 2, .level_text = "Level 5", .gate = 4,
     .table = {{
         {"trout", "trout", "halibut"},
         {"trout", "trout", "halibut"},
         {"creek chub", "salmon"},
         {"arctic greyling", "arctic char"},
         {"pike", "sea lamprey", "white sturgeon", "arctic greyling", "arctic lamprey", "arctic char", "halibut"},
         {"pike", "sea lamprey", "white sturgeon", "arctic greyling", "arctic lamprey", "arctic char", "halibut"},
     }},
     .xp = 500, .net = &kPlatiesAndSardines},
    // A mixed water between the beginner's swamp and the far ones; its net brings nothing up, so
    // it has none.
    {.type = 3, .level_text = "Level 3", .gate = 2, .rolls = 3,
     .table = {{
         {"carp", "pike", "freshwater drum"},
         {"carp", "pike", "white bass"},
         {"chanel catfish", "flathead catfish"},
         {}, {}, {},
     }},
     .xp = 500, .logs_misses = false, .pop_up = "Fish + 1",
     .changes = {{
         {.species = "carp", .xp = 200},
         {.species = "pike", .xp = 200, .icon = "Assets/items/fish/northern_pike.png"},
         {.species = "flathead catfish", .name = "Flathead Catfish"},
     }}},
};
// clang-format on

}  // namespace

std::span<const Bait> baits() { return kBaitRows; }

// The range test must come before the indexing: 1 gives the first row, 6 the last, and 0 or 7 give
// nullptr. `Swamplevel3` numbers its own baits from 0 in another order (its 1 is the fly, here 1
// is the worm), so its `bait` must not be passed in.
const Bait* find_bait(int n) { return n >= 1 && n <= kBaits ? &kBaitRows[n - 1] : nullptr; }

// Hands back the link as it stands, which may be null, so `bait_held` and `spend_bait` both test
// it before use.
ItemStacks* bait_list(const Links& links, const Bait& bait) {
    return bait.food ? links.food_stacks : links.material_stacks;
}

bool bait_held(const Links& links, const Bait& bait) {
    const ItemStacks* list = bait_list(links, bait);
    // Without the global object or the list the answer is no, so a missing link reads as having no
    // bait. The 0 makes a stack of one enough.
    return links.g && list && list->holds_more_than(bait.id, 0);
}

// Does not ask whether any bait is left; `bait_held` is the test for that. With no list it does
// nothing, and unlike `bait_held` it does not need `links.g`.
void spend_bait(const Links& links, const Bait& bait) {
    if (ItemStacks* list = bait_list(links, bait)) list->remove_from_one_stack(bait.id, 1);
}

std::span<const Species> species() { return kSpeciesRows; }

// Compares text, not pointers, so a key built at run time works as well as one from the tables.
// The result points into the constant table, which lets `catch_at` compare species by address. The
// argument must not be a null `const char*`, since a `std::string` cannot be made from one.
const Species* find_species(const std::string& key) {
    for (const Species& s : kSpeciesRows)
        if (key == s.key) return &s;
    return nullptr;
}

std::span<const SwampKind> swamp_kinds() { return kSwampKinds; }

// Looks for the row whose `type` matches rather than using the number as an index, so the rows may
// stand in any order. An unknown type gives nullptr, which the caller has to expect because `type`
// is a plain int on the swamp.
const SwampKind* find_swamp_kind(int type) {
    for (const SwampKind& k : kSwampKinds)
        if (k.type == type) return &k;
    return nullptr;
}

// Example: type 0, bait 4 and roll 2 read cell [3][1], "freshwater drum", worth 200 points with
// the pop-up "FishingXP+200". At the same type, bait 1 with roll 5 meets an unfilled cell and is a
// miss, as the row names only four of its seven rolls. Adding a fish to a row therefore turns a
// miss into a catch.
Catch catch_at(const SwampKind& kind, int bait, int roll) {
    Catch c;
    // A miss returns the untouched `Catch`: null species, 0 points and empty strings, so callers
    // test `species` first. The roll is checked against the type's own `rolls`, which must not
    // exceed `kMaxRolls`, because the indexing below has no check of its own. At type 3 a roll of
    // 4 stops here.
    if (bait < 1 || bait > kBaits || roll < 1 || roll > kind.rolls) return c;
    const char* key = kind.table[size_t(bait - 1)][size_t(roll - 1)];
    // The null test has to come first, since an empty cell cannot become the `std::string` that
    // `find_species` takes. A key that matches no species row also ends as a miss, without any
    // message, so a misspelled table entry shows only as a fish that never comes up.
    if (!key || !(c.species = find_species(key))) return c;
    c.name = c.species->name;
    c.icon = c.species->icon;
    // A type's own pop-up replaces the species' for all its catches: at type 3 a carp shows "Fish
    // + 1", elsewhere "Carp + 1".
    c.pop_up = kind.pop_up ? kind.pop_up : c.species->pop_up;
    c.xp = kind.xp;
    for (const CatchChange& ch : kind.changes) {
        // Unused entries of the fixed-size `changes` array have a null species and must be skipped
        // before the lookup. A change whose key is unknown looks up nullptr, which cannot equal
        // the species found above, so it has no effect.
        if (!ch.species || c.species != find_species(ch.species)) continue;
        // Zero or null means "leave as it is", so a change cannot set the points to 0. For a pike
        // at type 3 the 500 points become 200 and the icon is replaced, while the name stays
        // "Pike".
        if (ch.xp) c.xp = ch.xp;
        if (ch.name) c.name = ch.name;
        if (ch.icon) c.icon = ch.icon;
    }
    // Built after the changes so that the text shows the final points: a carp at type 3 reads
    // "FishingXP+200", not the type's 500.
    c.xp_pop_up = "FishingXP+" + std::to_string(c.xp);
    return c;
}

}  // namespace game
