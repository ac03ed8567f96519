/*
 * Picks one picture by state, disabled before held, falling back to the normal one when the
 * state's own is unset, and draws it at `size` or at its own size.
 */
#include "engine/scene/texture_button.h"

namespace bc {

void TextureButton::bind(ClassBuilder<TextureButton>& b) {
    b.prop("texture_normal", &TextureButton::texture_normal)
        .prop("texture_pressed", &TextureButton::texture_pressed)
        .prop("texture_disabled", &TextureButton::texture_disabled);
}

Vec2 TextureButton::hit_size() const {
    if (size.x > 0 && size.y > 0) return size;
    // The normal picture is measured whatever the state, so holding the button does not change
    // this size.
    return asset_size(texture_normal);
}

void TextureButton::draw(DrawContext& dc, const Transform2D& xf, Color mod) {
    const std::string* tex = &texture_normal;
    if (disabled && !texture_disabled.empty())
        tex = &texture_disabled;
    else if (held_ && !texture_pressed.empty())
        tex = &texture_pressed;
    if (tex->empty()) return;
    Vec2 ts = dc.texture_size(*tex);
    if (ts.x <= 0) return;
    Vec2 s = (size.x > 0 && size.y > 0) ? size : ts;
    dc.draw_texture(*tex, xf, s, {}, mod * self_modulate);
}

}  // namespace bc
