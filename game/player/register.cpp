/*
 * Adds the player's figure, held-tool and clothes node classes to the registry passed in.
 */
#include "engine/core/registry.h"
#include "game/player/MainPlayer.h"
#include "game/player/PlayerClothes.h"
#include "game/player/Tool.h"

namespace game {

void register_player(bc::ClassRegistry& r) {
    r.add<MainPlayer>();
    r.add<Tool>();
    r.add<PlayerClothes>();
}

}  // namespace game
