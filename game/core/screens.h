// What the game's rules reach of the screens (game/ui). Each is a kind of node that a run-long
// screen of `UI` extends, so the links find it by its path like any other node, and nothing below
// game/ui includes a screen:
//
//     StackHolder      each item list (ui/bag/ItemList.h): its stacks   links_.food_stacks, links_.lists
//     EquipmentHolder  the bag (ui/bag/Inventory_root.h): the slots     links_.equipment
//     ItemPopUp        the pop-up texts (ui/hud/Labels.h)               links_.pop_up(...)
//     LevelWatch       the level-up pop-up (ui/journal/LevelUp.h)       links_.settle_levels()
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node2d.h"
#include "game/items/equipment.h"
#include "game/items/item_stacks.h"

namespace game {

class StackHolder : public bc::Node2D {
    BC_CLASS(StackHolder, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<StackHolder>&) {}
    ItemStacks stacks;  // the stack array and its rules
    // Empties the list, and its screen shows it empty.
    virtual void clear() { stacks.clear(); }

protected:
    explicit StackHolder(const ListKind& kind) : stacks(kind) {}
};

class EquipmentHolder : public bc::Node2D {
    BC_CLASS(EquipmentHolder, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<EquipmentHolder>&) {}
    Equipment equipment;
};

class ItemPopUp : public bc::Node2D {
    BC_CLASS(ItemPopUp, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<ItemPopUp>&) {}
    // One to four lines of what was gained ("Sticks + 10"); more than four are not shown.
    virtual void show_lines(const std::vector<std::string>& lines) = 0;
};

class LevelWatch : public bc::Node2D {
    BC_CLASS(LevelWatch, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<LevelWatch>&) {}
    // Takes levels moved by a load or a reset in without a pop-up or points.
    virtual void settle() = 0;
};

}  // namespace game
