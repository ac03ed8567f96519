/*
 * Draws a picture either tiled over an area or as one cell of a sheet. A `tile_size` positive on
 * both axes picks tiling, and the frame and flip settings then have no effect. picture_size()
 * makes the same choice, so the two must be changed together.
 */
#include "engine/scene/sprite.h"

#include <algorithm>

namespace bc {

namespace {

// A mirrored picture is drawn by mirroring the local space around the picture's centre.
Transform2D flipped(const Transform2D& xf, Vec2 at, Vec2 size, bool fh, bool fv) {
    Transform2D m = Transform2D::translation(at);
    // Mirroring turns x into size.x - x: with a width of 64, 0 lands on 64 and 64 on 0, so the
    // picture stays over the same rectangle.
    if (fh || fv) m = m * Transform2D{fh ? -1.0 : 1.0, 0, 0, fv ? -1.0 : 1.0, fh ? size.x : 0.0, fv ? size.y : 0.0};
    return xf * m;
}

}  // namespace

void Sprite::bind(ClassBuilder<Sprite>& b) {
    b.prop("texture", &Sprite::texture)
        .prop("centered", &Sprite::centered)
        .prop("offset", &Sprite::offset)
        .prop("flip_h", &Sprite::flip_h)
        .prop("flip_v", &Sprite::flip_v)
        .prop("hframes", &Sprite::hframes)
        .prop("vframes", &Sprite::vframes)
        .prop("frame", &Sprite::frame)
        .prop("tile_size", &Sprite::tile_size);
}

Vec2 Sprite::picture_size() const {
    if (tile_size.x > 0 && tile_size.y > 0) return tile_size;
    Vec2 s = asset_size(texture);
    return {s.x / std::max(1, hframes), s.y / std::max(1, vframes)};
}

void Sprite::draw(DrawContext& dc, const Transform2D& xf, Color mod) {
    if (texture.empty()) return;
    Vec2 full = dc.texture_size(texture);
    // The size is also the step of the tiling loops, which would not end with a step of zero.
    if (full.x <= 0 || full.y <= 0) return;
    Color c = mod * self_modulate;
    if (tile_size.x > 0 && tile_size.y > 0) {
        Vec2 at = centered ? Vec2(-tile_size.x / 2, -tile_size.y / 2) + offset : offset;
        for (double y = 0; y < tile_size.y; y += full.y)
            for (double x = 0; x < tile_size.x; x += full.x) {
                // Tiles at the far edges are trimmed: a picture 64 wide over an area of 100 gives
                // pieces of 64 and 36.
                double w = std::min(full.x, tile_size.x - x), h = std::min(full.y, tile_size.y - y);
                dc.draw_texture(texture, xf * Transform2D::translation(at + Vec2(x, y)), {w, h}, {0, 0, w, h}, c);
            }
        return;
    }
    int hf = std::max(1, hframes), vf = std::max(1, vframes);
    Vec2 cell{full.x / hf, full.y / vf};
    int f = std::clamp(frame, 0, hf * vf - 1);
    Rect src{(f % hf) * cell.x, (f / hf) * cell.y, cell.x, cell.y};
    Vec2 at = centered ? Vec2(-cell.x / 2, -cell.y / 2) + offset : offset;
    dc.draw_texture(texture, flipped(xf, at, cell, flip_h, flip_v), cell, src, c);
}

}  // namespace bc
