/*
 * Adds `Item_data` to the class registry the caller passes in.
 */
#include "engine/core/registry.h"
#include "game/items/Item_data.h"

namespace game {

void register_items(bc::ClassRegistry& r) { r.add<Item_data>(); }

}  // namespace game
