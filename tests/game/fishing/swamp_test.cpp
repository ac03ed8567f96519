// The swamp of area 1 (its `type` changed where a test needs another): the buttons by type and
// level, the bait chooser, the cast and the bite in the 502nd update, every cell of the catch
// tables, the net, the leeches and the water.
#include "game/fishing/Swamp.h"

#include <sstream>
#include <vector>

#include "engine/scene/animation.h"
#include "engine/scene/audio_player.h"
#include "engine/scene/base_button.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "game/core/global.h"
#include "tests/support/area_fixture.h"

namespace {

using testsupport::kLevelXP;
using testsupport::kWorld;

const bc::Color kWhite{1, 1, 1, 1};
const bc::Color kRed{1, 0, 0, 1};
// Alpha 0x6c is 108, so 108 / 255 or about 0.42: the fade expected on Cast and Bait while the line
// is out.
const bc::Color kDim{1, 1, 1, 0x6c / 255.0f};
// Alpha 0x5a is 90, so 90 / 255 or about 0.35: the fade expected on a bait in the chooser of which
// none is held.
const bc::Color kNoStock{1, 1, 1, 0x5a / 255.0f};

// Each test gets its own swamp from a fresh fixture, so a changed type, level or bait does not
// reach the next test. Node paths given to the helpers start at the swamp, not at the root of the
// tree.
class Swamps : public testsupport::AreaFixture {
protected:
    // The x at which wade() puts the player; the tests count on the swamp noticing the player
    // there.
    static constexpr double kWater = 3990;
    game::Swamp* swamp = nullptr;

    // The base SetUp runs first because the lookup below needs its running game. A fatal failure
    // here makes GoogleTest skip the test body, so the tests use `swamp` without asking for null
    // again. Type 0 is checked because tests that leave the type alone expect that type's table,
    // XP and label.
    void SetUp() override {
        AreaFixture::SetUp();
        hold_vitals();
        swamp = h.node_as<game::Swamp>(kWorld + "MoveableWorld/Resources/Swamp");
        ASSERT_NE(swamp, nullptr);
        ASSERT_EQ(swamp->type, 0);
    }
    void wade() { stand_at(kWater); }
    // Sets the XP and the level together so that the two agree, whichever of them is read.
    void set_level(int level) {
        g().fishingXP = kLevelXP[level];
        g().fishinglevel = level;
    }
    // menu("") gives the path of the menu node itself, with a slash at its end; open_menu() and
    // the tests use it to ask whether the menu shows.
    static std::string menu(const std::string& part) { return "Layer/FishingMenu/" + part; }
    bool tap(const std::string& part) { return press(swamp, part); }
    bc::Node2D* part(const std::string& path) { return swamp->get_node_as<bc::Node2D>(path); }
    // Baits are numbered 1 to 6 in the order of the catch tables, and the number is also the name
    // of the bait's node in the chooser.
    std::string stock(int bait) {
        return swamp->get_node_as<bc::Label>(menu("Bait/bait_menu/") + std::to_string(bait) + "/Count")->text;
    }
    // Gives an empty string when no bait is chosen, as after a bite.
    std::string bait_picture() { return swamp->get_node_as<bc::Sprite>(menu("Bait/Picture"))->texture; }
    // Wades in with the rod and opens the fishing menu.
    void open_menu() {
        // The rod has to be in hand before the tap: with another tool Fish only says "fish" and
        // the menu stays shut.
        g().tool_equiped = "FishingRod";
        wade();
        // A fatal assertion in a helper returns from the helper alone, so a menu that fails to
        // open is reported here and the test's later checks may fail after it.
        ASSERT_TRUE(tap("Fish"));
        ASSERT_TRUE(shown(swamp, menu("")));
    }
};

// The catch tables as the game must have them: by bait (Worm, Nightcrawler, Leach, Fly,
// minnow, sardine), the species of rolls 1 to 7 ("-" a miss).
const std::vector<std::string> kTables[] = {
    {"tench|tench|carp|carp|-|-|-", "carp|carp|yellow perch|yellow perch|-|-|-",
     "sterlet|sterlet|green sturgeon|green sturgeon|-|-|-",
     "black crappie|freshwater drum|white crappie|green sturgeon|-|-|-",
     "black crappie|white crappie|yellow perch|white bass|white bass|-|-", "-|-|-|-|-|-|-"},
    {"bluegill|sole|sole|bluegill|-|-|-", "bluegill|cherry barb|molly|oscar|-|-|-", "bluegill|bluegill|-|-|-|-|-",
     "bluegill|bluegill|-|-|-|-|-", "chanel catfish|flathead catfish|flathead catfish|chanel catfish|-|-|-",
     "chanel catfish|flathead catfish|flathead catfish|chanel catfish|-|-|-"},
    {"trout|trout|halibut|-|-|-|-", "trout|trout|halibut|-|-|-|-", "creek chub|salmon|-|-|-|-|-",
     "arctic greyling|arctic char|-|-|-|-|-",
     "pike|sea lamprey|white sturgeon|arctic greyling|arctic lamprey|arctic char|halibut",
     "pike|sea lamprey|white sturgeon|arctic greyling|arctic lamprey|arctic char|halibut"},
    {"carp|pike|freshwater drum", "carp|pike|white bass", "chanel catfish|flathead catfish|-", "-|-|-", "-|-|-",
     "-|-|-"},
};

// Splits at each bar: "carp|pike|white bass" gives three cells, spaces inside a name kept. An
// empty row gives no cells, and a bar at the very end adds none.
std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> out;
    std::stringstream in(row);
    for (std::string c; std::getline(in, c, '|');) out.push_back(c);
    return out;
}

