// Cooking: the fourteen options walked one by one, the fish groups, a cold fire, the countdown
// that nothing stops, and a dish that is never had without its cost.
#include "game/camp/Campfire.h"
#include "game/camp/CookingMenu.h"
#include "game/core/global.h"
#include "tests/support/camp_fixture.h"

namespace {

using camp_test::Camp;
using game::Dish;
using game::FoodId;
using game::MaterialId;
using game::ToolId;

class CookingTest : public Camp {
protected:
    game::Campfire* fire = nullptr;
    game::CookingMenu* cook = nullptr;
    void SetUp() override {
        Camp::SetUp();
        fire = place_structure<game::Campfire>("Campfire");
        cook = fire->get_node_as<game::CookingMenu>("Layer/CookingMenu");
        ASSERT_TRUE(press(fire, "Use"));
        give(MaterialId::Tinder, 1);
        ASSERT_TRUE(press(fire, "Layer/CampfireMenu/Light"));
        ASSERT_TRUE(press(fire, "Layer/CampfireMenu/Cook"));
    }
    bool choose(const Dish& d) {
        std::string tab = d.tab;
        return press(cook, "UI/" + tab) && press(cook, "UI/" + tab + "/" + tab + "/" + d.entry);
    }
    bool cook_it() { return press(cook, "UI/Cook"); }
    std::string refusal() { return last(cook, "UI/CookWindow/AnimationPlayer"); }
    // Everything the option asks for, with ingredient `short_one` one short and tools or water
    // left out on request.
    void supply(const Dish& d, int short_one = -1, bool tools_too = true, int water = -1) {
        clear_lists();
        for (size_t i = 0; i < d.ingredients.size(); ++i)
            give_food(d.ingredients[i].id, d.ingredients[i].amount - (int(i) == short_one ? 1 : 0));
        if (d.any_fish && short_one != 0) give(FoodId::RawTrout, 1);
        if (tools_too) {
            give(ToolId::Pot, 1);
            give(ToolId::Flask, 2);
        }
        g().waterskin = water >= 0 ? water : 10;
    }
};

TEST_F(CookingTest, EveryDishIsCookedFromItsIngredientsToolsAndWater) {
    ASSERT_EQ(game::dishes().size(), 14u);
    for (const Dish& d : game::dishes()) {
        SCOPED_TRACE(d.entry);
        ASSERT_EQ(&d, game::dish(d.option));
        ASSERT_TRUE(choose(d));
        EXPECT_EQ(cook->cook_option, d.option);
        EXPECT_EQ(last(cook, "UI/CookWindow/AnimationPlayer"), d.preview);
        if (!d.dish) {  // purifying water: chosen, but nothing to cook
            supply(d);
            ASSERT_TRUE(cook_it());
            EXPECT_EQ(cook->cook_minus, 0);
            EXPECT_EQ(refusal(), d.preview);
            continue;
        }
        // Each requirement missing on its own: refused, nothing taken.
        std::vector<std::pair<std::string, std::function<void()>>> lacks;
        for (size_t i = 0; i < d.ingredients.size(); ++i)
            if (d.ingredients[i].id != 0)
                lacks.push_back({"ingredient " + std::to_string(i), [&, i] { supply(d, int(i)); }});
        if (d.any_fish) lacks.push_back({"fish", [&] { supply(d, 0); }});
        if (d.flask_and_pot) lacks.push_back({"tools", [&] { supply(d, -1, false); }});
        if (d.water_above >= 0) lacks.push_back({"water", [&] { supply(d, -1, true, d.water_above); }});
        for (auto& [what, set_up] : lacks) {
            SCOPED_TRACE(what);
            set_up();
            size_t held = food->size();
            cook->get_node_as<bc::AnimationPlayer>("UI/CookWindow/AnimationPlayer")->play(d.preview);
            ASSERT_TRUE(cook_it());
            EXPECT_EQ(refusal(), "NoIngredients");
            EXPECT_EQ(cook->cook_minus, 0);
            EXPECT_EQ(food->size(), held);
        }

        supply(d);
        g().cookingXP = 0;
        g().cookafish = 0;
        ASSERT_TRUE(cook_it());
        h.frames(199);
        EXPECT_EQ(count(*food, *d.dish), 0);
        EXPECT_EQ(g().cookafish, 0);  // nothing cooked yet
        h.frames(1);
        EXPECT_EQ(g().cookafish, d.any_fish ? 1 : 0);
        ASSERT_EQ(food->size(), 1u);  // the ingredients used up, the dish added
        const game::ItemStack& s = (*food)[0];
        const game::ItemStack want = d.stack();
        EXPECT_EQ(std::make_tuple(s.id, s.name, s.image, s.quantity),
                  std::make_tuple(game::item_id(*d.dish), want.name, want.image, 1));
        EXPECT_EQ(std::make_tuple(s.health, s.hunger, s.energy, s.bodytemp),
                  std::make_tuple(want.health, want.hunger, want.energy, want.bodytemp));
        EXPECT_EQ(count(*tools, ToolId::Flask), d.takes_flask ? 1 : 2);
        EXPECT_EQ(count(*tools, ToolId::Pot), 1);
        EXPECT_EQ(g().waterskin, 10 - d.water_taken);
        EXPECT_EQ(g().cookingXP, d.xp);
    }
}

TEST_F(CookingTest, FlaskDishesCookWithoutAFlaskAndTheWaterTestIsItsOwn) {
    const Dish& jam = *game::dish(5);
    supply(jam, -1, false);
    ASSERT_TRUE(choose(jam));
    ASSERT_TRUE(cook_it());
    h.frames(200);
    EXPECT_EQ(count(*food, *jam.dish), 1);

    // With waterskin 3: the mushroom soup wants more than 4, the wax currant tea more than 2 and takes none.
    supply(*game::dish(1), -1, true, 3);
    ASSERT_TRUE(choose(*game::dish(1)));
    ASSERT_TRUE(cook_it());
    EXPECT_EQ(refusal(), "NoIngredients");
    supply(*game::dish(11), -1, true, 3);
    ASSERT_TRUE(choose(*game::dish(11)));
    ASSERT_TRUE(cook_it());
    h.frames(200);
    EXPECT_EQ(count(*food, FoodId::WaxCurrantTea), 1);
    EXPECT_EQ(g().waterskin, 3);
}

TEST_F(CookingTest, AFishIsTakenFromTheFirstGroupThatHoldsOne) {
    const Dish& fish = *game::dish(4);
    ASSERT_TRUE(choose(fish));
    struct Case {
        std::vector<FoodId> held;  // one of each, in list order
        FoodId taken;
    };
    using enum FoodId;
    const Case cases[] = {{{Platy}, Platy},
                          {{Platy, Eel, RawSalmon}, RawSalmon},
                          {{ArcticChar2, CreekChub}, CreekChub},
                          {{WhiteBass, RawCarp}, WhiteBass}};
    for (const Case& c : cases) {
        SCOPED_TRACE(game::item_id(c.taken));
        clear_lists();
        for (FoodId id : c.held) give(id, 1);
        ASSERT_TRUE(cook_it());
        h.frames(200);
        EXPECT_EQ(count(*food, CookedCarp), 1);
        for (FoodId id : c.held) EXPECT_EQ(count(*food, id), id == c.taken ? 0 : 1) << game::item_id(id);
    }
}

TEST_F(CookingTest, AColdFireOnlyHintsAtLighting) {
    ASSERT_TRUE(press(fire, "Layer/CampfireMenu/Light"));  // puts it out
    supply(*game::dish(3));
    ASSERT_TRUE(choose(*game::dish(3)));
    ASSERT_TRUE(cook_it());
    EXPECT_EQ(last(fire, "Layer/CampfireMenu/Light/AnimationPlayer"), "Light");
    EXPECT_EQ(cook->cook_minus, 0);
}

TEST_F(CookingTest, NothingStopsACountdownButNothingComesWithoutItsCost) {
    const Dish& meat = *game::dish(3);
    supply(meat);
    ASSERT_TRUE(choose(meat));
    ASSERT_TRUE(cook_it());
    EXPECT_TRUE(shown(cook, "UI/CookWindow/countdown"));
    h.frames(50);
    ASSERT_TRUE(press(cook, "UI/Other"));  // ignored while cooking
    ASSERT_TRUE(press(cook, "UI/Soup/Soup/Fish"));
    EXPECT_EQ(cook->cook_option, 3);
    ASSERT_TRUE(press(fire, "Layer/CampfireMenu/Light"));  // the fire goes out
    ASSERT_TRUE(press(fire, "Layer/CampfireMenu/Exit"));   // the player stands up
    h.frames(150);
    EXPECT_EQ(count(*food, *meat.dish), 1);
    EXPECT_FALSE(cook->get_node_as<bc::Node2D>("UI/CookWindow/countdown")->visible);

    // The meat eaten during the countdown: no dish, and the refusal says why.
    ASSERT_TRUE(press(fire, "Use"));
    give(MaterialId::Tinder, 1);
    ASSERT_TRUE(press(fire, "Layer/CampfireMenu/Light"));
    ASSERT_TRUE(press(fire, "Layer/CampfireMenu/Cook"));
    supply(meat);
    ASSERT_TRUE(cook_it());
    h.frames(100);
    food->take_one(0);
    h.frames(100);
    EXPECT_EQ(count(*food, *meat.dish), 0);
    EXPECT_EQ(g().cookingXP, 200);
    EXPECT_EQ(refusal(), "NoIngredients");

    // So with a fish: no cooked fish, and the checklist's "Cook a fish" stays undone.
    const Dish& fish = *game::dish(4);
    supply(fish);
    ASSERT_TRUE(choose(fish));
    ASSERT_TRUE(cook_it());
    h.frames(100);
    food->take_one(0);
    h.frames(100);
    EXPECT_EQ(g().cookafish, 0);

    // Water drunk during the countdown: no soup, and the waterskin never goes below empty.
    const Dish& soup = *game::dish(6);
    supply(soup, -1, true, 5);
    ASSERT_TRUE(choose(soup));
    ASSERT_TRUE(cook_it());
    h.frames(100);
    g().waterskin = 1;
    h.frames(100);
    EXPECT_EQ(count(*food, *soup.dish), 0);
    EXPECT_EQ(g().waterskin, 1);
}

// The fourteen options as the game must have them, written out here on its own: the entry and its
// preview, the ingredients as (food id, amount) from one stack each, what else is tested (a raw
// fish, the flask and the pot, water above a level), what is taken besides the ingredients, the
// dish's food id and the cooking XP. Purifying water is chosen and cooks nothing.
TEST(DishTable, EachOptionNeedsTakesAndMakesWhatItMust) {
    struct Want {
        int option;
        const char* entry;
        const char* preview;
        std::vector<std::pair<int, int>> ingredients;
        bool any_fish, flask_and_pot;
        int water_above;  // -1: no water test
        int water_taken;
        bool takes_flask;
        int dish;  // 0: nothing
        int xp;
    };
    // clang-format off
    const Want want[] = {
        {1, "MushroomSoup", "MushroomSoup", {{4, 10}}, false, true, 4, 5, true, 22, 500},
        {2, "AsparagusSoup", "AsparagusSoup", {{4, 5}, {1, 2}, {2, 2}}, false, true, 4, 5, true, 3, 500},
        {3, "Meat", "CookedMeat", {{27, 1}}, false, false, -1, 0, false, 15, 200},
        {4, "Fish", "CookedFish", {}, true, false, -1, 0, false, 19, 200},
        {5, "Jam", "Jam", {{5, 5}, {6, 5}, {7, 5}}, false, false, -1, 0, true, 9, 200},
        {6, "Boiledacorn", "BoiledAcorn", {{11, 5}}, false, false, 4, 5, false, 12, 200},
        {7, "CattailStirfry", "CattailStirfry", {{10, 5}, {1, 2}, {4, 5}}, false, false, -1, 0, true, 13, 200},
        {8, "Purifywater", "PurifyWater", {}, false, false, -1, 0, false, 0, 0},
        {9, "RosemaryTea", "RosemaryTea", {{17, 5}}, false, false, -1, 0, true, 40, 500},
        {10, "AmaranthTea", "AmaranthTea", {{39, 5}}, false, false, -1, 0, true, 41, 500},
        {11, "WaxCurrantTea", "WaxCurrantTea", {{42, 5}}, false, true, 2, 0, true, 95, 500},
        {12, "DandelionTea", "DandelionTea", {{43, 5}}, false, true, 2, 0, true, 96, 500},
        {13, "ValerianSoup", "ValerianSoup", {{45, 5}, {47, 2}, {49, 2}}, false, true, 4, 0, true, 98, 500},
        {14, "PurpleNettleSoup", "PurpleNettleSoup", {{44, 10}, {55, 5}, {56, 5}}, false, true, 4, 0, true, 97, 500},
    };
    // clang-format on
    ASSERT_EQ(game::dishes().size(), std::size(want));
    for (const Want& w : want) {
        SCOPED_TRACE(w.entry);
        const Dish* d = game::dish(w.option);
        ASSERT_NE(d, nullptr);
        EXPECT_STREQ(d->entry, w.entry);
        EXPECT_STREQ(d->preview, w.preview);
        EXPECT_EQ(camp_test::needed(d->ingredients), w.ingredients);
        EXPECT_EQ((std::vector{d->any_fish, d->flask_and_pot, d->takes_flask}),
                  (std::vector{w.any_fish, w.flask_and_pot, w.takes_flask}));
        EXPECT_EQ((std::vector{d->water_above, d->water_taken, d->xp}),
                  (std::vector{w.water_above, w.water_taken, w.xp}));
        EXPECT_EQ(d->dish ? game::item_id(*d->dish) : 0, w.dish);
    }
}

// A dish adds its catalogue row's record; these are the only values a dish gives otherwise.
TEST(Dishes, OnlyCookedMeatAndAmaranthTeaDifferFromTheirCatalogueRows) {
    std::vector<std::string> found;
    for (const Dish& d : game::dishes())
        if (d.dish) camp_test::add_differences(found, d.stack(), game::catalogue_stack(*d.dish, 1));
    EXPECT_EQ(found, (std::vector<std::string>{"Cooked Meat: energy 20", "Amaranth Tea: energy 20"}));
    EXPECT_EQ(game::dish(8)->stack().id, 0);  // purifying water makes nothing
}

}  // namespace
