#include "engine/core/registry.h"

namespace game {

void register_player(bc::ClassRegistry&) {}

}  // namespace game
