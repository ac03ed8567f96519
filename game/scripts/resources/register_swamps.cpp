/*
 * Adds the three swamp classes to the class registry the caller passes in.
 */
#include "engine/core/registry.h"
#include "game/scripts/resources/Swamp.h"

namespace game {

void register_swamps(bc::ClassRegistry& r) {
    r.add<Swamp>();
    r.add<Swamplevel3>();
    r.add<Swamplevel5>();
}

}  // namespace game
