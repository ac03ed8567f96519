#include "engine/core/registry.h"

namespace game {

void register_structures(bc::ClassRegistry&) {}

}  // namespace game
