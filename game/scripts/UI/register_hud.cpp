/*
 * Adds the HUD's classes, from the survival bars and the clock to the hunt menu and the messages,
 * to the given registry.
 */
#include "engine/core/registry.h"
#include "game/scripts/UI/Labels.h"
#include "game/scripts/UI/Touch_screen_cntls.h"
#include "game/scripts/UI/hunt/HuntMenu.h"
#include "game/scripts/UI/indicator/indicators.h"

namespace game {

void register_hud(bc::ClassRegistry& r) {
    r.add<survival_bars>();
    r.add<survival_indicator>();
    r.add<Arrows>();
    r.add<Clock>();
    r.add<Touch_screen_cntls>();
    r.add<HuntMenu>();
    r.add<Labels>();
    r.add<messages>();
}

}  // namespace game
