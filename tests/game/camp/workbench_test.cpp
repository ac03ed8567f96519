// The workbench and the furnace: recipes within their level gates, the 200-frame crafts and
// smelts, their refusals, and results that are never had without their cost.
#include "game/camp/WorkBench.h"

#include "engine/scene/audio_player.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "game/camp/Furnace.h"
#include "game/core/global.h"
#include "tests/support/camp_fixture.h"

namespace {

using camp_test::Camp;
using game::BenchRecipe;
using game::ResultList;
using enum game::MaterialId;

// Fixture for the bench: it puts one bench in the camp and works it as a player would, by pressing
// its buttons. The helpers return whether the press went through, not whether the bench accepted
// it, so tests read the bench's fields or refusal() for the outcome.
class WorkBenchTest : public Camp {
protected:
    game::WorkBench* bench = nullptr;
    void SetUp() override {
        Camp::SetUp();
        bench = place_structure<game::WorkBench>("WorkBench");
        ASSERT_TRUE(shown(bench, "Use"));
        EXPECT_EQ(bench->get_node_as<bc::Sprite>("Picture")->texture,
                  "Assets/structures/workbench/WorkBenchSELECTED.png");
    }
    bool open() { return press(bench, "Use"); }
    const std::string menu = "Layer/CraftMenu/";
    bool tab(const std::string& t) { return press(bench, menu + t); }
    // Opens the recipe's tab before pressing its entry, and gives up if the tab can't be pressed.
    // The tab's name stands twice in the path: tab T and entry E give Layer/CraftMenu/T/T/E. A
    // locked recipe can still be pressed, so true does not mean it was chosen.
    bool pick(const BenchRecipe& r) { return tab(r.tab) && press(bench, menu + r.tab + "/" + r.tab + "/" + r.entry); }
    bool craft() { return press(bench, menu + "craft"); }
    // The bench tells of a refusal by playing an animation named after the reason. This reads the
    // last one played, so an older refusal remains readable until something else plays.
    std::string refusal() { return last(bench, menu + "craftslotWindow/AnimationPlayer"); }
    bc::Label* name_of(const BenchRecipe& r) {
        return bench->get_node_as<bc::Label>(menu + r.tab + "/" + r.tab + "/" + r.entry + "/Name");
    }
};

// The bench's recipes as the game must have them, written out here on its own: the entry, its
// preview and level, the needs as (material id, amount) from one stack each, the result (list, id,
// amount) and the checklist's flag set when it is made. Where the design left it open, the pot takes 3 iron
// ingots and the flask 2, for the check and the removal alike; the iron shovel is a name only.
TEST(BenchRecipeTable, EachRecipeNeedsAndMakesWhatItMust) {
    using game::global;
    struct Want {
        int number;
        const char* entry;
        const char* preview;
        int level;
        std::vector<std::pair<int, int>> needs;
        ResultList list;
        int id, amount;
        // A pointer to a member of global, so the table names the flag itself and not its value.
        // Null stands for a recipe that sets no flag, such as the cooking pot.
        int global::*on_done = nullptr;
    };
    using enum ResultList;
    // clang-format off
    const Want want[] = {
        {1, "FishingHook", "FishingHook", 1, {{12, 1}}, Materials, 21, 5},
        {2, "ArrowEdge", "ArrowTip", 5, {{12, 1}}, Materials, 24, 5},
        {3, "WoodenArrow", "WoodenArrow", 1, {{1, 1}, {22, 5}}, Tools, 8, 5, &global::craftarrows},
        {4, "WoodenBow", "WoodenBow", 1, {{1, 1}, {20, 1}}, Tools, 7, 1, &global::craftabow},
        {5, "IronArrow", "IronArrow", 5, {{1, 1}, {24, 5}}, Tools, 9, 5, &global::craftarrows},
        {6, "CookingPot", "CookingPot", 4, {{12, 3}}, Tools, 5, 1},
        {7, "Flask", "Flask", 4, {{12, 2}}, Tools, 6, 1},
        {8, "IronAxe", "IronAxe", 5, {{12, 2}, {1, 1}}, Tools, 11, 1},
        {9, "IronPickaxe", "IronPickaxe", 5, {{12, 3}, {1, 1}}, Tools, 12, 1},
        {10, "IronKnife", "IronKnife", 5, {{12, 1}, {1, 1}}, Tools, 13, 1},
        {11, "SteelAxe", "SteelAxe", 7, {{13, 2}, {1, 1}}, Tools, 14, 1},
        {12, "SteelPickaxe", "SteelPickaxe", 7, {{13, 3}, {1, 1}}, Tools, 15, 1},
        {13, "SteelKnife", "SteelKnife", 7, {{13, 1}, {1, 1}}, Tools, 16, 1},
    };
    // clang-format on
    ASSERT_EQ(game::bench_recipes().size(), std::size(want) + 1);
    for (const Want& w : want) {
        SCOPED_TRACE(w.entry);
        const BenchRecipe* r = game::bench_recipe(w.number);
        // An ASSERT and not an EXPECT, because the lines below read through the pointer.
        ASSERT_NE(r, nullptr);
        EXPECT_STREQ(r->entry, w.entry);
        EXPECT_STREQ(r->preview, w.preview);
        EXPECT_EQ(r->level, w.level);
        EXPECT_EQ(camp_test::needed(r->needs), w.needs);
        EXPECT_EQ(r->makes.list, w.list);
        EXPECT_EQ(std::make_pair(r->makes.id, r->amount), std::make_pair(w.id, w.amount));
        EXPECT_EQ(r->on_done, w.on_done);
    }
    // The count above leaves room for one entry beyond the 13 rows, and that entry must come last.
    // Its number 0 is also the value craft_selected has when nothing is chosen.
    const BenchRecipe& shovel = game::bench_recipes().back();
    EXPECT_STREQ(shovel.entry, "IronShovel");
    EXPECT_EQ(shovel.number, 0);
    EXPECT_EQ(shovel.level, 5);
}

TEST_F(WorkBenchTest, EveryRecipeWorksFromItsLevelAndItsMaterials) {
    ASSERT_EQ(game::bench_recipes().size(), 14u);
    for (const BenchRecipe& r : game::bench_recipes()) {
        SCOPED_TRACE(r.entry);
        ASSERT_NE(name_of(r), nullptr);
        if (r.number == 0) continue;  // the iron shovel: a name, no recipe
        // Compares addresses: the lookup must hand back the table's own entry and not a copy of
        // it.
        ASSERT_EQ(&r, game::bench_recipe(r.number));
        // One bench serves every round, so the lists, the checklist and the selection are reset
        // before the next recipe. Without the reset of craft_selected, the locked check below
        // would find the previous recipe's number instead of 0.
        clear_lists();
        clear_checklist();
        bench->craft_selected = 0;
        g().craftinglevel = r.level - 1;
        ASSERT_TRUE(open());
        // A recipe of level 1 has no locked state to look at. For one of level 5 the crafting
        // level is 4 here, the highest that must still refuse it.
        if (r.level > 1) {
            EXPECT_EQ(name_of(r)->text, r.level_text);
            EXPECT_EQ(name_of(r)->font_color, game::kLocked);
            ASSERT_TRUE(pick(r));
            EXPECT_EQ(bench->craft_selected, 0);  // locked
        }
        // The level rises while the menu is open, so the menu is closed and opened again before
        // its texts are read at the new level.
        g().craftinglevel = r.level;
        ASSERT_TRUE(press(bench, menu + "Exit"));
        ASSERT_TRUE(open());
        EXPECT_EQ(name_of(r)->text, r.level_text ? r.title : name_of(r)->text);
        ASSERT_TRUE(pick(r));
        EXPECT_EQ(bench->craft_selected, r.number);
        EXPECT_EQ(name_of(r)->font_color, game::kRed);
        EXPECT_EQ(reached_lines(), std::vector<int>{});  // choosing makes nothing

        // Leaves one need at a time one short and gives the others in full. For the iron axe, 2
        // ingots and 1 wood, that means 1 ingot with 1 wood, then 2 ingots with no wood. Both must
        // be refused.
        for (size_t i = 0; i < r.needs.size(); ++i) {
            // Id 0 marks an unused place among the needs, which has nothing to fall short of.
            if (r.needs[i].id == 0) continue;
            clear_lists();
            for (size_t j = 0; j < r.needs.size(); ++j) give(r.needs[j].id, r.needs[j].amount - (i == j ? 1 : 0));
            ASSERT_TRUE(craft());
            EXPECT_EQ(refusal(), "NoMats") << "need " << i;
            EXPECT_EQ(bench->currently_crafting, 0);
        }
        // Gives the exact cost, so that anything left over after the craft shows up in the stack
        // count below.
        clear_lists();
        for (const game::Need& n : r.needs) give(n.id, n.amount);
        ASSERT_TRUE(craft());
        EXPECT_EQ(bench->currently_crafting, 1);
        const bool to_materials = r.makes.list == ResultList::Materials;
        // The countdown shows the frames left before each one's step: 200 after the first, 2 after the 199th.
        auto* countdown = bench->get_node_as<bc::Label>(menu + "craftslotWindow/Result/countdown");
        // The 200 frames are taken as 1, 198 and 1, to look at the first, the last but one and the
        // last. After frame n the label reads 201 - n: 200 after the first and 2 after the 199th.
        h.frames(1);
        EXPECT_EQ(countdown->text, "200");
        h.frames(198);
        EXPECT_EQ(countdown->text, "2");
        EXPECT_EQ(count(to_materials ? *materials : *tools, r.makes.id), 0);
        EXPECT_EQ(reached_lines(), std::vector<int>{});
        h.frames(1);
        EXPECT_FALSE(countdown->visible);
        const game::ItemStacks& list = to_materials ? *materials : *tools;
        // One stack in all proves that the result arrived and the cost is gone. For a tool the
        // materials are added to the count and must be empty; for a material the result's own list
        // is the materials list, so it is not counted twice. It is an ASSERT because list[0] is
        // read next.
        ASSERT_EQ(list.size() + (to_materials ? 0 : materials->size()), 1u);
        const game::ItemStack& s = list[0];
        EXPECT_EQ(std::make_pair(s.id, s.quantity), std::make_pair(r.makes.id, r.amount));
        if (!to_materials) {
            const game::ItemStack want = r.stack();
            EXPECT_EQ(std::make_tuple(s.name, s.image, s.description),
                      std::make_tuple(want.name, want.image, want.description));
        } else {
            EXPECT_EQ(s.name, game::Item_data::row(game::MaterialId(r.makes.id)).name);
        }
        EXPECT_EQ(bench->currently_crafting, 0);
        EXPECT_EQ(reached_lines(), line_of(r.on_done));  // made: its own line and no other
        ASSERT_TRUE(press(bench, menu + "Exit"));
    }
    // Two flags that opening the menu sets and closing it clears, checked as a sum: 2 with the
    // menu open, 0 once it is closed.
    EXPECT_EQ(g().hide_menu_buttons + g().proformingaction, 0);
}

TEST_F(WorkBenchTest, TheBowAndArrowsAtLevelOneAndTheTextsByLevel) {
    // Level 4 lies between two gates: the pot opens at 4 and shows its title, while the iron tools
    // wait for 5 and show their level.
    g().craftinglevel = 4;
    ASSERT_TRUE(open());
    EXPECT_EQ(g().hide_menu_buttons + g().proformingaction, 2);
    EXPECT_EQ(name_of(*game::bench_recipe(6))->text, "Cooking Pot");
    EXPECT_EQ(name_of(*game::bench_recipe(8))->text, "Level 5");
    EXPECT_EQ(name_of(game::bench_recipes().back())->text, "Level 5");  // the iron shovel follows the iron rule
    EXPECT_EQ(name_of(*game::bench_recipe(11))->text, "Level 7");

    give(Wood, 1);
    give(String, 1);
    ASSERT_TRUE(pick(*game::bench_recipe(4)));
    ASSERT_TRUE(craft());
    // A tab or another recipe during the craft changes nothing; the red mark stays on the bow.
    ASSERT_TRUE(tab("Materials"));
    // The wooden arrows are a level 1 recipe, so their level can't be what keeps them from being
    // chosen; the running craft is.
    ASSERT_TRUE(pick(*game::bench_recipe(3)));
    EXPECT_EQ(bench->craft_selected, 4);
    ASSERT_TRUE(press(bench, menu + "Exit"));  // the craft goes on with the menu closed
    h.frames(200);
    EXPECT_EQ(count(*tools, game::ToolId::WoodenBow), 1);
    EXPECT_EQ(reached_lines(), line_of(&game::global::craftabow));
    EXPECT_TRUE(materials->empty());

    // The Materials tab shows its recipes without marking one that Craft would not make.
    ASSERT_TRUE(open());
    ASSERT_TRUE(tab("Materials"));
    // The bow stays the chosen recipe after its craft has ended and the menu has been reopened, so
    // the hook is white and the bow still red.
    EXPECT_EQ(name_of(*game::bench_recipe(1))->font_color, game::kWhite);
    EXPECT_EQ(name_of(*game::bench_recipe(4))->font_color, game::kRed);
}

TEST_F(WorkBenchTest, AHookNeedsRoomInAFullMaterialsList) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(pick(*game::bench_recipe(1)));
    struct Case {
        int hook_stack;  // 0: none
        bool ingot;
        const char* refusal;
    };
    // A craft makes 5 hooks. A stack of 45 takes them and reaches 50, while 46 would reach 51 and
    // is refused. With no hook stack the list is full, and the place the spent ingot would free
    // does not count as room. In the last case 10 hooks leave room enough, so the missing ingot is
    // the reason given.
    for (const Case& c : {Case{45, true, nullptr}, Case{46, true, "InventorySpace"}, Case{0, true, "InventorySpace"},
                          Case{10, false, "NoMats"}}) {
        SCOPED_TRACE(c.hook_stack);
        clear_lists();
        game::ItemStack filler;
        // An id that no bench recipe needs or makes, so the filler takes up places without serving
        // as a material or receiving hooks.
        filler.id = 99;
        filler.quantity = 1;
        for (int i = 0; i < 18; ++i) materials->place(filler);
        give(Hook, c.hook_stack);
        if (c.ingot) give(IronIngot, 1);
        while (materials->size() < 20) materials->place(filler);
        // Plays something that is no refusal first. Two cases in a row expect InventorySpace, and
        // the second must not pass on the message left by the first.
        bench->get_node_as<bc::AnimationPlayer>(menu + "craftslotWindow/AnimationPlayer")->play("FishingHook");
        ASSERT_TRUE(craft());
        EXPECT_EQ(bench->currently_crafting, c.refusal ? 0 : 1);
        if (c.refusal) {
            EXPECT_EQ(refusal(), c.refusal);
        }
        // Ends by hand the craft that the accepted case started, and puts the timer back to its
        // full 200, so the next case meets an idle bench.
        bench->currently_crafting = bench->craftminus = 0;
        bench->crafttimer = 200;
    }
}

