#include "game/register_all.h"

#include "engine/core/registry.h"

namespace game {

// Each folder of classes registers its own; listed here so the linker keeps them all.
void register_core(bc::ClassRegistry& r);

void register_all_classes() {
    static bool done = false;
    if (done) return;
    done = true;
    bc::ClassRegistry& r = bc::ClassRegistry::instance();
    register_core(r);
}

}  // namespace game
