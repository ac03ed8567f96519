#include "engine/core/registry.h"

namespace game {

void register_items(bc::ClassRegistry&) {}

}  // namespace game
