// `ColorRect`: a filled rectangle.
#pragma once

#include "engine/scene/node2d.h"

namespace bc {

// A filled rectangle from the node's origin, `size` wide and high (panels, backdrops, shades).
class ColorRect : public Node2D {
    BC_CLASS(ColorRect, Node2D)
public:
    static void bind(ClassBuilder<ColorRect>& b);
    Vec2 size{100, 100};
    Color color{1, 1, 1, 1};
    void draw(DrawContext& dc, const Transform2D& xf, Color mod) override;
};

}  // namespace bc
