// The detail panels, one child `ItemView` of each item list: opened by a slot view on one stack
// (the list's `slot_selected`), they eat (game/items/eating.h), drop or equip it (the equipment,
// game/items/equipment.h). Every button closes the panel.
#pragma once

#include <optional>

#include "engine/scene/node2d.h"
#include "game/items/equipment.h"
#include "game/ui/bag/ItemList.h"

namespace bc {
class AudioPlayer;
}

namespace game {

class global;

class ItemView : public bc::Node2D {
    BC_CLASS(ItemView, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<ItemView>& b);

    void _on_exit_submenu_pressed() { close(); }
    // Takes the whole stack out of the list.
    void _on_Drop_pressed();

    void ready() override;

protected:
    // Hides the panel, restores the list's slot views and lets the tabs switch again.
    void close();
    // The stack the panel acts on, or nothing when `slot_selected` points past the list (the
    // list changed while the panel stayed open): then a button only closes the panel.
    std::optional<int> selected() const;

    global* g_ = nullptr;
    ItemList* list_ = nullptr;
    Equipment* equipment_ = nullptr;
};

class ITEM_VIEW_FOOD : public ItemView {
    BC_CLASS(ITEM_VIEW_FOOD, ItemView)
public:
    static void bind(bc::ClassBuilder<ITEM_VIEW_FOOD>& b);

    // Eats one unit of the stack and takes it from the list.
    void _on_Eat_pressed();
    void ready() override;

private:
    ItemStacks* tools_ = nullptr;
    bc::AudioPlayer* eat_sound_ = nullptr;
};

class ITEM_VIEW_MATERIALS : public ItemView {
    BC_CLASS(ITEM_VIEW_MATERIALS, ItemView)
public:
    static void bind(bc::ClassBuilder<ITEM_VIEW_MATERIALS>&) {}
};

class ITEM_VIEW_TOOLS : public ItemView {
    BC_CLASS(ITEM_VIEW_TOOLS, ItemView)
public:
    static void bind(bc::ClassBuilder<ITEM_VIEW_TOOLS>& b);
    // Moves the whole stack into the tool slot, or the extra slot for arrows.
    void _on_Equip_pressed();
};

class ITEM_VIEW_CLOTHES : public ItemView {
    BC_CLASS(ITEM_VIEW_CLOTHES, ItemView)
public:
    static void bind(bc::ClassBuilder<ITEM_VIEW_CLOTHES>& b);
    // Puts the whole stack on the chest, legs or feet by its id.
    void _on_Equip_pressed();
};

}  // namespace game
