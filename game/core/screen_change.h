// `screen_change`: fits the logical screen to the window (1080 high, as wide as the aspect gives,
// at least 4:3) and carries the sun offset and the weather state from one area to the next.
#pragma once

#include "engine/core/node.h"

namespace game {

class screen_change : public bc::Node {
    BC_CLASS(screen_change, bc::Node)
public:
    static void bind(bc::ClassBuilder<screen_change>& b);

    double time = 1900;  // sun offset carried into the next area
    int weather = 1;     // weather state carried into the next area
    bc::Vec2 minimum_size{1920, 1080};

    // The narrowest logical screen, width over height (4:3).
    static constexpr double kNarrowestAspect = 4.0 / 3.0;
    // The logical screen for a window of w x h pixels: `height` high, as wide as the window's
    // aspect gives, but never narrower than 4:3.
    static bc::Vec2 logical_for(bc::Vec2 window, double height);
    void fit();

    void ready() override { fit(); }
    void notification(bc::Notification what) override;
};

}  // namespace game