TEST_F(WorkBenchTest, MaterialsSpentDuringACraftMakeNothing) {
    g().craftinglevel = 7;
    ASSERT_TRUE(open());
    give(SteelIngot, 1);
    give(Wood, 1);
    ASSERT_TRUE(pick(*game::bench_recipe(13)));
    ASSERT_TRUE(craft());
    h.frames(10);
    // Takes the wood 10 frames into the craft; the remaining 190 bring it to its end. The needs
    // must be checked again there, and the steel ingot must survive, since a cost that can't be
    // paid whole is not taken in part.
    materials->remove_from_one_stack(game::item_id(Wood), 1);
    h.frames(190);
    EXPECT_EQ(count(*tools, game::ToolId::SteelKnife), 0);
    EXPECT_EQ(count(*materials, SteelIngot), 1);
    EXPECT_EQ(refusal(), "NoMats");
}

// Fixture for the furnace. Unlike the bench's, its set-up also opens the menu, so tests begin with
// it open and the fire showing.
class FurnaceTest : public Camp {
protected:
    game::Furnace* furnace = nullptr;
    const std::string menu = "Layer/Panel/CraftMenu/";
    void SetUp() override {
        Camp::SetUp();
        furnace = place_structure<game::Furnace>("Furnace");
        EXPECT_EQ(furnace->get_node_as<bc::Sprite>("Picture")->texture,
                  "Assets/structures/furnace/FurnaceNormalSelected.png");
        ASSERT_TRUE(press(furnace, "Use"));
    }
    bool pick(const char* ingot) { return press(furnace, menu + "Ingots/Ingots/" + ingot); }
    bool smelt() { return press(furnace, menu + "Craft"); }
    std::string refusal() { return last(furnace, menu + "AnimationPlayer"); }
};