// Calls land() with the roll given, so no random draw is involved and each cell is reached once:
// three types of 6 baits by 7 rolls and one of 6 by 3, 144 cells in all.
TEST_F(Swamps, EveryCatchTableCellGivesItsSpeciesXPPopUpAndFlag) {
    auto* catches = swamp->get_node_as<bc::AnimationPlayer>("AnimationPlayer");
    for (int type = 0; type <= 3; ++type) {
        const game::SwampKind* kind = game::find_swamp_kind(type);
        ASSERT_NE(kind, nullptr);
        swamp->type = type;
        for (int bait = 1; bait <= 6; ++bait) {
            // Baits and rolls count from 1 and the tables from 0, hence the two subtractions: bait
            // 3, roll 4 of type 0 is row 2, cell 3, "green sturgeon".
            const std::vector<std::string> row = cells(kTables[type][size_t(bait - 1)]);
            // Ties the table's width to the game's: 7 rolls for types 0 to 2 and 3 for type 3. A
            // changed number of rolls stops the test here, before a cell is read past the row's
            // end.
            ASSERT_EQ(int(row.size()), kind->rolls);
            for (int roll = 1; roll <= kind->rolls; ++roll) {
                const std::string& want = row[size_t(roll - 1)];
                SCOPED_TRACE("type " + std::to_string(type) + ", bait " + std::to_string(bait) + ", roll " +
                             std::to_string(roll) + ": " + want);
                // Food, flags, XP and `catchafish` go back to nothing for each cell, so what is
                // found afterwards comes from this one roll. Without it the second tench would
                // join the first one's stack and its quantity would be 2.
                food->clear();
                for (const game::Species& s : game::species()) g().*s.flag = 0;
                g().fishingXP = 0;
                g().catchafish = 0;
                probe();
                // An empty animation is played as a marker before the catch. Rolls 1 and 2 of the
                // first row are both tench, so without the marker the name left by roll 1 would
                // let roll 2 pass even if it played nothing.
                catches->animations["probe"] = bc::Animation{};
                catches->play("probe");
                swamp->bait = bait;
                // A miss shows itself on standard output. The capture is closed straight after
                // land(), ahead of any `continue` or assertion, because GoogleTest allows only one
                // open capture at a time.
                testing::internal::CaptureStdout();
                swamp->land(*kind, roll);
                const std::string printed = testing::internal::GetCapturedStdout();
                if (want == "-") {
                    EXPECT_EQ(food->size(), 0u);
                    EXPECT_EQ(g().fishingXP, 0);
                    EXPECT_EQ(xp_pop_up(), "");
                    // Types 0 to 2 print "fail" for a miss; type 3 misses in silence.
                    EXPECT_EQ(printed, type < 3 ? "fail\n" : "");
                    continue;
                }
                const game::Species* s = game::find_species(want);
                ASSERT_NE(s, nullptr);
                ASSERT_EQ(food->size(), 1u);
                const game::ItemStack& got = (*food)[0];
                // The id comes from the species' own entry, so the stack in the list is compared
                // with the same record that gives the name, the icon and the flag.
                EXPECT_EQ(got.id, game::item_id(s->id));
                EXPECT_EQ(got.quantity, 1);
                EXPECT_EQ(std::vector<int>({got.health, got.hunger, got.energy, got.bodytemp}),
                          std::vector<int>({5, 15, 10, 10}));
                // Type 3 gives the pike its own icon and the flathead its own spelling.
                EXPECT_EQ(got.image, type == 3 && want == "pike" ? "Assets/items/fish/northern_pike.png" : s->icon);
                EXPECT_EQ(got.name, type == 3 && want == "flathead catfish" ? "Flathead Catfish" : s->name);
                // Type 0 pays 200 for any fish. Type 3 pays 200 for carp and pike but 500 for the
                // rest, such as freshwater drum; types 1 and 2 pay 500 throughout.
                const int points = type == 0 || (type == 3 && (want == "carp" || want == "pike")) ? 200 : 500;
                EXPECT_EQ(g().fishingXP, points);
                EXPECT_EQ(xp_pop_up(), "FishingXP+" + std::to_string(points));
                // Type 3 announces any catch as "Fish + 1"; the other types use the species' own
                // line.
                EXPECT_EQ(pop_up_line(1), type == 3 ? "Fish + 1" : s->pop_up);
                EXPECT_EQ(g().*s->flag, 1);
                // Only a catch in type 0 sets `catchafish`, which is why it is cleared for each
                // cell above.
                EXPECT_EQ(g().catchafish, type == 0 ? 1 : 0);
                EXPECT_EQ(catches->last_played(), s->animation);
                // The name last played does not prove that the player holds such an animation, so
                // that is asked separately.
                EXPECT_TRUE(catches->has_animation(s->animation));
            }
        }
    }
}

