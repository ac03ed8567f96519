#include "engine/core/registry.h"
#include "game/scripts/resources/Dig_area.h"
#include "game/scripts/resources/MineStone.h"

namespace game {

// The dig areas and mine stones; the ground pick-ups and the swamps of this folder register apart.
void register_dig_and_mine(bc::ClassRegistry& r) {
    r.add<Dig_area>();
    r.add<MineStone>();
}

}  // namespace game
