/*
 * Adds four world classes, among them the cave and the fireflies, to the given registry.
 */
#include "engine/core/registry.h"
#include "game/scripts/Moveableworld/cave/Cave.h"
#include "game/scripts/Moveableworld/details/details.h"

namespace game {

void register_furniture(bc::ClassRegistry& r) {
    r.add<Camera_switch>();
    r.add<WalkStopper>();
    r.add<Cave>();
    r.add<fireflies>();
}

}  // namespace game
