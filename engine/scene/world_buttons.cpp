#include "engine/scene/world_buttons.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/scene/base_button.h"
#include "engine/scene/canvas.h"

namespace bc {

namespace {

// The buttons of one parent, moved together.
struct Group {
    const Node* parent = nullptr;
    Transform2D parent_xf;  // the parent's space to the screen
    std::vector<BaseButton*> buttons;
    Rect home;                   // where the group stands unmoved
    bool placed_before = false;  // by the last frame's pass
    Vec2 before;                 // its move then
    Vec2 move;                   // its move now
};

// From the space of `n`'s parent to the screen.
Transform2D parent_screen_transform(const SceneTree& tree, const Node* n) {
    for (const Node* p = n->parent(); p; p = p->parent())
        if (const Node2D* p2 = p->as_node2d()) return screen_transform(tree, p2);
    return Transform2D::translation(Vec2{} - tree.view_origin());
}

Vec2 linear(const Transform2D& xf, Vec2 v) { return xf.apply(v) - xf.origin(); }

Rect moved(const Rect& r, Vec2 by) { return {r.x + by.x, r.y + by.y, r.w, r.h}; }

bool apart(const Rect& a, const Rect& b) {
    return a.x + a.w + kWorldButtonGap <= b.x || b.x + b.w + kWorldButtonGap <= a.x ||
           a.y + a.h + kWorldButtonGap <= b.y || b.y + b.h + kWorldButtonGap <= a.y;
}

bool clear_of(const Rect& r, const std::vector<Rect>& others) {
    return std::all_of(others.begin(), others.end(), [&](const Rect& o) { return apart(r, o); });
}

bool inside(const Rect& r, const Rect& area) {
    return r.x >= area.x && r.y >= area.y && r.x + r.w <= area.x + area.w && r.y + r.h <= area.y + area.h;
}

// `at` along one axis, moved so that `size` from it stays within lo..hi (at lo when it can't).
double within(double at, double size, double lo, double hi) {
    return size >= hi - lo ? lo : std::clamp(at, lo, hi - size);
}

// The move that keeps `home` inside `area`, nothing more.
Vec2 into(const Rect& home, const Rect& area) {
    return {within(home.x, home.w, area.x, area.x + area.w) - home.x,
            within(home.y, home.h, area.y, area.y + area.h) - home.y};
}

// The cheapest move of `home` to a place inside `area` clear of every placed group: a rise costs
// its distance, a move sideways a quarter more, a drop three times as much. The places tried stand
// against the placed groups' sides (and home's own lines); when none is clear the group only
// keeps inside the area.
Vec2 free_move(const Rect& home, const std::vector<Rect>& placed, const Rect& area) {
    std::vector<double> xs{home.x}, ys{home.y};
    for (const Rect& p : placed) {
        xs.push_back(p.x - kWorldButtonGap - home.w);
        xs.push_back(p.x + p.w + kWorldButtonGap);
        ys.push_back(p.y - kWorldButtonGap - home.h);
        ys.push_back(p.y + p.h + kWorldButtonGap);
    }
    Vec2 best = into(home, area);
    double best_cost = std::numeric_limits<double>::infinity();
    for (double x : xs)
        for (double y : ys) {
            const Vec2 move = Vec2{x - home.x, y - home.y} + into({x, y, home.w, home.h}, area);
            if (!clear_of(moved(home, move), placed)) continue;
            const double cost = std::abs(move.x) * 1.25 + (move.y < 0 ? -move.y : 3 * move.y);
            if (cost < best_cost) {
                best_cost = cost;
                best = move;
            }
        }
    return best;
}

std::vector<Group> groups_of(const SceneTree& tree, const std::vector<BaseButton*>& buttons) {
    std::vector<Group> groups;
    for (BaseButton* b : buttons) {
        auto g = std::find_if(groups.begin(), groups.end(), [&](const Group& x) { return x.parent == b->parent(); });
        if (g == groups.end()) {
            g = groups.insert(groups.end(), Group{});
            g->parent = b->parent();
            g->parent_xf = parent_screen_transform(tree, b);
        }
        const Transform2D xf = g->parent_xf * b->unshifted_transform();
        const Vec2 size = b->hit_size();
        Rect r{xf.origin().x, xf.origin().y, 0, 0};
        for (Vec2 corner : {Vec2{size.x, 0}, size, Vec2{0, size.y}}) {
            const Vec2 at = xf.apply(corner);
            r = bounds_union(r, {at.x, at.y, 0, 0});
        }
        g->home = g->buttons.empty() ? r : bounds_union(g->home, r);
        if (!g->placed_before && b->placed_in_frame + 1 == tree.frame_index()) {
            g->placed_before = true;
            g->before = linear(g->parent_xf, b->layout_shift);
        }
        g->buttons.push_back(b);
    }
    return groups;
}

}  // namespace

void keep_world_buttons_apart(SceneTree& tree) {
    std::vector<BaseButton*> buttons;
    for (BaseButton* b : tree.world_buttons())
        if (b->is_visible_in_tree()) buttons.push_back(b);
    if (buttons.empty()) return;
    std::vector<Group> groups = groups_of(tree, buttons);
    const Vec2 screen = tree.logical_size();
    const SceneTree::Margins& m = tree.world_button_margins;
    const Rect area{m.left, m.top, screen.x - m.left - m.right, screen.y - m.top - m.bottom};

    // Those already standing first, where they stood if that is still clear; then the newcomers.
    // The screen's own controls that stand in the area come first and never move.
    std::vector<Rect> placed = tree.world_button_keep_out;
    const size_t fixed = placed.size();
    std::vector<size_t> order;
    for (bool before : {true, false})
        for (size_t i = 0; i < groups.size(); ++i)
            if (groups[i].placed_before == before) order.push_back(i);
    for (size_t i : order) {
        Group& g = groups[i];
        const Rect kept = moved(g.home, g.before);
        g.move = g.placed_before && inside(kept, area) && clear_of(kept, placed) ? g.before
                                                                                 : free_move(g.home, placed, area);
        placed.push_back(moved(g.home, g.move));
    }
    // A moved group whose home has come free goes back.
    for (size_t k = 0; k < order.size(); ++k) {
        Group& g = groups[order[k]];
        const Vec2 home_move = into(g.home, area);
        if (g.move == home_move) continue;
        std::vector<Rect> others = placed;
        others.erase(others.begin() + ptrdiff_t(fixed + k));
        if (!clear_of(moved(g.home, home_move), others)) continue;
        g.move = home_move;
        placed[fixed + k] = moved(g.home, home_move);
    }

    for (const Group& g : groups) {
        const Transform2D to_parent = g.parent_xf.inverse();
        const Vec2 shift = g.move == Vec2{} ? Vec2{} : linear(to_parent, g.move);
        for (BaseButton* b : g.buttons) {
            b->layout_shift = shift;
            b->placed_in_frame = tree.frame_index();
        }
    }
}

}  // namespace bc
