// The hunting scents: each animal's gates (weapon, hunting level, arrows of the equipped kind,
// energy) with the message each refusal plays, the 1000-frame hunt and its yields, the hunt
// panel's table, and the rabbit of the first forest area.
#include "game/core/global.h"
#include "game/hunting/HuntingScent.h"
#include "tests/support/area_fixture.h"

namespace {

using game::AnimalScent;
using game::FoodId;
using game::MaterialId;
using game::ScentRow;
using game::Weapon;
using testsupport::kClear;

constexpr int kHide = item_id(MaterialId::AnimalHide), kFur = item_id(MaterialId::AnimalFur);

class Scents : public testsupport::AreaFixture {
protected:
    // The player starts outside any scent, so the first approach() is a real entry into the
    // trigger area.
    void SetUp() override {
        AreaFixture::SetUp();
        walk_away();
    }
    // The scene file carries the class name, so a table row finds its scene through r.cls alone.
    // The node goes under the area's own Hunting parent.
    AnimalScent* scent_of(const ScentRow& r) {
        return place<AnimalScent>("MoveableWorldScenes/Hunting/" + std::string(r.cls), "MoveableWorld/Hunting", kClear);
    }
    // Walks into the scent's trigger area from outside it.
    void approach(const AnimalScent& s) {
        // Leaving first matters when the player already stands there: the box, lock and button are
        // set on entry, so a changed level shows only after a new one.
        walk_away();
        stand_at(s.position.x);
    }
    // Presses Hunt; the message it played, "" for none.
    std::string hunt(AnimalScent& s) {
        // Clears what an earlier press played, so that an empty result really means this press
        // raised no message.
        probe();
        EXPECT_TRUE(press(&s, "Hunt"));
        return message();
    }
    // Both counts are set on each call, so a case can hand out plenty of the wrong arrows and show
    // that they do not help.
    void arrows(const char* kind, int iron, int wooden) {
        g().extra_equiped = kind;
        g().iron_arrows = iron;
        g().wooden_arrows = wooden;
    }
};

// Every refusal leaves the scent idle.
void expect_idle(const AnimalScent& s, const game::global& g) {
    EXPECT_EQ(s.hunt_minus, 0);
    // A full timer shows that the refused press has not used up a single frame of the hunt.
    EXPECT_EQ(s.hunt_timer, AnimalScent::kHuntFrames);
    EXPECT_EQ(g.hide_menu_buttons, 0);
}

TEST_F(Scents, EveryAnimalIsHuntedPastItsGatesForItsYield) {
    ASSERT_EQ(game::scent_rows().size(), 8u);
    for (const ScentRow& r : game::scent_rows()) {
        SCOPED_TRACE(r.cls);
        // All rows share one fixture, so the bags and every global a hunt touches go back to their
        // start, or the previous animal's yield would be counted again.
        food->clear();
        materials->clear();
        g().huntingXP = 0;
        g().*r.discovered = 0;
        g().huntrabbit = 0;
        g().fatigue = 100;
        g().hide_menu_buttons = 0;
        AnimalScent* s = scent_of(r);
        ASSERT_NE(s, nullptr);
        // Compares addresses: the scent must work from the table's own row, not from a lookalike.
        ASSERT_EQ(s->row(), &r);

        if (r.weapon == Weapon::Bow) {
            // A gate must be exceeded, not just reached. At exactly level_gate the box appears
            // with the lock and without the Hunt button; one level more swaps the lock for the
            // button.
            g().huntinglevel = r.level_gate;
            approach(*s);
            EXPECT_TRUE(shown(s, "locked"));
            EXPECT_TRUE(shown(s, "Box"));
            EXPECT_FALSE(shown(s, "Hunt"));
            // A level gained while standing there leaves nothing behind when the player walks off.
            g().huntinglevel = r.level_gate + 1;
            walk_away();
            EXPECT_FALSE(shown(s, "locked") || shown(s, "Box") || shown(s, "Hunt"));
            approach(*s);
            EXPECT_FALSE(shown(s, "locked"));
            EXPECT_TRUE(shown(s, "Box"));
            ASSERT_TRUE(shown(s, "Hunt"));

            // Without the bow nothing else counts; with it, only the equipped kind's count does.
            hold(game::ToolId::StoneKnife);
            // Plenty of arrows, so the missing bow is the sole reason for a refusal.
            arrows("IronArrow", 100, 100);
            EXPECT_EQ(hunt(*s), "bow");
            hold(game::ToolId::WoodenBow);
            ASSERT_EQ(g().tool_equiped, "Bow");
            struct Case {
                const char* kind;
                int iron, wooden;
                const char* refusal;
            };
            // Each kind is tried at its gate, with 100 of the other, and one above it with none of
            // the other. For the fox 2 iron arrows are refused and 3 pass. The order matters at
            // the end: the last case leaves enough iron arrows equipped for the real hunt below.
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
                // Energy 30 is still too little, so a case that passes the arrow test stops at
                // no_energy. That proves the arrows were accepted without starting a hunt, and the
                // same scent can serve the next case.
                g().fatigue = 30;
                EXPECT_EQ(hunt(*s), *c.refusal ? c.refusal : "no_energy");
                expect_idle(*s, g());
            }
        } else {
            g().huntinglevel = 1;
            approach(*s);
            EXPECT_TRUE(shown(s, "Hunt"));
            EXPECT_FALSE(shown(s, "Box"));
            EXPECT_FALSE(shown(s, "locked"));
            // An empty hand and a bow get the same refusal; then each of the three knives must get
            // through to the energy test.
            g().tool_equiped = "";
            EXPECT_EQ(hunt(*s), "knife");
            hold(game::ToolId::WoodenBow);
            EXPECT_EQ(hunt(*s), "knife");
            for (game::ToolId knife : {game::ToolId::StoneKnife, game::ToolId::IronKnife, game::ToolId::SteelKnife}) {
                hold(knife);
                g().fatigue = 30;
                EXPECT_EQ(hunt(*s), "no_energy");
                expect_idle(*s, g());
            }
        }

        // 31 is enough energy; the hunt runs 1000 fixed-rate frames and spends no arrows.
        g().fatigue = 31;
        EXPECT_EQ(hunt(*s), "");
        EXPECT_EQ(s->hunt_minus, 1);
        EXPECT_EQ(g().hide_menu_buttons, 1);
        // Unlike a pick-up, a hunt does not mark the player as performing an action; it just hides
        // the menu buttons.
        EXPECT_EQ(g().proformingaction, 0);
        EXPECT_TRUE(shown(s, "Layer/AnimationPlayer/Picture"));
        EXPECT_TRUE(shown(s, "Layer/AnimationPlayer/Text"));
        EXPECT_EQ(s->get_node_as<bc::AnimationPlayer>("Layer/AnimationPlayer")->current_animation(), "hunting");
        // Read after the press and compared after the yield, so arrows spent during the hunt would
        // show.
        const int iron = g().iron_arrows, wooden = g().wooden_arrows;
        // One frame short of the end: neither experience nor meat may have arrived yet.
        h.frames(999);
        EXPECT_EQ(g().huntingXP, 0);
        EXPECT_EQ(food->size(), 0u);
        // Taken before the frame in which the scent removes itself, since s must not be used after
        // it.
        bc::NodeHandle alive = s->handle();
        h.frames(1);

        EXPECT_EQ(g().huntingXP, r.xp);
        EXPECT_EQ(xp->last_played(), "Hunt+" + std::to_string(r.xp));
        // The hunt costs 30 energy, 31 - 30 = 1, charged by the time it yields.
        EXPECT_EQ(g().fatigue, 1);
        EXPECT_EQ(g().hide_menu_buttons, 0);
        EXPECT_EQ(g().*r.discovered, 1);
        // Of all the animals, only one whose row names huntrabbit as its objective may set it.
        EXPECT_EQ(g().huntrabbit, r.objective == &game::global::huntrabbit ? 1 : 0);
        EXPECT_EQ(g().iron_arrows, iron);
        EXPECT_EQ(g().wooden_arrows, wooden);
        ASSERT_EQ(food->size(), 1u);
        const game::ItemStack& meat = (*food)[0];
        EXPECT_EQ(meat.id, item_id(r.meat));
        EXPECT_EQ(meat.quantity, r.meat_count);
        // Every kind of meat carries the same effects, whichever animal it came from.
        EXPECT_EQ((std::vector{meat.health, meat.hunger, meat.energy, meat.bodytemp}), (std::vector{0, 20, 20, 10}));
        EXPECT_EQ(count(*materials, kHide), r.hides);
        EXPECT_EQ(count(*materials, kFur), r.furs);
        EXPECT_EQ(pop_up_line(1), std::string(r.meat_label) + " + " + std::to_string(r.meat_count));
        EXPECT_EQ(pop_up_line(2), "Animal hide + " + std::to_string(r.hides));
        // Animals without fur have no third line, so whatever that label holds is not looked at.
        if (r.furs > 0) {
            EXPECT_EQ(pop_up_line(3), "Animal fur + " + std::to_string(r.furs));
        }
        EXPECT_FALSE(alive) << "the hunted scent is gone";
    }
}

