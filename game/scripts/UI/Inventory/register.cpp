/*
 * Registers the four concrete item lists; their shared bases are not added here.
 */
#include "engine/core/registry.h"
#include "game/scripts/UI/Inventory/ItemList.h"

namespace game {

void register_inventory(bc::ClassRegistry& r) {
    r.add<FoodAndDrink>();
    r.add<Materials>();
    r.add<ToolsAndWeapons>();
    r.add<Clothes>();
}

}  // namespace game
