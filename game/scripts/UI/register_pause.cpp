#include "engine/core/registry.h"

namespace game {

void register_pause_and_gameover(bc::ClassRegistry&) {}

}  // namespace game
