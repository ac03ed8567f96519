// The recipe table as the game must have it, written out here on its own, so that a changed
// amount, gate, result or reward in the game's table fails.
#include "game/camp/recipes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/core/global.h"
#include "tests/support/camp_fixture.h"

namespace {

using game::global;
using game::Recipe;
using game::ResultList;

struct Want {
    int number;
    const char* selector;
    const char* tab;
    int level;                               // the least crafting level that chooses it
    std::vector<std::pair<int, int>> needs;  // (material id, amount), each from one stack
    std::string makes;                       // "Materials 6 x1", "Tools 4 x1", "Clothes 7 x1" or "blueprint 7"
    int xp;
    int global::*objective = nullptr;  // the checklist's flag set when it is made (at Build for a blueprint)
    int scan_limit = 0;                // a Materials result: a stack of it holding fewer gives room
};

// Where the sticks of the stone axe, the stone spade and the tanning rack and the furnace's stone
// and clay were open, the game settled on 3 sticks each and 30 stone with 20 clay, for the check
// and the removal alike.
// clang-format off
const std::vector<Want> kRecipes = {
    {1, "SharpRock", "Materials", 1, {{5, 2}}, "Materials 6 x1", 100, &global::craftsharprock, 46},
    {2, "Tinder", "Materials", 1, {{2, 3}}, "Materials 4 x1", 100, &global::crafttinder, 50},
    {3, "GrassThread", "Materials", 1, {{10, 5}}, "Materials 11 x3", 100, nullptr, 46},
    {4, "StonePickaxe", "Tools", 2, {{6, 2}, {3, 3}, {1, 1}}, "Tools 4 x1", 300,
     &global::craftstonepickaxe},
    {5, "StoneKnife", "Tools", 1, {{6, 1}, {3, 1}}, "Tools 2 x1", 200, &global::craftstoneknife},
    {6, "StoneAxe", "Tools", 1, {{6, 1}, {3, 3}, {1, 1}}, "Tools 3 x1", 200, &global::craftanaxe},
    {7, "StoneSpade", "Tools", 2, {{6, 1}, {3, 3}, {1, 1}}, "Tools 10 x1", 300, &global::craftshovel},
    {8, "Furnace", "Tools", 3, {{5, 30}, {18, 20}}, "blueprint 7", 400, &global::buildfurnace},
    {9, "TanningRack", "Tools", 3, {{1, 1}, {14, 1}, {3, 3}}, "blueprint 4", 400},
    {10, "Workbench", "Tools", 3, {{1, 5}, {3, 10}}, "blueprint 5", 400, &global::craftaworkbench},
    {11, "FishingRod", "Tools", 1, {{3, 1}, {20, 1}, {26, 1}}, "Tools 1 x1", 200,
     &global::craftfishingrod},
    {12, "StickTent", "Shelter", 1, {{3, 30}}, "blueprint 2", 200, &global::buildshelter},
    {13, "HideTent", "Shelter", 3, {{14, 5}, {20, 10}, {3, 10}}, "blueprint 3", 500, &global::buildshelter},
    {14, "CampFire", "Shelter", 1, {{1, 2}}, "blueprint 1", 200, &global::buildcampfire},
    {15, "HideJacket", "Clothing", 2, {{14, 5}, {20, 10}}, "Clothes 1 x1", 300},
    {16, "HideTrousers", "Clothing", 2, {{14, 5}, {20, 10}}, "Clothes 4 x1", 300},
    {17, "HideFootWraps", "Clothing", 2, {{14, 2}, {20, 5}}, "Clothes 7 x1", 300},
    {18, "LeafJacket", "Clothing", 1, {{9, 50}, {11, 10}}, "Clothes 3 x1", 200},
    {19, "LeafTrousers", "Clothing", 1, {{9, 50}, {11, 10}}, "Clothes 6 x1", 200},
    {20, "LeafFootWraps", "Clothing", 1, {{9, 20}, {11, 5}}, "Clothes 9 x1", 200},
    {21, "FurJacket", "Clothing", 3, {{23, 5}, {20, 10}}, "Clothes 2 x1", 400},
    {22, "FurTrousers", "Clothing", 3, {{23, 5}, {20, 10}}, "Clothes 5 x1", 400},
    {23, "FurFootWraps", "Clothing", 3, {{23, 2}, {20, 5}}, "Clothes 8 x1", 400},
    {24, "String", "Materials", 2, {{25, 5}}, "Materials 20 x3", 400, nullptr, 46},
    {25, "Torch", "Other", 1, {{3, 15}, {4, 1}}, "Tools 17 x1", 200},
    {26, "FishingNet", "Other", 1, {{20, 10}}, "Tools 18 x1", 200},
};
// clang-format on

std::string made(const Recipe& r) {
    if (r.makes.list == ResultList::Blueprint) return "blueprint " + std::to_string(r.makes.id);
    const char* list = r.makes.list == ResultList::Materials ? "Materials"
                       : r.makes.list == ResultList::Tools   ? "Tools"
                       : r.makes.list == ResultList::Clothes ? "Clothes"
                                                             : "nothing";
    return std::string(list) + " " + std::to_string(r.makes.id) + " x" + std::to_string(r.amount);
}

TEST(RecipeTable, EveryRecipeNeedsMakesAndRewardsWhatItMust) {
    ASSERT_EQ(game::recipes().size(), kRecipes.size());
    for (const Want& w : kRecipes) {
        SCOPED_TRACE(w.selector);
        const Recipe* r = game::recipe(w.number);
        ASSERT_NE(r, nullptr);
        EXPECT_STREQ(r->selector, w.selector);
        EXPECT_STREQ(r->tab, w.tab);
        EXPECT_EQ(r->min_level, w.level);
        EXPECT_EQ(camp_test::needed(r->needs), w.needs);
        EXPECT_EQ(made(*r), w.makes);
        EXPECT_EQ(r->xp, w.xp);
        EXPECT_EQ(r->on_done, w.objective);
        EXPECT_EQ(r->scan_limit, w.scan_limit);
    }
}

}  // namespace
