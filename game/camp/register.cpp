/*
 * Enters the camp's classes in the registry the caller passes in; a new class needs both its
 * header and an `add` line here.
 */
#include "engine/core/registry.h"
#include "game/camp/BuildSpot.h"
#include "game/camp/Campfire.h"
#include "game/camp/CookingMenu.h"
#include "game/camp/Furnace.h"
#include "game/camp/Tents.h"
#include "game/camp/WorkBench.h"

namespace game {

void register_camp(bc::ClassRegistry& r) {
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
