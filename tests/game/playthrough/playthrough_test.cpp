// A new game played to the last line of the journal's checklist by play alone: holding the walk
// keys, tapping buttons that are on screen and waiting, as a player does. Each objective is printed
// as it is reached, with the frame and the area; the run stops at the first one its stage misses.
//
// The route: three trips from the first forest to the third and back gather the stones of five
// sharp stones and the agave leaves of four strings (the string opens only at crafting level 2, so
// the rod waits for them), and a fourth goes on to the first rocky area for a lump of coal; then
// area 1 from west to east: bark, tinder, campfire, bait and a fish at the swamp, cooked and eaten;
// the axe, a felled fir, the stick tent and a sleep; the rabbit; a second fir for the wood of the
// workbench, its bow and, from the feathers on the way, arrows, and the sticks of the spade and the
// pickaxe; clay from the dig area, stone and ore from the mine stone, the furnace, a steel ingot and
// an iron ingot. The furnace's 30 stones come from the mine stone, so the pickaxe (24) and the
// first stone mined (25) come before it (23).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/platform/app.h"
#include "engine/scene/label.h"
#include "game/core/TheRoot.h"
#include "game/core/global.h"
#include "game/core/links.h"
#include "game/core/screens.h"
#include "game/items/item_ids.h"
#include "game/items/item_stacks.h"
#include "game/player/MainPlayer.h"
#include "game/survival/objectives.h"
#include "tests/support/game_harness.h"

namespace {

using game::FoodId;
using game::item_id;
using game::MaterialId;
using game::ToolId;

const std::string kWorld = "SceneLoaded/World/MoveableWorld/";
const std::string kCraftPanel = "UI/CraftMenu/Holder/CraftMenu/";
const std::string kBag = "UI/Inventory/Inventory/";
const std::string kJournal = "UI/Journal/Journal/";
constexpr double kLeftTravel = 120, kRightTravel = 7560;
// The green of a line of the checklist whose objective is reached.
constexpr bc::Color kReached{0.13f, 0.65f, 0.1f, 1};

const char* const kAreaNames[] = {
    "Main_menu",      "Forest_one",         "Forest_two",           "Forest_three",        "Forest_four",
    "Forest_five",    "Mountains_one",      "Mountains_two",        "Mountains_three",     "Mountains_four",
    "RockyMountains", "RockyMountains_two", "RockyMountains_three", "RockyMountains_four", "RockyMountains_five"};

// What stops the run: a step that could not be taken as a player would take it.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class PlayThrough : public ::testing::Test {
protected:
    game::GameHarness h;
    int frame = 0;
    int hours = 0;  // game hours passed, by the clock
    int last_hour = 12;
    std::vector<bool> seen = std::vector<bool>(26, false);
    std::vector<int> areas;
    std::vector<std::string> eaten;
    int drinks = 0;

    // The record and the root live for the whole run: found once, not at every look.
    game::global& record = h.g();
    game::TheRoot& root = h.root();
    game::global& g() { return record; }
    int area() { return root.current_scene; }
    game::MainPlayer* player() { return h.node_as<game::MainPlayer>("SceneLoaded/World/MainPlayer"); }
    double x() { return player()->position.x; }
    // What the bag's list of that name holds.
    const game::ItemStacks& list(const std::string& name) {
        for (const game::StackHolder* l : game::Links::of(root).lists)
            if (l && l->stacks.kind().name == name) return l->stacks;
        throw Stuck("no list " + name + " in the bag");
    }
    int count(const char* list_name, int id) {
        int n = 0;
        for (const game::ItemStack& s : list(list_name))
            if (s.id == id) n += s.quantity;
        return n;
    }
    int materials(MaterialId id) { return count("Materials", item_id(id)); }
    // A craft is under way while the craft menu shows its countdown.
    bool crafting() { return h.node_as<bc::Label>(kCraftPanel + "CraftMenu/Result/countdown")->visible; }
    std::string objective_text(size_t n) {
        return h.node_as<bc::Label>(kJournal + "Objectives/Page/" + std::to_string(n))->text;
    }

