/*
 * Draws a button's face and then its caption over it. The face is a picture, whole or cut in nine,
 * when the texture has a width, and otherwise a filled rectangle with an outline. Everything is
 * worked out from the properties and held_ at each draw.
 */
#include "engine/scene/button.h"

#include <algorithm>

namespace bc {

void Button::bind(ClassBuilder<Button>& b) {
    b.prop("text", &Button::text)
        .prop("font_size", &Button::font_size)
        .prop("font_color", &Button::font_color)
        .prop("bg_color", &Button::bg_color)
        .prop("border_color", &Button::border_color)
        .prop("texture", &Button::texture)
        .prop("patch_margin", &Button::patch_margin);
}

namespace {

// The picture cut in nine by `margin` and laid over (0, 0)-(size).
void draw_patches(DrawContext& dc, const std::string& path, Vec2 pic, double margin, const Transform2D& xf, Vec2 size,
                  Color mod) {
    // At most half the picture, so the cuts never cross: a margin of 40 on a picture 60 high
    // becomes 30, and the middle row, now of no height, is skipped below.
    margin = std::min({margin, pic.x / 2, pic.y / 2});
    // Corners shrink but never grow: a button 50 high with a picture 100 high has k = 0.5, so a
    // margin of 20 is drawn 10 wide.
    double k = std::min(1.0, size.y / pic.y);
    double edge = std::min({margin * k, size.x / 2, size.y / 2});
    const double src[4] = {0, margin, pic.x - margin, pic.x}, src_y[4] = {0, margin, pic.y - margin, pic.y};
    // Neighbouring pieces share their edges exactly; the renderer puts shared edges on one pixel.
    const double dst[4] = {0, edge, size.x - edge, size.x}, dst_y[4] = {0, edge, size.y - edge, size.y};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            Vec2 at{dst[c], dst_y[r]}, span{dst[c + 1] - dst[c], dst_y[r + 1] - dst_y[r]};
            Rect part{src[c], src_y[r], src[c + 1] - src[c], src_y[r + 1] - src_y[r]};
            if (span.x <= 0 || span.y <= 0 || part.w <= 0 || part.h <= 0) continue;
            dc.draw_texture(path, xf * Transform2D::translation(at), span, part, mod);
        }
}

}  // namespace

void Button::draw(DrawContext& dc, const Transform2D& xf, Color mod) {
    Color m = mod * self_modulate;
    Vec2 pic = texture.empty() ? Vec2() : dc.texture_size(texture);
    if (pic.x > 0) {
        Color face = held_ ? Color(m.r * 0.8f, m.g * 0.8f, m.b * 0.8f, m.a) : m;
        if (patch_margin > 0)
            draw_patches(dc, texture, pic, patch_margin, xf, size, face);
        else
            dc.draw_texture(texture, xf, size, {}, face);
    } else {
        Color bg = m * bg_color;
        // Without a picture the held panel gets lighter, where a held picture gets darker.
        if (held_) bg = Color(bg.r * 1.3f, bg.g * 1.3f, bg.b * 1.3f, bg.a);
        dc.draw_rect(xf, size, bg, true);
        dc.draw_rect(xf, size, m * border_color, false);
    }
    if (!text.empty()) {
        Vec2 ts = dc.text_size(text, font_size);
        // A caption wider than the button sticks out equally on both sides, as its offset turns
        // negative.
        Vec2 at{(size.x - ts.x) / 2, (size.y - ts.y) / 2 + (held_ ? 2 : 0)};
        // `self_modulate` tints the face only: a darkened button keeps its caption readable.
        dc.draw_text(text, font_size, xf * Transform2D::translation(at), mod * font_color);
    }
}

}  // namespace bc
