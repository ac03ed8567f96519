/*
 * Holds the recipe table and the two ways to find a row in it: by recipe number and by blueprint
 * number. The table is built on the first call of `recipes()` and stays constant afterwards, so
 * the row pointers that both lookups return remain valid until the program ends. Rows are filled
 * by position, not by field name, so two neighbouring values of the same type, such as warmth and
 * waterproof or the two objective pointers, can be swapped without an error from the compiler. A
 * new recipe belongs at the end, with the next number.
 */
#include "game/scripts/UI/craftmenu/recipes.h"

#include "game/scripts/global.h"

namespace game {

namespace {

using R = ResultList;
// Material ids of the catalogue.
constexpr int Wood = 1, Bark = 2, Stick = 3, Tinder = 4, Stone = 5, SharpStone = 6, Leaf = 9, Grass = 10,
              GrassThread = 11, Hide = 14, Clay = 18, String = 20, Fur = 23, AgaveLeaf = 25, AgaveThorn = 26;

// The description shared by the stone tools and the fishing rod. It is display text and plays no
// part in locking: the Stone Pickaxe carries it although its `min_level` is 2 and its `level_text`
// says "Level 2".
constexpr const char* kTool = "Level 1 Tool";

}  // namespace

// Where one amount was open between the menu's check and the removal (the Stone Axe's and Stone
// Spade's sticks, the furnace, the tanning rack's sticks), the row holds the one amount both use.
const std::vector<Recipe>& recipes() {
    // clang-format off
    static const std::vector<Recipe> table = {
        {1, "SharpRock", "_on_SharpRock_pressed", "Materials", 1, "SharpRock", {{{Stone, 2}}}, R::Materials, SharpStone, 1,
         nullptr, nullptr, nullptr, 0, 0, 100, &global::craftsharprock, nullptr, 46, "Sharp Stone", nullptr},
        {2, "Tinder", "_on_Tinder_pressed", "Materials", 1, "Tinder", {{{Bark, 3}}}, R::Materials, Tinder, 1,
         nullptr, nullptr, nullptr, 0, 0, 100, &global::crafttinder, nullptr, 50, "Tinder", nullptr},
        {3, "GrassThread", "_on_GrassThread_pressed", "Materials", 1, "GrassThread", {{{Grass, 5}}}, R::Materials,
         GrassThread, 3, nullptr, nullptr, nullptr, 0, 0, 100, nullptr, nullptr, 46, "Grass Thread", nullptr},
        {4, "StonePickaxe", "_on_StonePickaxe_pressed", "Tools", 2, "StonePickAxe",
         {{{SharpStone, 2}, {Stick, 3}, {Wood, 1}}}, R::Tools, 4, 1, "Stone Pickaxe", "Assets/items/icon_StonePickaxe.png",
         kTool, 0, 0, 300, &global::craftstonepickaxe, nullptr, 0, "Stone pickaxe", "Level 2"},
        {5, "StoneKnife", "_on_StoneKnife_pressed", "Tools", 1, "StoneKnife", {{{SharpStone, 1}, {Stick, 1}}}, R::Tools, 2,
         1, "Stone Knife", "Assets/items/icon_StoneKnife.png", kTool, 0, 0, 200, &global::craftstoneknife, nullptr, 0,
         "Stone Knife", nullptr},
        {6, "StoneAxe", "_on_StoneAxe_pressed", "Tools", 1, "StoneAxe", {{{SharpStone, 1}, {Stick, 3}, {Wood, 1}}},
         R::Tools, 3, 1, "Stone Axe", "Assets/items/icon_StoneAxe.png", kTool, 0, 0, 200, &global::craftanaxe, nullptr, 0,
         "Stone Axe", nullptr},
        {7, "StoneSpade", "_on_StoneSpade_pressed", "Tools", 2, "StoneSpade", {{{SharpStone, 1}, {Stick, 3}, {Wood, 1}}},
         R::Tools, 10, 1, "Stone Spade", "Assets/items/icon_StoneSpade.png", kTool, 0, 0, 300, nullptr,
         &global::craftshovel, 0, "Stone spade", "level 2"},
        {8, "Furnace", "_on_Furnace_pressed", "Tools", 3, "Furnace", {{{Stone, 30}, {Clay, 20}}}, R::Blueprint, 7, 1,
         nullptr, "Assets/structures/buildspots/FurnaceNormal.png", nullptr, 0, 0, 400, nullptr, &global::buildfurnace,
         0, "Furnace", "Level 3"},
        {9, "TanningRack", "_on_TanningRack_pressed", "Tools", 3, "TanningRack", {{{Wood, 1}, {Hide, 1}, {Stick, 3}}},
         R::Blueprint, 4, 1, nullptr, "Assets/structures/buildspots/TanningRack.png", nullptr, 0, 0, 400, nullptr,
         nullptr, 0, "Tanning Rack", "level 3"},
        {10, "Workbench", "_on_WorkBench_pressed", "Tools", 3, "Workbench", {{{Wood, 5}, {Stick, 10}}}, R::Blueprint, 5,
         1, nullptr, "Assets/structures/buildspots/workbench.png", nullptr, 0, 0, 400, nullptr,
         &global::craftaworkbench, 0, "Work Bench", "level 3"},
        {11, "FishingRod", "_on_FishingRod_pressed", "Tools", 1, "FishingRod",
         {{{Stick, 1}, {String, 1}, {AgaveThorn, 1}}}, R::Tools, 1, 1, "Fishing Rod", "Assets/items/icon_fishingrod.png",
         kTool, 0, 0, 200, &global::craftfishingrod, nullptr, 0, "Fishing Rod", nullptr},
        {12, "StickTent", "_on_StickTent_pressed", "Shelter", 1, "StickTent", {{{Stick, 30}}}, R::Blueprint, 2, 1,
         nullptr, "Assets/structures/buildspots/sticktent.png", nullptr, 0, 0, 200, nullptr, &global::buildshelter, 0,
         "Stick Tent", nullptr},
        {13, "HideTent", "_on_HideTent_pressed", "Shelter", 3, "HideTent", {{{Hide, 5}, {String, 10}, {Stick, 10}}},
         R::Blueprint, 3, 1, nullptr, "Assets/structures/buildspots/hideten.png", nullptr, 0, 0, 500, nullptr,
         &global::buildshelter, 0, "Hide tent", "level 3"},
        {14, "CampFire", "_on_CampFire_pressed", "Shelter", 1, "Campfire", {{{Wood, 2}}}, R::Blueprint, 1, 1, nullptr,
         "Assets/structures/buildspots/Campfire-logs.png", nullptr, 0, 0, 200, nullptr, &global::buildcampfire, 0,
         "Campfire", nullptr},
        {15, "HideJacket", "_on_HideJacket_pressed", "Clothing", 2, "HideJacket", {{{Hide, 5}, {String, 10}}}, R::Clothes,
         1, 1, "HideJacket", "Assets/items/icon_HideJacket.png", nullptr, 30, 20, 300, nullptr, nullptr, 0,
         "Hide jacket", "Level 2"},
        {16, "HideTrousers", "_on_HideTrousers_pressed", "Clothing", 2, "HideTrousers", {{{Hide, 5}, {String, 10}}},
         R::Clothes, 4, 1, "HideTrousers", "Assets/items/icon_HideTrousers.png", nullptr, 20, 10, 300, nullptr, nullptr,
         0, "Hide trousers", "Level 2"},
        {17, "HideFootWraps", "_on_HideFootWraps_pressed", "Clothing", 2, "HideFootWraps", {{{Hide, 2}, {String, 5}}},
         R::Clothes, 7, 1, "HideFootWraps", "Assets/items/icon_Hidefootwraps.png", nullptr, 20, 20, 300, nullptr,
         nullptr, 0, "Hide foot wraps", "Level 2"},
        {18, "LeafJacket", "_on_LeafJacket_pressed", "Clothing", 1, "LeafCoat", {{{Leaf, 50}, {GrassThread, 10}}},
         R::Clothes, 3, 1, "LeafCoat", "Assets/items/icon_leafJumper.png", nullptr, 10, 10, 200, nullptr, nullptr, 0,
         "Leaf Coat", nullptr},
        {19, "LeafTrousers", "_on_LeafTrousers_pressed", "Clothing", 1, "LeafTrousers",
         {{{Leaf, 50}, {GrassThread, 10}}}, R::Clothes, 6, 1, "LeafTrousers", "Assets/items/icon_leafTrousers.png",
         nullptr, 10, 10, 200, nullptr, nullptr, 0, "Leaf Trousers", nullptr},
        {20, "LeafFootWraps", "_on_LeafFootWrap_pressed", "Clothing", 1, "LeafFootWraps",
         {{{Leaf, 20}, {GrassThread, 5}}}, R::Clothes, 9, 1, "LeafFootWraps", "Assets/items/icon_leaffootwraps.png",
         nullptr, 10, 10, 200, nullptr, nullptr, 0, "Leaf foot wraps", nullptr},
        {21, "FurJacket", "_on_FurJacket_pressed", "Clothing", 3, "FurCoat", {{{Fur, 5}, {String, 10}}}, R::Clothes, 2,
         1, "FurCoat", "Assets/items/icon_FurCoat.png", nullptr, 50, 30, 400, nullptr, nullptr, 0, "Fur Jacket",
         "Level 3"},
        {22, "FurTrousers", "_on_FurTrousers_pressed", "Clothing", 3, "FurTrousers", {{{Fur, 5}, {String, 10}}},
         R::Clothes, 5, 1, "FurTrousers", "Assets/items/icon_FurTrousers.png", nullptr, 30, 20, 400, nullptr, nullptr, 0,
         "Fur trousers", "Level 3"},
        {23, "FurFootWraps", "_on_FurFootWraps_pressed", "Clothing", 3, "FurFootWraps", {{{Fur, 2}, {String, 5}}},
         R::Clothes, 8, 1, "FurFootWraps", "Assets/items/icon_Furfootwraps.png", nullptr, 20, 30, 400, nullptr, nullptr,
         0, "Fur foot wraps", "Level 3"},
        {24, "String", "_on_String_pressed", "Materials", 2, "String", {{{AgaveLeaf, 5}}}, R::Materials, String, 3,
         nullptr, nullptr, nullptr, 0, 0, 400, nullptr, nullptr, 46, "Fishing String", "level 2"},
        {25, "Torch", "_on_Torch_pressed", "Other", 1, "Torch", {{{Stick, 15}, {Tinder, 1}}}, R::Tools, 17, 1, "Torch",
         "Assets/items/Icon_torch.png", "Torch", 0, 0, 200, nullptr, nullptr, 0, "Torch", nullptr},
        {26, "FishingNet", "_on_FishingNet_pressed", "Other", 1, "FishingNet", {{{String, 10}}}, R::Tools, 18, 1,
         "fishing net", "Assets/items/Icone_fishing_net.png", "Fishing net used to catch smaller fish", 0, 0, 200,
         nullptr, nullptr, 0, "Fishing net", nullptr},
    };
    // clang-format on
    return table;
}

// Finds the row by position rather than by comparing `number` fields, so the rows must stay
// numbered from 1 upwards, in order and without gaps. Recipe 15 reads index 14, the Hide Jacket,
// which costs 5 hides and 10 strings, gives clothes item 1 and earns 300 XP. If a row were removed
// from the middle, each later number would silently select its neighbour.
const Recipe* recipe(int number) {
    // Bound as a reference because the function returns the address of a row; a local copy of the
    // vector would be gone by the time the caller used the pointer.
    const auto& t = recipes();
    // The lower bound matters for 0, which would pass the size test and then index with -1 turned
    // into a huge unsigned value. With 26 rows, 1 and 26 are the outermost numbers that find a
    // row, while 0 and 27 give nullptr. Callers must therefore test the result, as a menu with
    // nothing valid selected ends up here too.
    return number >= 1 && size_t(number) <= t.size() ? &t[size_t(number - 1)] : nullptr;
}

// Goes from a blueprint number back to the recipe that pays for it. Blueprint numbers are a
// separate series from recipe numbers: the Furnace is recipe 8 but blueprint 7, and the Campfire
// is recipe 14 but blueprint 1. Passing the one where the other is expected finds a wrong row or
// none.
const Recipe* blueprint_recipe(int blueprint) {
    // The list has to be compared as well as the result, because each list counts its ids
    // separately. For blueprint 4 the scan passes Tinder (material 4) and the Stone Pickaxe (tool
    // 4) before it returns the Tanning Rack. The first match wins, so two blueprint rows must not
    // share a number.
    for (const Recipe& r : recipes())
        if (r.list == ResultList::Blueprint && r.result == blueprint) return &r;
    // Reached for a number that no blueprint row carries, such as 0 or 6; the rows use 1 to 5 and
    // 7.
    return nullptr;
}

}  // namespace game
