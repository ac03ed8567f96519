/*
 * Adds the edge travel point's class to the scene registry.
 */
#include "engine/core/registry.h"
#include "game/travel/Travel.h"

namespace game {

void register_travel(bc::ClassRegistry& r) { r.add<Travel>(); }

}  // namespace game
