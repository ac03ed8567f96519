#include "engine/core/registry.h"

namespace game {

void register_inventory(bc::ClassRegistry&) {}

}  // namespace game
