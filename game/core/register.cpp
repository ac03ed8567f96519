/*
 * Hands the core node classes, `global`, `screen_change` and `TheRoot`, to the given registry.
 */
#include "engine/core/registry.h"
#include "game/core/TheRoot.h"
#include "game/core/global.h"
#include "game/core/screen_change.h"

namespace game {

void register_core(bc::ClassRegistry& r) {
    r.add<global>();
    r.add<screen_change>();
    r.add<TheRoot>();
}

}  // namespace game
