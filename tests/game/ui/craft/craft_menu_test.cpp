// The craft menu: the recipe table walked recipe by recipe (each checklist line reached when its
// thing is made, never by choosing it), the selectors' level gates, the tabs, the toggle, the
// countdown, the room checks and the cost of a result.
#include "engine/scene/label.h"
#include "game/camp/recipes.h"
#include "game/core/global.h"
#include "game/ui/craft/CraftMenu.h"
#include "game/ui/craft/CraftMenu_rightside.h"
#include "tests/support/camp_fixture.h"

namespace {

using camp_test::Camp;
using game::Recipe;
using game::ResultList;
using enum game::MaterialId;

// Plays the craft menu as a player would: a recipe is chosen through its tab and selector,
// materials are placed in the camp's lists, Craft is pressed, and frames are run until the
// countdown ends. What happened is then read from those lists, the game record, the menu's choice
// and the last animation played. Lists and record live on between steps of a test, so loops over
// several recipes reset them each time round. Materials must be there twice, at the press and
// again when the countdown runs out.
class CraftMenuTest : public Camp {
protected:
    game::CraftMenu* menu = nullptr;
    game::CraftMenu_rightside* side = nullptr;
    bc::Node* panel = nullptr;

    // The base set-up must come first, because it prepares the game tree these three nodes are
    // looked up in.
    void SetUp() override {
        Camp::SetUp();
        menu = h.node_as<game::CraftMenu>("UI/CraftMenu");
        panel = h.node("UI/CraftMenu/Holder/CraftMenu");
        side = h.node_as<game::CraftMenu_rightside>("UI/CraftMenu/Holder/CraftMenu/CraftMenu");
    }
    // The same button opens and closes the menu, so it is pressed only while the record says
    // closed; an unconditional press would shut an open menu. A failed assertion in here returns
    // from this helper, not from the calling test.
    void open() {
        if (g().craftvisibility == 0) {
            ASSERT_TRUE(h.press("UI/CraftMenu/CraftMenu"));
        }
        h.frames(1);
    }
    // The tab is pressed first and a failure there skips the selector. True means both presses
    // landed, not that the recipe was chosen: a locked selector takes the press and leaves
    // craftselected as it was.
    bool pick(const Recipe& r) {
        std::string tab = r.tab;
        return press(panel, tab + "/" + tab + "_button") && press(panel, tab + "/" + tab + "/" + r.selector);
    }
    bool craft() { return press(side, "Craft"); }
    // The recipe previews play on this same player, so "NoMats" stays the answer until another
    // animation replaces it.
    std::string refusal() { return last(side, "AnimationPlayer"); }
    bc::Label* name_of(const Recipe& r) {
        return panel->get_node_as<bc::Label>(std::string(r.tab) + "/" + r.tab + "/" + r.selector + "/Name");
    }
    // With short_need at -1 no index matches and each need is given in full. Otherwise that one
    // need is either one short or, with split, complete but in two stacks: 30 becomes 29 and 1.
    // The total is then right, yet no single stack covers it.
    void give_needs(const Recipe& r, int short_need = -1, bool split = false) {
        for (size_t i = 0; i < r.needs.size(); ++i) {
            const game::Need& n = r.needs[i];
            // An id of 0 marks an unused slot. It is skipped but still counts as an index, so
            // short_need means the position in r.needs.
            if (n.id == 0) continue;
            int amount = n.amount - (int(i) == short_need && !split ? 1 : 0);
            if (int(i) == short_need && split) {
                give(n.id, amount - 1);
                give(n.id, 1);
            } else {
                give(n.id, amount);
            }
        }
    }
    // Anything that is neither a tool nor a garment falls through to materials, blueprints
    // included, so the recipe walk deals with blueprints before it asks for this list.
    const game::ItemStacks& result_list(const Recipe& r) {
        if (r.makes.list == ResultList::Tools) return *tools;
        if (r.makes.list == ResultList::Clothes) return *clothes;
        return *materials;
    }
};

// Each recipe goes through the same round: choose it, fail with each need short or split, then
// succeed with exactly the needs. The menu is not rebuilt between recipes, so leftovers of one
// round must be cleared before the next.
TEST_F(CraftMenuTest, EveryRecipeIsMadeFromExactlyItsNeedsAndNothingLess) {
    ASSERT_EQ(game::recipes().size(), 26u);
    for (const Recipe& r : game::recipes()) {
        SCOPED_TRACE(r.selector);
        // Compares addresses: the lookup by number must return this very row, which also fails if
        // two rows share a number.
        ASSERT_EQ(&r, game::recipe(r.number));
        ASSERT_NE(name_of(r), nullptr);
        // Sets the lowest level that should open the selector, so a gate that is one level too
        // strict fails at the pick below.
        g().craftinglevel = r.min_level;
        open();
        clear_lists();
        g().craftingXP = 0;
        g().buildblueprint = 0;
        clear_checklist();
        ASSERT_TRUE(pick(r));
        EXPECT_EQ(menu->craftselected, r.number);
        EXPECT_EQ(last(side, "AnimationPlayer"), r.preview);
        EXPECT_EQ(name_of(r)->font_color, game::kRed);
        EXPECT_EQ(reached_lines(), std::vector<int>{});  // choosing makes nothing

        // One short, or split over two stacks, of any need: refused, nothing starts.
        for (size_t i = 0; i < r.needs.size(); ++i) {
            if (r.needs[i].id == 0) continue;
            for (bool split : {false, true}) {
                // A need of 1 cannot be spread over two stacks, so only its short case is tried.
                if (split && r.needs[i].amount < 2) continue;
                clear_lists();
                give_needs(r, int(i), split);
                bc::AnimationPlayer* p = side->get_node_as<bc::AnimationPlayer>("AnimationPlayer");
                // Puts the preview back as the last animation. Without it the "NoMats" of the
                // previous attempt would still be there and would pass for a new refusal.
                p->play(r.preview);
                ASSERT_TRUE(craft());
                EXPECT_EQ(refusal(), "NoMats") << "need " << i << (split ? " split" : " short");
                EXPECT_EQ(menu->currently_crafting, 0);
                EXPECT_EQ(g().buildblueprint, 0);
            }
        }

        clear_lists();
        give_needs(r);
        ASSERT_TRUE(craft());
        if (r.makes.list == ResultList::Blueprint) {
            // The build spot takes it from here; nothing is spent yet.
            EXPECT_EQ(g().buildblueprint, r.makes.id);
            EXPECT_EQ(g().craftvisibility, 0);
            // One stack for each slot in use must still be lying there, which shows that starting
            // a blueprint took none of them away.
            EXPECT_EQ(materials->size(),
                      size_t(std::count_if(r.needs.begin(), r.needs.end(), [](auto& n) { return n.id; })));
            EXPECT_TRUE(pos_root->get_node_as<bc::Node2D>("BuildSpot")->visible);
            EXPECT_EQ(g().craftingXP, 0);
            EXPECT_EQ(reached_lines(), std::vector<int>{});  // built at Build, not here
            // A blueprint has no countdown to follow. It has also closed the menu, so the next
            // round's open() presses the toggle again.
            continue;
        }
        EXPECT_EQ(menu->currently_crafting, 1);
        // The countdown is 200 frames long. Stopping at 199 and then running one more pins the
        // delivery to the exact frame: no XP and no checklist line before it, everything after it.
        h.frames(199);
        EXPECT_EQ(result_list(r).size(), r.makes.list == ResultList::Materials ? materials->size() : 0u);
        EXPECT_EQ(g().craftingXP, 0);
        EXPECT_EQ(reached_lines(), std::vector<int>{});
        h.frames(1);
        EXPECT_EQ(menu->currently_crafting, 0);
        ASSERT_EQ(result_list(r).size(), 1u);  // every need used up, only the result left
        const game::ItemStack& s = result_list(r)[0];
        EXPECT_EQ(s.id, r.makes.id);
        EXPECT_EQ(s.quantity, r.amount);
        const game::ItemStack want = r.stack();
        // A material is compared with its catalogue row, a tool or garment with the stack the
        // recipe builds. Garments are checked by warmth and waterproofing where tools are checked
        // by description.
        if (r.makes.list == ResultList::Materials) {
            const game::MaterialRow& row = game::Item_data::row(game::MaterialId(r.makes.id));
            EXPECT_EQ(s.name, row.name);
            EXPECT_EQ(s.image, row.image);
            EXPECT_EQ(s.description, row.description);
        } else {
            EXPECT_EQ(s.name, want.name);
            EXPECT_EQ(s.image, want.image);
            if (r.makes.list == ResultList::Tools) {
                EXPECT_EQ(s.description, want.description);
            } else {
                EXPECT_EQ(std::make_pair(s.warmth, s.waterproof), std::make_pair(want.warmth, want.waterproof));
            }
        }
        EXPECT_EQ(g().craftingXP, r.xp);
        EXPECT_EQ(reached_lines(), line_of(r.on_done));  // made: its own line and no other
    }
}

TEST_F(CraftMenuTest, SelectorsOpenWithTheCraftingLevel) {
    open();
    // Recipe 4 needs level 2 and the camp starts below that, so its name label shows the level it
    // waits for instead of the name.
    const Recipe& pickaxe = *game::recipe(4);
    EXPECT_EQ(name_of(pickaxe)->text, "Level 2");
    EXPECT_EQ(name_of(pickaxe)->font_color, game::kLocked);
    ASSERT_TRUE(press(panel, "Tools/Tools_button"));
    // Opening the tab has already chosen its default, recipe 11, so an ignored press can be told
    // from a successful one by this number staying put.
    EXPECT_EQ(menu->craftselected, 11);
    ASSERT_TRUE(press(panel, "Tools/Tools/StonePickaxe"));
    EXPECT_EQ(menu->craftselected, 11);  // locked: ignored without a word

    // A level reached while the menu is open: the text waits for the next toggle, the gate does not.
    g().craftinglevel = 2;
    ASSERT_TRUE(press(panel, "Tools/Tools/StonePickaxe"));
    EXPECT_EQ(menu->craftselected, 4);
    EXPECT_EQ(name_of(pickaxe)->text, "Level 2");
    EXPECT_EQ(name_of(pickaxe)->font_color, game::kRed);
    // Every toggle rewrites the gated names: the chosen one shows white again and stays chosen.
    ASSERT_TRUE(h.press("UI/CraftMenu/CraftMenu"));
    ASSERT_TRUE(h.press("UI/CraftMenu/CraftMenu"));
    h.frames(1);
    EXPECT_EQ(name_of(pickaxe)->text, "Stone pickaxe");
    EXPECT_EQ(name_of(pickaxe)->font_color, game::kWhite);
    EXPECT_EQ(menu->craftselected, 4);
    EXPECT_EQ(name_of(*game::recipe(8))->text, "Level 3");  // the furnace still waits for level 3
}

// The numbers are the recipes a tab chooses by itself when it is pressed, before any selector is
// touched.
TEST_F(CraftMenuTest, TabsShowTheirListAndMarkTheirCaption) {
    const std::pair<const char*, int> tabs[] = {
        {"Materials", 1}, {"Tools", 11}, {"Shelter", 12}, {"Clothing", 18}, {"Other", 25}};
    open();
    for (auto [tab, default_recipe] : tabs) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(press(panel, std::string(tab) + "/" + tab + "_button"));
        EXPECT_EQ(menu->craftselected, default_recipe);
        EXPECT_EQ(name_of(*game::recipe(default_recipe))->font_color, game::kRed);
        // All five tabs are looked at after each press, so a list or red caption left over from
        // the previous tab is caught too.
        for (auto [other, n] : tabs) {
            bool same = std::string(other) == tab;
            EXPECT_EQ(panel->get_node_as<bc::Label>(std::string(other) + "/Caption")->font_color,
                      same ? game::kRed : game::kWhite);
            EXPECT_EQ(shown(panel, std::string(other) + "/" + other), same);
        }
    }
}

