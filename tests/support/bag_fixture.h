// A game in area 1 with the bag open, for the item and equipment tests: the equipment at hand, and
// the bag's lists and panels reached by their paths as a player or the headless driver reaches
// them. The bag screen's own tests (tests/game/ui/bag) add its nodes.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "game/core/links.h"
#include "game/core/screens.h"
#include "game/items/equipment.h"
#include "game/items/item_ids.h"
#include "game/items/item_stacks.h"
#include "tests/support/game_harness.h"

namespace itemtest {

inline const std::string kBag = "UI/Inventory/Inventory/";

// An item id as a list holds it, given by the item's catalogue name, or as a number for an id
// that names no item.
struct ItemNumber {
    int value;
    constexpr ItemNumber(int v) : value(v) {}
    template <class Id>
    requires requires(Id id) { game::item_id(id); }
    constexpr ItemNumber(Id id) : value(game::item_id(id)) {}
};

// (id, quantity) of a stack.
struct Held {
    int id, quantity;
    Held(ItemNumber i, int q) : id(i.value), quantity(q) {}
    bool operator==(const Held&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Held& h) {
        return o << "(" << h.id << ", " << h.quantity << ")";
    }
};
// Every stack of a list, in order.
using Shape = std::vector<Held>;
inline Shape shape(const game::ItemStacks& l) {
    Shape s;
    for (const game::ItemStack& x : l) s.emplace_back(x.id, x.quantity);
    return s;
}
inline Shape shape(const game::StackHolder& l) { return shape(l.stacks); }
// Replaces the stacks with stacks of that shape, each named after its id.
inline void fill(game::ItemStacks& l, const Shape& s) {
    l.clear();
    for (auto [id, q] : s) {
        game::ItemStack x;
        x.id = id;
        x.name = "item " + std::to_string(id);
        x.quantity = q;
        l.place(x);
    }
}

class OpenBag : public ::testing::Test {
protected:
    OpenBag() {
        h.enter_area(1);
        EXPECT_TRUE(h.press("UI/Inventory/Bag_button"));
        h.frames(1);  // the bag shows at the next frame
    }

    game::GameHarness h;
    game::Equipment& equipment = *game::Links::of(h.root()).equipment;
    game::global& g = h.g();

    // Calls a registered method by name, as other classes and the headless driver do.
    bc::Value call(const std::string& path, const std::string& method, const std::vector<bc::Value>& args = {}) {
        bc::Node* n = h.node(path);
        EXPECT_NE(n, nullptr) << path;
        auto r = n ? n->call(method, args) : std::nullopt;
        EXPECT_TRUE(r.has_value()) << path << "." << method;
        return r ? *r : bc::Value();
    }
    std::string slot(const std::string& list, int n) {
        return kBag + list + "/slot_list/Item_Slot" + std::to_string(n);
    }
    // Opens the list's detail panel on its n-th slot view and presses a panel button.
    bool use(const std::string& list, int n, const std::string& button) {
        return h.press(slot(list, n) + "/Icon") && h.press(kBag + list + "/ItemView/" + button);
    }
    std::string label(const std::string& path) { return h.node_as<bc::Label>(path)->text; }

    void add_food(ItemNumber id, const std::string& name, int quantity, int health, int hunger, int energy,
                  int bodytemp) {
        call(kBag + "FoodAndDrink", "add_item",
             {id.value, name, "Assets/items/" + name + ".png", quantity, health, hunger, energy, bodytemp});
    }
    void add_garment(ItemNumber id, const std::string& name, int quantity, int warmth, int waterproof) {
        call(kBag + "Clothes", "add_item",
             {id.value, name, "Assets/items/icon_" + name + ".png", quantity, warmth, waterproof});
    }
    void add_tool(ItemNumber id, const std::string& name, int quantity) {
        call(kBag + "ToolsAndWeapons", "add_item",
             {id.value, name, "Assets/items/icon_" + name + ".png", quantity, "Level 1 Tool"});
    }
};

}  // namespace itemtest

namespace itemtest {

// The seventeen body-part pictures a worn garment changes, by their paths below the player.
inline const std::vector<std::string> kFigureParts = {
    "hip",
    "hip/Body/Body_texture",
    "hip/Body/hip_texture",
    "hip/Body/neck",
    "hip/Body/neck/head",
    "hip/Body/R_Arm",
    "hip/Body/R_Arm/R_forearm",
    "hip/Body/R_Arm/R_forearm/R_Hand",
    "hip/Body/L_Arm",
    "hip/Body/L_Arm/L_forearm",
    "hip/Body/L_Arm/L_forearm/L_Hand",
    "hip/L_upper_leg",
    "hip/L_upper_leg/L_lower_leg",
    "hip/L_upper_leg/L_lower_leg/L_foot",
    "hip/R_upper_leg",
    "hip/R_upper_leg/R_lower_leg",
    "hip/R_upper_leg/R_lower_leg/R_foot",
};

// Gives `player` a jointed figure of pictures (where it has none yet) and a `PlayerClothes` node
// named `Clothes`, which dresses the figure as it enters.
template <class Clothes>
Clothes* build_figure(bc::Node* player) {
    for (const std::string& path : kFigureParts) {
        bc::Node* at = player;
        size_t start = 0;
        while (start <= path.size()) {
            size_t slash = path.find('/', start);
            std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            bc::Node* next = at->find_child(part);
            if (!dynamic_cast<bc::Sprite*>(next) && next) {
                at->remove_child(next);
                next = nullptr;
            }
            if (!next) {
                auto s = std::make_unique<bc::Sprite>();
                s->set_name(part);
                next = at->add_child(std::move(s));
            }
            at = next;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
    }
    if (bc::Node* old = player->find_child("Clothes")) player->remove_child(old);
    auto c = std::make_unique<Clothes>();
    c->set_name("Clothes");
    return player->add(std::move(c));
}

// The picture of a body part of the player.
inline std::string part_picture(bc::Node* player, const std::string& path) {
    auto* s = dynamic_cast<bc::Sprite*>(player->get_node(path));
    return s ? s->texture : "(no part)";
}

}  // namespace itemtest
