// The slot views of the item lists: twenty per list (`Item_Slot1`..`Item_Slot20` under the list's
// tab `slot_list`, showing stacks 0..19 by their `slot_id`). A view draws its stack's icon and
// count, opens the list's detail panel when pressed, and writes the stack's save record.
// The four classes differ only in their list, which is the view's parent's parent.
#pragma once

#include <vector>

#include "engine/scene/node2d.h"
#include "game/ui/bag/ItemList.h"

namespace bc {
class Label;
class Sprite;
class TextureButton;
}  // namespace bc

namespace game {

class global;
struct SlotStatLine;

class Item_Slot : public bc::Node2D {
    BC_CLASS(Item_Slot, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<Item_Slot>& b);

    int slot_id = 0;

    // Captures stack `slot_id` of the list and draws it; a slot past the list's end is blank.
    void refresh();
    // Opens the list's detail panel on the captured stack (nothing on a blank slot).
    void _on_Icon_pressed();
    // {save key: the stack's record}, read from the list now.
    bc::Dict save() const;

    void ready() override;

protected:
    ItemList* list_ = nullptr;

private:
    ItemStack captured_;
    global* g_ = nullptr;
    bc::TextureButton* icon_ = nullptr;
    bc::Label* count_ = nullptr;
    bc::Node2D* panel_ = nullptr;
    bc::Label* panel_name_ = nullptr;
    bc::Sprite* panel_icon_ = nullptr;
    std::vector<std::pair<bc::Label*, const SlotStatLine*>> panel_stats_;
};

class Item_Slot_food : public Item_Slot {
    BC_CLASS(Item_Slot_food, Item_Slot)
public:
    static void bind(bc::ClassBuilder<Item_Slot_food>&) {}
};

class Item_Slot_material : public Item_Slot {
    BC_CLASS(Item_Slot_material, Item_Slot)
public:
    static void bind(bc::ClassBuilder<Item_Slot_material>& b);
    // One step of regrouping: the view's stack goes through `add_item` again.
    void re_add();
};

class Item_Slot_tools : public Item_Slot {
    BC_CLASS(Item_Slot_tools, Item_Slot)
public:
    static void bind(bc::ClassBuilder<Item_Slot_tools>&) {}
};

class Item_Slot_Clothes : public Item_Slot {
    BC_CLASS(Item_Slot_Clothes, Item_Slot)
public:
    static void bind(bc::ClassBuilder<Item_Slot_Clothes>&) {}
};

}  // namespace game
