/*
 * Steps a frame index on by accumulated time in process and draws the picture at that index. The
 * index and the list can both be set from outside at any moment, so draw clamps the index for
 * itself.
 */
#include "engine/scene/animated_sprite.h"

#include <algorithm>

namespace bc {

void AnimatedSprite::bind(ClassBuilder<AnimatedSprite>& b) {
    b.prop("frames", &AnimatedSprite::frames)
        .prop("fps", &AnimatedSprite::fps)
        .prop("playing", &AnimatedSprite::playing)
        .prop("frame", &AnimatedSprite::frame)
        .prop("centered", &AnimatedSprite::centered)
        .prop("offset", &AnimatedSprite::offset);
    b.method("play", &AnimatedSprite::play).method("stop", &AnimatedSprite::stop);
}

void AnimatedSprite::process(double dt) {
    if (!playing || frames.empty() || fps <= 0) return;
    elapsed_ += dt;
    double per = 1.0 / fps;
    // A long update steps several frames and keeps the remainder: at 8 fps a frame lasts 0.125 s,
    // so 0.3 s moves two frames on and leaves 0.05 s.
    while (elapsed_ >= per) {
        elapsed_ -= per;
        frame = (frame + 1) % int(frames.size());
    }
}

void AnimatedSprite::draw(DrawContext& dc, const Transform2D& xf, Color mod) {
    if (frames.empty()) return;
    const Value& f = frames[size_t(std::clamp(frame, 0, int(frames.size()) - 1))];
    if (f.kind() != Kind::Text) return;
    Vec2 s = dc.texture_size(f.as_text());
    if (s.x <= 0) return;
    Vec2 at = centered ? Vec2(-s.x / 2, -s.y / 2) + offset : offset;
    dc.draw_texture(f.as_text(), xf * Transform2D::translation(at), s, {}, mod * self_modulate);
}

}  // namespace bc
