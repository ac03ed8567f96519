/*
 * Hands the registry to the function that adds the tree kinds.
 */
#include "engine/core/registry.h"
#include "game/trees/Trees.h"

namespace game {

void register_trees(bc::ClassRegistry& r) { register_tree_kinds(r); }

}  // namespace game
