#include "engine/core/registry.h"

namespace game {

void register_hud(bc::ClassRegistry&) {}

}  // namespace game
