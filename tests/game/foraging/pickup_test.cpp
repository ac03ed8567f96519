// The timed pick-up while it counts (presses again, a tier bought meanwhile), the stacks' names and
// icons as the game spells them, and the mixed spot's setting.
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/registry.h"
#include "engine/io/scene_loader.h"
#include "game/core/global.h"
#include "tests/support/forage_fixture.h"

namespace {

using forage_test::Forage;
using game::FoodId;
using game::PickUp;
using game::PickUpKind;

// The name must exist in the table: the result of the search is dereferenced without a test for
// end.
const PickUpKind& kind(const std::string& cls) {
    const auto& all = game::pickup_kinds();
    return *std::find_if(all.begin(), all.end(), [&](const PickUpKind& k) { return cls == k.cls; });
}

using PickUpCounting = Forage;

TEST_F(PickUpCounting, ASecondPressNeitherDelaysNorRepeatsTheYield) {
    PickUp* p = spawn(kind("morel"));
    // Tier 2 adds 3 to the morel's base of 1, hence the 4 expected below.
    g().foragingskill = 2;
    p->_on_PickUp_pressed();
    h.frames(50);
    // Pressed halfway: the timer must stay at 50 rather than jump back to its start, and the
    // player must remain busy.
    p->_on_PickUp_pressed();
    EXPECT_TRUE(busy());
    EXPECT_EQ(p->collecttimer, 50);
    // Together with the first 50 this makes 100 frames, one short of the yield. A restarted count
    // would also miss the next frame, where the four morels must arrive.
    h.frames(50);
    EXPECT_EQ(count(*food, 62), 0);
    h.frames(1);
    EXPECT_EQ(count(*food, 62), 4);
    EXPECT_EQ(pop_up_line(1), "Morel Mushroom + 4");
    // Long enough for a second count begun by the press at frame 50 to have ended as well, so a
    // repeated yield would show.
    h.frames(120);
    EXPECT_EQ(count(*food, 62), 4);
}

TEST_F(PickUpCounting, TheRoomIsCheckedAtThePressTierAndTheAmountFollowsTheYieldTier) {
    // Twenty stacks, one of them chanterelles: 16 + 4 fits at tier 2.
    put(*food, 98, 1, 19);
    // The 20th stack puts the list at its limit, so the press depends on the room in this stack
    // alone.
    put(*food, item_id(FoodId::Chanterelle), 16);
    PickUp* p = spawn(kind("chanterella"));
    g().foragingskill = 2;
    p->_on_PickUp_pressed();
    EXPECT_TRUE(busy());
    h.frames(40);
    // Bought a tier meanwhile: a press now finds no room (16 + 11 passes 20) and only says so.
    g().foragingskill = 5;
    p->_on_PickUp_pressed();
    EXPECT_TRUE(refused());
    // 40 of 100 frames have passed. The refused press leaves the running count where it was.
    EXPECT_EQ(p->collecttimer, 60);
    // 40 + 61 = 101 frames, so this ends exactly on the yield. Tier 5 makes it 1 + 10 = 11, and 16
    // + 11 = 27 is split into the full 20 and a new stack of 7.
    h.frames(61);
    // The yield needs no second check: the stack fills and the rest opens a 21st stack.
    EXPECT_EQ(count(*food, 47), 27);
    EXPECT_EQ(food->size(), 21u);
    EXPECT_EQ(pop_up_line(1), "Chanterella Mushroom + 11");
    EXPECT_EQ(g().Chanterelle, 1);
}

TEST_F(PickUpCounting, LeavingTheAreaMidPickEndsItWithoutAYield) {
    PickUp* p = spawn(kind("sticks"));
    p->_on_PickUp_pressed();
    h.frames(50);
    // Switching areas takes the pick-up away halfway through its count. The two busy globals
    // outlive the area, so they have to be cleared or the player would stay busy in the next one.
    h.root().switch_to(2);
    h.frames(3);
    EXPECT_EQ(g().pickup + g().proformingaction, 0);
    // Carries the total past frame 101, where the sticks would have arrived had the count gone on.
    h.frames(100);
    EXPECT_EQ(count(*materials, 3), 0);
    EXPECT_EQ(g().collectsticks, 0);
}

// Every way a new stack differs from its catalogue row (tier -1: at every tier).
struct Difference {
    const char* cls;
    // Index into the kind's items or, where that is empty, into its types.
    int choice;  // the item, or the mixed spot's type
    // Here 1 stands for every tier above 0, because the lookup compares against min(tier, 1); a
    // row with tier 1 therefore also covers tier 5.
    int tier;
    // A nullptr here or in image means that this field must equal the catalogue row, so an
    // exception for one does not loosen the other.
    const char* name;
    const char* image;
};
// Each row must match at least one stack that the test below builds, or the final count fails. The
// two Poison_mushroom rows differ by one space in the name, which appears above tier 0.
const Difference kDifferences[] = {
    {"vegatation/Mushrooms", 0, -1, "White button Mushroom", nullptr},
    {"Poison_mushroom", 0, 0, "Fly agaric Mushroom", "Assets/items/mushrooms/icon_mushroom2.png"},
    {"Poison_mushroom", 0, 1, "Fly agaric  Mushroom", "Assets/items/mushrooms/icon_mushroom2.png"},
    {"Berries", 0, -1, nullptr, "Assets/items/icon_blueberry.png"},
    {"Berries", 1, -1, nullptr, "Assets/items/icon_Rasberry.png"},
    {"Berries", 2, -1, nullptr, "Assets/items/icon_BlackCurrant.png"},
    {"Berries", 3, -1, nullptr, "Assets/items/icon_redCurrant.png"},
    {"beech", 0, -1, "beech Mushroom", nullptr},
    {"blacktrumpet", 0, -1, "Black Trumpet Mushroom", nullptr},
    {"browncap", 0, -1, "Brown cap Mushroom", nullptr},
    {"chanterella", 0, -1, "Chanterelle Mushroom", nullptr},
    {"crimini", 0, -1, "Crimini Mushroom", nullptr},
    {"deathcap", 0, -1, "Death cap Mushroom", nullptr},
    {"enoki", 0, -1, "Enoki Mushroom", nullptr},
    {"falseparasol", 0, -1, "False Parasol Mushroom", nullptr},
    {"giantpuffball", 0, -1, "Giant puffball Mushroom", nullptr},
    {"hedgehog", 0, -1, "Hedgehog Mushroom", nullptr},
    {"kingtrumpet", 0, -1, "King Trumpet Mushroom", nullptr},
    {"libertycap", 0, -1, "Liberty Cap Mushroom", nullptr},
    {"morel", 0, -1, "Morel Mushroom", nullptr},
    {"porchini", 0, -1, "Porchini Mushroom", nullptr},
    {"portablella", 0, -1, "Porotobello Mushroom", nullptr},
    {"shiitake", 0, -1, "Shiitake Mushroom", nullptr},
    {"sulfurtuft", 0, -1, "Sulfur Tuft Mushroom", nullptr},
    {"mushrooms/Mushrooms", 1, -1, nullptr, "Assets/items/icon_browncap_mushroom.png"},
    {"mushrooms/Mushrooms", 2, -1, nullptr, "Assets/items/icon_meadow_mushroom.png"},
    {"mushrooms/Mushrooms", 3, -1, nullptr, "Assets/items/icon_giantpuffball_mushroom.png"},
    {"mushrooms/Mushrooms", 4, -1, nullptr, "Assets/items/chanterella.png"},
    {"mushrooms/Mushrooms", 5, -1, nullptr, "Assets/items/icon_deathcap.png"},
};

TEST(PickUpStacks, NewStacksDifferFromTheirCatalogueRowsOnlyWhereTheyMeanTo) {
    // Remembers which exceptions were met. Addresses serve as keys, which works because
    // kDifferences is one fixed array.
    std::set<const Difference*> used;
    for (const PickUpKind& k : game::pickup_kinds()) {
        const std::vector<game::ForageItem>& items = k.items.empty() ? k.types : k.items;
        for (size_t i = 0; i < items.size(); ++i) {
            // Food alone is compared here; materials have no entry in kDifferences.
            if (items[i].is_material()) continue;
            // Tier 0, the first tier above it and the highest, enough to see a name that depends
            // on having any tier at all.
            for (int tier : {0, 1, 5}) {
                SCOPED_TRACE(std::string(k.cls) + " item " + std::to_string(i) + " tier " + std::to_string(tier));
                const Difference* d = nullptr;
                for (const Difference& x : kDifferences)
                    if (k.cls == std::string(x.cls) && int(i) == x.choice &&
                        (x.tier == -1 || x.tier == std::min(tier, 1)))
                        d = &x;
                if (d) used.insert(d);
                const game::ItemStack row = game::catalogue_stack(items[i].food, 0);
                const game::ItemStack s = items[i].food_stack(tier);
                EXPECT_EQ(s.id, row.id);
                EXPECT_EQ(s.name, d && d->name ? d->name : row.name);
                EXPECT_EQ(s.image, d && d->image ? d->image : row.image);
                // The effects on the player admit no exception: whatever the name or icon, they
                // must equal the catalogue's.
                EXPECT_EQ(std::vector<int>({s.health, s.hunger, s.energy, s.bodytemp}),
                          std::vector<int>({row.health, row.hunger, row.energy, row.bodytemp}));
            }
        }
    }
    // An exception that no longer applies, or whose class name is misspelt, would otherwise sit in
    // the list unnoticed.
    EXPECT_EQ(used.size(), std::size(kDifferences));
}

TEST_F(PickUpCounting, AMixedSpotOnlyTakesOneOfItsSixKinds) {
    PickUp* p = spawn(kind("mushrooms/Mushrooms"), 5);
    // The values on either side of 0 to 5. A rejected set reports false and leaves the earlier
    // type in place.
    for (int bad : {-1, 6}) EXPECT_FALSE(p->set("type", bc::Value(bad)));
    EXPECT_EQ(p->type, 5);
    EXPECT_EQ(spawn(kind("chanterella"))->get("type"), std::nullopt);  // a single kind has no choice

    // A scene that sets a kind outside the six does not load, and says where.
    namespace fs = std::filesystem;
    // A resource folder of its own inside the test's data directory, so the faulty area is not
    // written among the real scenes.
    const fs::path dir = h.data_dir() / "res";
    for (const char* scene : {"Vegetation/PickUp", "Vegetation/mushrooms/Mushrooms"}) {
        const std::string rel = std::string("MoveableWorldScenes/") + scene + ".scene.json";
        fs::create_directories((dir / rel).parent_path());
        fs::copy_file(fs::path(BC_RES_DIR) / rel, dir / rel);
    }
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before the loader reads it.
    std::ofstream(dir / "Area.scene.json")
        << R"({"name": "World", "type": "Node2D", "children": [)"
        << R"({"instance": "MoveableWorldScenes/Vegetation/mushrooms/Mushrooms", "name": "Spot", "props": {"type": 7}}]})";
    bc::SceneLoader loader(dir, bc::ClassRegistry::instance());
    std::string err;
    EXPECT_EQ(loader.load("Area", &err), nullptr);
    // The message has to name the node's path, the property with its allowed range, and a scene
    // file, so that whoever edits scenes can find the mistake.
    EXPECT_NE(err.find("World/Spot"), std::string::npos) << err;
    EXPECT_NE(err.find("\"type\" (wants int 0..5)"), std::string::npos) << err;
    EXPECT_NE(err.find(".scene.json"), std::string::npos) << err;
}

}  // namespace
