// Where things stand on the screen: the row of HUD buttons along the top, from the right-hand
// corner inwards (the pause button in the corner, then the map, the bag, the craft menu, the
// waterskin and the journal), the columns of touch buttons at the sides, and the panels, which
// fit between them. Everything placed from the screen's size is placed again whenever the
// window's size changes.
#pragma once

#include <initializer_list>

#include "engine/core/value.h"
#include "engine/scene/node2d.h"

namespace game {

enum class HudSlot { Pause = 0, Map, Bag, Craft, Waterskin, Book };

// The row's buttons stand 120 high from y 10; a panel keeps clear of them by the gap.
constexpr double kHudRowBottom = 130;
constexpr double kHudRowGap = 16;
// Nothing that takes a press sits closer than this to an edge of the screen.
constexpr double kSafeMargin = 24;
// The touch buttons (and the hunt button) stand in a column 40..200 in from each side; with the
// gap, what must stay clear of them keeps this far from the side.
constexpr double kSideColumn = 216;
// The screen the panels are drawn for: a narrower screen shrinks them to fit, a wider one leaves
// them at this size.
constexpr double kDesignWidth = 1920;
// The corner below the row at the top left where the survival bars and their icons stand, with
// the gap: a panel that leaves the bars readable keeps out of it.
constexpr bc::Rect kSurvivalBars{0, kHudRowBottom, 412, 176};
// The survival bars' corner and the health and energy box below it, with the gap: the world's
// buttons keep out of it.
constexpr bc::Rect kSurvivalCorner{0, kHudRowBottom, 412, 290};
// The clock and the air temperature stand in the row's left end, up to this far in.
constexpr double kClockColumn = 252;

// Where a HUD button of the top row stands (its top-left) on a screen `screen_width` wide.
inline bc::Vec2 hud_slot_position(double screen_width, HudSlot slot) {
    if (slot == HudSlot::Pause) return {screen_width - 100, 10};
    return {screen_width - 106 - 130 * int(slot), 10};
}

// The part of a screen that a panel may cover while the top row stays pressable: below the row
// and the safe margin in from the other three edges.
bc::Rect below_hud_row(bc::Vec2 screen);
// The same, also clear of the left-hand column (where the hunt button stays pressable).
bc::Rect beside_left_column(bc::Vec2 screen);

enum class PanelAlign { Centre, Right };

// Scales `panel` evenly so that what `face` (the panel's frame, `panel` itself or one of its
// descendants) draws fits in `area`: never above its own size (scale 1), never above the screen's
// width over `design_width` (a narrower screen shrinks it by that), and no larger than `area`
// holds; then centres it in `area` (or sets it against the area's right-hand side). Returns the
// scale.
double fit_panel(bc::Node2D& panel, bc::Node2D& face, const bc::Rect& area, PanelAlign align = PanelAlign::Centre,
                 double design_width = kDesignWidth);
// The same for a panel whose frame is drawn by several nodes (a book and its row of tabs).
double fit_panel(bc::Node2D& panel, std::initializer_list<bc::Node2D*> faces, const bc::Rect& area,
                 PanelAlign align = PanelAlign::Centre, double design_width = kDesignWidth);
// The same, keeping the panel out of the survival bars' corner: where it would reach into it, it
// moves down below them, or else right beside them, as far as it stays inside `area`; where
// neither move stays inside, it is fitted below the bars or beside them, whichever leaves it
// larger.
double fit_panel_clear_of_bars(bc::Node2D& panel, std::initializer_list<bc::Node2D*> faces, const bc::Rect& area,
                               PanelAlign align = PanelAlign::Centre, double design_width = kDesignWidth);

// The part of the top row left free between the clock and the row's buttons (the book's is the
// leftmost), with the gap on either side: where a short announcement covers nothing else.
bc::Rect hud_row_gap(bc::Vec2 screen);

// A part of the screen in the space of `panel` (a node placed on the screen, scaled evenly), for
// a shade drawn from its origin that must cover that part wherever the panel stands.
bc::Rect in_panel_space(const bc::Node2D& panel, const bc::Rect& on_screen);

}  // namespace game
