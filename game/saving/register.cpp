/*
 * Adds the `save` node class to the engine's class registry.
 */
#include "engine/core/registry.h"
#include "game/saving/save_game.h"

namespace game {

void register_saving(bc::ClassRegistry& r) { r.add<save>(); }

}  // namespace game
