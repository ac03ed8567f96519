// The pick-up table walked row by row: every class the areas name is there with its scene, the
// room check passes exactly when it should at every tier, and the yield comes once, in the 101st
// fixed-rate frame, with its amounts, pop-up lines, flag and end.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/core/registry.h"
#include "engine/scene/sprite.h"
#include "game/core/global.h"
#include "game/items/Item_data.h"
#include "tests/support/forage_fixture.h"

namespace {

using forage_test::Forage;
using game::PickUp;
using game::PickUpKind;

// Indexed by foraging tier 0 to 5 and added to an item's tier-0 amount. Five Amaranth leaves
// become 5 + 5 = 10 at tier 3. Classes in kGround skip it.
constexpr int kBonus[6] = {0, 1, 3, 5, 7, 10};

// What each class shows at foraging tier 0 (one line per item), and the flag it sets.
struct Expect {
    // Must equal the table's class name exactly, folder prefix included: vegatation/Mushrooms and
    // mushrooms/Mushrooms are two different classes. A class may fill several rows here, one for
    // each type it can hold.
    const char* cls;
    int type;
    // In the order of yield_items(), since the tests pair lines[i] with items[i]. The text after
    // the last space must be a number, because amount() parses it.
    std::vector<std::string> lines;
    // Name of the global that the yield sets to 1, or nullptr for a class that sets none.
    const char* flag;
};
// Row order matters to the yield test, which takes the tier from the row index modulo 6, so
// inserting a row shifts the tier of every later one. Spelling and spacing are compared exactly:
// the double space in the Poison_mushroom line belongs to the expected text.
const std::vector<Expect> kExpected = {
    {"Amaranth", 0, {"Amaranth leaves + 5"}, nullptr},
    {"Asparagus", 0, {"Asparagus + 1"}, nullptr},
    {"Cattail", 0, {"Cattail + 1"}, nullptr},
    {"Dandelion", 0, {"Dandelion leaves + 5"}, nullptr},
    {"vegatation/Mushrooms", 0, {"White button Mushrooms + 5"}, "Whitebutton"},
    {"Poison_mushroom", 0, {"Fly agaric  + 5"}, "FlyAgaric"},
    {"Purpledeadnettle", 0, {"Purple dead nettle + 2"}, nullptr},
    {"RoseMary", 0, {"Rosemary + 1"}, nullptr},
    {"Valerian", 0, {"Valerian leaves + 2"}, nullptr},
    {"Watercress", 0, {"Watercress + 1"}, nullptr},
    {"WaxCurrent", 0, {"Wax Currants + 5"}, nullptr},
    {"aloe_vera", 0, {"Aloe vera + 1"}, nullptr},
    {"GrassPatch", 0, {"Dry Grass + 10"}, nullptr},
    {"Agave", 0, {"Agave leaves + 5", "Agave Thorns + 10"}, nullptr},
    {"blueberry", 0, {"Blueberries + 5"}, "blueberry"},
    {"rasberry", 0, {"RasBerry + 5"}, "rasberry"},
    {"blackcurrant", 0, {"BlackCurrant + 5"}, "blackcurrant"},
    {"redcurrant", 0, {"RedCurrant + 5"}, "redcurrant"},
    {"American_bittersweet", 0, {"American bittersweet + 5"}, "americanbittersweet"},
    {"bog_cranberry", 0, {"Bog cranberry + 5"}, "bogcranberry"},
    {"cotoneaster_berry", 0, {"cotoneaster berry + 5"}, "cotoneasterberry"},
    {"elderberry", 0, {"elderberry + 5"}, "elderberry"},
    {"holly_berry", 0, {"holly berry + 5"}, "hollyberry"},
    {"huckle_berry", 0, {"huckleberry + 5"}, "huckleberry"},
    {"miracle_berry", 0, {"miracle berry + 5"}, "miracleberry"},
    {"oregon_grape", 0, {"oregon grape + 5"}, "oregongrape"},
    {"salmonberry", 0, {"salmonberry + 5"}, "salmonberry"},
    {"thimble_berry", 0, {"thimble berry + 5"}, "thimbleberry"},
    {"Berries", 0, {"Blueberries + 5", "Rasberries + 5", "Blackcurrent + 5", "Redcurrent + 5"}, nullptr},
    {"beech", 0, {"beech Mushroom + 5"}, "beech"},
    {"blacktrumpet", 0, {"Black Trumpet Mushroom + 1"}, "BlackTrumpet"},
    {"browncap", 0, {"Brown cap Mushroom + 5"}, "Browncap"},
    {"chanterella", 0, {"Chanterella Mushroom + 1"}, "Chanterelle"},
    {"crimini", 0, {"Crimini Mushroom + 5"}, "Crimini"},
    {"deathcap", 0, {"death cap Mushroom + 1"}, "Deathcap"},
    {"enoki", 0, {"Enoki Mushroom + 5"}, "Enoki"},
    {"falseparasol", 0, {"False Parasol Mushroom + 1"}, "FalseParasol"},
    {"giantpuffball", 0, {"Giant puffball Mushroom + 1"}, "Giantpuffball"},
    {"hedgehog", 0, {"Hedgehog Mushroom + 1"}, "Hedgehog"},
    {"henofthewoods", 0, {"Mushrooms + 5"}, nullptr},
    {"kingtrumpet", 0, {"King Trumpet Mushroom + 1"}, "KingTrumpet"},
    {"libertycap", 0, {"Liberty Cap Mushroom + 1"}, "LibertyCap"},
    {"meadow", 0, {"Meadow mushroom + 5"}, "Meadowmushroom"},
    {"morel", 0, {"Morel Mushroom + 1"}, "Morel"},
    {"oyster", 0, {"Oyster mushroom + 5"}, "Oystermushroom"},
    {"porchini", 0, {"Porchini Mushroom + 5"}, "Porchini"},
    {"portablella", 0, {"Porotobello Mushroom + 1"}, "Porotobello"},
    {"shiitake", 0, {"Shiitake Mushroom + 1"}, "Shiitake"},
    {"sulfurtuft", 0, {"Sulfur Tuft Mushroom + 1"}, "SulfurTuft"},
    {"mushrooms/Mushrooms", 0, {"Mushrooms + 5"}, nullptr},
    {"mushrooms/Mushrooms", 1, {"Brown cap + 5"}, nullptr},
    {"mushrooms/Mushrooms", 2, {"Meadow msuhroom + 5"}, nullptr},
    {"mushrooms/Mushrooms", 3, {"Giant puffball + 1"}, nullptr},
    {"mushrooms/Mushrooms", 4, {"Chanterella + 1"}, nullptr},
    {"mushrooms/Mushrooms", 5, {"death cap + 1"}, nullptr},
    {"DeadWood", 0, {"Wood + 1"}, nullptr},
    {"Leaves", 0, {"Leaves + 50"}, nullptr},
    {"Rock", 0, {"Stone + 1"}, "collectrock"},
    {"sticks", 0, {"Sticks + 5"}, "collectsticks"},
    {"Feather", 0, {"Feather + 5"}, nullptr},
    {"Acorn", 0, {"Acorn + 5"}, nullptr},
    {"Coal", 0, {"Coal + 5"}, nullptr},
};

// Above tier 0 these refuse one unit earlier than the plain sum would. Asparagus at tier 1 yields
// 2, yet a stack of 18 is refused although 18 + 2 is just 20; 17 is the most that passes. At tier
// 0 they follow the common rule.
const std::set<std::string> kStrict = {"Asparagus", "Cattail", "RoseMary", "Watercress", "aloe_vera"};
// Classes whose room check stops at 19 stacks instead of 20.
const std::set<std::string> kNineteen = {"Dandelion", "Purpledeadnettle", "Valerian", "WaxCurrent", "Agave"};
// Classes whose amount stays the same at every tier: Leaves give 50 at tier 0 and at tier 5.
const std::set<std::string> kGround = {"DeadWood", "Leaves", "Rock", "sticks", "Feather", "Acorn", "Coal"};
// Classes that yield into the materials list, where a stack holds 50; the rest go to the food list
// with stacks of 20. This is a separate question from kGround: GrassPatch and Agave yield
// materials but still grow with the tier.
const std::set<std::string> kMaterials = {"DeadWood", "Leaves", "Rock",       "sticks",
                                          "Feather",  "Coal",   "GrassPatch", "Agave"};

// Decides two things: the lower list limit of 17, and that the node stays standing with its bare
// picture after the yield. Berries is named separately so that it counts whatever its folder is.
bool is_bush(const PickUpKind& k) {
    return std::string(k.folder) == "vegatation/berry" || std::string(k.cls) == "Berries";
}

// The list limit, by the group and the exceptions.
int limit_of(const PickUpKind& k) {
    if (is_bush(k)) return 17;
    return kNineteen.count(k.cls) ? 19 : 20;
}

// An unknown name gives a shared, default-built kind rather than a dereferenced end iterator. The
// reference stays valid for the whole run because that object is static.
const PickUpKind& kind(const std::string& cls) {
    static const PickUpKind none;
    const auto& all = game::pickup_kinds();
    auto it = std::find_if(all.begin(), all.end(), [&](const PickUpKind& k) { return cls == k.cls; });
    return it == all.end() ? none : *it;
}

// The amount of one item, read from the tier-0 line and grown by the tier.
int amount(const Expect& e, size_t item, int tier) {
    // The base is whatever follows the last space: "Dry Grass + 10" gives 10, and tier 2 makes it
    // 13.
    const std::string& l = e.lines[item];
    const int base = std::stoi(l.substr(l.rfind(' ') + 1));
    return kGround.count(e.cls) ? base : base + kBonus[tier];
}
// Cuts at the last " + ", so a space that belongs to the name survives: "Fly agaric  + 5" gives
// "Fly agaric " with one trailing space.
std::string label(const Expect& e, size_t item) {
    const std::string& l = e.lines[item];
    return l.substr(0, l.rfind(" + "));
}
// Food and material ids are numbered separately, so the result means something only together with
// the list the item goes to.
int id_of(const game::ForageItem& item) {
    return item.is_material() ? game::item_id(item.material) : game::item_id(item.food);
}

class PickUpTable : public Forage {
protected:
    // Presses as from rest, with the tier of the moment.
    bool starts(PickUp& p, int tier) {
        // The state of the previous press is wiped first, because the room check test presses the
        // same node many times without running the count to its end. Stopping the messages keeps
        // an earlier refusal from being read as this one's.
        g().foragingskill = tier;
        g().pickup = g().proformingaction = 0;
        p.minus = 0;
        messages->stop();
        p._on_PickUp_pressed();
        const bool started = p.minus == 1 && busy();
        // Exactly one of the two must happen: a press that starts and complains, or does neither,
        // fails here whatever the caller expects.
        EXPECT_NE(started, refused());
        return started;
    }
};

TEST_F(PickUpTable, EveryClassIsARowWithItsScene) {
    std::set<std::string> expected, rows;
    for (const Expect& e : kExpected) expected.insert(e.cls);
    for (const PickUpKind& k : game::pickup_kinds()) {
        SCOPED_TRACE(k.cls);
        // The insert reports false for a name already seen, so a class listed twice in the table
        // fails.
        EXPECT_TRUE(rows.insert(k.cls).second);
        EXPECT_NE(bc::ClassRegistry::instance().find(k.cls), nullptr);
        PickUp* p = spawn(k);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->class_info().name(), k.cls);
        p->queue_free();
    }
    // Comparing whole sets catches both directions: a table row without an expectation and an
    // expectation without a table row.
    EXPECT_EQ(rows, expected);
    h.frames(1);
    EXPECT_EQ(h.tree().missing_links(), 0);
}