    // One frame, and what a player would notice in it: an objective reached, an hour passed.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            h.frames(1);
            ++frame;
            const auto flags = game::objective_flags();
            for (size_t k = 0; k < flags.size(); ++k) {
                if (seen[k] || g().*flags[k] != 1) continue;
                seen[k] = true;
                std::cout << "objective " << k + 1 << " (" << objective_text(k + 1) << "): frame " << frame << ", area "
                          << area() << " " << kAreaNames[area()] << std::endl;
            }
            if (g().time != last_hour) {
                hours += (g().time - last_hour + 24) % 24;
                last_hour = g().time;
            }
            if (g().dead == 1) throw Stuck("the player died at frame " + std::to_string(frame));
        }
    }
    void wait_until(const std::function<bool()>& done, int most, const std::string& what) {
        for (int i = 0; i < most && !done(); ++i) step();
        if (!done()) throw Stuck("waited " + std::to_string(most) + " frames for " + what);
    }
    void press(const std::string& path) {
        if (!h.press(path)) throw Stuck("no button to press at " + path);
        step();
    }
    void reach(size_t n) {
        if (g().*game::objective_flags()[n - 1] != 1)
            throw Stuck("objective " + std::to_string(n) + " (" + objective_text(n) + ") not reached");
    }

    // Holds the walk key towards `target` until the player stands on it.
    void walk_to(double target) {
        const bool right = target > x();
        const char* action = right ? "walk_right" : "walk_left";
        h.tree().input().press_action(action, "keys");
        const int most = int(std::abs(target - x()) / 200 * 60) + 120;
        for (int i = 0; i < most && (right ? x() < target : x() > target); ++i) step();
        h.tree().input().release_action(action, "keys");
        step();
        if (std::abs(x() - target) > 40) throw Stuck("could not walk to x " + std::to_string(int(target)));
    }
    double x_of(const std::string& object) { return h.node_as<bc::Node2D>(kWorld + object)->position.x; }
    void walk_up_to(const std::string& object) { walk_to(x_of(object)); }

    // A pick-up: walk to it, tap its hand, wait out the crouch.
    void pick(const std::string& object) {
        walk_up_to(object);
        press(kWorld + object + "/PickUp");
        wait_until([&] { return g().proformingaction == 0; }, 120, "picking " + object);
    }
    void travel(bool left) {
        const int from = area();
        walk_to(left ? kLeftTravel : kRightTravel);
        press(kWorld + (left ? "TravelLeft/Travel" : "TravelRight/Travel"));
        wait_until([&] { return area() != from && player() != nullptr; }, 30, "the next area");
        step(5);  // the entry animation stands the player at the edge
        areas.push_back(area());
    }

    // The craft menu: its tab, the recipe, Craft; the menu closes again while the countdown runs.
    void open_craft_menu(const std::string& tab) {
        wait_until([&] { return !crafting(); }, 220, "the craft under way");
        if (g().craftvisibility == 0) press("UI/CraftMenu/CraftMenu");
        press(kCraftPanel + tab + "/" + tab + "_button");
    }
    void craft(const std::string& tab, const std::string& recipe) {
        open_craft_menu(tab);
        press(kCraftPanel + tab + "/" + tab + "/" + recipe);
        press(kCraftPanel + "CraftMenu/Craft");
        if (!crafting()) throw Stuck("the craft menu did not start " + recipe);
        press("UI/CraftMenu/CraftMenu");
    }
    void wait_for_craft() {
        wait_until([&] { return !crafting(); }, 220, "the craft under way");
    }
    // A blueprint: Craft puts the build spot beside the player, Build puts the structure there.
    void build(const std::string& tab, const std::string& recipe) {
        open_craft_menu(tab);
        press(kCraftPanel + tab + "/" + tab + "/" + recipe);
        press(kCraftPanel + "CraftMenu/Craft");
        press("SceneLoaded/World/MainPlayer/pos_root/BuildSpot/Holder/build");
    }
    void use(const std::string& structure) {
        walk_up_to("Structures/" + structure);
        press(kWorld + "Structures/" + structure + "/Use");
    }

    // The bag: a list's tab, the slot holding the item, then the detail panel's button.
    void from_bag(const char* list_name, int id, const char* button) {
        press("UI/Inventory/Bag_button");
        press(kBag + list_name + "/slot_list");
        const game::ItemStacks& stacks = list(list_name);
        size_t slot = 0;
        while (slot < stacks.size() && stacks[slot].id != id) ++slot;
        if (slot == stacks.size()) throw Stuck(std::string("nothing of id ") + std::to_string(id) + " in " + list_name);
        press(kBag + list_name + "/slot_list/Item_Slot" + std::to_string(slot + 1) + "/Icon");
        press(kBag + list_name + "/ItemView/" + button);
        press("UI/Inventory/Bag_button");
    }
    void equip(ToolId tool, const std::string& name) {
        if (g().tool_equiped == name) return;
        wait_until([&] { return count("ToolsAndWeapons", item_id(tool)) > 0; }, 220, name);
        from_bag("ToolsAndWeapons", item_id(tool), "Equip");
        if (g().tool_equiped != name) throw Stuck("could not take up " + name);
    }
    void eat(FoodId food) {
        for (const game::ItemStack& s : list("FoodAndDrink"))
            if (s.id == item_id(food)) eaten.push_back(s.name + " (frame " + std::to_string(frame) + ")");
        from_bag("FoodAndDrink", item_id(food), "Eat");
    }
    // Stays alive as a player does: a drink from the waterskin when thirsty, berries when hungry.
    void look_after() {
        while (g().Thirst < 60 && g().waterskin > 0) {
            press("UI/Inventory/Waterskin");
            ++drinks;
        }
        while (g().hunger < 40 && count("FoodAndDrink", item_id(FoodId::BlueBerry)) > 0) eat(FoodId::BlueBerry);
    }
    // The skill points go to strength, which speeds barking, felling and digging.
    void buy_strength() {
        press("UI/Journal/BOOK");
        press(kJournal + "Skills");
        press(kJournal + "Skills/Page/Strength/Strength_1");
        while (g().skillpoints > g().strength && g().strength < game::kTopSkillStep)
            press(kJournal + "Skills/Page/Detail/Upgrade");
        press("UI/Journal/BOOK");
    }

    void bark(const std::string& tree, int times) {
        walk_up_to("Trees/" + tree);
        equip(ToolId::StoneKnife, "StoneKnife");
        for (int i = 0; i < times; ++i) {
            press(kWorld + "Trees/" + tree + "/Options1");
            wait_until([&] { return g().proformingaction == 0; }, 600, "barking " + tree);
        }
    }
    void fell(const std::string& tree) {
        walk_up_to("Trees/" + tree);
        equip(ToolId::StoneAxe, "StoneAxe");
        press(kWorld + "Trees/" + tree + "/Options");
        wait_until([&] { return g().proformingaction == 0; }, 3100, "felling " + tree);
    }

    // Sharp stones from the stones the bag holds: one craft after another while two more remain,
    // the last left running while the player walks on.
    void sharpen_what_there_is() {
        while (materials(MaterialId::Stone) >= 2 && !crafting()) {
            craft("Materials", "SharpRock");
            if (materials(MaterialId::Stone) >= 4)
                wait_for_craft();
            else
                break;
        }
    }
    // To area 3 and back: its rock and agave on its east side, then area 1 entered afresh.
    void trip_west() {
        travel(true);
        pick("Resources/Rock");
        pick("Vegetation/Agave");
        travel(false);
    }
    // Through area 3 to the rocky area beyond it for its coal, and back to area 1.
    void trip_for_coal() {
        travel(true);
        travel(true);
        pick("Resources/Coal");
        travel(false);
        travel(false);
    }
};

