// `AnimatedSprite`: a picture that cycles through a list of pictures.
#pragma once

#include "engine/scene/node2d.h"

namespace bc {

// A picture that cycles through a list of asset paths at `fps` while `playing`.
class AnimatedSprite : public Node2D {
    BC_CLASS(AnimatedSprite, Node2D)
public:
    static void bind(ClassBuilder<AnimatedSprite>& b);
    Array frames;  // texts
    double fps = 8;
    bool playing = true;
    int frame = 0;
    bool centered = true;
    Vec2 offset;

    void play() { playing = true; }
    void stop() { playing = false; }
    void process(double dt) override;
    void draw(DrawContext& dc, const Transform2D& xf, Color mod) override;

private:
    double elapsed_ = 0;
};

}  // namespace bc