// The icon and the four values of a fish stand both in the species list and in the food catalogue.
// This keeps the two in step, for a catch is expected to carry the same 5, 15, 10 and 10.
TEST_F(Swamps, EverySpeciesIsTheCatalogueFishOfItsId) {
    for (const game::Species& s : game::species()) {
        SCOPED_TRACE(s.key);
        const game::FoodRow& row = game::Item_data::row(s.id);
        EXPECT_EQ(row.image, s.icon);
        EXPECT_EQ(std::vector<int>({row.health, row.hunger, row.energy, row.bodytemp}),
                  std::vector<int>({5, 15, 10, 10}));
    }
}

TEST_F(Swamps, TheBiteComesInThe502ndUpdateAfterTheCastAndSpendsTheBait) {
    give(game::MaterialId::Worm, 5);
    open_menu();
    EXPECT_FALSE(shown(swamp, "Fish") || shown(swamp, "Fill") || shown(swamp, "Box") || shown(swamp, "Net"));
    // Flags that are 0 or 1 are checked by their sum here and further on: 3 means that all three
    // are set, 0 that none is.
    EXPECT_EQ(g().fishing + g().proformingaction + g().hide_menu_buttons, 3);
    ASSERT_TRUE(tap(menu("Cast")));  // Worm, chosen from the start
    EXPECT_EQ(g().fishingCast, 1);
    // The states follow one another: `fishing` while the menu waits, `fishingCast` while the line
    // is out, `fishingHook` after the bite. The cast clears the first as it sets the second.
    EXPECT_EQ(g().fishing, 0);
    EXPECT_EQ(part(menu("Cast"))->modulate, kDim);
    EXPECT_EQ(part(menu("Bait"))->modulate, kDim);
    EXPECT_EQ(swamp->get_node_as<bc::AudioPlayer>("AudioCast")->play_count(), 1);
    EXPECT_EQ(count(*materials, game::MaterialId::Worm), 5);  // nothing is spent at the cast
    // The hook's faded colour is kept rather than spelled out; what matters is that it differs
    // from white and holds until the 501st update.
    const bc::Color hook_before = part(menu("Hook"))->modulate;
    EXPECT_NE(hook_before, kWhite);

    // The steps 500, 1 and 1 pin both borders: nothing to see up to update 500, the hook lit in
    // 501, the bite in 502. A timer off by one fails on one side or the other.
    h.frames(500);
    EXPECT_EQ(part(menu("Hook"))->modulate, hook_before);
    h.frames(1);
    EXPECT_EQ(part(menu("Hook"))->modulate, kWhite);
    EXPECT_EQ(g().fishingHook, 0);
    h.frames(1);
    EXPECT_EQ(g().fishingHook, 1);
    EXPECT_EQ(g().fishingCast, 0);
    // The countdown and its step are both back at 0, so further updates do not bring a second
    // bite.
    EXPECT_EQ(swamp->fish_timer + swamp->fish_minus, 0);
    EXPECT_EQ(swamp->get_node_as<bc::AudioPlayer>("AudioHook")->play_count(), 1);
    EXPECT_EQ(count(*materials, game::MaterialId::Worm), 4);  // spent, caught or not
    // The bite also forgets the chosen bait, so each new cast needs a visit to the chooser, even
    // with four worms left.
    EXPECT_EQ(swamp->bait, 0);
    EXPECT_EQ(bait_picture(), "");
    EXPECT_EQ(part(menu("Cast"))->modulate, kWhite);

    // Without a bait chosen again a cast does nothing at all.
    probe();
    ASSERT_TRUE(tap(menu("Cast")));
    EXPECT_EQ(g().fishingCast, 0);
    // No message either: with bait 0 the press is silent, unlike a chosen bait that has run out,
    // which says "no_bait".
    EXPECT_EQ(message(), "");

    // Leaving in the 501st update drops the catch and spends nothing.
    ASSERT_TRUE(tap(menu("Bait")));
    ASSERT_TRUE(tap(menu("Bait/bait_menu/1")));
    ASSERT_TRUE(tap(menu("Cast")));
    // One update short of the bite, with the hook already lit: the last moment at which Exit can
    // still drop the catch.
    h.frames(501);
    ASSERT_TRUE(tap(menu("Exit")));
    // Five more updates carry the count past the 502nd. Had the countdown gone on after Exit, the
    // worms would be down to 3 and the bait back to 0.
    h.frames(5);
    EXPECT_EQ(count(*materials, game::MaterialId::Worm), 4);
    EXPECT_EQ(swamp->bait, 1);
    EXPECT_EQ(part(menu("Hook"))->modulate, kWhite);
    EXPECT_EQ(g().fishing + g().fishingCast + g().fishingHook + g().proformingaction + g().hide_menu_buttons, 0);
    EXPECT_FALSE(shown(swamp, menu("")));
    EXPECT_TRUE(shown(swamp, "Fish") && shown(swamp, "Fill") && shown(swamp, "Box") && shown(swamp, "Net"));
}

