// Draw order: screen layers below the world (negative), the world through the view, screen
// layers above; within each, by z then tree order. Presses go to the topmost button drawn.
#pragma once

#include <vector>

#include "engine/scene/node2d.h"

namespace bc {

class SceneTree;

struct DrawItem {
    Node2D* node;
    int layer;
    int z;
    size_t order;
    Transform2D xf;  // local space to the screen
    Color mod;
    bool untinted;  // the canvas tint does not apply
};

std::vector<DrawItem> collect_draw_items(const SceneTree& tree);
void render_tree(const SceneTree& tree, DrawContext& dc);
// The topmost visible, enabled button at `screen` whose updates may run now, or nothing.
Node2D* button_at(const SceneTree& tree, Vec2 screen);
// Where a node is drawn on the screen (its local origin), for tests and the driver's taps.
Vec2 screen_position(const SceneTree& tree, const Node2D* n);
// From a node's local space to the screen.
Transform2D screen_transform(const SceneTree& tree, const Node2D* n);
// The rectangle a node's own picture, text or fill covers when drawn through `xf` (from its
// local space), whether it is shown or not; empty (w = h = 0) when it draws nothing.
Rect drawn_rect(const SceneTree& tree, Node2D& n, const Transform2D& xf);
// The smallest rectangle holding both; an empty one adds nothing.
Rect bounds_union(const Rect& a, const Rect& b);
// The rectangle of the screen a node's own picture, text or fill covers.
Rect drawn_on_screen(const SceneTree& tree, Node2D& n);

}  // namespace bc