TEST_F(FurnaceTest, AnIronIngotFromThreeOreAndAWoodIn200Frames) {
    EXPECT_EQ(g().hide_menu_buttons + g().proformingaction, 2);
    EXPECT_TRUE(shown(furnace, "Picture/Fire"));
    clear_lists();
    give(IronOre, 3);
    give(Wood, 1);
    ASSERT_TRUE(smelt());  // nothing chosen: nothing happens, nothing plays
    EXPECT_EQ(furnace->craftminus, 0);
    EXPECT_EQ(refusal(), "");
    ASSERT_TRUE(pick("IronIngot"));
    EXPECT_EQ(furnace->get_node_as<bc::Label>(menu + "Ingots/Ingots/IronIngot/Name")->font_color, game::kRed);
    ASSERT_TRUE(smelt());
    auto* countdown = furnace->get_node_as<bc::Label>(menu + "craftslotWindow/Result/countdown");
    EXPECT_TRUE(countdown->is_visible_in_tree());
    h.frames(1);
    EXPECT_EQ(countdown->text, "200");  // the frames left before this one's step
    EXPECT_EQ(furnace->get_node_as<bc::AudioPlayer>("SmeltSound")->play_count(), 1);
    // The press goes through, but the choice stays at 1, the iron ingot.
    ASSERT_TRUE(pick("SteelIngot"));  // the smelt keeps the recipe it started with
    EXPECT_EQ(furnace->craft_selected, 1);
    // Closing the menu puts out the fire and clears both flags, yet the smelt runs on: 1 frame
    // before and 199 after make the 200.
    ASSERT_TRUE(press(furnace, menu + "exit"));
    EXPECT_EQ(g().hide_menu_buttons + g().proformingaction, 0);
    EXPECT_FALSE(shown(furnace, "Picture/Fire"));
    h.frames(198);
    EXPECT_EQ(countdown->text, "2");
    EXPECT_EQ(count(*materials, IronIngot), 0);
    h.frames(1);
    EXPECT_FALSE(countdown->visible);
    EXPECT_EQ(count(*materials, IronIngot), 1);
    EXPECT_EQ(count(*materials, IronOre) + count(*materials, Wood), 0);
    EXPECT_EQ(g().craftironingots, 1);  // the checklist's last line, by either ingot
    EXPECT_EQ(g().craftingXP, 0);
}