// Each animal's gates and yields as the game must have them, written out here on its own (a gate
// of N is passed by N + 1). The wolf's pop-up counts what it adds.
TEST(ScentTable, EachAnimalsGatesAndYields) {
    struct Want {
        const char* cls;
        Weapon weapon;
        // Compared for bow animals alone; the zeros in the knife rows are placeholders that the
        // test skips.
        int level_gate, iron_gate, wooden_gate;
        int xp;
        const char* xp_animation;
        int hides, furs;
        // Written as a plain number rather than a FoodId, so a renumbered catalogue is noticed
        // here.
        int meat_id, meat_count;
        const char* meat_name;   // the catalogue row's
        const char* meat_label;  // the pop-up's
        // A pointer to the member of global that the hunt sets to 1, so the comparison is by
        // identity of the field and not by its name.
        int game::global::*discovered;
    };
    using game::global;
    using enum Weapon;
    // clang-format off
    const Want want[] = {
        {"HuntingScent", Knife, 0, 0, 0, 500, "Hunt+500", 1, 0, 23, 1, "Raw rabbit meat", "Raw Rabbit Meat",
         &global::rabbitunlocked},
        {"HuntingScentSquirell", Knife, 0, 0, 0, 500, "Hunt+500", 1, 0, 25, 1, "Raw squirell meat",
         "Raw Squirell Meat", &global::squirrelunlocked},
        {"HuntingScentFox", Bow, 2, 2, 4, 800, "Hunt+800", 2, 0, 27, 1, "Raw Meat", "Raw Meat", &global::foxunlocked},
        {"HuntingScentBoar", Bow, 2, 4, 14, 800, "Hunt+800", 2, 0, 27, 1, "Raw Meat", "Raw Meat",
         &global::boarunlocked},
        {"HuntingScentDeer", Bow, 4, 6, 19, 1000, "Hunt+1000", 4, 0, 27, 3, "Raw Meat", "Raw Meat",
         &global::deerunlocked},
        {"HuntingScentWolf", Bow, 4, 4, 14, 1000, "Hunt+1000", 2, 2, 27, 1, "Raw Meat", "Raw Meat",
         &global::wolfunlocked},
        {"HuntingScentBear", Bow, 6, 9, 29, 1200, "Hunt+1200", 5, 5, 27, 5, "Raw Meat", "Raw Meat",
         &global::bearunlocked},
        {"HuntingScentMountainLion", Bow, 6, 9, 29, 1200, "Hunt+1200", 5, 0, 27, 3, "Raw Meat", "Raw Meat",
         &global::jaguarunlocked},
    };
    // clang-format on
    ASSERT_EQ(game::scent_rows().size(), std::size(want));
    for (const Want& w : want) {
        SCOPED_TRACE(w.cls);
        // Looked up by name, so the order of the rows is free; the size check before the loop
        // rules out extra ones.
        const ScentRow* r = game::scent_row(w.cls);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->weapon, w.weapon);
        if (w.weapon == Bow) {
            EXPECT_EQ((std::vector{r->level_gate, r->iron_gate, r->wooden_gate}),
                      (std::vector{w.level_gate, w.iron_gate, w.wooden_gate}));
        }
        EXPECT_EQ((std::vector{r->xp, r->hides, r->furs, item_id(r->meat), r->meat_count}),
                  (std::vector{w.xp, w.hides, w.furs, w.meat_id, w.meat_count}));
        EXPECT_STREQ(r->xp_animation, w.xp_animation);
        // Food ids start at 1 while the table starts at 0, hence the subtraction: id 23 is entry
        // 22.
        EXPECT_EQ(game::Item_data::food_database[size_t(w.meat_id - 1)].name, w.meat_name);
        EXPECT_STREQ(r->meat_label, w.meat_label);
        EXPECT_EQ(r->discovered, w.discovered);
        // The plain HuntingScent, the rabbit, is the one row tied to an objective; the others must
        // hold nullptr.
        EXPECT_EQ(r->objective, w.cls == std::string("HuntingScent") ? &global::huntrabbit : nullptr);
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
    g().tool_equiped = "";
    EXPECT_EQ(hunt(*s), "knife");
    hold(game::ToolId::StoneKnife);
    EXPECT_EQ(hunt(*s), "");
    // 1000 - 400 = 600: neither the refused press nor the accepted one has moved the count.
    EXPECT_EQ(s->hunt_timer, 600);
    // Walking away hides the button; the hunt still yields in full, also into full lists.
    walk_away();
    EXPECT_FALSE(shown(s, "Hunt"));
    // The lists are stuffed with items the rabbit does not give, so its meat and hide need new
    // stacks. A hunt, unlike a pick-up, does not turn the player away for lack of room.
    fill(*food, 25, item_id(FoodId::BlueBerry));
    fill(*materials, 25, item_id(MaterialId::Coal));
    // Listens from here on, so a complaint about the full lists at the moment of the yield would
    // be caught.
    probe();
    h.frames(600);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(count(*food, item_id(FoodId::RawRabbitMeat)), 1);
    EXPECT_EQ(count(*materials, kHide), 1);
    EXPECT_EQ(g().rabbitunlocked, 1);
}

