// The objectives checklist: the 26 objectives a new game works through, from collecting sticks to
// smelting iron ingots, as the record's objective flags in checklist order. Each deed sets its own
// flag; the journal's checklist turns line n green once flag n is 1, and the play-through walks the
// same list.
#pragma once

#include <span>

namespace game {

class global;

// The flags of lines 1 to 26, in checklist order (`cutdowntree` has no line).
std::span<int global::*const> objective_flags();

}  // namespace game
