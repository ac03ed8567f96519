/*
 * Adds nothing: the function takes the registry and leaves it unchanged.
 */
#include "engine/core/registry.h"
#include "game/scripts/Items/Item_data.h"

namespace game {

void register_items(bc::ClassRegistry&) {}

}  // namespace game
