/*
 * Flattens the node tree into a list of draw items, each carrying its finished transform, tint and
 * z, and sorts it into draw order. Rendering walks that list from the front and the press search
 * walks it from the back, so what is drawn last is hit first. The list holds plain node pointers
 * and is built afresh for each call, so it must not outlive a change to the tree. Measuring runs a
 * node's own draw against a context that records bounds instead of painting.
 */
#include "engine/scene/canvas.h"

#include <algorithm>
#include <map>

#include "engine/core/scene_tree.h"
#include "engine/platform/assets.h"
#include "engine/scene/base_button.h"
#include "engine/scene/world_buttons.h"

namespace bc {

namespace {

// Walks parents before children, handing down what they inherit. A hidden node or screen layer
// ends the walk there, so its whole subtree is missing from the list; a plain node passes
// everything through unchanged.
void collect(Node* n, int layer, const Transform2D& xf, Color mod, int z, bool untinted, std::vector<DrawItem>& out,
             Vec2 view) {
    if (auto* cl = n->as_canvas_layer()) {
        if (!cl->visible) return;
        // A screen layer starts afresh: its children take none of the transform, tint, z or
        // untinted flag gathered above it, however deep in the world the layer node sits.
        for (size_t i = 0; i < n->child_count(); ++i)
            collect(n->child(i), cl->layer, Transform2D{}, Color{}, 0, false, out, view);
        return;
    }
    if (auto* n2 = n->as_node2d()) {
        if (!n2->visible) return;
        Transform2D mine = xf * n2->local_transform();
        // `xf` already has the view's origin taken off, so part of it is given back: with the view
        // at x = 400 and a motion_scale of 0.25, 300 is added and the net shift is -100.
        // Multiplying from the left keeps the shift in screen units, whatever the node's rotation
        // or scale.
        if (auto* px = dynamic_cast<ParallaxLayer*>(n2); px && layer == 0)
            mine = Transform2D::translation(view * (1 - px->motion_scale)) * mine;
        Color m = mod * n2->modulate;
        int zz = z + n2->z_index;
        // A button of the world stands above all its scenery.
        if (layer == 0 && dynamic_cast<BaseButton*>(n2)) zz += kWorldButtonZ;
        bool plain = untinted || n2->untinted;
        // The list's size before the push serves as `order`: a unique number in tree order that
        // settles ties of layer and z.
        out.push_back({n2, layer, zz, out.size(), mine, m, plain});
        for (size_t i = 0; i < n->child_count(); ++i) collect(n->child(i), layer, mine, m, zz, plain, out, view);
        return;
    }
    for (size_t i = 0; i < n->child_count(); ++i) collect(n->child(i), layer, xf, mod, z, untinted, out, view);
}

// Draws nothing: keeps the bounds of what would be drawn.
class BoundsRecorder : public DrawContext {
public:
    explicit BoundsRecorder(Assets* assets) : assets_(assets) {}
    Rect bounds;