TEST_F(Swamps, ACastNeedsTheRodRoomInTheFoodListAndTheChosenBait) {
    wade();
    // Any tool but the rod would do here; the refusal must leave both the menu and the busy flag
    // alone.
    g().tool_equiped = "StoneAxe";
    ASSERT_TRUE(tap("Fish"));
    EXPECT_EQ(message(), "fish");
    EXPECT_FALSE(shown(swamp, menu("")));
    EXPECT_EQ(g().fishing + g().proformingaction, 0);

    open_menu();
    probe();
    ASSERT_TRUE(tap(menu("Cast")));
    // The worm is chosen from the start but none is held, so this is the case of a bait without
    // stock.
    EXPECT_EQ(message(), "no_bait");
    EXPECT_EQ(g().fishingCast, 0);

    // A full food list refuses even a catch that could join a stack; one stack less takes it,
    // and a species not yet held becomes the 20th stack.
    swamp->type = 2;  // where a minnow never misses
    // The minnows go in before the list is filled up, so the stack taken off the end below is
    // asparagus and the bait stays.
    give(game::FoodId::Minnow, 3);
    fill(*food, 20, game::item_id(game::FoodId::Asparagus));
    ASSERT_TRUE(tap(menu("Bait")));
    ASSERT_TRUE(tap(menu("Bait/bait_menu/5")));
    probe();
    ASSERT_TRUE(tap(menu("Cast")));
    EXPECT_EQ(message(), "InventorySpace");
    EXPECT_EQ(g().fishingCast, 0);
    food->remove_at(int(food->size()) - 1);
    ASSERT_TRUE(tap(menu("Cast")));
    EXPECT_EQ(g().fishingCast, 1);
    probe();
    ASSERT_TRUE(tap(menu("Cast")));  // the line is out
    EXPECT_EQ(message(), "");
    h.frames(502);
    // Nineteen stacks plus the new fish make 20. The minnow stack drops from 3 to 2 and so keeps
    // its place in the count.
    EXPECT_EQ(food->size(), 20u);
    EXPECT_EQ(count(*food, game::FoodId::Minnow), 2);
}

