// What eating one unit of a food stack does: its health, energy and body heat go to the record,
// its hunger value to hunger (to thirst for a tea, nowhere for a harmful berry or mushroom, which
// also cost health), and a tea or a soup gives its flask back. The values are the stack's own, as
// its producer gave them. Eating anything meets the eating objective.
#pragma once

#include "game/items/item_stacks.h"

namespace game {

class global;

// Eats one unit of `bite`; the flask goes back to `tools`. The stack itself is the list's to take.
void eat(global& g, const ItemStack& bite, ItemStacks* tools);

}  // namespace game