TEST_F(CraftMenuTest, TheToggleOpensClosesMergesAndHidesOutsideAreasAndWhileSeated) {
    auto* toggle = h.node_as<bc::Node2D>("UI/CraftMenu/CraftMenu");
    // Both other screens are marked open beforehand, so the zero sum below shows that opening this
    // menu closed them.
    g().inventoryvisibility = g().mapvisibility = 1;
    ASSERT_TRUE(h.press("UI/CraftMenu/CraftMenu"));
    h.frames(1);
    EXPECT_EQ(g().craftvisibility, 1);
    EXPECT_EQ(g().inventoryvisibility + g().mapvisibility, 0);
    EXPECT_TRUE(shown(panel, "."));
    EXPECT_EQ(toggle->modulate, game::kRed);

    // 30 sticks held as 20 and 10 are not one stack of 30 until the menu merges them.
    clear_lists();
    give(Stick, 20);
    give(Stick, 10);
    // The tab's default choice is enough here: recipe 12, a blueprint that ends up as
    // buildblueprint 2 further down.
    ASSERT_TRUE(press(panel, "Shelter/Shelter_button"));
    ASSERT_TRUE(craft());
    EXPECT_EQ(refusal(), "NoMats");
    // The menu is open, so this press closes it. The two stacks are one afterwards, and the same
    // choice can be crafted on reopening without picking it again.
    ASSERT_TRUE(h.press("UI/CraftMenu/CraftMenu"));
    h.frames(1);
    EXPECT_FALSE(shown(panel, "."));
    EXPECT_EQ(toggle->modulate, game::kWhite);
    EXPECT_EQ(materials->size(), 1u);
    open();
    ASSERT_TRUE(craft());
    EXPECT_EQ(g().buildblueprint, 2);

    // The successful blueprint closed the menu, so it has to be opened again before the
    // hidden-button rule can be tried on an open panel.
    open();
    g().hide_menu_buttons = 1;
    h.frames(1);
    EXPECT_FALSE(toggle->visible);
    EXPECT_TRUE(shown(panel, "."));  // an open panel stays open
    g().hide_menu_buttons = 0;
    h.root().switch_to(0);
    h.frames(2);
    EXPECT_FALSE(toggle->visible);
}