TEST_F(Swamps, TheChooserShowsTheFirstStackOfEachBaitAndTakesOnlyBaitHeld) {
    // Sixty worms lie as a stack of 50 and one of 10, so a label of "50" shows that the first
    // stack is read and not the total. Worms and leeches are materials, sardines are food: the
    // chooser has to look in both lists.
    give(game::MaterialId::Worm, 50);
    give(game::MaterialId::Worm, 10);
    give(game::MaterialId::Leach, 4);
    give(game::FoodId::Sardine, 2);
    open_menu();
    ASSERT_TRUE(tap(menu("Bait")));
    ASSERT_TRUE(shown(swamp, menu("Bait/bait_menu")));
    EXPECT_EQ(std::vector<std::string>({stock(1), stock(2), stock(3), stock(4), stock(5), stock(6)}),
              std::vector<std::string>({"50", "0", "4", "0", "0", "2"}));
    EXPECT_EQ(part(menu("Bait/bait_menu/1"))->modulate, kWhite);
    EXPECT_EQ(part(menu("Bait/bait_menu/2"))->modulate, kNoStock);

    ASSERT_TRUE(tap(menu("Bait/bait_menu/2")));  // none held: the chooser stays
    EXPECT_TRUE(shown(swamp, menu("Bait/bait_menu")));
    // The worm chosen before stays chosen when a bait is refused.
    EXPECT_EQ(swamp->bait, 1);
    ASSERT_TRUE(tap(menu("Bait/bait_menu/6")));
    EXPECT_FALSE(shown(swamp, menu("Bait/bait_menu")));
    EXPECT_EQ(swamp->bait, 6);
    EXPECT_EQ(bait_picture(), "Assets/Materials and items/Materials/sardine.png");

    // A chooser left open while the line is out still chooses, and that bait is spent.
    ASSERT_TRUE(tap(menu("Bait")));
    ASSERT_TRUE(tap(menu("Cast")));
    ASSERT_TRUE(tap(menu("Bait/bait_menu/3")));
    EXPECT_EQ(swamp->bait, 3);
    ASSERT_TRUE(tap(menu("Bait")));  // the stock view waits for the bite
    EXPECT_FALSE(shown(swamp, menu("Bait/bait_menu")));
    h.frames(502);
    // The bait is read at the bite and not at the cast: the leeches go from 4 to 3, while the
    // sardines chosen when the line went out stay at 2.
    EXPECT_EQ(count(*materials, game::MaterialId::Leach), 3);
    EXPECT_EQ(count(*food, game::FoodId::Sardine), 2);
}

