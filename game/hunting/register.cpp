/*
 * Adds the eight scent classes to the registry, one for each animal, so that a scene can name
 * them.
 */
#include "engine/core/registry.h"
#include "game/hunting/HuntingScent.h"

namespace game {

void register_hunting(bc::ClassRegistry& r) {
    r.add<HuntingScent>();
    r.add<HuntingScentSquirell>();
    r.add<HuntingScentFox>();
    r.add<HuntingScentBoar>();
    r.add<HuntingScentDeer>();
    r.add<HuntingScentWolf>();
    r.add<HuntingScentBear>();
    r.add<HuntingScentMountainLion>();
}

}  // namespace game