TEST_F(FurnaceTest, RefusalsAndTheSteelIngot) {
    ASSERT_TRUE(pick("IronIngot"));
    clear_lists();
    give(IronOre, 2);
    give(IronOre, 1);
    give(Wood, 1);
    ASSERT_TRUE(smelt());
    EXPECT_EQ(refusal(), "NoMats");  // 2 and 1 ore are not one stack of 3
    EXPECT_EQ(furnace->craftminus, 0);

    ASSERT_TRUE(pick("SteelIngot"));
    clear_lists();
    give(IronOre, 3);
    // Steel needs 5 coal in one stack, so 4 is one short while the ore and wood suffice.
    give(Coal, 4);
    give(Wood, 1);
    ASSERT_TRUE(smelt());
    EXPECT_EQ(refusal(), "NoMats");
    give(Coal, 1);
    // The coal was given as 4 and then 1. Adding the list anew brings them together as the one
    // stack of 5 that the recipe asks for.
    materials->readd_all();
    ASSERT_TRUE(smelt());
    h.frames(100);
    materials->remove_from_one_stack(game::item_id(Coal), 5);  // spent meanwhile: no ingot
    h.frames(100);
    EXPECT_EQ(count(*materials, SteelIngot), 0);
    EXPECT_EQ(g().craftironingots, 0);
    // Only coal is given again: the failed smelt took no ore or wood, and it left the furnace
    // ready to start another.
    give(Coal, 5);
    materials->readd_all();
    ASSERT_TRUE(smelt());
    h.frames(200);
    EXPECT_EQ(count(*materials, SteelIngot), 1);
    EXPECT_EQ(g().craftironingots, 1);
}

// A tool the bench makes is its catalogue row's; the iron arrows' description and the steel
// tools' icons differ on purpose.
TEST(BenchRecipes, ToolsDifferFromTheirCatalogueRowsOnlyWhereTheyMeanTo) {
    std::vector<std::string> found;
    for (const BenchRecipe& r : game::bench_recipes())
        if (r.makes.list == ResultList::Tools)
            camp_test::add_differences(found, r.stack(), game::made_stack(r.makes, r.amount));
    // The whole list is compared, in the order of the recipes, so a new difference fails the test
    // and so does the loss of an intended one.
    EXPECT_EQ(found, (std::vector<std::string>{"IronArrow: description Level 5 Tool",
                                               "Steel Axe: image Assets/items/icon_steel_axe.png",
                                               "Steel Pickaxe: image Assets/items/icon_steel_pickaxe.png",
                                               "Steel Knife: image Assets/items/icon_steel_knife.png"}));
}

}  // namespace