TEST_F(Swamps, EnteringShowsTheButtonsOfTheTypeAndTheFishingLevel) {
    struct Case {
        int type, level;
        bool fish, net;
        const char* text;
        bc::Color colour;
    };
    // Types 1 and 2 open at fishing level 5 and type 3 at level 3; each locked case sits one level
    // below that border. Type 3 has no net even when it is open.
    const Case cases[] = {
        {0, 1, true, true, "Level 1", kWhite},  {1, 4, false, false, "Level 5", kRed},
        {1, 5, true, true, "Level 5", kWhite},  {2, 4, false, false, "Level 5", kRed},
        {2, 10, true, true, "Level 5", kWhite}, {3, 2, false, false, "Level 3", kRed},
        {3, 3, true, false, "Level 3", kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " at fishing level " + std::to_string(c.level));
        // Type and level are set before wading in because the buttons are decided on entering.
        swamp->type = c.type;
        set_level(c.level);
        wade();
        EXPECT_EQ(g().swampwalking, 1);
        EXPECT_EQ(shown(swamp, "Fish"), c.fish);
        EXPECT_EQ(shown(swamp, "Net"), c.net);
        // The lock shows exactly when Fish does not; filling, the sign and the leeches do not
        // depend on the level.
        EXPECT_EQ(shown(swamp, "locked"), !c.fish);
        EXPECT_TRUE(shown(swamp, "Fill") && shown(swamp, "Box") && shown(swamp, "Collect"));
        auto* text = swamp->get_node_as<bc::Label>("Box/Label");
        EXPECT_EQ(text->text, c.text);
        EXPECT_EQ(text->font_color, c.colour);
        if (c.fish) {  // the menu gives back what the swamp has
            g().tool_equiped = "FishingRod";
            ASSERT_TRUE(tap("Fish"));
            ASSERT_TRUE(tap(menu("Exit")));
            // Opening the menu hides the net, and leaving it must not show one in type 3, which
            // had none to begin with.
            EXPECT_EQ(shown(swamp, "Net"), c.net);
        }
        // Leaving makes the next case a real entry; staying in the water would keep the buttons of
        // the case before.
        walk_away();
        EXPECT_EQ(g().swampwalking, 0);
        for (const char* p : {"Fish", "Net", "Fill", "Box", "locked", "Collect"}) EXPECT_FALSE(shown(swamp, p)) << p;
    }
}

