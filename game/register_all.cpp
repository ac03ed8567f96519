#include "game/register_all.h"

#include "engine/core/registry.h"

namespace game {

// Each folder of classes registers its own; listed here so the linker keeps them all.
void register_core(bc::ClassRegistry& r);
void register_player(bc::ClassRegistry& r);
void register_hud(bc::ClassRegistry& r);
void register_sky(bc::ClassRegistry& r);
void register_furniture(bc::ClassRegistry& r);
void register_travel(bc::ClassRegistry& r);
void register_pause_and_gameover(bc::ClassRegistry& r);
void register_items(bc::ClassRegistry& r);
void register_inventory(bc::ClassRegistry& r);
void register_craft(bc::ClassRegistry& r);
void register_structures(bc::ClassRegistry& r);
void register_vegatation(bc::ClassRegistry& r);
void register_resources(bc::ClassRegistry& r);
void register_trees(bc::ClassRegistry& r);
void register_swamps(bc::ClassRegistry& r);
void register_hunting(bc::ClassRegistry& r);
void register_dig_and_mine(bc::ClassRegistry& r);
void register_journal(bc::ClassRegistry& r);

void register_all_classes() {
    static bool done = false;
    if (done) return;
    done = true;
    bc::ClassRegistry& r = bc::ClassRegistry::instance();
    register_core(r);
    register_player(r);
    register_hud(r);
    register_sky(r);
    register_furniture(r);
    register_travel(r);
    register_pause_and_gameover(r);
    register_items(r);
    register_inventory(r);
    register_craft(r);
    register_structures(r);
    register_vegatation(r);
    register_resources(r);
    register_trees(r);
    register_swamps(r);
    register_hunting(r);
    register_dig_and_mine(r);
    register_journal(r);
}

}  // namespace game
