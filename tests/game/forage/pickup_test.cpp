// The timed pick-up while it counts (presses again, a tier bought meanwhile), the stacks' names and
// icons as the game spells them, and the mixed spot's setting.
#include <filesystem>
#include <fstream>

#include "engine/core/registry.h"
#include "engine/io/scene_loader.h"
#include "game/scripts/global.h"
#include "tests/game/forage/forage_fixture.h"

namespace {

using forage_test::Forage;
using game::FoodId;
using game::PickUp;
using game::PickUpKind;

// Gives a reference into the game's own table, not a copy. The name has to be one the table holds,
// because the iterator is dereferenced as it comes.
const PickUpKind& kind(const std::string& cls) {
    const auto& all = game::pickup_kinds();
    return *std::find_if(all.begin(), all.end(), [&](const PickUpKind& k) { return cls == k.cls; });
}

using PickUpCounting = Forage;

// The countdown starts at 100 and the yield comes in the update after it runs out, the 101st. The
// second press at 50 must leave the timer at 50: a restart would delay the four morels of tier 2.
TEST_F(PickUpCounting, ASecondPressNeitherDelaysNorRepeatsTheYield) {
    PickUp* p = spawn(kind("morel"));
    g().foragingskill = 2;
    p->_on_PickUp_pressed();
    h.frames(50);
    p->_on_PickUp_pressed();
    EXPECT_TRUE(busy());
    EXPECT_EQ(p->collecttimer, 50);
    h.frames(50);
    EXPECT_EQ(count(*food, 62), 0);
    h.frames(1);
    EXPECT_EQ(count(*food, 62), 4);
    EXPECT_EQ(line(1), "Morel Mushroom + 4");
    // Longer than a whole countdown, so a second pick queued by the extra press would have shown
    // itself by now.
    h.frames(120);
    EXPECT_EQ(count(*food, 62), 4);
}

TEST_F(PickUpCounting, TheRoomIsCheckedAtThePressTierAndTheAmountFollowsTheYieldTier) {
    // Twenty stacks, one of them chanterelles: 16 + 4 fits at tier 2.
    put(*food, 98, 1, 19);
    // With the nineteen single items this makes twenty stacks, so only what fits on top of these
    // 16 has room.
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
    // The refused press leaves the running pick alone: 100 less 40 updates is 60, and 61 more
    // bring the yield.
    EXPECT_EQ(p->collecttimer, 60);
    h.frames(61);
    // The yield needs no second check: the stack fills and the rest opens a 21st stack.
    EXPECT_EQ(count(*food, 47), 27);
    EXPECT_EQ(food->get_Listsize(), 21);
    EXPECT_EQ(line(1), "Chanterella Mushroom + 11");
    EXPECT_EQ(g().Chanterelle, 1);
}

TEST_F(PickUpCounting, LeavingTheAreaMidPickEndsItWithoutAYield) {
    PickUp* p = spawn(kind("sticks"));
    p->_on_PickUp_pressed();
    h.frames(50);
    // The switch comes halfway through the count, and the updates after it let the change of area
    // take place. `p` is not used from here on.
    h.root().switch_to(2);
    h.frames(3);
    EXPECT_EQ(g().pickup + g().proformingaction, 0);
    // More than the 51 updates the pick still needed, so a count that outlived the area would have
    // given its sticks by now.
    h.frames(100);
    EXPECT_EQ(count(*materials, 3), 0);
    EXPECT_EQ(g().collectsticks, 0);
}

// The record a new stack takes, as the game spells it.
struct Stack {
    const char* cls;
    // `type` matters only to the mixed spot; `tier` stands for the foraging skill, which can
    // change the spelling of a name.
    int type, tier;
    // Position among the things the pick-up yields: BlackCurrant is number 2 of "Berries".
    size_t item;
    const char* name;
    const char* icon;
    game::FoodValues values;
};
// Spellings are compared letter for letter, so do not tidy them: the fly agaric has two spaces in
// its name at tier 1, and the chanterelle has one name and icon as its own kind and another in the
// mixed spot.
const Stack kStacks[] = {
    {"Poison_mushroom", 0, 0, 0, "Fly agaric Mushroom", "Assets/items/mushrooms/icon_mushroom2.png", {5, 10, 20, 5}},
    {"Poison_mushroom", 0, 1, 0, "Fly agaric  Mushroom", "Assets/items/mushrooms/icon_mushroom2.png", {5, 10, 20, 5}},
    {"vegatation/Mushrooms", 0, 0, 0, "White button Mushroom", "Assets/items/icon_mushroom.png", {2, 5, 5, 5}},
    {"Purpledeadnettle", 0, 2, 0, "Purple Dead nettle", "Assets/items/Icon_purpledeadnettle.png", {10, 5, 10, 5}},
    {"RoseMary", 0, 0, 0, "Rosemary", "Assets/items/Icon_RoseMary.png", {10, 1, 1, 5}},
    {"Amaranth", 0, 0, 0, "Amaranth", "Assets/items/Icon_Amaranth.png", {10, 5, 5, 5}},
    {"blueberry", 0, 0, 0, "BlueBerry", "Assets/items/berries/icon_blueberry.png", {2, 5, 5, 5}},
    {"thimble_berry", 0, 0, 0, "thimble berry", "Assets/items/berries/thimble_berry.png", {2, 5, 5, 5}},
    {"Berries", 0, 0, 2, "BlackCurrant", "Assets/items/icon_BlackCurrant.png", {2, 5, 5, 5}},
    {"chanterella", 0, 0, 0, "Chanterelle Mushroom", "Assets/items/mushrooms/chanterella.png", {10, 5, 10, 5}},
    {"deathcap", 0, 0, 0, "Death cap Mushroom", "Assets/items/mushrooms/icon_deathcap.png", {10, 5, 10, 5}},
    {"henofthewoods", 0, 0, 0, "Mushroom", "Assets/items/icon_mushroom.png", {2, 5, 5, 5}},
    {"mushrooms/Mushrooms", 1, 0, 0, "Brown cap", "Assets/items/icon_browncap_mushroom.png", {10, 5, 10, 5}},
    {"mushrooms/Mushrooms", 4, 0, 0, "Chanterelle", "Assets/items/chanterella.png", {10, 5, 10, 5}},
    {"mushrooms/Mushrooms", 0, 0, 0, "Mushroom", "Assets/items/icon_mushroom.png", {2, 5, 5, 5}},
};

TEST_F(PickUpCounting, NewStacksTakeTheirNamesIconsAndValues) {
    for (const Stack& want : kStacks) {
        SCOPED_TRACE(std::string(want.cls) + " type " + std::to_string(want.type) + " tier " +
                     std::to_string(want.tier));
        PickUp* p = spawn(kind(want.cls), want.type);
        // Asks for the stack directly, without a countdown, so a tier can be tried without setting
        // the player's skill.
        const game::ItemStack s = p->yield_items().at(want.item)->food_stack(want.tier);
        EXPECT_EQ(s.name, want.name);
        EXPECT_EQ(s.image, want.icon);
        EXPECT_EQ(std::vector<int>({s.health, s.hunger, s.energy, s.bodytemp}),
                  std::vector<int>({want.values.health, want.values.hunger, want.values.energy, want.values.bodytemp}));
        p->queue_free();
    }
}

TEST_F(PickUpCounting, AMixedSpotOnlyTakesOneOfItsSixKinds) {
    PickUp* p = spawn(kind("mushrooms/Mushrooms"), 5);
    // The values just outside 0 to 5 on either side; a refused one must leave the type at 5.
    for (int bad : {-1, 6}) EXPECT_FALSE(p->set("type", bc::Value(bad)));
    EXPECT_EQ(p->type, 5);
    EXPECT_EQ(spawn(kind("chanterella"))->get("type"), std::nullopt);  // a single kind has no choice

    // A scene that sets a kind outside the six does not load, and says where.
    namespace fs = std::filesystem;
    const fs::path dir = h.data_dir() / "res";
    for (const char* scene : {"Vegetation/PickUp", "Vegetation/mushrooms/Mushrooms"}) {
        const std::string rel = std::string("MoveableWorldScenes/") + scene + ".scene.json";
        // The folders have to exist first, since copy_file does not create them. Real scenes are
        // copied so that the type of 7 is the one thing wrong in the area written below.
        fs::create_directories((dir / rel).parent_path());
        fs::copy_file(fs::path(BC_RES_DIR) / rel, dir / rel);
    }
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the loader reads it.
    std::ofstream(dir / "Area.scene.json")
        << R"({"name": "World", "type": "Node2D", "children": [)"
        << R"({"instance": "MoveableWorldScenes/Vegetation/mushrooms/Mushrooms", "name": "Spot", "props": {"type": 7}}]})";
    bc::SceneLoader loader(dir, bc::ClassRegistry::instance());
    std::string err;
    EXPECT_EQ(loader.load("Area", &err), nullptr);
    // The message has to lead to the mistake: the node's path, the property with its range, and
    // the scene file.
    EXPECT_NE(err.find("World/Spot"), std::string::npos) << err;
    EXPECT_NE(err.find("\"type\" (wants int 0..5)"), std::string::npos) << err;
    EXPECT_NE(err.find(".scene.json"), std::string::npos) << err;
}

}  // namespace
