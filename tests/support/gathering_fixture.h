// A game in area 1 for the trees and swamps: the player placed by hand, the survival clock held so
// that only the deeds move energy, stacks given straight into the lists, and probes that tell which
// message or XP pop-up played since they were set.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/io/scene_loader.h"
#include "engine/scene/animation.h"
#include "engine/scene/base_button.h"
#include "engine/scene/label.h"
#include "game/items/Item_data.h"
#include "game/player/MainPlayer.h"
#include "game/ui/bag/ItemList.h"
#include "tests/support/game_harness.h"
#include "tests/support/node_checks.h"

namespace gathertest {

constexpr double kGround = 860;
inline const std::string kWorld = "SceneLoaded/World/";
inline const std::string kLists = "UI/Inventory/Inventory/";

// XP at which each woodcutting or fishing level begins (level 1 at 0).
constexpr int kLevelXP[] = {0, 0, 1000, 3000, 6000, 10000, 15000, 21000, 28000, 36000, 45000};

class Gathering : public ::testing::Test, protected testsupport::NodeChecks {
protected:
    game::GameHarness h;
    game::global& g = h.g();
    game::FoodAndDrink* food = nullptr;
    game::Materials* materials = nullptr;
    game::MainPlayer* player = nullptr;
    bc::AnimationPlayer* messages = nullptr;
    bc::AnimationPlayer* xp = nullptr;

    void SetUp() override {
        h.enter_area(1);
        h.frames(1);  // the entry animation places the player: let it finish first
        food = h.node_as<game::FoodAndDrink>(kLists + "FoodAndDrink");
        materials = h.node_as<game::Materials>(kLists + "Materials");
        player = h.node_as<game::MainPlayer>(kWorld + "MainPlayer");
        messages = h.node_as<bc::AnimationPlayer>("UI/messages/AnimationPlayer");
        xp = h.node_as<bc::AnimationPlayer>("UI/Labels/XP");
        ASSERT_TRUE(food && materials && player && messages && xp);
        g.minus = 0;  // hunger, thirst and heat stand still
        probe();
    }

    // Moves the player and lets the trigger areas see it.
    void stand_at(double x) {
        player->position = {x, kGround};
        h.frames(1);
    }
    void walk_away() { stand_at(-5000); }

    // A scene instanced into a container of the area's MoveableWorld (or the world itself), at x.
    template <class T>
    T* plant(const std::string& scene, const std::string& under, double x, const std::string& name = "") {
        std::string err;
        std::unique_ptr<bc::Node> n = h.tree().scenes->load(scene, &err);
        if (!n) throw std::runtime_error(err);
        if (!name.empty()) n->set_name(name);
        auto* t = dynamic_cast<T*>(n.get());
        if (!t) throw std::runtime_error(scene + " is not of the kind asked for");
        t->position = {x, kGround};
        h.node(kWorld + under)->add_child(std::move(n));
        return t;
    }

    // What the message and XP players played since the last probe ("" for nothing).
    void probe() {
        for (bc::AnimationPlayer* p : {messages, xp}) {
            p->animations["probe"] = bc::Animation{};
            p->play("probe");
        }
    }
    static std::string since_probe(const bc::AnimationPlayer* p) {
        return p->last_played() == "probe" ? "" : p->last_played();
    }
    std::string message() const { return since_probe(messages); }
    std::string xp_pop_up() const { return since_probe(xp); }
    // A line of the item pop-up.
    std::string line(int n) {
        return h.node_as<bc::Label>("UI/Labels/items/content/lines/line" + std::to_string(n))->text;
    }

    // Stacks exactly as a producer adds them, appended without merging.
    void give(game::MaterialId m, int n) { materials->stacks.place(game::catalogue_stack(m, n)); }
    void give(game::FoodId f, int n) { food->stacks.place(game::catalogue_stack(f, n)); }
    // Pads a list to `stacks` stacks with items that no tree or swamp adds or uses.
    void pad_materials(int stacks) {
        const int first = game::item_id(game::MaterialId::Coal);  // Coal to SteelIngot
        for (int i = 0; materials->get_Listsize() < stacks; ++i) give(game::MaterialId(first + i % 6), 1);
    }
    void pad_food(int stacks) {
        while (food->get_Listsize() < stacks) give(game::FoodId::Asparagus, 1);
    }
};

}  // namespace gathertest
