#include "engine/core/registry.h"
#include "game/scripts/vegatation/PickUp.h"

namespace game {

// The plants, the berry bushes (berry/) and the mushrooms (mushrooms/): rows of the pick-up table.
void register_vegatation(bc::ClassRegistry& r) { register_pickups(r, "vegatation"); }

}  // namespace game
