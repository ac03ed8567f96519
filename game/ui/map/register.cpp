/*
 * Adds the travel map's node class to the class registry.
 */
#include "engine/core/registry.h"
#include "game/ui/map/TravelMap.h"

namespace game {

void register_map(bc::ClassRegistry& r) { r.add<TravelMap>(); }

}  // namespace game
