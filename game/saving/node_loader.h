// Applying the node file: each member names a saver by its absolute path, and each key of the
// member is applied to that saver. Special keys restore positions, the sun, the weather, the item
// lists (stack by stack, through `add_item`) and the equipment; any other key sets the saver's
// field of that name. Only what a saver offers in its own `save()` is applied, values are checked
// for their kind and range, and item records are checked against the catalogue.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "game/items/item_stacks.h"

namespace game {

class Item_data;

namespace saving {

// The most a food's value (health, hunger, energy, body temperature) or a garment's (warmth,
// waterproofness) may be in a save file; no catalogue row or dish comes near it (the largest is 100),
// and three worn garments or a stack eaten to the end stay far from overflowing any sum.
inline constexpr int kMostItemStat = 1000;

// The most stacks past the twentieth a list takes back from a file. The producers refuse an add to
// a list of twenty stacks unless a stack has room, so play leaves a few at most; the rest of a
// longer list is skipped.
inline constexpr size_t kMostStacksPastTwenty = 1000;

// A whole number that fits the game's fields: an int, or a real without a fraction, within a
// billion either way.
std::optional<int> whole(const bc::Value& v);
// A whole number of any size brought to the nearest value of lowest..highest; nothing for a value
// of another kind.
std::optional<int> nearest_within(const bc::Value& v, int lowest, int highest);

// The value to give `node`'s property `key`, or nothing when the node has no such property or
// the value does not fit it (whole-number properties take only whole numbers in range).
std::optional<bc::Value> fitting_value(const bc::Node& node, const std::string& key, const bc::Value& v);

class NodeLoader {
public:
    NodeLoader(bc::SceneTree& tree, const Item_data& catalogue) : tree_(tree), catalogue_(catalogue) {}

    // Applies every member in file order, then re-adds the stacks past the twentieth.
    void apply(const bc::Dict& file);

private:
    // A list's stacks past the twentieth, re-added together once every slot view's stack is in.
    struct PastTwenty {
        ItemStacks* stacks;
        std::vector<ItemStack> records;
    };
    void apply_member(bc::Node& saver, const bc::Dict& values);
    // false when the key was refused (and should be reported).
    bool apply_key(bc::Node& saver, const std::string& key, const bc::Value& v);
    bool add_slot_record(bc::Node& list, const bc::Value& v);
    bool queue_past_twenty(bc::Node& list, const bc::Value& v);
    bool equip(bc::Node& inventory, const std::string& key, const bc::Value& v);
    // The `add_item` arguments a record describes for list `list`, in that list's order; nothing
    // when it is no valid stack. `stats_default_zero`: a missing stat counts as 0 (worn clothes).
    std::optional<std::vector<bc::Value>> item_arguments(const std::string& list, const bc::Value& record,
                                                         bool stats_default_zero) const;

    bc::SceneTree& tree_;
    const Item_data& catalogue_;
    std::vector<PastTwenty> past_twenty_;
};

}  // namespace saving
}  // namespace game
