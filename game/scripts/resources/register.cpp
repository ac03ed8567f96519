#include "engine/core/registry.h"
#include "game/scripts/vegatation/PickUp.h"

namespace game {

// The ground pick-ups (dead wood, leaves, rocks, sticks): rows of the pick-up table.
void register_resources(bc::ClassRegistry& r) { register_pickups(r, "resources"); }

}  // namespace game
