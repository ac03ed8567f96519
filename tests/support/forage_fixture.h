// A game in area 1 with helpers to stand pick-ups of any kind in the area, stock the item lists and
// read the pop-up and message players.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_tree.h"
#include "engine/scene/animation.h"
#include "engine/scene/label.h"
#include "game/foraging/PickUp.h"
#include "game/ui/bag/ItemList.h"
#include "tests/support/game_harness.h"
#include "tests/support/node_checks.h"

namespace forage_test {

constexpr double kGround = 860;

// The scene each kind stands in the areas by: its group's folder and the class name's last part.
inline std::string scene_of(const game::PickUpKind& k) {
    std::string folder = k.folder, cls = k.cls;
    const std::string sub = folder.rfind("vegatation", 0) == 0 ? "Vegetation" + folder.substr(10) : folder;
    return "MoveableWorldScenes/" + sub + "/" + cls.substr(cls.rfind('/') + 1);
}

class Forage : public ::testing::Test, protected testsupport::NodeChecks {
protected:
    game::GameHarness h;
    game::FoodAndDrink* food = nullptr;
    game::Materials* materials = nullptr;
    bc::AnimationPlayer* messages = nullptr;
    bc::AnimationPlayer* popup = nullptr;

    void SetUp() override {
        h.enter_area(1);
        const std::string lists = "UI/Inventory/Inventory/";
        food = h.node_as<game::FoodAndDrink>(lists + "FoodAndDrink");
        materials = h.node_as<game::Materials>(lists + "Materials");
        messages = h.node_as<bc::AnimationPlayer>("UI/messages/AnimationPlayer");
        popup = h.node_as<bc::AnimationPlayer>("UI/Labels/items");
        ASSERT_TRUE(food && materials && messages && popup);
        g().minus = 0;  // the survival clock stands still
        h.frames(1);
    }

    game::global& g() { return h.g(); }
    game::ItemList& list_of(const game::PickUpKind& k) {
        return k.food() ? static_cast<game::ItemList&>(*food) : static_cast<game::ItemList&>(*materials);
    }
    bc::Node* container(const std::string& name) { return h.node("SceneLoaded/World/MoveableWorld/" + name); }

    // Stands a pick-up of that kind in its area container at x, from its own scene.
    game::PickUp* spawn(const game::PickUpKind& k, int type = 0, double x = 4600) {
        std::string err;
        auto node = h.game().scenes().load(scene_of(k), &err);
        EXPECT_NE(node, nullptr) << err;
        if (!node) return nullptr;
        EXPECT_TRUE(node->set("position", bc::Value(bc::Vec2{x, kGround})));
        if (!k.types.empty()) {
            EXPECT_TRUE(node->set("type", bc::Value(type)));
        }
        bc::Node* where = container(std::string(k.folder) == "resources" ? "Resources" : "Vegetation");
        return dynamic_cast<game::PickUp*>(where->add_child(std::move(node)));
    }

    // Appends stacks as they stand, without merging.
    static void put(game::ItemList& list, int id, int quantity, int times = 1) {
        game::ItemStack s;
        s.id = id;
        s.name = "filler";
        s.quantity = quantity;
        for (int i = 0; i < times; ++i) list.stacks.place(s);
    }
    void clear_lists() {
        food->stacks.clear();
        materials->stacks.clear();
    }

    std::string line(int n) {
        return h.node_as<bc::Label>("UI/Labels/items/content/lines/line" + std::to_string(n))->text;
    }
    bool refused() { return messages->is_playing() && messages->current_animation() == "InventorySpace"; }
    bool busy() { return g().pickup == 1 && g().proformingaction == 1; }
};

}  // namespace forage_test
