// A game in area 1 set up for the camp: the player at kPlayerX with the build spot under its
// `pos_root`, and helpers to place the area's structures beside the player.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/animation.h"
#include "game/camp/camp_kit.h"
#include "game/items/Item_data.h"
#include "game/player/MainPlayer.h"
#include "game/saving/save_game.h"
#include "game/survival/objectives.h"
#include "tests/support/area_fixture.h"

namespace camp_test {

using testsupport::kGround;
using testsupport::kWorld;
constexpr double kPlayerX = testsupport::kClear;

// A row's needs as (id, amount) pairs, without the pairs not needed.
inline std::vector<std::pair<int, int>> needed(const game::Needs& needs) {
    std::vector<std::pair<int, int>> out;
    for (const game::Need& n : needs)
        if (n.id != 0) out.emplace_back(n.id, n.amount);
    return out;
}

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

class Camp : public testsupport::AreaFixture {
protected:
    bc::Node2D* pos_root = nullptr;

    void SetUp() override {
        AreaFixture::SetUp();
        install_player();
        h.frames(1);
    }

    // Stands the area's player at kPlayerX; its scene carries the build spot under `pos_root`.
    void install_player() {
        player->position = {kPlayerX, kGround};
        pos_root = player->get_node_as<bc::Node2D>("pos_root");
        ASSERT_NE(pos_root, nullptr);
        ASSERT_NE(pos_root->get_node("BuildSpot"), nullptr);
    }

    using AreaFixture::give;
    // A material or a food by its number, as the needs of recipes and dishes hold them.
    void give(int material, int n) { give(game::MaterialId(material), n); }
    void give_food(int food, int n) { give(game::FoodId(food), n); }

    // Whether the game has been saved: the three save files stand in the data folder.
    bool saved() {
        h.node_as<game::save>("/root/save")->finish_saving();  // the files are written off the frame
        for (const char* f : {"save_scene.json", "save.json", "save_globals.json"})
            if (!std::filesystem::exists(h.data_dir() / f)) return false;
        return true;
    }
    double sun_offset() { return h.node(kWorld + "Sky/Sky/SunPath/SunPathFollow")->get("offset")->as_real(); }

    // Turns the player as a step that way would.
    void face(const std::string& side) {
        player->facing = side;
        pos_root->scale.x = side == "left" ? -1 : 1;
    }

    // The checklist's lines (1 to 26) whose objectives are reached, and a checklist with none.
    std::vector<int> reached_lines() {
        std::vector<int> lines;
        const auto flags = game::objective_flags();
        for (size_t i = 0; i < flags.size(); ++i)
            if (g().*flags[i] == 1) lines.push_back(int(i) + 1);
        return lines;
    }
    void clear_checklist() {
        for (int game::global::*flag : game::objective_flags()) g().*flag = 0;
    }
    // The line of an objective flag, as a list of one (none for a flag that has no line).
    static std::vector<int> line_of(int game::global::*flag) {
        const auto flags = game::objective_flags();
        for (size_t i = 0; i < flags.size(); ++i)
            if (flags[i] == flag) return {int(i) + 1};
        return {};
    }

    bc::Node* structure(const std::string& name) { return h.node(kWorld + "MoveableWorld/Structures/" + name); }
    template <class T>
    T* structure_as(const std::string& name) {
        return dynamic_cast<T*>(structure(name));
    }
    // Moves one of the area's structures beside the player and lets its trigger area notice the
    // player.
    template <class T>
    T* place_structure(const std::string& name, double dx = 100) {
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
