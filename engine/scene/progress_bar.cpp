/*
 * Draws a bar in layers, back to front: the background, the filled part, then an overlay picture
 * if one is set. The width of the filled part comes from ratio(), worked out again at each draw.
 */
#include "engine/scene/progress_bar.h"

#include <algorithm>

namespace bc {

void ProgressBar::bind(ClassBuilder<ProgressBar>& b) {
    b.prop("min_value", &ProgressBar::min_value)
        .prop("max_value", &ProgressBar::max_value)
        .prop("value", &ProgressBar::value)
        .prop("size", &ProgressBar::size)
        .prop("fill_color", &ProgressBar::fill_color)
        .prop("bg_color", &ProgressBar::bg_color)
        .prop("texture_under", &ProgressBar::texture_under)
        .prop("texture_progress", &ProgressBar::texture_progress)
        .prop("texture_over", &ProgressBar::texture_over);
}

double ProgressBar::ratio() const {
    // An empty or reversed range counts as unfilled, which also keeps the division below from a
    // zero divisor.
    if (max_value <= min_value) return 0;
    return std::clamp((value - min_value) / (max_value - min_value), 0.0, 1.0);
}

void ProgressBar::draw(DrawContext& dc, const Transform2D& xf, Color mod) {
    Color m = mod * self_modulate;
    double r = ratio();
    if (!texture_under.empty())
        dc.draw_texture(texture_under, xf, size, {}, m);
    else
        dc.draw_rect(xf, size, m * bg_color, true);
    if (r > 0) {
        if (!texture_progress.empty()) {
            Vec2 ts = dc.texture_size(texture_progress);
            // Target and source are cut by the same share, so the picture is uncovered, not
            // squeezed: at 0.25 a bar 200 wide shows 50, taken from the first 100 of a picture 400
            // wide.
            dc.draw_texture(texture_progress, xf, {size.x * r, size.y}, {0, 0, ts.x * r, ts.y}, m);
        } else {
            dc.draw_rect(xf, {size.x * r, size.y}, m * fill_color, true);
        }
    }
    if (!texture_over.empty()) dc.draw_texture(texture_over, xf, size, {}, m);
}

}  // namespace bc
