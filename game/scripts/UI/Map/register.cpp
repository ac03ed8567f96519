#include "engine/core/registry.h"

namespace game {

void register_travel(bc::ClassRegistry&) {}

}  // namespace game
