/*
 * Holds the craft menu's recipes as one constant table and finds a row by recipe number or by
 * blueprint number. The table is built on the first call of `recipes()` and shared by every later
 * one, so the pointers handed out stay good for the rest of the run. Fields a row leaves out take
 * the defaults of `Recipe`: one item made, no objective, no level text. Rows that make a material
 * also give `scan_limit`, and rows that make a blueprint give `icon`, which `picture()` reads
 * without a null check.
 */
#include "game/camp/recipes.h"

#include "game/core/global.h"

namespace game {

// Where one amount was open between the menu's check and the removal (the Stone Axe's and Stone
// Spade's sticks, the furnace, the tanning rack's sticks), the row holds the one amount both use.
// A tool's record is its catalogue row's; the Stone Spade's description differs on purpose.
const std::vector<Recipe>& recipes() {
    using enum MaterialId;
    // clang-format off
    static const std::vector<Recipe> table = {
        {.number = 1, .selector = "SharpRock", .handler = "_on_SharpRock_pressed", .tab = "Materials", .min_level = 1,
         .preview = "SharpRock", .needs = {{{Stone, 2}}}, .makes = SharpStone, .xp = 100,
         .on_done = &global::craftsharprock, .scan_limit = 46, .title = "Sharp Stone"},
        {.number = 2, .selector = "Tinder", .handler = "_on_Tinder_pressed", .tab = "Materials", .min_level = 1,
         .preview = "Tinder", .needs = {{{Bark, 3}}}, .makes = Tinder, .xp = 100, .on_done = &global::crafttinder,
         .scan_limit = 50, .title = "Tinder"},
        {.number = 3, .selector = "GrassThread", .handler = "_on_GrassThread_pressed", .tab = "Materials",
         .min_level = 1, .preview = "GrassThread", .needs = {{{Grass, 5}}}, .makes = GrassThread, .amount = 3,
         .xp = 100, .scan_limit = 46, .title = "Grass Thread"},
        {.number = 4, .selector = "StonePickaxe", .handler = "_on_StonePickaxe_pressed", .tab = "Tools", .min_level = 2,
         .preview = "StonePickAxe", .needs = {{{SharpStone, 2}, {Stick, 3}, {Wood, 1}}}, .makes = ToolId::StonePickaxe,
         .xp = 300, .on_done = &global::craftstonepickaxe, .title = "Stone pickaxe", .level_text = "Level 2"},
        {.number = 5, .selector = "StoneKnife", .handler = "_on_StoneKnife_pressed", .tab = "Tools", .min_level = 1,
         .preview = "StoneKnife", .needs = {{{SharpStone, 1}, {Stick, 1}}}, .makes = ToolId::StoneKnife, .xp = 200,
         .on_done = &global::craftstoneknife, .title = "Stone Knife"},
        {.number = 6, .selector = "StoneAxe", .handler = "_on_StoneAxe_pressed", .tab = "Tools", .min_level = 1,
         .preview = "StoneAxe", .needs = {{{SharpStone, 1}, {Stick, 3}, {Wood, 1}}}, .makes = ToolId::StoneAxe,
         .xp = 200, .on_done = &global::craftanaxe, .title = "Stone Axe"},
        {.number = 7, .selector = "StoneSpade", .handler = "_on_StoneSpade_pressed", .tab = "Tools", .min_level = 2,
         .preview = "StoneSpade", .needs = {{{SharpStone, 1}, {Stick, 3}, {Wood, 1}}}, .makes = ToolId::StoneSpade,
         .changes = {.description = "Level 1 Tool"}, .xp = 300, .on_done = &global::craftshovel, .title = "Stone spade",
         .level_text = "level 2"},
        {.number = 8, .selector = "Furnace", .handler = "_on_Furnace_pressed", .tab = "Tools", .min_level = 3,
         .preview = "Furnace", .needs = {{{Stone, 30}, {Clay, 20}}}, .makes = Made::blueprint(7),
         .icon = "Assets/structures/buildspots/FurnaceNormal.png", .xp = 400, .on_done = &global::buildfurnace,
         .title = "Furnace", .level_text = "Level 3"},
        {.number = 9, .selector = "TanningRack", .handler = "_on_TanningRack_pressed", .tab = "Tools", .min_level = 3,
         .preview = "TanningRack", .needs = {{{Wood, 1}, {AnimalHide, 1}, {Stick, 3}}}, .makes = Made::blueprint(4),
         .icon = "Assets/structures/buildspots/TanningRack.png", .xp = 400, .title = "Tanning Rack",
         .level_text = "level 3"},
        {.number = 10, .selector = "Workbench", .handler = "_on_WorkBench_pressed", .tab = "Tools", .min_level = 3,
         .preview = "Workbench", .needs = {{{Wood, 5}, {Stick, 10}}}, .makes = Made::blueprint(5),
         .icon = "Assets/structures/buildspots/workbench.png", .xp = 400, .on_done = &global::craftaworkbench,
         .title = "Work Bench", .level_text = "level 3"},
        {.number = 11, .selector = "FishingRod", .handler = "_on_FishingRod_pressed", .tab = "Tools", .min_level = 1,
         .preview = "FishingRod", .needs = {{{Stick, 1}, {String, 1}, {AgaveThorn, 1}}}, .makes = ToolId::FishingRod,
         .xp = 200, .on_done = &global::craftfishingrod, .title = "Fishing Rod"},
        {.number = 12, .selector = "StickTent", .handler = "_on_StickTent_pressed", .tab = "Shelter", .min_level = 1,
         .preview = "StickTent", .needs = {{{Stick, 30}}}, .makes = Made::blueprint(2),
         .icon = "Assets/structures/buildspots/sticktent.png", .xp = 200, .on_done = &global::buildshelter,
         .title = "Stick Tent"},
        {.number = 13, .selector = "HideTent", .handler = "_on_HideTent_pressed", .tab = "Shelter", .min_level = 3,
         .preview = "HideTent", .needs = {{{AnimalHide, 5}, {String, 10}, {Stick, 10}}}, .makes = Made::blueprint(3),
         .icon = "Assets/structures/buildspots/hideten.png", .xp = 500, .on_done = &global::buildshelter,
         .title = "Hide tent", .level_text = "level 3"},
        {.number = 14, .selector = "CampFire", .handler = "_on_CampFire_pressed", .tab = "Shelter", .min_level = 1,
         .preview = "Campfire", .needs = {{{Wood, 2}}}, .makes = Made::blueprint(1),
         .icon = "Assets/structures/buildspots/Campfire-logs.png", .xp = 200, .on_done = &global::buildcampfire,
         .title = "Campfire"},
        {.number = 15, .selector = "HideJacket", .handler = "_on_HideJacket_pressed", .tab = "Clothing", .min_level = 2,
         .preview = "HideJacket", .needs = {{{AnimalHide, 5}, {String, 10}}}, .makes = ClothesId::HideJacket, .xp = 300,
         .title = "Hide jacket", .level_text = "Level 2"},
        {.number = 16, .selector = "HideTrousers", .handler = "_on_HideTrousers_pressed", .tab = "Clothing",
         .min_level = 2, .preview = "HideTrousers", .needs = {{{AnimalHide, 5}, {String, 10}}},
         .makes = ClothesId::HideTrousers, .xp = 300, .title = "Hide trousers", .level_text = "Level 2"},
        {.number = 17, .selector = "HideFootWraps", .handler = "_on_HideFootWraps_pressed", .tab = "Clothing",
         .min_level = 2, .preview = "HideFootWraps", .needs = {{{AnimalHide, 2}, {String, 5}}},
         .makes = ClothesId::HideFootWraps, .xp = 300, .title = "Hide foot wraps", .level_text = "Level 2"},
        {.number = 18, .selector = "LeafJacket", .handler = "_on_LeafJacket_pressed", .tab = "Clothing", .min_level = 1,
         .preview = "LeafCoat", .needs = {{{Leaf, 50}, {GrassThread, 10}}}, .makes = ClothesId::LeafCoat, .xp = 200,
         .title = "Leaf Coat"},
        {.number = 19, .selector = "LeafTrousers", .handler = "_on_LeafTrousers_pressed", .tab = "Clothing",
         .min_level = 1, .preview = "LeafTrousers", .needs = {{{Leaf, 50}, {GrassThread, 10}}},
         .makes = ClothesId::LeafTrousers, .xp = 200, .title = "Leaf Trousers"},
        {.number = 20, .selector = "LeafFootWraps", .handler = "_on_LeafFootWrap_pressed", .tab = "Clothing",
         .min_level = 1, .preview = "LeafFootWraps", .needs = {{{Leaf, 20}, {GrassThread, 5}}},
         .makes = ClothesId::LeafFootWraps, .xp = 200, .title = "Leaf foot wraps"},
        {.number = 21, .selector = "FurJacket", .handler = "_on_FurJacket_pressed", .tab = "Clothing", .min_level = 3,
         .preview = "FurCoat", .needs = {{{AnimalFur, 5}, {String, 10}}}, .makes = ClothesId::FurCoat, .xp = 400,
         .title = "Fur Jacket", .level_text = "Level 3"},
        {.number = 22, .selector = "FurTrousers", .handler = "_on_FurTrousers_pressed", .tab = "Clothing",
         .min_level = 3, .preview = "FurTrousers", .needs = {{{AnimalFur, 5}, {String, 10}}},
         .makes = ClothesId::FurTrousers, .xp = 400, .title = "Fur trousers", .level_text = "Level 3"},
        {.number = 23, .selector = "FurFootWraps", .handler = "_on_FurFootWraps_pressed", .tab = "Clothing",
         .min_level = 3, .preview = "FurFootWraps", .needs = {{{AnimalFur, 2}, {String, 5}}},
         .makes = ClothesId::FurFootWraps, .xp = 400, .title = "Fur foot wraps", .level_text = "Level 3"},
        {.number = 24, .selector = "String", .handler = "_on_String_pressed", .tab = "Materials", .min_level = 2,
         .preview = "String", .needs = {{{AgaveLeaf, 5}}}, .makes = String, .amount = 3, .xp = 400, .scan_limit = 46,
         .title = "Fishing String", .level_text = "level 2"},
        {.number = 25, .selector = "Torch", .handler = "_on_Torch_pressed", .tab = "Other", .min_level = 1,
         .preview = "Torch", .needs = {{{Stick, 15}, {Tinder, 1}}}, .makes = ToolId::Torch, .xp = 200,
         .title = "Torch"},
        {.number = 26, .selector = "FishingNet", .handler = "_on_FishingNet_pressed", .tab = "Other", .min_level = 1,
         .preview = "FishingNet", .needs = {{{String, 10}}}, .makes = ToolId::FishingNet, .xp = 200,
         .title = "Fishing net"},
    };
    // clang-format on
    return table;
}

// Finds the row by position instead of searching, which works only while row i of the table
// carries number i + 1. Number 1 is index 0 and number 26 is index 25; 0 and 27 give nullptr. A
// row put in the middle, taken out or moved would make the numbers after it answer with the wrong
// recipe, so a new recipe goes at the end with the next number. If it opens above level 1 it also
// needs a `level_text`, as the existing rows do, since a locked name has nothing else to show.
const Recipe* recipe(int number) {
    // The reference matters: the returned pointer must point into the shared table. A copy made
    // here would be destroyed on return and leave the caller with a dangling pointer. Callers get
    // a pointer to a const row, so they read the recipe and keep their own progress elsewhere.
    const auto& t = recipes();
    // The lower bound is tested first, on the signed number. Only then is it cast, so 0 or a
    // negative number never becomes a huge index, and `number - 1` is worked out only for a number
    // known to be in the table. With 26 rows, 26 passes and reads the last one. Taking the upper
    // bound from the table's size means an appended row is found with no change here.
    return number >= 1 && size_t(number) <= t.size() ? &t[size_t(number - 1)] : nullptr;
}

// Goes the other way from `recipe`: from the number of a blueprint to the recipe that makes it.
// The two numberings are unrelated, so this has to search. Blueprint 7 is recipe 8, the furnace,
// and blueprint 1 is recipe 14, the campfire. The caller gets the whole row, including the
// experience and the objective, which for a blueprint are due at Build and not when the menu's
// countdown ends. The scan covers 26 rows at most, so no index is kept.
const Recipe* blueprint_recipe(int blueprint) {
    // The list must be compared as well as the id, because `Made::id` holds item ids and blueprint
    // numbers in the same field. Without the first test, a material, tool or garment whose id
    // happened to be 4 could be taken for the tanning rack's blueprint. The first match wins, so
    // each blueprint number may stand in one row only; at present the rows use 1, 2, 3, 4, 5 and
    // 7, once each.
    for (const Recipe& r : recipes())
        if (r.makes.list == ResultList::Blueprint && r.makes.id == blueprint) return &r;
    // Reached for a number that no row makes, such as 0 or 6. The result must therefore be tested
    // before it is used.
    return nullptr;
}

}  // namespace game
