/*
 * Registers the travel button's class and the travel map together.
 */
#include "engine/core/registry.h"
#include "game/scripts/Travel.h"
#include "game/scripts/UI/Map/TravelMap.h"

namespace game {

void register_travel(bc::ClassRegistry& r) {
    r.add<Travel>();
    r.add<TravelMap>();
}

}  // namespace game
