// `screen_change`: fits the logical screen to the window (1080 high, as wide as the aspect gives)
// and carries the sun offset and the weather state from one area to the next.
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

    // The logical screen for a window of w x h pixels.
    static bc::Vec2 logical_for(bc::Vec2 window, double height);
    void fit();

    void ready() override { fit(); }
    void notification(bc::Notification what) override;
};

}  // namespace game
