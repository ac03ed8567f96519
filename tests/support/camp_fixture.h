// A game in area 1 set up for the camp: the player with the build spot under its `pos_root`, and
// helpers to give items and place structures beside the player.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/io/scene_loader.h"
#include "engine/scene/animation.h"
#include "engine/scene/base_button.h"
#include "engine/scene/physics.h"
#include "game/items/Item_data.h"
#include "game/player/MainPlayer.h"
#include "game/saving/save_game.h"
#include "game/ui/bag/ItemList.h"
#include "tests/support/game_harness.h"
#include "tests/support/node_checks.h"

namespace camp_test {

constexpr double kGround = 860;
constexpr double kPlayerX = 1000;

// Adds "<row's name>: <field> <value>" to `out` for every field in which `made` differs from
// the catalogue's `row`.
inline void add_differences(std::vector<std::string>& out, const game::ItemStack& made, const game::ItemStack& row) {
    auto number = [&](const char* field, int a, int b) {
        if (a != b) out.push_back(row.name + ": " + field + " " + std::to_string(a));
    };
    auto text = [&](const char* field, const std::string& a, const std::string& b) {
        if (a != b) out.push_back(row.name + ": " + field + " " + a);
    };
    number("id", made.id, row.id);
    text("name", made.name, row.name);
    text("image", made.image, row.image);
    number("quantity", made.quantity, row.quantity);
    number("health", made.health, row.health);
    number("hunger", made.hunger, row.hunger);
    number("energy", made.energy, row.energy);
    number("bodytemp", made.bodytemp, row.bodytemp);
    text("description", made.description, row.description);
    number("warmth", made.warmth, row.warmth);
    number("waterproof", made.waterproof, row.waterproof);
}

class Camp : public ::testing::Test, protected testsupport::NodeChecks {
protected:
    game::GameHarness h;
    game::FoodAndDrink* food = nullptr;
    game::Materials* materials = nullptr;
    game::ToolsAndWeapons* tools = nullptr;
    game::Clothes* clothes = nullptr;
    game::MainPlayer* player = nullptr;
    bc::Node2D* pos_root = nullptr;
    bc::AnimationPlayer* messages = nullptr;

    void SetUp() override {
        h.enter_area(1);
        const std::string lists = "UI/Inventory/Inventory/";
        food = h.node_as<game::FoodAndDrink>(lists + "FoodAndDrink");
        materials = h.node_as<game::Materials>(lists + "Materials");
        tools = h.node_as<game::ToolsAndWeapons>(lists + "ToolsAndWeapons");
        clothes = h.node_as<game::Clothes>(lists + "Clothes");
        install_player();
        messages = h.node_as<bc::AnimationPlayer>("UI/messages/AnimationPlayer");
        h.frames(1);
    }

    game::global& g() { return h.g(); }

    // Stands the area's player at kPlayerX; its scene carries the build spot under `pos_root`.
    void install_player() {
        h.frames(1);  // the area's entry animation places the player: let it finish first
        player = h.node_as<game::MainPlayer>("SceneLoaded/World/MainPlayer");
        ASSERT_NE(player, nullptr);
        player->position = {kPlayerX, kGround};
        pos_root = player->get_node_as<bc::Node2D>("pos_root");
        ASSERT_NE(pos_root, nullptr);
        ASSERT_NE(pos_root->get_node("BuildSpot"), nullptr);
    }

    // Whether the game has been saved: the three save files stand in the data folder.
    bool saved() {
        h.node_as<game::save>("/root/save")->finish_saving();  // the files are written off the frame
        for (const char* f : {"save_scene.json", "save.json", "save_globals.json"})
            if (!std::filesystem::exists(h.data_dir() / f)) return false;
        return true;
    }
    double sun_offset() { return h.node("SceneLoaded/World/Sky/Sky/SunPath/SunPathFollow")->get("offset")->as_real(); }

    // Turns the player as a step that way would.
    void face(const std::string& side) {
        player->facing = side;
        pos_root->scale.x = side == "left" ? -1 : 1;
    }

    void clear_lists() {
        for (game::ItemList* l : {static_cast<game::ItemList*>(food), static_cast<game::ItemList*>(materials),
                                  static_cast<game::ItemList*>(tools), static_cast<game::ItemList*>(clothes)})
            l->stacks.clear();
    }

    // Stacks exactly as a producer adds them, appended without merging.
    void give(game::MaterialId material, int n) {
        if (n > 0) materials->stacks.place(game::catalogue_stack(material, n));
    }
    void give(int material, int n) { give(game::MaterialId(material), n); }
    void give_food(game::FoodId id, int n) {
        if (n > 0) food->stacks.place(game::catalogue_stack(id, n));
    }
    void give_food(int id, int n) { give_food(game::FoodId(id), n); }
    void give_tool(game::ToolId id, int n) {
        if (n > 0) tools->stacks.place(game::catalogue_stack(id, n));
    }

    bc::Node* structure(const std::string& name) {
        return h.node("SceneLoaded/World/MoveableWorld/Structures/" + name);
    }
    template <class T>
    T* structure_as(const std::string& name) {
        return dynamic_cast<T*>(structure(name));
    }
    // Moves a structure beside the player and lets its trigger area notice the player.
    template <class T>
    T* place(const std::string& name, double dx = 100) {
        auto* s = structure_as<T>(name);
        if (s) s->position = {kPlayerX + dx, kGround};
        h.frames(1);
        return s;
    }
    static std::string last(bc::Node* from, const std::string& player_path) {
        auto* p = from ? from->get_node_as<bc::AnimationPlayer>(player_path) : nullptr;
        return p ? p->last_played() : "";
    }
};

}  // namespace camp_test