TEST_F(PlayThrough, FromANewGameToTheLastLineOfTheChecklist) {
    try {
        step();
        press("SceneLoaded/World/Buttons/NewGame");
        wait_until([&] { return area() == 1 && player() != nullptr; }, 10, "the first forest");
        step(5);
        areas.push_back(area());
        press("UI/Touch_screen_cntls/run");

        // Area 1's west side four times over, with area 3's east side between.
        pick("Resources/sticks");
        reach(1);
        pick("Resources/Rock");
        reach(2);
        pick("Resources/Rock2");
        craft("Materials", "SharpRock");
        wait_for_craft();
        reach(3);
        trip_west();
        pick("Resources/sticks");
        pick("Resources/Rock");
        pick("Resources/Rock2");
        sharpen_what_there_is();
        pick("Resources/DeadWood");
        craft("Tools", "StoneKnife");
        wait_for_craft();
        reach(4);
        trip_west();
        for (const char* p : {"Resources/sticks", "Resources/Rock", "Resources/Rock2"}) pick(p);
        sharpen_what_there_is();
        pick("Resources/DeadWood");
        sharpen_what_there_is();
        trip_west();
        for (const char* p : {"Resources/sticks", "Resources/Rock", "Resources/Rock2"}) pick(p);
        sharpen_what_there_is();
        pick("Resources/DeadWood");
        sharpen_what_there_is();
        trip_for_coal();
        look_after();

        // Bark and tinder at the first fir, then the campfire.
        bark("DouglasFir", 2);
        reach(5);
        sharpen_what_there_is();
        wait_for_craft();
        craft("Materials", "Tinder");
        wait_for_craft();
        reach(6);
        pick("Vegetation/blueberry");
        pick("Resources/DeadWood2");
        look_after();
        build("Shelter", "CampFire");
        reach(7);
        use("Campfire");
        press(kWorld + "Structures/Campfire/Layer/CampfireMenu/Light");
        reach(8);
        press(kWorld + "Structures/Campfire/Layer/CampfireMenu/Exit");
        buy_strength();

        // The rod waits for strings, which open at crafting level 2.
        pick("Vegetation/Agave");
        craft("Materials", "String");

        // Bait and a fish at the swamp.
        walk_up_to("Resources/Swamp");
        press(kWorld + "Resources/Swamp/Collect");
        wait_until([&] { return g().proformingaction == 0; }, 120, "the leeches");
        reach(10);
        press(kWorld + "Resources/Swamp/Fill");
        craft("Tools", "FishingRod");
        equip(ToolId::FishingRod, "FishingRod");
        reach(9);
        const std::string menu = kWorld + "Resources/Swamp/Layer/FishingMenu/";
        press(kWorld + "Resources/Swamp/Fish");
        for (int cast = 0; g().catchafish == 0; ++cast) {
            if (cast == 8) throw Stuck("eight casts and no fish");
            press(menu + "Bait");
            press(menu + "Bait/bait_menu/3");
            press(menu + "Cast");
            wait_until([&] { return g().fishingHook == 1; }, 520, "a bite");
        }
        reach(11);
        press(menu + "Exit");
        look_after();

        // Cooked at the campfire and eaten; the other strings are crafted on the way.
        craft("Materials", "String");
        walk_up_to("Structures/Campfire");
        craft("Materials", "String");
        use("Campfire");
        press(kWorld + "Structures/Campfire/Layer/CampfireMenu/Cook");
        const std::string cooking = kWorld + "Structures/Campfire/Layer/CookingMenu/UI/";
        press(cooking + "Soup/Soup/Fish");
        press(cooking + "Cook");
        wait_until([&] { return count("FoodAndDrink", item_id(FoodId::CookedCarp)) > 0; }, 220, "the cooked fish");
        reach(12);
        press(kWorld + "Structures/Campfire/Layer/CampfireMenu/Exit");
        eat(FoodId::CookedCarp);
        reach(13);
        craft("Materials", "String");

        // The axe, a felled fir, the stick tent and a night's sleep.
        walk_up_to("Trees/DouglasFir");
        craft("Tools", "StoneAxe");
        wait_for_craft();
        reach(14);
        buy_strength();
        fell("DouglasFir");
        reach(15);
        build("Shelter", "StickTent");
        reach(16);
        use("StickTent");
        press(kWorld + "Structures/StickTent/Layer/Panel/Sleep");
        reach(17);
        wait_until([&] { return g().sunspeed == 3; }, 620, "waking");
        press(kWorld + "Structures/StickTent/Layer/Panel/Exit");
        look_after();

        // The rabbit; then the feathers and the second fir give what the workbench, its bow and
        // arrows take, and the sticks of the spade and the pickaxe.
        pick("Resources/sticks2");
        walk_up_to("Hunting/HuntingScent");
        equip(ToolId::StoneKnife, "StoneKnife");
        press(kWorld + "Hunting/HuntingScent/Hunt");
        wait_until([&] { return g().huntrabbit == 1; }, 1020, "the rabbit");
        reach(21);
        look_after();
        pick("Resources/Feather");
        fell("DouglasFir2");
        build("Tools", "Workbench");
        reach(18);
        use("WorkBench");
        const std::string bench = kWorld + "Structures/WorkBench/Layer/CraftMenu/";
        press(bench + "tools");
        press(bench + "tools/tools/WoodenBow");
        press(bench + "craft");
        wait_until([&] { return count("ToolsAndWeapons", item_id(ToolId::WoodenBow)) > 0; }, 220, "the bow");
        reach(19);
        press(bench + "tools/tools/WoodenArrow");
        press(bench + "craft");
        wait_until([&] { return count("ToolsAndWeapons", item_id(ToolId::WoodenArrow)) == 5; }, 220, "the arrows");
        reach(20);
        press(bench + "Exit");
        craft("Tools", "StoneSpade");

        // Clay for the furnace, then stone and ore from the mine stone.
        walk_up_to("Resources/Dig_area");
        wait_for_craft();
        reach(22);
        craft("Tools", "StonePickaxe");
        equip(ToolId::StoneSpade, "StoneSpade");
        wait_for_craft();
        reach(24);
        while (materials(MaterialId::Clay) < 20) {
            press(kWorld + "Resources/Dig_area/Dig");
            wait_until([&] { return g().proformingaction == 0; }, 1520, "digging");
        }
        look_after();
        walk_up_to("MineStone");
        equip(ToolId::StonePickaxe, "StonePickaxe");
        press(kWorld + "MineStone/Mine");
        auto swing = [&](const char* kind) {
            press(kWorld + "MineStone/Layer/Menu/" + std::string(kind));
            wait_until([&] { return g().mineswing == 0; }, 320, std::string("a swing for ") + kind);
        };
        swing("Stone");
        reach(25);
        while (materials(MaterialId::Stone) < 30) swing("Stone");
        while (materials(MaterialId::IronOre) < 6) swing("IronOre");
        press(kWorld + "MineStone/Layer/Menu/Quit");
        look_after();

        // The furnace, a steel ingot and an iron ingot.
        build("Tools", "Furnace");
        reach(23);
        use("Furnace");
        const std::string furnace = kWorld + "Structures/Furnace/Layer/Panel/CraftMenu/";
        press(furnace + "Ingots/Ingots/SteelIngot");
        press(furnace + "Craft");
        wait_until([&] { return materials(MaterialId::SteelIngot) > 0; }, 220, "the steel ingot");
        reach(26);
        press(furnace + "Ingots/Ingots/IronIngot");
        press(furnace + "Craft");
        wait_until([&] { return materials(MaterialId::IronIngot) > 0; }, 220, "the iron ingot");
        press(furnace + "exit");
    } catch (const Stuck& e) {
        FAIL() << e.what() << " (frame " << frame << ", area " << area() << ")";
    }

    // The checklist as the book shows it: every line green.
    press("UI/Journal/BOOK");
    press(kJournal + "Objectives");
    for (size_t n = 1; n <= 26; ++n)
        EXPECT_EQ(h.node_as<bc::Label>(kJournal + "Objectives/Page/" + std::to_string(n))->font_color, kReached) << n;
    if (const char* dir = std::getenv("BC_PLAYTHROUGH_SHOTS")) {
        std::string error;
        EXPECT_TRUE(bc::write_screenshot(h.tree(), h.game().assets(), std::string(dir) + "/objectives.png", &error))
            << error;
    }

    std::ostringstream visited;
    for (int a : areas) visited << " " << a;
    std::cout << "frames " << frame << ", game time " << hours / 24 << " days " << hours % 24 << " hours (clock "
              << g().time << ":00)\nareas visited:" << visited.str() << "\neaten:";
    for (const std::string& e : eaten) std::cout << "\n  " << e;
    std::cout << "\ndrinks from the waterskin: " << drinks;
    std::cout << "\ncrafting level " << g().craftinglevel << " (" << g().craftingXP << " XP)";
    std::cout << "\nhealth " << g().health << ", hunger " << g().hunger << ", thirst " << g().Thirst << ", energy "
              << g().fatigue << ", body heat " << g().bodytemperature << std::endl;
}

}  // namespace
