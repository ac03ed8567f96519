// `TextureButton`: a button drawn by pictures.
#pragma once

#include <string>

#include "engine/scene/base_button.h"

namespace bc {

// Drawn by `texture_normal` (`texture_pressed` while held, `texture_disabled` when disabled); without
// a `size` it takes the normal picture's size.
class TextureButton : public BaseButton {
    BC_CLASS(TextureButton, BaseButton)
public:
    static void bind(ClassBuilder<TextureButton>& b);
    std::string texture_normal;
    std::string texture_pressed;
    std::string texture_disabled;
    Vec2 hit_size() const override;
    void draw(DrawContext& dc, const Transform2D& xf, Color mod) override;
};

}  // namespace bc
