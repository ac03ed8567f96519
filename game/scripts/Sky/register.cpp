#include "engine/core/registry.h"

namespace game {

void register_sky(bc::ClassRegistry&) {}

}  // namespace game
