/*
 * Adds the classes for the game record, item data, saving, screen fitting, the root node and the
 * main menu to the caller's class registry.
 */
#include "engine/core/registry.h"
#include "game/scripts/Items/Item_data.h"
#include "game/scripts/MainMenu.h"
#include "game/scripts/TheRoot.h"
#include "game/scripts/global.h"
#include "game/scripts/saving/save_game.h"
#include "game/scripts/screen_change.h"

namespace game {

void register_core(bc::ClassRegistry& r) {
    r.add<global>();
    r.add<Item_data>();
    r.add<save>();
    r.add<screen_change>();
    r.add<TheRoot>();
    r.add<MainMenu>();
}

}  // namespace game
