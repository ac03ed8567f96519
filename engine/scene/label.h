// `Label`: text on screen or in the world.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node2d.h"

namespace bc {

// Text from the node's origin (top-left), aligned within `size.x` when that is set; with
// `autowrap` a line longer than `size.x` breaks between words.
class Label : public Node2D {
    BC_CLASS(Label, Node2D)
public:
    static void bind(ClassBuilder<Label>& b);
    std::string text;
    int font_size = 32;
    Color font_color{1, 1, 1, 1};
    std::string align = "left";  // "left", "center", "right"
    Vec2 size;
    Color shadow_color{0, 0, 0, 0};  // a soft drop shadow when not transparent
    bool autowrap = false;
    // The lines drawn: the text's own lines, each broken between words to fit `size.x` when
    // `autowrap` is on (a word longer than the width keeps a line of its own).
    std::vector<std::string> lines(DrawContext& dc) const;
    void draw(DrawContext& dc, const Transform2D& xf, Color mod) override;
};

}  // namespace bc
