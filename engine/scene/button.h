// `Button`: a captioned button.
#pragma once

#include <string>

#include "engine/scene/base_button.h"

namespace bc {

// A captioned button drawn as a rounded panel, or over a picture when `texture` is set. With
// `patch_margin` the picture is cut in nine: its corners keep their shape (scaled with the button's
// height when it is lower than the picture) and only the edges and the middle stretch, so one
// wooden button picture serves every size. A held button is drawn darker and its caption sinks.
// `self_modulate` tints the face alone; `modulate` tints the caption too.
class Button : public BaseButton {
    BC_CLASS(Button, BaseButton)
public:
    static void bind(ClassBuilder<Button>& b);
    std::string text;
    int font_size = 36;
    Color font_color{1, 1, 1, 1};
    Color bg_color{0.18f, 0.2f, 0.16f, 0.85f};
    Color border_color{0.9f, 0.85f, 0.7f, 1};
    std::string texture;
    int patch_margin = 0;  // in the picture's pixels; 0 stretches the whole picture
    void draw(DrawContext& dc, const Transform2D& xf, Color mod) override;
};

}  // namespace bc
