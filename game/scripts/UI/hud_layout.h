// The row of HUD buttons along the top of the screen, from the right-hand corner inwards: the
// pause button in the corner, then the map, the bag, the craft menu, the waterskin and the journal.
#pragma once

#include "engine/core/value.h"

namespace game {

enum class HudSlot { Pause = 0, Map, Bag, Craft, Waterskin, Book };

// The row's buttons stand 120 high from y 10; a panel keeps clear of them by the gap.
constexpr double kHudRowBottom = 130;
constexpr double kHudRowGap = 16;

// Where a HUD button of the top row stands (its top-left) on a screen `screen_width` wide.
inline bc::Vec2 hud_slot_position(double screen_width, HudSlot slot) {
    if (slot == HudSlot::Pause) return {screen_width - 100, 10};
    return {screen_width - 106 - 130 * int(slot), 10};
}

}  // namespace game
