/*
 * Adds the two mining node classes to the registry passed in.
 */
#include "engine/core/registry.h"
#include "game/mining/Dig_area.h"
#include "game/mining/MineStone.h"

namespace game {

void register_mining(bc::ClassRegistry& r) {
    r.add<Dig_area>();
    r.add<MineStone>();
}

}  // namespace game
