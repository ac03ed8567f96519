/*
 * Adds the three concrete swamp classes to the registry, without their abstract bases.
 */
#include "engine/core/registry.h"
#include "game/fishing/Swamp.h"

namespace game {

void register_fishing(bc::ClassRegistry& r) {
    r.add<Swamp>();
    r.add<Swamplevel3>();
    r.add<Swamplevel5>();
}

}  // namespace game
