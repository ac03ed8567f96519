// `Sprite`: a picture by asset path.
#pragma once

#include <string>

#include "engine/scene/node2d.h"

namespace bc {

// A picture by asset path. Centred on the node by default; `frame` picks a cell of an
// hframes x vframes sheet; a non-zero `tile_size` repeats the picture over that area instead.
class Sprite : public Node2D {
    BC_CLASS(Sprite, Node2D)
public:
    static void bind(ClassBuilder<Sprite>& b);
    std::string texture;
    bool centered = true;
    Vec2 offset;
    bool flip_h = false;
    bool flip_v = false;
    int hframes = 1;
    int vframes = 1;
    int frame = 0;
    Vec2 tile_size;

    Vec2 picture_size() const;  // one frame (or the tiled area), 0 when the picture is missing
    void draw(DrawContext& dc, const Transform2D& xf, Color mod) override;
};

}  // namespace bc
