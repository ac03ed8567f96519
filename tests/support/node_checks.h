// Checks the area fixtures share: what a list holds of an item, whether a node shows, and a tap on
// a button, each from a node and a path below it. A fixture takes them in by inheriting the class.
#pragma once

#include <string>

#include "engine/scene/base_button.h"
#include "engine/scene/node2d.h"
#include "game/items/item_ids.h"
#include "game/ui/bag/ItemList.h"

namespace testsupport {

struct NodeChecks {
    // The items of `id` a list holds, over all its stacks.
    static int count(const game::ItemList& list, int id) {
        int n = 0;
        for (const game::ItemStack& s : list.stacks)
            if (s.id == id) n += s.quantity;
        return n;
    }
    template <class Id>
    static int count(const game::ItemList& list, Id id) {
        return count(list, game::item_id(id));
    }
    // Whether the node at `path` below `from` is visible in the tree.
    static bool shown(bc::Node* from, const std::string& path) {
        auto* n = from ? from->get_node_as<bc::Node2D>(path) : nullptr;
        return n && n->is_visible_in_tree();
    }
    // Taps the button at `path` below `from`; false when there is none or it takes no tap.
    static bool press(bc::Node* from, const std::string& path) {
        auto* b = from ? from->get_node_as<bc::BaseButton>(path) : nullptr;
        return b && bc::tap(*b);
    }
};

}  // namespace testsupport
