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
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, pos.x, pos.y};
}

Transform2D Transform2D::operator*(const Transform2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Transform2D Transform2D::inverse() const {
    double det = a * d - b * c;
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

Transform2D Node2D::global_transform(const CanvasLayer*& canvas) const {
    Transform2D xf = local_transform();
    canvas = nullptr;
    for (const Node* p = parent(); p; p = p->parent()) {
        if (const CanvasLayer* cl = p->as_canvas_layer()) {
            canvas = cl;
            break;
        }
        if (auto n2 = p->as_node2d()) xf = n2->local_transform() * xf;
    }
    return xf;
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
    position = parent_xf.inverse().apply(p) - layout_shift;
}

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
    for (const Node* p = n ? n->parent() : nullptr; p; p = p->parent())
        if (auto cl = p->as_canvas_layer()) return cl;
    return nullptr;
}

}  // namespace bc
