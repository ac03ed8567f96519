/*
 * Adds the structures, the cooking menu and the build spot to the given registry. The eight
 * classes come from several headers, so a new one may need its include here too.
 */
#include "engine/core/registry.h"
#include "game/PlayerScenes/BuildSpot.h"
#include "game/scripts/Moveableworld/structures/Campfire.h"
#include "game/scripts/Moveableworld/structures/CookingMenu.h"
#include "game/scripts/Moveableworld/structures/Furnace.h"
#include "game/scripts/Moveableworld/structures/Tents.h"
#include "game/scripts/Moveableworld/structures/WorkBench.h"

namespace game {

void register_structures(bc::ClassRegistry& r) {
    r.add<Campfire>();
    r.add<CookingMenu>();
    r.add<StickTent>();
    r.add<HideTent>();
    r.add<TanningRack>();
    r.add<WorkBench>();
    r.add<Furnace>();
    r.add<BuildSpot>();
}

}  // namespace game
