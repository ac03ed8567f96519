/*
 * Adds the pause and game-over classes to the given registry.
 */
#include "engine/core/registry.h"
#include "game/scripts/UI/Pause.h"
#include "game/scripts/gameover.h"

namespace game {

void register_pause_and_gameover(bc::ClassRegistry& r) {
    r.add<Pause>();
    r.add<gameover>();
}

}  // namespace game
