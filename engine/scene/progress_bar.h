// `ProgressBar`: a bar that fills with a value.
#pragma once

#include <string>

#include "engine/scene/node2d.h"

namespace bc {

// A bar that shows `value` within min..max, filling from the left.
class ProgressBar : public Node2D {
    BC_CLASS(ProgressBar, Node2D)
public:
    static void bind(ClassBuilder<ProgressBar>& b);
    double min_value = 0;
    double max_value = 100;
    double value = 0;
    Vec2 size{200, 24};
    Color fill_color{0.3f, 0.8f, 0.3f, 1};
    Color bg_color{0, 0, 0, 0.5f};
    std::string texture_under;
    std::string texture_progress;
    std::string texture_over;
    double ratio() const;
    void draw(DrawContext& dc, const Transform2D& xf, Color mod) override;
};

}  // namespace bc