TEST_F(Swamps, TheNetCountsDownFiveHundredUpdatesAndHaulsTwoSmallSpecies) {
    wade();
    ASSERT_TRUE(tap("Net"));
    EXPECT_EQ(message(), "net");
    EXPECT_EQ(g().net, 0);
    g().tool_equiped = "net";
    ASSERT_TRUE(tap("Net"));
    EXPECT_EQ(g().net + g().proformingaction, 2);
    auto* label = swamp->get_node_as<bc::Label>("Net/Count");
    EXPECT_TRUE(label->is_visible_in_tree());
    // The label reads 501 less the number of updates: 500 after the first, 2 after the 499th, 1
    // after the 500th, which also ends the cast. It does not get to 0.
    h.frames(1);
    EXPECT_EQ(label->text, "500");
    h.frames(498);
    EXPECT_EQ(label->text, "2");
    EXPECT_EQ(g().net, 1);
    h.frames(1);
    EXPECT_EQ(label->text, "1");
    EXPECT_FALSE(label->is_visible_in_tree());
    EXPECT_EQ(g().net + g().proformingaction, 0);
    // The timer is wound back when the net comes in, so the next cast needs no other preparation.
    EXPECT_EQ(swamp->nettimer, 500);
    ASSERT_TRUE(tap("Net"));
    h.frames(1);
    EXPECT_EQ(label->text, "500");  // and again from the top

    // The hauls by their three draws: empty in half the casts, else both species, 1..3 each.
    struct Haul {
        int type;
        // A pointer to member lets one loop clear and read the right flag for each type.
        int game::global::*first_flag;
        game::FoodId first, second;
        const char *first_line, *second_line;  // before the counts
        // The order of the pop-up lines is apart from the order in the food list: type 2 names the
        // sardines first although the platy is added first.
        bool second_named_first;
    };
    const Haul hauls[] = {
        {0, &game::global::eelunlocked, game::FoodId::Eel, game::FoodId::Minnow, "Eel + ", "Minnow + ", false},
        {1, &game::global::eelunlocked, game::FoodId::Eel, game::FoodId::Minnow, "Eel + ", "Minnow + ", false},
        {2, &game::global::plattyunlocked, game::FoodId::Platy, game::FoodId::Sardine, "Platy + ", "Sardine + ", true},
    };
    for (const Haul& haul : hauls) {
        bool empty_seen = false, full_seen = false;
        // Tries seeds 1 to 39 and stops as soon as both an empty and a full haul have been seen.
        for (uint64_t seed = 1; seed < 40 && !(empty_seen && full_seen); ++seed) {
            SCOPED_TRACE("type " + std::to_string(haul.type) + ", seed " + std::to_string(seed));
            // The copy is taken after seeding and before the haul, so it foretells the haul's own
            // draws.
            h.tree().rng().seed(seed);
            bc::Random copy = h.tree().rng();
            // The order of the draws matters: full or empty, then the second species, then the
            // first. A remainder of 1 from the first draw gives 2, an empty net; remainders 0 to 2
            // of the others give 1 to 3 fish.
            const int full = int(copy.randi() % 2) + 1, second = int(copy.randi() % 3) + 1,
                      first = int(copy.randi() % 3) + 1;
            food->clear();
            g().fishingXP = 0;
            g().*haul.first_flag = 0;
            probe();
            swamp->haul_of(haul.type);
            if (full == 2) {
                empty_seen = true;
                EXPECT_EQ(int(food->size()) + g().fishingXP + g().*haul.first_flag, 0);
                EXPECT_EQ(xp_pop_up(), "");
                continue;
            }
            full_seen = true;
            EXPECT_EQ(count(*food, haul.first), first);
            EXPECT_EQ(count(*food, haul.second), second);
            EXPECT_EQ((*food)[0].id, game::item_id(haul.first));  // added first
            EXPECT_EQ(g().fishingXP, 500);
            EXPECT_EQ(xp_pop_up(), "FishingXP+500");
            EXPECT_EQ(g().*haul.first_flag, 1);
            const std::string a = haul.first_line + std::to_string(first);
            const std::string b = haul.second_line + std::to_string(second);
            EXPECT_EQ(pop_up_line(1), haul.second_named_first ? b : a);
            EXPECT_EQ(pop_up_line(2), haul.second_named_first ? a : b);
        }
        // Fails if the seeds ran out before both outcomes came up, which would leave one branch
        // above untested.
        EXPECT_TRUE(empty_seen && full_seen);
    }
    // These two flags are not cleared between hauls, so they are checked once at the end: minnows
    // come with types 0 and 1, sardines with type 2.
    EXPECT_EQ(g().minnowunlocked + g().sardineunlocked, 2);
    // By name, the catch of each type and the haul of each type with a net.
    for (const char* op : {"type0", "type1", "type2", "type3", "net1", "net2", "net3"})
        EXPECT_TRUE(swamp->call(op, {})) << op;
    // A name the swamp does not know is answered with false.
    EXPECT_FALSE(swamp->call("net4", {}));
}

TEST_F(Swamps, LeechesComeOnceAVisitAndJoinTheirStacks) {
    // With 45 held, the ten new leeches have to split: five fill the stack to 50 and five open a
    // second one.
    give(game::MaterialId::Leach, 45);
    wade();
    ASSERT_TRUE(tap("Collect"));
    EXPECT_EQ(g().swamppickup + g().proformingaction, 2);
    // Nothing arrives during the first 100 updates; the yield comes in the 101st.
    h.frames(100);
    EXPECT_EQ(count(*materials, game::MaterialId::Leach), 45);
    h.frames(1);
    EXPECT_EQ(materials->at(0).quantity, 50);
    EXPECT_EQ(materials->at(1).quantity, 5);
    EXPECT_EQ(g().collectbait, 1);
    EXPECT_EQ(pop_up_line(1), "Leech + 10");
    EXPECT_EQ(g().swamppickup + g().pickup + g().proformingaction, 0);
    EXPECT_EQ(swamp->collected, 1);
    // The button's node is gone by the update after the yield, and coming back does not restore
    // it.
    h.frames(1);
    EXPECT_EQ(swamp->get_node("Collect"), nullptr);
    walk_away();
    wade();
    EXPECT_EQ(swamp->get_node("Collect"), nullptr);
    EXPECT_TRUE(shown(swamp, "Fill"));
}