    Vec2 texture_size(const std::string& path) override { return assets_ ? assets_->image_size(path) : Vec2{}; }
    void draw_texture(const std::string& path, const Transform2D& xf, Vec2 size, Rect, Color) override {
        if (!path.empty()) add(xf, size);
    }
    void draw_rect(const Transform2D& xf, Vec2 size, Color, bool) override { add(xf, size); }
    Vec2 text_size(const std::string& text, int font_size) override {
        return assets_ ? assets_->text_size(text, font_size) : Vec2{};
    }
    void draw_text(const std::string& text, int font_size, const Transform2D& xf, Color) override {
        add(xf, text_size(text, font_size));
    }

private:
    void add(const Transform2D& xf, Vec2 size) {
        if (size.x <= 0 || size.y <= 0) return;
        const Vec2 c[4] = {xf.apply({0, 0}), xf.apply({size.x, 0}), xf.apply(size), xf.apply({0, size.y})};
        Rect r{c[0].x, c[0].y, 0, 0};
        for (const Vec2& p : c) r = bounds_union(r, Rect{p.x, p.y, 0, 0});
        // The first rectangle replaces the initial empty one instead of joining it, as a union
        // would stretch the bounds to wherever the empty one sits.
        bounds = bounds.w > 0 || bounds.h > 0 ? bounds_union(bounds, r) : r;
    }
    Assets* assets_;
};

}  // namespace

Rect bounds_union(const Rect& a, const Rect& b) {
    const double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const double x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect drawn_rect(const SceneTree& tree, Node2D& n, const Transform2D& xf) {
    BoundsRecorder rec(tree.assets);
    n.draw(rec, xf, Color{});
    return rec.bounds;
}

std::vector<DrawItem> collect_draw_items(const SceneTree& tree) {
    std::vector<DrawItem> items;
    Transform2D world = Transform2D::translation(Vec2{} - tree.view_origin());
    collect(tree.root(), 0, world, Color{}, 0, false, items, tree.view_origin());
    // A shown canvas tint multiplies everything on its canvas.
    std::map<int, Color> tints;
    // Tints are gathered in full before one is applied, since a CanvasModulate may come after the
    // nodes it tints. Several on one layer multiply together; hidden ones never reached the list.
    for (const DrawItem& it : items)
        if (auto* cm = dynamic_cast<CanvasModulate*>(it.node)) tints[it.layer] = tints.count(it.layer) ? tints[it.layer] * cm->color : cm->color;
    if (!tints.empty())
        for (DrawItem& it : items)
            if (auto t = tints.find(it.layer); t != tints.end() && !it.untinted) it.mod = t->second * it.mod;
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.z != b.z) return a.z < b.z;
        return a.order < b.order;
    });
    return items;
}

namespace {

bool descends_from(const Node* n, const Node* group) {
    for (const Node* p = n->parent(); p; p = p->parent())
        if (p == group) return true;
    return false;
}

}  // namespace

void render_tree(const SceneTree& tree, DrawContext& dc) {
    std::vector<DrawItem> items = collect_draw_items(tree);
    for (size_t i = 0; i < items.size(); ++i) {
        Node2D* n = items[i].node;
        if (!n->cached_picture) {
            n->draw(dc, items[i].xf, items[i].mod);
            continue;
        }
        // The group is the node and those of its descendants drawn right after it; one that
        // another z order puts elsewhere is drawn in its own place.
        size_t end = i + 1;
        while (end < items.size() && descends_from(items[end].node, n)) ++end;
        dc.begin_cached(n);
        // The inner loop leaves `i` at `end`, and the step back below makes up for the outer
        // loop's increment: a group at 3 to 5 ends with i = 6, then 5, then 6 again. Members are
        // drawn directly, so a cached_picture node inside a group opens no group of its own.
        for (; i < end; ++i) items[i].node->draw(dc, items[i].xf, items[i].mod);
        dc.end_cached();
        --i;
    }
}

Node2D* button_at(const SceneTree& tree, Vec2 screen) {
    std::vector<DrawItem> items = collect_draw_items(tree);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Node2D* n = it->node;
        if (!n->takes_press() || !n->can_process()) continue;
        // The press is taken back into the node's own space, so hit() need not know about
        // rotation, scale or the view.
        if (n->hit(it->xf.inverse().apply(screen))) return n;
    }
    return nullptr;
}

Transform2D screen_transform(const SceneTree& tree, const Node2D* n) {
    Transform2D xf = n->global_transform();
    // Global transforms stop at the canvas, so only a world node still needs the view's origin
    // taken off; on a screen layer the units are the screen's already.
    if (!canvas_of(n)) xf = Transform2D::translation(Vec2{} - tree.view_origin()) * xf;
    return xf;
}

Vec2 screen_position(const SceneTree& tree, const Node2D* n) { return screen_transform(tree, n).origin(); }

Rect drawn_on_screen(const SceneTree& tree, Node2D& n) { return drawn_rect(tree, n, screen_transform(tree, &n)); }

}  // namespace bc
