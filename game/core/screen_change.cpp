#include "game/core/screen_change.h"

#include <algorithm>

#include "engine/core/scene_tree.h"

namespace game {

void screen_change::bind(bc::ClassBuilder<screen_change>& b) {
    b.prop("time", &screen_change::time)
        .prop("weather", &screen_change::weather)
        .prop("minimum_size", &screen_change::minimum_size);
}

bc::Vec2 screen_change::logical_for(bc::Vec2 window, double height) {
    if (window.y <= 0) return {height * 16 / 9, height};
    // Narrower than 4:3 (a portrait window) the screen keeps the 4:3 width and the window shows
    // it letterboxed: the HUD needs that much room beside the clock.
    return {std::max(window.x * height / window.y, height * kNarrowestAspect), height};
}

void screen_change::fit() {
    if (tree()) tree()->set_logical_size(logical_for(tree()->window_size(), minimum_size.y));
}

void screen_change::notification(bc::Notification what) {
    if (what == bc::Notification::Resized) fit();
}

}  // namespace game
