/*
 * Defines `register_craft()`, which adds nothing to the registry it receives.
 */
#include "engine/core/registry.h"

namespace game {

void register_craft(bc::ClassRegistry&) {}

}  // namespace game