TEST_F(PickUpTable, EveryPictureAndIconAKindNamesIsDrawn) {
    const bc::AssetPaths& assets = h.game().assets().paths();
    for (const PickUpKind& k : game::pickup_kinds()) {
        SCOPED_TRACE(k.cls);
        PickUp* p = spawn(k);
        ASSERT_NE(p, nullptr);
        const std::string picture = p->get_node_as<bc::Sprite>("Picture")->texture;
        EXPECT_TRUE(assets.resolve(picture)) << picture;
        // Kinds without a bare picture leave this empty; for bushes the yield test expects it as
        // the texture after picking.
        if (!k.bare.empty()) {
            EXPECT_TRUE(assets.resolve(k.bare)) << k.bare;
        }
        // A kind lists either everything it yields at once in items, or, when that is empty, the
        // alternatives of a mixed spot in types.
        for (const game::ForageItem& item : k.items.empty() ? k.types : k.items) {
            // The material table is indexed by the id itself, while a food's icon comes from its
            // finished stack, which may replace the catalogue's picture.
            const std::string icon = item.is_material() ? game::Item_data::material_database[size_t(id_of(item))].image
                                                        : item.food_stack(0).image;
            EXPECT_TRUE(assets.resolve(icon)) << icon;
        }
        p->queue_free();
    }
}

