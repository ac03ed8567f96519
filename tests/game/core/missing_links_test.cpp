// Missing links: the real game through every area and every screen, with no class missing a node
// it can't work without. Each miss logs one "missing link: ..." line; a failure here lists them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/node2d.h"
#include "game/core/TheRoot.h"
#include "game/core/links.h"
#include "game/items/item_ids.h"
#include "tests/support/game_harness.h"

namespace {

using game::GameHarness;

const std::string kBag = "UI/Inventory/Inventory/";
const std::string kStructures = "SceneLoaded/World/MoveableWorld/Structures/";
constexpr double kPlayerX = 1000, kGround = 860;

class MissingLinks : public ::testing::Test {
protected:
    GameHarness h;

    // Presses as a player would and gives what opens its first frame.
    void press(const std::string& path) {
        EXPECT_TRUE(h.press(path)) << path;
        h.frames(1);
    }
    void press_each(const std::string& base, const std::vector<std::string>& buttons) {
        for (const std::string& b : buttons) press(base + b);
    }
    // Stands the player, and then a structure, where the structure's trigger meets the player.
    void stand_by(const std::string& structure) {
        h.node_as<bc::Node2D>("SceneLoaded/World/MainPlayer")->position = {kPlayerX, kGround};
        h.node_as<bc::Node2D>(kStructures + structure)->position = {kPlayerX + 100, kGround};
        h.frames(1);
    }
    void expect_no_missing_link() {
        std::string lines;
        for (const std::string& l : h.tree().missing_link_lines()) lines += "\n  " + l;
        EXPECT_EQ(h.tree().missing_links(), 0) << lines;
    }
};

TEST_F(MissingLinks, TheMainMenuAndEveryArea) {
    h.frames(1);
    press("SceneLoaded/World/Buttons/NewGame");
    h.frames(1);
    ASSERT_EQ(h.root().current_scene, 1);
    for (int area = 2; area <= game::kAreaCount; ++area) {
        h.enter_area(area);
        h.frames(2);
        ASSERT_EQ(h.root().current_scene, area);
    }
    expect_no_missing_link();
}

TEST_F(MissingLinks, TheBagTheCraftMenuTheHuntPanelTheMapPauseAndGameOver) {
    using game::item_id;
    h.enter_area(1);
    const game::Links& links = h.root().links();

    // The bag, with each list's detail panel on a stack of its own.
    press("UI/Inventory/Bag_button");
    links.add_material(game::MaterialId::Stick, 1);
    const std::vector<std::pair<std::string, std::vector<bc::Value>>> stacks = {
        {"FoodAndDrink", {item_id(game::FoodId::BlueBerry), "BlueBerry", "Assets/items/BlueBerry.png", 1, 1, 1, 1, 1}},
        {"Materials", {}},
        {"ToolsAndWeapons",
         {item_id(game::ToolId::StoneAxe), "StoneAxe", "Assets/items/icon_StoneAxe.png", 1, "Level 1 Tool"}},
        {"Clothes", {item_id(game::ClothesId::HideJacket), "HideJacket", "Assets/items/icon_HideJacket.png", 1, 5, 5}},
    };
    for (const auto& [list, args] : stacks) {
        if (!args.empty()) {
            ASSERT_TRUE(h.node(kBag + list)->call("add_item", args)) << list;
        }
        press_each(kBag + list, {"/slot_list", "/slot_list/Item_Slot1/Icon", "/ItemView/exit"});
    }
    press("UI/Inventory/Bag_button");

    // The craft menu on each of its tabs.
    press("UI/CraftMenu/CraftMenu");
    for (const char* tab : {"Materials", "Tools", "Shelter", "Clothing", "Other"})
        press("UI/CraftMenu/Holder/CraftMenu/" + std::string(tab) + "/" + tab + "_button");
    press("UI/CraftMenu/CraftMenu");

    // The hunt panel.
    press_each("UI/HuntMenu/", {"Hunt_button", "Panel/Exit"});

    // The map, a neighbour's confirmation turned down, then taken.
    press_each("UI/TravelMap/",
               {"Map", "Holder/Map/Forest2", "Holder/Travel/no", "Holder/Map/Forest2", "Holder/Travel/yes"});
    h.frames(1);
    ASSERT_EQ(h.root().current_scene, 2);

    // Pause, then its Save; game over, then the saved game loaded again.
    press_each("UI/Pause/", {"Pause", "Panel/Resume", "Pause", "Panel/Save"});
    h.g().health = 0;
    h.frames(1);
    press("UI/gameover/LoadGame");
    h.frames(3);
    ASSERT_EQ(h.root().current_scene, 2);
    expect_no_missing_link();

    // The main menu's Load, in a new run.
    h.restart();
    h.frames(1);
    press("SceneLoaded/World/Buttons/Load");
    h.frames(3);
    ASSERT_EQ(h.root().current_scene, 2);
    expect_no_missing_link();
}

TEST_F(MissingLinks, EveryCampMenu) {
    h.enter_area(1);
    const game::Links& links = h.root().links();
    links.add_material(game::MaterialId::Tinder, 1);

    stand_by("Campfire");
    press_each(kStructures + "Campfire/", {"Use", "Layer/CampfireMenu/Light", "Layer/CampfireMenu/Cook"});
    press_each(kStructures + "Campfire/Layer/CookingMenu/UI/", {"Soup", "Other"});
    press(kStructures + "Campfire/Layer/CampfireMenu/Exit");

    for (const char* tent : {"StickTent", "HideTent"}) {
        stand_by(tent);
        press_each(kStructures + tent + "/", {"Use", "Layer/Panel/Exit"});
    }

    stand_by("WorkBench");
    press_each(kStructures + "WorkBench/", {"Use", "Layer/CraftMenu/tools", "Layer/CraftMenu/Exit"});

    stand_by("Furnace");
    press_each(kStructures + "Furnace/", {"Use", "Layer/Panel/CraftMenu/Ingots", "Layer/Panel/CraftMenu/exit"});
    expect_no_missing_link();
}

}  // namespace
