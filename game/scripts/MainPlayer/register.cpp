/*
 * Adds the player and tool classes to the registry it is given.
 */
#include "engine/core/registry.h"
#include "game/scripts/MainPlayer/MainPlayer.h"
#include "game/scripts/MainPlayer/Tool.h"

namespace game {

void register_player(bc::ClassRegistry& r) {
    r.add<MainPlayer>();
    r.add<Tool>();
}

}  // namespace game