TEST_F(PickUpTable, TheRoomCheckPassesExactlyWhenTheYieldFits) {
    for (const Expect& e : kExpected) {
        const PickUpKind& k = kind(e.cls);
        SCOPED_TRACE(std::string(e.cls) + " type " + std::to_string(e.type));
        PickUp* p = spawn(k, e.type);
        ASSERT_NE(p, nullptr);
        game::ItemStacks& list = list_of(k);
        // Compares addresses: the kind must use the very list object that kMaterials predicts.
        EXPECT_EQ(&list == materials, kMaterials.count(e.cls) == 1);
        const int limit = limit_of(k), stack_limit = &list == materials ? 50 : 20;
        const int filler = &list == materials ? 12 : 98;  // no pick-up yields these
        const std::vector<const game::ForageItem*> items = p->yield_items();
        // Asserted rather than expected, because the loops below index e.lines with positions from
        // items.
        ASSERT_EQ(items.size(), e.lines.size());
        for (int tier = 0; tier <= 5; ++tier) {
            SCOPED_TRACE("tier " + std::to_string(tier));
            // The smallest quantity that must be refused. Dandelion at tier 0 yields 5, so 20 + 1
            // - 5 = 16: a stack of 15 still takes the yield, a stack of 16 does not.
            std::vector<int> threshold;
            for (size_t i = 0; i < items.size(); ++i)
                threshold.push_back(stack_limit + 1 - amount(e, i, tier) - (kStrict.count(e.cls) && tier > 0 ? 1 : 0));
            // Below the list limit anything goes; at it, nothing without a stack of the item's id.
            clear_lists();
            // One stack short of the limit passes even when several new stacks are coming: Berries
            // with 16 stacks may start, and its four items would bring the list to 20.
            put(list, filler, 1, limit - 1);
            EXPECT_TRUE(starts(*p, tier));
            put(list, filler, 1);
            EXPECT_FALSE(starts(*p, tier));
            // A full list with, past a full stack of each id, one just below its threshold.
            auto stocked = [&](size_t at_threshold) {
                // Each id gets a full stack first and the interesting one second, so a check that
                // looks no further than the first stack of an id fails. Filler then brings the
                // list to its limit: Berries puts 2 x 4 = 8 stacks and 9 fillers for 17.
                clear_lists();
                for (size_t i = 0; i < items.size(); ++i) {
                    put(list, id_of(*items[i]), stack_limit);
                    put(list, id_of(*items[i]), threshold[i] - (i == at_threshold ? 0 : 1));
                }
                put(list, filler, 1, std::max(0, limit - int(list.size())));
                return starts(*p, tier);
            };
            // Passing items.size() puts no item at its threshold, so all of them fit. Leaves are
            // the exception: 50 + 1 - 50 gives a threshold of 1, so no stack that holds anything
            // has room for them.
            EXPECT_EQ(stocked(items.size()), e.cls != std::string("Leaves"));
            // A single item without room refuses the whole pick-up, even while the others would
            // fit.
            for (size_t i = 0; i < items.size(); ++i) EXPECT_FALSE(stocked(i)) << "item " << i;
        }
        p->queue_free();
        h.frames(1);
    }
}

