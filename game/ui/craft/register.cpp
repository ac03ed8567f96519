/*
 * Adds the craft menu and its right side to the class registry.
 */
#include "engine/core/registry.h"
#include "game/ui/craft/CraftMenu.h"
#include "game/ui/craft/CraftMenu_rightside.h"

namespace game {

void register_craft(bc::ClassRegistry& r) {
    r.add<CraftMenu>();
    r.add<CraftMenu_rightside>();
}

}  // namespace game
