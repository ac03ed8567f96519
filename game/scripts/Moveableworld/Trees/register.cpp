/*
 * Adds the twelve tree classes to the given registry, one call per class; a new tree needs its own
 * line here.
 */
#include "engine/core/registry.h"
#include "game/scripts/Moveableworld/Trees/Trees.h"

namespace game {

void register_trees(bc::ClassRegistry& r) {
    r.add<DouglasFir>();
    r.add<NorwaySpruce>();
    r.add<PineTree5>();
    r.add<Pine_tree>();
    r.add<Pine_tree2>();
    r.add<RockyMountainTree1>();
    r.add<RockyMountainTree2>();
    r.add<RockyMountainTree3>();
    r.add<RockyMountainTree4>();
    r.add<RockyMountainTree5>();
    r.add<Snow_tree3>();
    r.add<WesternHemlock>();
}

}  // namespace game
