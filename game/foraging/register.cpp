#include "engine/core/registry.h"
#include "game/foraging/PickUp.h"

namespace game {

// The plants, berry bushes, mushrooms and ground pick-ups: rows of the pick-up table.
void register_foraging(bc::ClassRegistry& r) { register_pickups(r); }

}  // namespace game