TEST_F(PickUpTable, TheYieldComesInThe101stFixedFrameOnceWithItsLinesAndFlag) {
    // Indexed by the number of items yielded; the animation is named after how many lines it
    // shows.
    const std::string popups[] = {"", "1", "2", "3", "4"};
    int row = 0;
    for (const Expect& e : kExpected) {
        const PickUpKind& k = kind(e.cls);
        // Cycles the tiers so that all six are covered without running each row six times. Agave
        // is row 13 counted from 0, so it runs at tier 1 and must yield 6 leaves and 11 thorns.
        const int tier = row++ % 6;
        SCOPED_TRACE(std::string(e.cls) + " type " + std::to_string(e.type) + " tier " + std::to_string(tier));
        clear_lists();
        // Cleared so that the 1 found after the yield can have come only from this pick-up.
        if (e.flag) g().set(e.flag, bc::Value(0));
        PickUp* p = spawn(k, e.type);
        ASSERT_NE(p, nullptr);
        // Taken while the node exists; afterwards it can be tested for a freed node without
        // touching p.
        const bc::NodeHandle handle = p->handle();
        g().foragingskill = tier;
        p->_on_PickUp_pressed();
        ASSERT_TRUE(busy());
        // A hundred frames bring the timer down to 0 but the yield waits for the next one, so the
        // list is still empty and the player still busy.
        h.frames(100);
        game::ItemStacks& list = list_of(k);
        EXPECT_EQ(list.size(), 0u);
        EXPECT_EQ(p->collecttimer, 0);
        EXPECT_TRUE(busy());
        // Fetched before the last frame because most kinds free themselves in it. The items are
        // read after that, so they must outlive the node.
        const std::vector<const game::ForageItem*> items = p->yield_items();
        ASSERT_EQ(items.size(), e.lines.size());
        h.frames(1);
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(count(list, id_of(*items[i])), amount(e, i, tier));
            EXPECT_EQ(pop_up_line(int(i) + 1), label(e, i) + " + " + std::to_string(amount(e, i, tier)));
        }
        EXPECT_EQ(list.size(), items.size());
        EXPECT_EQ(item_pop_up->last_played(), popups[items.size()]);
        if (e.flag) {
            EXPECT_EQ(g().get(e.flag)->as_int(), 1);
        }
        // Catches a flag in the table that the expectations do not know about, which the check
        // above would pass over.
        EXPECT_EQ(k.flag != nullptr, e.flag != nullptr);
        EXPECT_EQ(g().pickup + g().proformingaction, 0);
        // A bush stays in the scene as picked, with its bare picture and no button, so the test
        // has to free it itself before the next row.
        if (is_bush(k)) {
            ASSERT_TRUE(handle);
            EXPECT_EQ(p->collected, 1);
            EXPECT_EQ(p->get_node_as<bc::Sprite>("Picture")->texture, k.bare);
            EXPECT_FALSE(p->get_node_as<bc::Node2D>("PickUp")->visible);
            p->queue_free();
        } else {
            EXPECT_FALSE(handle);  // gone at the end of the frame of its yield
        }
        h.frames(2);
        EXPECT_EQ(list.size(), items.size());  // once
    }
}

}  // namespace
