// The hunting scents: each animal's gates (weapon, hunting level, arrows of the equipped kind,
// energy) with the message each refusal plays, the 1000-frame hunt and its yields, the hunt
// panel's table, and the rabbit of the first forest area.
#include "game/core/global.h"
#include "game/hunting/HuntingScent.h"
#include "game/ui/hud/HuntMenu.h"
#include "tests/support/hunting_fixture.h"

namespace {

using game::AnimalScent;
using game::FoodId;
using game::MaterialId;
using game::ScentRow;
using game::Weapon;
using hunting_test::AreaTest;
using hunting_test::kPlace;
using hunting_test::kSpot;

constexpr int kHide = item_id(MaterialId::AnimalHide), kFur = item_id(MaterialId::AnimalFur);

class Scents : public AreaTest {
protected:
    AnimalScent* scent_of(const ScentRow& r) {
        return place<AnimalScent>("MoveableWorldScenes/Hunting/" + std::string(r.cls), "Hunting", kPlace);
    }
    // Walks into the scent's trigger area from outside it.
    void approach(const AnimalScent& s) {
        stand_at(kSpot);
        stand_at(s.position.x);
    }
    // Presses Hunt; the message it played, "" for none.
    std::string hunt(AnimalScent& s) {
        forget_message();
        EXPECT_TRUE(press(&s, "Hunt"));
        return message() == "-" ? "" : message();
    }
    void arrows(const char* kind, int iron, int wooden) {
        g.extra_equiped = kind;
        g.iron_arrows = iron;
        g.wooden_arrows = wooden;
    }
};

// Every refusal leaves the scent idle.
void expect_idle(const AnimalScent& s, const game::global& g) {
    EXPECT_EQ(s.hunt_minus, 0);
    EXPECT_EQ(s.hunt_timer, AnimalScent::kHuntFrames);
    EXPECT_EQ(g.hide_menu_buttons, 0);
}

TEST_F(Scents, EveryAnimalIsHuntedPastItsGatesForItsYield) {
    ASSERT_EQ(game::scent_rows().size(), 8u);
    for (const ScentRow& r : game::scent_rows()) {
        SCOPED_TRACE(r.cls);
        food->stacks.clear();
        materials->stacks.clear();
        g.huntingXP = 0;
        g.*r.discovered = 0;
        g.huntrabbit = 0;
        g.fatigue = 100;
        g.hide_menu_buttons = 0;
        AnimalScent* s = scent_of(r);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->row(), &r);

        if (r.weapon == Weapon::Bow) {
            g.huntinglevel = r.level_gate;
            approach(*s);
            EXPECT_TRUE(shown(s, "locked"));
            EXPECT_TRUE(shown(s, "Box"));
            EXPECT_FALSE(shown(s, "Hunt"));
            // A level gained while standing there leaves nothing behind when the player walks off.
            g.huntinglevel = r.level_gate + 1;
            stand_at(kSpot);
            EXPECT_FALSE(shown(s, "locked") || shown(s, "Box") || shown(s, "Hunt"));
            approach(*s);
            EXPECT_FALSE(shown(s, "locked"));
            EXPECT_TRUE(shown(s, "Box"));
            ASSERT_TRUE(shown(s, "Hunt"));

            // Without the bow nothing else counts; with it, only the equipped kind's count does.
            hold(game::ToolId::StoneKnife);
            arrows("IronArrow", 100, 100);
            EXPECT_EQ(hunt(*s), "bow");
            hold(game::ToolId::WoodenBow);
            ASSERT_EQ(g.tool_equiped, "Bow");
            struct Case {
                const char* kind;
                int iron, wooden;
                const char* refusal;
            };
            const Case cases[] = {
                {"", 100, 100, "arrows"},
                {"IronArrow", r.iron_gate, 100, "arrows"},
                {"WoodenArrow", 100, r.wooden_gate, "arrows"},
                {"WoodenArrow", 0, r.wooden_gate + 1, ""},
                {"IronArrow", r.iron_gate + 1, 0, ""},
            };
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.iron) + "/" + std::to_string(c.wooden));
                arrows(c.kind, c.iron, c.wooden);
                g.fatigue = 30;
                EXPECT_EQ(hunt(*s), *c.refusal ? c.refusal : "no_energy");
                expect_idle(*s, g);
            }
        } else {
            g.huntinglevel = 1;
            approach(*s);
            EXPECT_TRUE(shown(s, "Hunt"));
            EXPECT_FALSE(shown(s, "Box"));
            EXPECT_FALSE(shown(s, "locked"));
            g.tool_equiped = "";
            EXPECT_EQ(hunt(*s), "knife");
            hold(game::ToolId::WoodenBow);
            EXPECT_EQ(hunt(*s), "knife");
            for (game::ToolId knife : {game::ToolId::StoneKnife, game::ToolId::IronKnife, game::ToolId::SteelKnife}) {
                hold(knife);
                g.fatigue = 30;
                EXPECT_EQ(hunt(*s), "no_energy");
                expect_idle(*s, g);
            }
        }

        // 31 is enough energy; the hunt runs 1000 fixed-rate frames and spends no arrows.
        g.fatigue = 31;
        EXPECT_EQ(hunt(*s), "");
        EXPECT_EQ(s->hunt_minus, 1);
        EXPECT_EQ(g.hide_menu_buttons, 1);
        EXPECT_EQ(g.proformingaction, 0);
        EXPECT_TRUE(shown(s, "Layer/AnimationPlayer/Picture"));
        EXPECT_TRUE(shown(s, "Layer/AnimationPlayer/Text"));
        EXPECT_EQ(s->get_node_as<bc::AnimationPlayer>("Layer/AnimationPlayer")->current_animation(), "hunting");
        const int iron = g.iron_arrows, wooden = g.wooden_arrows;
        h.frames(999);
        EXPECT_EQ(g.huntingXP, 0);
        EXPECT_EQ(food->get_Listsize(), 0);
        bc::NodeHandle alive = s->handle();
        h.frames(1);

        EXPECT_EQ(g.huntingXP, r.xp);
        EXPECT_EQ(xp->last_played(), "Hunt+" + std::to_string(r.xp));
        EXPECT_EQ(g.fatigue, 1);
        EXPECT_EQ(g.hide_menu_buttons, 0);
        EXPECT_EQ(g.*r.discovered, 1);
        EXPECT_EQ(g.huntrabbit, r.objective == &game::global::huntrabbit ? 1 : 0);
        EXPECT_EQ(g.iron_arrows, iron);
        EXPECT_EQ(g.wooden_arrows, wooden);
        ASSERT_EQ(food->get_Listsize(), 1);
        const game::ItemStack& meat = food->stacks[0];
        EXPECT_EQ(meat.id, item_id(r.meat));
        EXPECT_EQ(meat.quantity, r.meat_count);
        EXPECT_EQ((std::vector{meat.health, meat.hunger, meat.energy, meat.bodytemp}), (std::vector{0, 20, 20, 10}));
        EXPECT_EQ(count(*materials, kHide), r.hides);
        EXPECT_EQ(count(*materials, kFur), r.furs);
        EXPECT_EQ(pop_up_line(1), std::string(r.meat_label) + " + " + std::to_string(r.meat_count));
        EXPECT_EQ(pop_up_line(2), "Animal hide + " + std::to_string(r.hides));
        if (r.furs > 0) {
            EXPECT_EQ(pop_up_line(3), "Animal fur + " + std::to_string(r.furs));
        }
        EXPECT_FALSE(alive) << "the hunted scent is gone";
    }
}