TEST_F(CraftMenuTest, ACraftRunsItsCountdownWhateverThePlayerDoes) {
    open();
    // Four stones would pay for two Sharp Stones at two each. One made and two stones left at the
    // end show that the second press of Craft started no second countdown.
    give(Stone, 4);
    ASSERT_TRUE(craft());  // nothing chosen yet: recipe 1, the Sharp Stone, its line reached when made
    auto* countdown = side->get_node_as<bc::Label>("Result/countdown");
    EXPECT_TRUE(countdown->visible);
    EXPECT_EQ(countdown->text, "200");
    h.frames(50);
    EXPECT_EQ(countdown->text, "150");
    // Craft again only repeats the checks; the choice is frozen.
    ASSERT_TRUE(craft());
    ASSERT_TRUE(press(panel, "Materials/Materials/Tinder"));
    ASSERT_TRUE(press(panel, "Tools/Tools_button"));
    EXPECT_EQ(menu->craftselected, 1);
    // The menu closed and another area: the result still comes, 200 frames after the first press.
    ASSERT_TRUE(h.press("UI/CraftMenu/CraftMenu"));
    h.enter_area(2);
    // The frames run here are 50, 147 and 1, which makes 198; the other two of the 200 pass inside
    // the calls between them. Adding a call that runs frames shifts this count.
    h.frames(147);
    EXPECT_EQ(count(*materials, SharpStone), 0);
    EXPECT_EQ(g().craftsharprock, 0);
    h.frames(1);
    EXPECT_EQ(count(*materials, SharpStone), 1);
    EXPECT_EQ(g().craftsharprock, 1);
    EXPECT_EQ(count(*materials, Stone), 2);
    EXPECT_FALSE(countdown->visible);
    // The timer is back at its full length, ready for the next craft.
    EXPECT_EQ(side->crafttimer, 200);
}

