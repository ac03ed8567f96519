/*
 * Passes the single class registry to each folder's registration function in turn. A new folder
 * needs both a declaration and a call here; without the call its classes are not registered by
 * this function.
 */
#include "game/register_all.h"

#include "engine/core/registry.h"

namespace game {

// Each folder of classes registers its own; listed here so the linker keeps them all.
void register_core(bc::ClassRegistry& r);
// These declarations must match the parameter lists of the definitions in the folders: a mismatch
// compiles here and fails only at link time.
void register_items(bc::ClassRegistry& r);
void register_saving(bc::ClassRegistry& r);
void register_player(bc::ClassRegistry& r);
void register_hud(bc::ClassRegistry& r);
void register_environment(bc::ClassRegistry& r);
void register_travel(bc::ClassRegistry& r);
void register_map(bc::ClassRegistry& r);
void register_menus(bc::ClassRegistry& r);
void register_bag(bc::ClassRegistry& r);
void register_craft(bc::ClassRegistry& r);
void register_camp(bc::ClassRegistry& r);
void register_foraging(bc::ClassRegistry& r);
void register_trees(bc::ClassRegistry& r);
void register_fishing(bc::ClassRegistry& r);
void register_hunting(bc::ClassRegistry& r);
void register_mining(bc::ClassRegistry& r);
void register_journal(bc::ClassRegistry& r);

void register_all_classes() {
    // Keeps its value between calls, so a second call returns before it adds any class twice.
    static bool done = false;
    if (done) return;
    done = true;
    bc::ClassRegistry& r = bc::ClassRegistry::instance();
    register_core(r);
    register_items(r);
    register_saving(r);
    register_player(r);
    register_hud(r);
    register_environment(r);
    register_travel(r);
    register_map(r);
    register_menus(r);
    register_bag(r);
    register_craft(r);
    register_camp(r);
    register_foraging(r);
    register_trees(r);
    register_fishing(r);
    register_hunting(r);
    register_mining(r);
    register_journal(r);
}

}  // namespace game
