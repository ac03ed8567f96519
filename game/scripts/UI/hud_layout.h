// The row of HUD buttons along the top of the screen, from the right-hand corner inwards: the
// pause button in the corner, then the map, the bag, the craft menu and the waterskin.
#pragma once

#include "engine/core/value.h"

namespace game {

enum class HudSlot { Pause = 0, Map, Bag, Craft, Waterskin };

// Where a HUD button of the top row stands (its top-left) on a screen `screen_width` wide.
inline bc::Vec2 hud_slot_position(double screen_width, HudSlot slot) {
    if (slot == HudSlot::Pause) return {screen_width - 100, 10};
    return {screen_width - 106 - 130 * int(slot), 10};
}

}  // namespace game