TEST_F(CraftMenuTest, RoomIsCheckedByTheListTheResultGoesInto) {
    open();
    struct Case {
        int recipe;
        int held_id, held_quantity;  // the twentieth stack of the result's list
        bool room;
    };
    using game::item_id;
    // The Sharp Stone and Tinder pairs sit on both sides of the limit: 45 held Sharp Stones still
    // take the result and 46 do not, 49 Tinder do and 50 do not. Wood in the last place gives a
    // Sharp Stone no stack to join, so a full list refuses it.
    const Case cases[] = {
        {1, item_id(SharpStone), 46, false},
        {1, item_id(SharpStone), 45, true},
        {2, item_id(Tinder), 49, true},
        {2, item_id(Tinder), 50, false},
        {1, item_id(Wood), 10, false},
        {5, item_id(game::ToolId::StoneKnife), 1, false},
        {15, item_id(game::ClothesId::HideJacket), 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        const Recipe& r = *game::recipe(c.recipe);
        clear_lists();
        give_needs(r);
        game::ItemStacks& list = r.makes.list == ResultList::Tools     ? *tools
                                 : r.makes.list == ResultList::Clothes ? *clothes
                                                                       : *materials;
        // Stacks of an unrelated id bring the list to 19, counting any needs already in it, and
        // the held stack makes 20. Only that last stack can then decide whether there is room.
        game::ItemStack filler;
        filler.id = 99;
        filler.quantity = 1;
        while (list.size() < 19) list.place(filler);
        game::ItemStack held;
        held.id = c.held_id;
        held.quantity = c.held_quantity;
        list.place(held);
        // A message still playing from the previous case would be taken for a refusal of this one.
        messages->stop();
        // Written directly, past the tabs and selectors, so no case depends on the crafting level.
        menu->craftselected = c.recipe;
        ASSERT_TRUE(craft());
        EXPECT_EQ(menu->currently_crafting, c.room ? 1 : 0);
        EXPECT_EQ(messages->is_playing(), !c.room);
        if (!c.room) {
            EXPECT_EQ(messages->last_played(), "InventorySpace");
        }
        // A case with room has started a countdown. It is put back to idle by hand so that it
        // cannot run on into the next case.
        side->craftminus = 0;
        side->crafttimer = 200;
        menu->currently_crafting = 0;
    }
}

// The needs are checked again when the countdown ends. Three Bark are enough to start, two are not
// enough to finish, and the refusal leaves those two in place instead of spending them.
TEST_F(CraftMenuTest, MaterialsSpentDuringTheCountdownMakeNothing) {
    open();
    give(Bark, 3);
    ASSERT_TRUE(press(panel, "Materials/Materials/Tinder"));
    ASSERT_TRUE(craft());
    h.frames(100);
    materials->remove_from_one_stack(game::item_id(Bark), 1);  // dropped meanwhile
    h.frames(100);
    EXPECT_EQ(count(*materials, Tinder), 0);
    EXPECT_EQ(count(*materials, Bark), 2);
    EXPECT_EQ(g().craftingXP, 0);
    EXPECT_EQ(g().crafttinder, 0);  // nothing made, no line
    EXPECT_EQ(refusal(), "NoMats");
    EXPECT_EQ(menu->currently_crafting, 0);
}

// A tool or garment a recipe makes is its catalogue row's; only the Stone Spade's description
// differs on purpose.
TEST(Recipes, ResultsDifferFromTheirCatalogueRowsOnlyWhereTheyMeanTo) {
    // The whole list is compared, so a new difference fails the test and so does the disappearance
    // of the expected one.
    std::vector<std::string> found;
    for (const Recipe& r : game::recipes())
        if (r.makes.list == ResultList::Tools || r.makes.list == ResultList::Clothes)
            camp_test::add_differences(found, r.stack(), game::made_stack(r.makes, r.amount));
    EXPECT_EQ(found, (std::vector<std::string>{"Stone Spade: description Level 1 Tool"}));
}

}  // namespace
