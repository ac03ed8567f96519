/*
 * Adds the main menu, pause and game-over node classes to the class registry.
 */
#include "engine/core/registry.h"
#include "game/ui/menus/MainMenu.h"
#include "game/ui/menus/Pause.h"
#include "game/ui/menus/gameover.h"

namespace game {

void register_menus(bc::ClassRegistry& r) {
    r.add<MainMenu>();
    r.add<Pause>();
    r.add<gameover>();
}

}  // namespace game
