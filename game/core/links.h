// The nodes that live the whole run (the four singletons, `TheRoot` and the parts of its `UI` that
// other classes talk to), found once per tree and shared by every class that needs them. The parts
// of `UI` are held as what the rules ask of them (game/core/screens.h), so a class below game/ui
// never includes a screen.
//
//     void Campfire::ready() { links_ = Links::of(*this); ... links_.food_stacks->add(...); }
//
// Each link is required: one that is missing, or of another kind, is logged once, by name, when
// the set is first resolved (see bc::Node::require). Classes may still test a link before use so
// that a broken scene degrades instead of crashing.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/items/item_ids.h"

namespace bc {
class AnimationPlayer;
class Node;
}  // namespace bc

namespace game {

class global;
class Item_data;
class save;
class screen_change;
class TheRoot;
class StackHolder;
class ItemStacks;
class Equipment;
class ItemPopUp;
class LevelWatch;

struct Links {
    global* g = nullptr;
    Item_data* items = nullptr;
    save* saver = nullptr;
    screen_change* screen = nullptr;
    TheRoot* root = nullptr;
    bc::Node* ui = nullptr;  // TheRoot/UI
    // The four item lists (UI/Inventory/Inventory/FoodAndDrink, Materials, ToolsAndWeapons and
    // Clothes, in the bag's order) and their stacks and rules (game/items/item_stacks.h).
    std::array<StackHolder*, 4> lists{};
    ItemStacks* food_stacks = nullptr;
    ItemStacks* material_stacks = nullptr;
    ItemStacks* tool_stacks = nullptr;
    ItemStacks* clothes_stacks = nullptr;
    Equipment* equipment = nullptr;           // UI/Inventory's five slots (game/items/equipment.h)
    ItemPopUp* item_pop_up = nullptr;         // UI/Labels, the item pop-up
    bc::AnimationPlayer* xp = nullptr;        // UI/Labels/XP, the XP pop-up
    bc::AnimationPlayer* messages = nullptr;  // UI/messages/AnimationPlayer, the refusal messages
    bc::AnimationPlayer* journal = nullptr;   // UI/Journal/AnimationPlayer ("CutDownTree")
    LevelWatch* level_up = nullptr;           // UI/LevelUp

    // The set of the tree `asking` is in, resolved the first time any node asks. Outside a tree
    // with a `TheRoot` every link is empty (and that is logged).
    static const Links& of(const bc::Node& asking);
    // Resolves every link from `root` (TheRoot); what TheRoot keeps for `of`.
    static Links resolve(TheRoot& root);

    // Adds `amount` of a material with the catalogue's name, icon and description.
    void add_material(MaterialId id, int amount) const;
    // Takes levels moved by a load or a reset in without a level-up pop-up or points.
    void settle_levels() const;
    // Plays a refusal message by name on the message player.
    void message(const std::string& name) const;
    // Plays an XP pop-up by name ("Tree+200") on the XP player.
    void xp_pop_up(const std::string& name) const;
    // The item pop-up with one to four lines ("Sticks + 10"); more than four are not shown.
    void pop_up(const std::vector<std::string>& lines) const;
};

}  // namespace game
