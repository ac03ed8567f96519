/*
 * Enters the HUD's node classes in the class registry with one call; a new HUD class needs its own
 * line in the list.
 */
#include "engine/core/registry.h"
#include "game/ui/hud/HuntMenu.h"
#include "game/ui/hud/Labels.h"
#include "game/ui/hud/Touch_screen_cntls.h"
#include "game/ui/hud/indicators.h"

namespace game {

void register_hud(bc::ClassRegistry& r) {
    r.add<survival_bars>();
    r.add<survival_indicator>();
    r.add<Arrows>();
    r.add<Clock>();
    r.add<AirTemperature>();
    r.add<Touch_screen_cntls>();
    r.add<HuntMenu>();
    r.add<Labels>();
    r.add<messages>();
}

}  // namespace game
