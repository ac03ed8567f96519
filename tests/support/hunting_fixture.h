// A game in area 1 with what the hunting, digging and mining tests reach for: the player, the item
// lists, the pop-ups and the message player, tools put in the hand through the tool slot, and
// objects of the area's scenes placed beside the player.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/animation.h"
#include "engine/scene/base_button.h"
#include "engine/scene/label.h"
#include "game/items/Item_data.h"
#include "game/ui/bag/Inventory_root.h"
#include "game/ui/bag/ItemList.h"
#include "tests/support/game_harness.h"
#include "tests/support/node_checks.h"

namespace hunting_test {

constexpr double kGround = 860;
// Past the end of the walk, clear of everything the area places: where the player stands away
// from the objects a test places at kPlace.
constexpr double kSpot = 8000, kPlace = 8400;

class AreaTest : public ::testing::Test, protected testsupport::NodeChecks {
protected:
    game::GameHarness h;
    game::global& g = h.g();
    game::FoodAndDrink* food = nullptr;
    game::Materials* materials = nullptr;
    game::Inventory_root* inventory = nullptr;
    bc::AnimationPlayer* messages = nullptr;
    bc::AnimationPlayer* xp = nullptr;
    bc::Node2D* player = nullptr;

    void SetUp() override {
        h.enter_area(1);
        h.frames(1);  // the entry animation places the player: let it finish first
        const std::string lists = "UI/Inventory/Inventory/";
        food = h.node_as<game::FoodAndDrink>(lists + "FoodAndDrink");
        materials = h.node_as<game::Materials>(lists + "Materials");
        inventory = h.node_as<game::Inventory_root>("UI/Inventory");
        messages = h.node_as<bc::AnimationPlayer>("UI/messages/AnimationPlayer");
        xp = h.node_as<bc::AnimationPlayer>("UI/Labels/XP");
        player = h.node_as<bc::Node2D>("SceneLoaded/World/MainPlayer");
        ASSERT_TRUE(food && materials && inventory && messages && xp && player);
        // A name of its own lets a test see that a press played no message at all.
        messages->animations["-"] = bc::Animation{};
        stand_at(kSpot);
    }

    // Moves the player's body and its own trigger area; the trigger areas notice at the next step.
    void stand_at(double x) {
        player->position = {x, kGround};
        h.frames(1);
    }
    // A tool in the hand, put in the tool slot as the bag does.
    void hold(game::ToolId id) {
        const game::ToolRow& r = game::Item_data::row(id);
        inventory->equip_tool(item_id(id), r.name, r.image, 1, r.description);
    }
    // An object of a scene under the area's `container` ("" for MoveableWorld itself) at x.
    template <class T>
    T* place(const std::string& scene, const std::string& container, double x) {
        std::string err;
        auto n = h.game().scenes().load(scene, &err);
        EXPECT_NE(n, nullptr) << err;
        if (!n) return nullptr;
        if (auto* n2 = n->as_node2d()) n2->position = {x, kGround};
        bc::Node* parent = h.node("SceneLoaded/World/MoveableWorld" + (container.empty() ? "" : "/" + container));
        EXPECT_NE(parent, nullptr);
        return parent ? dynamic_cast<T*>(parent->add_child(std::move(n))) : nullptr;
    }

    std::string message() const { return messages->last_played(); }
    void forget_message() { messages->play("-"); }
    std::string pop_up_line(int n) {
        auto* l = h.node_as<bc::Label>("UI/Labels/items/content/lines/line" + std::to_string(n));
        return l ? l->text : "";
    }
    // Fills a list up to `stacks` stacks with full stacks of an item the tests never look for.
    static void fill(game::ItemList& list, int stacks, int filler) {
        while (list.get_Listsize() < stacks) {
            game::ItemStack s;
            s.id = filler;
            s.name = "filler";
            s.quantity = list.stacks.limit();
            list.stacks.place(s);
        }
    }
    static void give(game::ItemList& list, int id, int quantity) {
        game::ItemStack s;
        s.id = id;
        s.name = "given";
        s.quantity = quantity;
        list.stacks.place(s);
    }
};

}  // namespace hunting_test
