// A game in an area, as the tests of the world's features find it: the area's entry over, its
// player, the stacks of the four item lists, the equipment and the message and pop-up players at
// hand, the lists and the equipment reached as the rules reach them (game/core/links.h); and what
// those tests share: standing the player, placing objects of the game's scenes, giving stacks,
// telling what played, looking at nodes and pressing buttons as a player would.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/scene_tree.h"
#include "engine/io/scene_loader.h"
#include "engine/scene/animation.h"
#include "engine/scene/base_button.h"
#include "engine/scene/label.h"
#include "engine/scene/node2d.h"
#include "game/core/links.h"
#include "game/items/Item_data.h"
#include "game/items/equipment.h"
#include "game/items/item_ids.h"
#include "game/items/item_stacks.h"
#include "game/player/MainPlayer.h"
#include "tests/support/game_harness.h"

namespace testsupport {

// The line the player and the objects of every area stand on.
constexpr double kGround = 860;
// A spot of area 1's walk clear of everything the area places, where the tests stand the player
// and place objects; and one past the end of the walk, where the player stands away from them.
constexpr double kClear = 1000, kAway = 8000;
inline const std::string kWorld = "SceneLoaded/World/";

// XP at which each level of a skill begins (level 1 at 0).
constexpr int kLevelXP[] = {0, 0, 1000, 3000, 6000, 10000, 15000, 21000, 28000, 36000, 45000};

class AreaFixture : public ::testing::Test {
protected:
    game::GameHarness h;
    game::ItemStacks* food = nullptr;
    game::ItemStacks* materials = nullptr;
    game::ItemStacks* tools = nullptr;
    game::ItemStacks* clothes = nullptr;
    game::Equipment* equipment = nullptr;
    game::MainPlayer* player = nullptr;
    bc::AnimationPlayer* messages = nullptr;
    bc::AnimationPlayer* xp = nullptr;
    bc::AnimationPlayer* item_pop_up = nullptr;

    void SetUp() override { enter(1); }

    game::global& g() { return h.g(); }

    // Enters area `n` from wherever the game is, and finds the nodes again once the area's entry
    // animation has placed the player.
    void enter(int n) {
        h.enter_area(n);
        h.frames(1);
        const game::Links& links = game::Links::of(h.root());
        food = links.food_stacks;
        materials = links.material_stacks;
        tools = links.tool_stacks;
        clothes = links.clothes_stacks;
        equipment = links.equipment;
        player = h.node_as<game::MainPlayer>(kWorld + "MainPlayer");
        messages = h.node_as<bc::AnimationPlayer>("UI/messages/AnimationPlayer");
        xp = h.node_as<bc::AnimationPlayer>("UI/Labels/XP");
        item_pop_up = h.node_as<bc::AnimationPlayer>("UI/Labels/items");
        ASSERT_TRUE(food && materials && tools && clothes && equipment && player && messages && xp && item_pop_up);
        probe();
    }
    // Holds hunger, thirst and body heat, so that only the deeds a test makes move the vitals.
    void hold_vitals() { g().minus = 0; }

    // Moves the player; the trigger areas notice it, and the view follows, in the next frame.
    void stand_at(double x) {
        player->position = {x, kGround};
        h.frames(1);
    }
    void walk_away() { stand_at(kAway); }
    // A tool of the catalogue in the hand.
    void hold(game::ToolId id) { equipment->equip(game::Worn::Tool, game::catalogue_stack(id, 1)); }

    // An object of one of the game's scenes at x, below the area's world at `under` ("" for the
    // world itself), named `name` where one is given, and set up by `setup` before it enters.
    template <class T>
    T* place(const std::string& scene, const std::string& under, double x, const std::string& name = "",
             const std::function<void(T&)>& setup = nullptr) {
        std::string err;
        std::unique_ptr<bc::Node> n = h.game().scenes().load(scene, &err);
        if (!n) throw std::runtime_error(err);
        if (!name.empty()) n->set_name(name);
        auto* t = dynamic_cast<T*>(n.get());
        if (!t) throw std::runtime_error(scene + " is not of the kind asked for");
        t->position = {x, kGround};
        if (setup) setup(*t);
        bc::Node* parent = h.node(kWorld + under);
        if (!parent) throw std::runtime_error("no node at " + kWorld + under);
        parent->add_child(std::move(n));
        return t;
    }

    // A catalogue stack of `n`, appended to its list as it stands, without merging.
    template <class Id>
    requires requires(Id id) { game::catalogue_stack(id, 1); }
    void give(Id id, int n) {
        if (n > 0) list_of<Id>().place(game::catalogue_stack(id, n));
    }
    // Appends `times` stacks of `quantity` of any id, as they stand.
    static void put(game::ItemStacks& list, int id, int quantity, int times = 1) {
        game::ItemStack s;
        s.id = id;
        s.name = "filler";
        s.quantity = quantity;
        for (int i = 0; i < times; ++i) list.place(s);
    }
    // Fills a list up to `stacks` stacks with full stacks of `filler`.
    static void fill(game::ItemStacks& list, int stacks, int filler) {
        const int missing = stacks - int(list.size());
        if (missing > 0) put(list, filler, list.limit(), missing);
    }
    void clear_lists() {
        for (game::ItemStacks* l : {food, materials, tools, clothes}) l->clear();
    }

    // What the message and XP players played since the last probe ("" for nothing).
    void probe() {
        for (bc::AnimationPlayer* p : {messages, xp}) {
            p->animations["probe"] = bc::Animation{};
            p->play("probe");
        }
    }
    std::string message() const { return since_probe(messages); }
    std::string xp_pop_up() const { return since_probe(xp); }
    // A line of the item pop-up.
    std::string pop_up_line(int n) {
        auto* l = h.node_as<bc::Label>("UI/Labels/items/content/lines/line" + std::to_string(n));
        return l ? l->text : "";
    }

    // The items of `id` a list holds, over all its stacks.
    static int count(const game::ItemStacks& list, int id) {
        int n = 0;
        for (const game::ItemStack& s : list)
            if (s.id == id) n += s.quantity;
        return n;
    }
    template <class Id>
    static int count(const game::ItemStacks& list, Id id) {
        return count(list, game::item_id(id));
    }
    // Whether the node at `path` below `from` is visible in the tree.
    static bool shown(bc::Node* from, const std::string& path) {
        auto* n = from ? from->get_node_as<bc::Node2D>(path) : nullptr;
        return n && n->is_visible_in_tree();
    }
    // Taps the button at `path` below `from` as a player would (GameHarness::press); false when
    // there is none or no tap reaches it.
    bool press(bc::Node* from, const std::string& path) {
        auto* b = from ? from->get_node_as<bc::BaseButton>(path) : nullptr;
        return b && h.press(*b);
    }

private:
    static std::string since_probe(const bc::AnimationPlayer* p) {
        return p->last_played() == "probe" ? "" : p->last_played();
    }
    template <class Id>
    game::ItemStacks& list_of() {
        if constexpr (std::is_same_v<Id, game::FoodId>)
            return *food;
        else if constexpr (std::is_same_v<Id, game::MaterialId>)
            return *materials;
        else if constexpr (std::is_same_v<Id, game::ToolId>)
            return *tools;
        else
            return *clothes;
    }
};

}  // namespace testsupport
