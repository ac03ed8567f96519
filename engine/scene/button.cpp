#include "engine/scene/button.h"

namespace bc {

void Button::bind(ClassBuilder<Button>& b) {
    b.prop("text", &Button::text)
        .prop("font_size", &Button::font_size)
        .prop("font_color", &Button::font_color)
        .prop("bg_color", &Button::bg_color)
        .prop("border_color", &Button::border_color)
        .prop("texture", &Button::texture);
}

void Button::draw(DrawContext& dc, const Transform2D& xf, Color mod) {
    Color m = mod * self_modulate;
    if (!texture.empty() && dc.texture_size(texture).x > 0) {
        dc.draw_texture(texture, xf, size, {}, m);
    } else {
        Color bg = m * bg_color;
        if (held_) bg = Color(bg.r * 1.3f, bg.g * 1.3f, bg.b * 1.3f, bg.a);
        dc.draw_rect(xf, size, bg, true);
        dc.draw_rect(xf, size, m * border_color, false);
    }
    if (!text.empty()) {
        Vec2 ts = dc.text_size(text, font_size);
        Vec2 at{(size.x - ts.x) / 2, (size.y - ts.y) / 2};
        dc.draw_text(text, font_size, xf * Transform2D::translation(at), m * font_color);
    }
}

}  // namespace bc
