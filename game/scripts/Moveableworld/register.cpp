#include "engine/core/registry.h"

namespace game {

void register_furniture(bc::ClassRegistry&) {}

}  // namespace game
