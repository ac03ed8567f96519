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
    r.w -= kSideColumn - r.x;
    r.x = kSideColumn;
    return r;
}

namespace {

// The transform from `n`'s space into `ancestor`'s (plain nodes between pass through).
bc::Transform2D relative_transform(const bc::Node2D& n, const bc::Node2D& ancestor) {
    bc::Transform2D t;
    for (const bc::Node* at = &n; at && at != &ancestor; at = at->parent())
        if (const auto* n2 = dynamic_cast<const bc::Node2D*>(at)) t = n2->local_transform() * t;
    return t;
}

}  // namespace

double fit_panel(bc::Node2D& panel, bc::Node2D& face, const bc::Rect& area, PanelAlign align, double design_width) {
    return fit_panel(panel, {&face}, area, align, design_width);
}

double fit_panel(bc::Node2D& panel, std::initializer_list<bc::Node2D*> faces, const bc::Rect& area, PanelAlign align,
                 double design_width) {
    if (!panel.tree()) return 1;
    bc::Rect drawn;
    for (bc::Node2D* face : faces) {
        if (!face) continue;
        const bc::Rect r = bc::drawn_rect(*panel.tree(), *face, relative_transform(*face, panel));
        if (r.w <= 0 || r.h <= 0) continue;
        drawn = drawn.w > 0 ? bc::bounds_union(drawn, r) : r;
    }
    double s = panel.tree()->logical_size().x / design_width;
    if (drawn.w > 0 && drawn.h > 0) s = std::min({s, 1.0, area.w / drawn.w, area.h / drawn.h});
    const double mid_y = area.y + area.h / 2 - (drawn.y + drawn.h / 2) * s;
    const double x = align == PanelAlign::Right ? area.x + area.w - (drawn.x + drawn.w) * s
                                                : area.x + area.w / 2 - (drawn.x + drawn.w / 2) * s;
    panel.scale = {s, s};
    panel.position = {x, mid_y};
    return s;
}

bc::Rect in_panel_space(const bc::Node2D& panel, const bc::Rect& on_screen) {
    const double s = panel.scale.x != 0 ? panel.scale.x : 1;
    return {(on_screen.x - panel.position.x) / s, (on_screen.y - panel.position.y) / s, on_screen.w / s,
            on_screen.h / s};
}

}  // namespace game