TEST_F(Swamps, LeechesWaitWhileTheMenuIsOpenButNotWhileTheLineIsOut) {
    give(game::MaterialId::Worm, 1);
    open_menu();
    ASSERT_TRUE(tap("Collect"));
    // `minus` is 0 while no collecting runs and 1 while it does, so it tells whether the press was
    // taken.
    EXPECT_EQ(swamp->minus, 0);
    EXPECT_EQ(g().swamppickup, 0);
    // The cast clears `fishing`, and from then on the same press on Collect is accepted.
    ASSERT_TRUE(tap(menu("Cast")));
    ASSERT_TRUE(tap("Collect"));
    EXPECT_EQ(swamp->minus, 1);
    // Long enough to end the collecting but far short of the 502 updates to the bite, so the line
    // is still out below.
    h.frames(101);
    // The busy flag is one for all: collecting's end frees the player though the line is out.
    EXPECT_EQ(g().proformingaction, 0);
    EXPECT_EQ(g().fishingCast, 1);
    EXPECT_EQ(count(*materials, game::MaterialId::Leach), 10);
}

// As a player in area 1 does it: the swamp's own leeches as bait, a cast with them, a catch by the
// table for the roll the seeded generator gives, and the waterskin filled.
TEST_F(Swamps, ALeechOnTheRodCatchesTheBeginnersFishAndTheWaterFillsTheSkin) {
    wade();
    ASSERT_TRUE(tap("Collect"));
    h.frames(101);
    ASSERT_EQ(count(*materials, game::MaterialId::Leach), 10);
    open_menu();
    ASSERT_TRUE(tap(menu("Bait")));
    ASSERT_TRUE(tap(menu("Bait/bait_menu/3")));
    EXPECT_EQ(bait_picture(), "Assets/Materials and items/Materials/Leach.png");
    // The four catching cells of the leech row of type 0; rolls 5 to 7 are misses and are left
    // out.
    const char* const leach_row[] = {"sterlet", "sterlet", "green sturgeon", "green sturgeon"};
    int casts = 0;
    // Ten casts use up the ten leeches at one each. At three misses in seven rolls, ten misses in
    // a row would have a chance of about 0.02 percent.
    while (g().catchafish == 0 && casts < 10) {
        ++casts;
        SCOPED_TRACE("cast " + std::to_string(casts));
        // The bite before has cleared the bait, so it is chosen anew from the second cast on.
        if (casts > 1) {
            ASSERT_TRUE(tap(menu("Bait")));
            ASSERT_TRUE(tap(menu("Bait/bait_menu/3")));
        }
        ASSERT_TRUE(tap(menu("Cast")));
        h.frames(501);
        EXPECT_EQ(player->animation, "FishCast");
        // Copied after 501 updates, so it holds the state in which the bite starts. The copy is
        // reseeded before its draw, as the bite does, or the rolls would not agree.
        bc::Random copy = h.tree().rng();
        copy.reseed();
        const int roll = int(copy.randi() % 7) + 1;
        // Emptied before the bite so that the list holds this cast's catch or nothing; the leeches
        // are in the other list.
        food->clear();
        h.frames(1);
        EXPECT_EQ(count(*materials, game::MaterialId::Leach), 10 - casts);
        if (roll > 4) {
            EXPECT_EQ(food->size(), 0u);
            continue;
        }
        const game::Species* s = game::find_species(leach_row[roll - 1]);
        ASSERT_EQ(food->size(), 1u);
        EXPECT_EQ(food->at(0).id, game::item_id(s->id));
        EXPECT_EQ(g().catchafish, 1);
        EXPECT_EQ(g().*s->flag, 1);
        EXPECT_EQ(g().fishingXP, 200);
        // The player's animation follows the state one update after the bite.
        h.frames(1);
        EXPECT_EQ(player->animation, "FishHook");
    }
    // The loop also ends after ten misses, so the catch itself is asked for here.
    EXPECT_EQ(g().catchafish, 1);

    // Fill is hidden while the menu is open, so the menu is left first.
    ASSERT_TRUE(tap(menu("Exit")));
    g().waterskin = 2;
    ASSERT_TRUE(tap("Fill"));
    EXPECT_EQ(g().waterskin, 10);
    // A second filling leaves the skin at 10, its full mark.
    ASSERT_TRUE(tap("Fill"));
    EXPECT_EQ(g().waterskin, 10);
}

}  // namespace
