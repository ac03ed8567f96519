/*
 * Measures what a panel's faces draw in the panel's own space, turns that and a free area of the
 * screen into one scale and position, and writes both to the panel. The panel's current placement
 * does not enter the measurement, so fitting again after a resize does not build on the last fit.
 * A panel outside a tree is left untouched and gives 1.
 */
#include "game/core/hud_layout.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/scene/canvas.h"

namespace game {

bc::Rect below_hud_row(bc::Vec2 screen) {
    const double top = kHudRowBottom + kHudRowGap;
    return {kSafeMargin, top, screen.x - 2 * kSafeMargin, screen.y - top - kSafeMargin};
}

bc::Rect beside_left_column(bc::Vec2 screen) {
    bc::Rect r = below_hud_row(screen);
    // The width shrinks before x moves because it needs the old left edge: at 1920 wide, 1872 -
    // (216 - 24) = 1680, and the right edge stays at 1896.
    r.w -= kSideColumn - r.x;
    r.x = kSideColumn;
    return r;
}

namespace {

// The transform from `n`'s space into `ancestor`'s (plain nodes between pass through).
bc::Transform2D relative_transform(const bc::Node2D& n, const bc::Node2D& ancestor) {
    bc::Transform2D t;
    // Each parent's transform goes on the left; the walk stops before `ancestor`, whose own
    // transform is left out.
    for (const bc::Node* at = &n; at && at != &ancestor; at = at->parent())
        if (const auto* n2 = dynamic_cast<const bc::Node2D*>(at)) t = n2->local_transform() * t;
    return t;
}

}  // namespace

double fit_panel(bc::Node2D& panel, bc::Node2D& face, const bc::Rect& area, PanelAlign align, double design_width) {
    return fit_panel(panel, {&face}, area, align, design_width);
}

namespace {

// Where a panel drawing `drawn` (in its own space) stands: its scale and position.
struct Placement {
    double scale = 1;
    bc::Vec2 position;
    bc::Rect on_screen(const bc::Rect& drawn) const {
        return {position.x + drawn.x * scale, position.y + drawn.y * scale, drawn.w * scale, drawn.h * scale};
    }
};

// What the panel's faces draw, in the panel's space.
bc::Rect drawn_by(bc::Node2D& panel, std::initializer_list<bc::Node2D*> faces) {
    bc::Rect drawn;
    for (bc::Node2D* face : faces) {
        if (!face) continue;
        const bc::Rect r = bc::drawn_rect(*panel.tree(), *face, relative_transform(*face, panel));
        if (r.w <= 0 || r.h <= 0) continue;
        // The first face that draws something is copied, so the empty starting rect takes no part
        // in the union.
        drawn = drawn.w > 0 ? bc::bounds_union(drawn, r) : r;
    }
    return drawn;
}

Placement fit_in(const bc::Rect& drawn, const bc::Rect& area, double width_scale, PanelAlign align) {
    double s = width_scale;
    // The test guards the divisions. A face of 1000 by 1300 in an area of 1872 by 910 gets 910 /
    // 1300 = 0.7.
    if (drawn.w > 0 && drawn.h > 0) s = std::min({s, 1.0, area.w / drawn.w, area.h / drawn.h});
    // A point p of the panel lands at position + p * s, so the scaled centre of the drawing is
    // subtracted, wherever the panel's origin lies in it.
    const double mid_y = area.y + area.h / 2 - (drawn.y + drawn.h / 2) * s;
    const double x = align == PanelAlign::Right ? area.x + area.w - (drawn.x + drawn.w) * s
                                                : area.x + area.w / 2 - (drawn.x + drawn.w / 2) * s;
    return {s, {x, mid_y}};
}

double apply(bc::Node2D& panel, const Placement& p) {
    panel.scale = {p.scale, p.scale};
    panel.position = p.position;
    return p.scale;
}

}  // namespace

double fit_panel(bc::Node2D& panel, std::initializer_list<bc::Node2D*> faces, const bc::Rect& area, PanelAlign align,
                 double design_width) {
    if (!panel.tree()) return 1;
    const double width_scale = panel.tree()->logical_size().x / design_width;
    return apply(panel, fit_in(drawn_by(panel, faces), area, width_scale, align));
}

double fit_panel_clear_of_bars(bc::Node2D& panel, std::initializer_list<bc::Node2D*> faces, const bc::Rect& area,
                               PanelAlign align, double design_width) {
    if (!panel.tree()) return 1;
    const double width_scale = panel.tree()->logical_size().x / design_width;
    const bc::Rect drawn = drawn_by(panel, faces);
    Placement p = fit_in(drawn, area, width_scale, align);
    const bc::Rect r = p.on_screen(drawn);
    if (!r.intersects(kSurvivalBars)) return apply(panel, p);
    const double right = kSurvivalBars.x + kSurvivalBars.w, bottom = kSurvivalBars.y + kSurvivalBars.h;
    // Down first, which keeps a centred panel in the middle.
    if (r.y + r.h + (bottom - r.y) <= area.y + area.h) {
        // The top lands exactly on the bars' bottom edge, 306, with the scale kept: a top at 200
        // moves down by 106.
        p.position.y += bottom - r.y;
        return apply(panel, p);
    }
    if (r.x + r.w + (right - r.x) <= area.x + area.w) {
        p.position.x += right - r.x;
        return apply(panel, p);
    }
    bc::Rect below = area, beside = area;
    // Sizes shrink before the origins move, as they use the old edges. An area at 24, 146 of 1872
    // by 910 leaves 750 of height below, or 1484 of width beside.
    below.h -= bottom - below.y;
    below.y = bottom;
    beside.w -= right - beside.x;
    beside.x = right;
    const Placement a = fit_in(drawn, below, width_scale, align), b = fit_in(drawn, beside, width_scale, align);
    // Equal scales go to the place below the bars.
    return apply(panel, a.scale >= b.scale ? a : b);
}

bc::Rect hud_row_gap(bc::Vec2 screen) {
    const double right = hud_slot_position(screen.x, HudSlot::Book).x - kHudRowGap;
    // At 1920 wide the book stands at 1164, so the gap runs from 252 to 1148; at 1024 or less the
    // width is 0, not negative.
    return {kClockColumn, 0, std::max(0.0, right - kClockColumn), kHudRowBottom + kHudRowGap};
}

bc::Rect in_panel_space(const bc::Node2D& panel, const bc::Rect& on_screen) {
    // Undoes Placement::on_screen. The x scale serves both axes, which holds only for even
    // scaling, and a scale of 0 counts as 1 to avoid dividing by zero.
    const double s = panel.scale.x != 0 ? panel.scale.x : 1;
    return {(on_screen.x - panel.position.x) / s, (on_screen.y - panel.position.y) / s, on_screen.w / s,
            on_screen.h / s};
}

}  // namespace game
