/*
 * Adds the bag screen's classes to the class registry: the item lists, their slot views and detail
 * panels, and the inventory and equipment nodes. The shared bases Item_Slot and ItemView are not
 * added here; a new class derived from them needs its own line.
 */
#include "engine/core/registry.h"
#include "game/ui/bag/Equipment.h"
#include "game/ui/bag/Inventory.h"
#include "game/ui/bag/Inventory_root.h"
#include "game/ui/bag/ItemList.h"
#include "game/ui/bag/ItemView.h"
#include "game/ui/bag/Item_Slot.h"

namespace game {

void register_bag(bc::ClassRegistry& r) {
    r.add<FoodAndDrink>();
    r.add<Materials>();
    r.add<ToolsAndWeapons>();
    r.add<Clothes>();
    r.add<Item_Slot_food>();
    r.add<Item_Slot_material>();
    r.add<Item_Slot_tools>();
    r.add<Item_Slot_Clothes>();
    r.add<ITEM_VIEW_FOOD>();
    r.add<ITEM_VIEW_MATERIALS>();
    r.add<ITEM_VIEW_TOOLS>();
    r.add<ITEM_VIEW_CLOTHES>();
    r.add<Inventory>();
    r.add<Inventory_root>();
    r.add<Equipment_root>();
    r.add<Tool_Slot>();
    r.add<Extra_Slot>();
    r.add<Chest_slot>();
    r.add<Legs_slot>();
    r.add<Feet_slot>();
}

}  // namespace game