TEST_F(Scents, TheYieldsOfEachAnimal) {
    struct Yield {
        const char* cls;
        int xp, hides, furs, meat_count;
        FoodId meat;
        const char* meat_name;
    };
    const Yield yields[] = {
        {"HuntingScent", 500, 1, 0, 1, FoodId::RawRabbitMeat, "Raw rabbit meat"},
        {"HuntingScentSquirell", 500, 1, 0, 1, FoodId::RawSquirellMeat, "Raw squirell meat"},
        {"HuntingScentFox", 800, 2, 0, 1, FoodId::RawMeat, "Raw Meat"},
        {"HuntingScentBoar", 800, 2, 0, 1, FoodId::RawMeat, "Raw Meat"},
        {"HuntingScentDeer", 1000, 4, 0, 3, FoodId::RawMeat, "Raw Meat"},
        {"HuntingScentWolf", 1000, 2, 2, 1, FoodId::RawMeat, "Raw Meat"},
        {"HuntingScentBear", 1200, 5, 5, 5, FoodId::RawMeat, "Raw Meat"},
        {"HuntingScentMountainLion", 1200, 5, 0, 3, FoodId::RawMeat, "Raw Meat"},
    };
    for (const Yield& y : yields) {
        SCOPED_TRACE(y.cls);
        const ScentRow* r = game::scent_row(y.cls);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ((std::vector{r->xp, r->hides, r->furs, r->meat_count}),
                  (std::vector{y.xp, y.hides, y.furs, y.meat_count}));
        EXPECT_EQ(r->meat, y.meat);
        EXPECT_EQ(game::Item_data::food_database[size_t(item_id(r->meat) - 1)].name, y.meat_name);
    }
}

