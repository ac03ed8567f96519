/*
 * Composes node transforms up the tree: a node's transform is that of the nearest 2D node above it
 * times its own, and a screen layer ends the walk, so results are in the space of the node's
 * canvas. One route computes this afresh at each call. The other keeps the result in the node and
 * checks it once per pass, which relies on nothing moving until the pass is over.
 */
#include "engine/scene/node2d.h"

#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/platform/assets.h"

namespace bc {

Transform2D Transform2D::make(Vec2 pos, double rotation_degrees, Vec2 s) {
    // Almost every node is unturned: it needs no sine and cosine.
    double cs = 1, sn = 0;
    if (rotation_degrees != 0) {
        double r = rotation_degrees * M_PI / 180.0;
        cs = std::cos(r);
        sn = std::sin(r);
    }
    // Scales first, then turns, then moves. With y growing downward, a rotation of 90 takes (1, 0)
    // to (0, 1).
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, pos.x, pos.y};
}

Transform2D Transform2D::operator*(const Transform2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Transform2D Transform2D::inverse() const {
    double det = a * d - b * c;
    // A scale of 0 on either axis leaves nothing to invert; the identity is returned instead of
    // dividing by zero.
    if (det == 0) return {};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

void Node2D::bind(ClassBuilder<Node2D>& b) {
    b.prop("position", &Node2D::position)
        .prop("rotation", &Node2D::rotation)
        .prop("scale", &Node2D::scale)
        .prop("visible", &Node2D::visible)
        .prop("modulate", &Node2D::modulate)
        .prop("self_modulate", &Node2D::self_modulate)
        .prop("z_index", &Node2D::z_index)
        .prop("untinted", &Node2D::untinted)
        .prop("cached_picture", &Node2D::cached_picture);
}

Transform2D Node2D::global_transform() const {
    const CanvasLayer* canvas;
    return global_transform(canvas);
}

namespace {

// The nearest 2D node above `n` (whose space `n` is placed in), or none: then `canvas` is the
// screen layer above, or nothing for the world.
const Node2D* placed_in(const Node* n, const CanvasLayer*& canvas) {
    canvas = nullptr;
    for (const Node* p = n->parent(); p; p = p->parent()) {
        if (const Node2D* n2 = p->as_node2d()) return n2;  // the usual parent: asked first
        if (const CanvasLayer* cl = p->as_canvas_layer()) {
            canvas = cl;
            return nullptr;
        }
    }
    return nullptr;
}

}  // namespace

Transform2D Node2D::global_transform(const CanvasLayer*& canvas) const {
    // Each level of the recursion clears `canvas` and sets it again, so the value left is the one
    // found by the topmost 2D node on the way up.
    const Node2D* up = placed_in(this, canvas);
    return up ? up->global_transform(canvas) * local_transform() : local_transform();
}

// Versions start at 1, so 0 can mean "never made" for a node and "no 2D node above" for
// `up_version`.
void Node2D::keep_transform(uint64_t pass) const {
    static uint64_t versions = 0;
    kept_.pass = pass;
    const CanvasLayer* canvas;
    const Node2D* up = placed_in(this, canvas);
    uint64_t up_version = 0;
    if (up) {
        // The node above is brought up to date first, at most once a pass however many children
        // ask, so the version read next is current.
        up->global_transform(pass, canvas);
        up_version = up->kept_.version;
    }
    // The kept transform is always the one a fresh walk would make.
    if (kept_.version != 0 && up_version == kept_.up_version && canvas == kept_.canvas &&
        same_bits(position, kept_.position) && same_bits(rotation, kept_.rotation) && same_bits(scale, kept_.scale))
        return;
    kept_.xf = up ? up->kept_.xf * local_transform() : local_transform();
    kept_.canvas = canvas;
    kept_.up_version = up_version;
    kept_.position = position;
    kept_.rotation = rotation;
    kept_.scale = scale;
    // The new version is what reaches the nodes below: if a parent goes from 7 to 12, a child that
    // kept up_version 7 sees the difference, is made again and takes a new number itself.
    kept_.version = ++versions;
}

uint64_t Node2D::new_pass() {
    // Starts at 1, so a node whose kept pass is still 0 is checked in the first pass it meets.
    static uint64_t passes = 0;
    return ++passes;
}

void Node2D::set_global_position(Vec2 p) {
    Transform2D parent_xf;
    for (const Node* q = parent(); q; q = q->parent()) {
        if (q->as_canvas_layer()) break;
        if (auto n2 = q->as_node2d()) {
            parent_xf = n2->global_transform();
            break;
        }
    }
    // local_transform() adds layout_shift, so it is taken off here. With a parent at x = 100
    // scaled by 2, a shift of 5 and a target of 140, the local place is 20 and position becomes
    // 15.
    position = parent_xf.inverse().apply(p) - layout_shift;
}

// Goes on past screen layers, so a hidden 2D node above a layer hides what is in it, just as the
// draw list leaves it out.
bool Node2D::is_visible_in_tree() const {
    for (const Node* n = this; n; n = n->parent()) {
        if (auto n2 = n->as_node2d(); n2 && !n2->visible) return false;
        if (auto cl = n->as_canvas_layer(); cl && !cl->visible) return false;
    }
    return true;
}

Vec2 Node2D::asset_size(const std::string& path) const {
    if (path.empty() || !tree() || !tree()->assets) return {};
    return tree()->assets->image_size(path);
}

void CanvasLayer::bind(ClassBuilder<CanvasLayer>& b) {
    b.prop("layer", &CanvasLayer::layer).prop("visible", &CanvasLayer::visible);
}

void ParallaxLayer::bind(ClassBuilder<ParallaxLayer>& b) { b.prop("motion_scale", &ParallaxLayer::motion_scale); }

void CanvasModulate::bind(ClassBuilder<CanvasModulate>& b) { b.prop("color", &CanvasModulate::color); }

const CanvasLayer* canvas_of(const Node* n) {
    // The search starts at the parent, so a screen layer passed in does not count as its own
    // canvas.
    for (const Node* p = n ? n->parent() : nullptr; p; p = p->parent())
        if (auto cl = p->as_canvas_layer()) return cl;
    return nullptr;
}

}  // namespace bc