TEST_F(Scents, TheHuntPanelTellsWhatEachAnimalNeeds) {
    auto column = [&](const char* name) {
        return h.node_as<bc::Label>(std::string("UI/HuntMenu/Panel/Table/") + name)->text;
    };
    // Each column of the panel is one label with a line per animal, in table order and with a
    // newline after the last, so the expected text is built the same way.
    std::string animals, weapons, levels, arrows;
    for (const ScentRow& r : game::scent_rows()) {
        game::HuntNeeds n = game::hunt_needs(r);
        animals += std::string(r.animal) + "\n";
        weapons += n.weapon + "\n";
        // The panel shows the level that is enough rather than the gate: the fox's gate of 2 reads
        // as 3. Knife animals show a dash for both level and arrows.
        levels += (r.weapon == Weapon::Knife ? "-" : std::to_string(r.level_gate + 1)) + "\n";
        arrows += (r.weapon == Weapon::Knife ? "-" : n.arrows) + "\n";
    }
    EXPECT_EQ(column("Animal"), animals);
    EXPECT_EQ(column("Weapon"), weapons);
    EXPECT_EQ(column("Level"), levels);
    EXPECT_EQ(column("Arrows"), arrows);
    // A spot check with fixed text, since the columns above are built from hunt_needs() itself.
    // The bear's gates of 9 and 29 become 10 and 30.
    EXPECT_EQ(game::hunt_needs(*game::scent_row("HuntingScentBear")).arrows, "10 iron or 30 wooden");
    EXPECT_EQ(game::hunt_needs(*game::scent_row("HuntingScent")).weapon, "Knife");
}