TEST_F(Scents, ARunningHuntGoesOnWhateverThePlayerDoes) {
    const ScentRow& rabbit = *game::scent_row("HuntingScent");
    AnimalScent* s = scent_of(rabbit);
    approach(*s);
    hold(game::ToolId::StoneKnife);
    EXPECT_EQ(hunt(*s), "");
    h.frames(400);
    // A second press repeats the tests but neither restarts nor stops the count.
    g.tool_equiped = "";
    EXPECT_EQ(hunt(*s), "knife");
    hold(game::ToolId::StoneKnife);
    EXPECT_EQ(hunt(*s), "");
    EXPECT_EQ(s->hunt_timer, 600);
    // Walking away hides the button; the hunt still yields in full, also into full lists.
    stand_at(kSpot);
    EXPECT_FALSE(shown(s, "Hunt"));
    hunting_test::AreaTest::fill(*food, 25, item_id(FoodId::BlueBerry));
    hunting_test::AreaTest::fill(*materials, 25, item_id(MaterialId::Coal));
    forget_message();
    h.frames(600);
    EXPECT_EQ(message(), "-");
    EXPECT_EQ(count(*food, item_id(FoodId::RawRabbitMeat)), 1);
    EXPECT_EQ(count(*materials, kHide), 1);
    EXPECT_EQ(g.rabbitunlocked, 1);
}

TEST_F(Scents, TheHuntPanelTellsWhatEachAnimalNeeds) {
    auto column = [&](const char* name) {
        return h.node_as<bc::Label>(std::string("UI/HuntMenu/Panel/Table/") + name)->text;
    };
    std::string animals, weapons, levels, arrows;
    for (const ScentRow& r : game::scent_rows()) {
        game::HuntNeeds n = game::hunt_needs(r);
        animals += std::string(r.animal) + "\n";
        weapons += n.weapon + "\n";
        levels += (r.weapon == Weapon::Knife ? "-" : std::to_string(r.level_gate + 1)) + "\n";
        arrows += (r.weapon == Weapon::Knife ? "-" : n.arrows) + "\n";
    }
    EXPECT_EQ(column("Animal"), animals);
    EXPECT_EQ(column("Weapon"), weapons);
    EXPECT_EQ(column("Level"), levels);
    EXPECT_EQ(column("Arrows"), arrows);
    EXPECT_EQ(game::hunt_needs(*game::scent_row("HuntingScentBear")).arrows, "10 iron or 30 wooden");
    EXPECT_EQ(game::hunt_needs(*game::scent_row("HuntingScent")).weapon, "Knife");
}

// The first forest area's own rabbit, hunted with a stone knife from the bag's tool slot.
TEST_F(Scents, TheRabbitOfTheFirstForestTakesAThousandFrames) {
    auto* rabbit = h.node_as<game::HuntingScent>("SceneLoaded/World/MoveableWorld/Hunting/HuntingScent");
    ASSERT_NE(rabbit, nullptr);
    EXPECT_EQ(h.tree().missing_links(), 0);
    hold(game::ToolId::StoneKnife);
    ASSERT_EQ(g.tool_equiped, "StoneKnife");
    stand_at(rabbit->position.x);
    ASSERT_TRUE(shown(rabbit, "Hunt"));
    EXPECT_TRUE(press(rabbit, "Hunt"));
    bc::NodeHandle alive = rabbit->handle();
    h.frames(999);
    EXPECT_EQ(count(*food, item_id(FoodId::RawRabbitMeat)), 0);
    h.frames(1);
    EXPECT_EQ(count(*food, item_id(FoodId::RawRabbitMeat)), 1);
    EXPECT_EQ(g.huntingXP, 500);
    EXPECT_EQ(xp->last_played(), "Hunt+500");
    EXPECT_EQ(g.rabbitunlocked, 1);
    EXPECT_EQ(g.huntrabbit, 1);
    h.frames(1);
    EXPECT_FALSE(alive);
}

}  // namespace
