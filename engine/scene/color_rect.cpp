/*
 * Fills a rectangle in its own colour, multiplied by the inherited tint and the node's
 * self_modulate.
 */
#include "engine/scene/color_rect.h"

namespace bc {

void ColorRect::bind(ClassBuilder<ColorRect>& b) { b.prop("size", &ColorRect::size).prop("color", &ColorRect::color); }

void ColorRect::draw(DrawContext& dc, const Transform2D& xf, Color mod) {
    dc.draw_rect(xf, size, mod * self_modulate * color, true);
}

}  // namespace bc