// The first forest area's own rabbit, hunted with a stone knife from the bag's tool slot.
TEST_F(Scents, TheRabbitOfTheFirstForestTakesAThousandFrames) {
    // Taken from the loaded area rather than placed by the test, so this also covers the scene's
    // own node path and links.
    auto* rabbit = h.node_as<game::HuntingScent>("SceneLoaded/World/MoveableWorld/Hunting/HuntingScent");
    ASSERT_NE(rabbit, nullptr);
    EXPECT_EQ(h.tree().missing_links(), 0);
    hold(game::ToolId::StoneKnife);
    // Holding the knife goes through the bag, so this confirms that it reached the global which
    // the scent reads.
    ASSERT_EQ(g().tool_equiped, "StoneKnife");
    stand_at(rabbit->position.x);
    ASSERT_TRUE(shown(rabbit, "Hunt"));
    EXPECT_TRUE(press(rabbit, "Hunt"));
    // Kept from before the yield, because the rabbit pointer is no longer valid once the scent is
    // gone.
    bc::NodeHandle alive = rabbit->handle();
    h.frames(999);
    EXPECT_EQ(count(*food, item_id(FoodId::RawRabbitMeat)), 0);
    h.frames(1);
    EXPECT_EQ(count(*food, item_id(FoodId::RawRabbitMeat)), 1);
    EXPECT_EQ(g().huntingXP, 500);
    EXPECT_EQ(xp->last_played(), "Hunt+500");
    EXPECT_EQ(g().rabbitunlocked, 1);
    EXPECT_EQ(g().huntrabbit, 1);
    h.frames(1);
    EXPECT_FALSE(alive);
}

}  // namespace
