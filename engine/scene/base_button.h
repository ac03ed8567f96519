// `BaseButton`: what every pressable kind shares, and `tap`, a press as a player makes it.
#pragma once

#include <cstdint>

#include "engine/scene/node2d.h"

namespace bc {

// Base of the pressable kinds: a rectangle from the origin, `size` (or the picture's size).
class BaseButton : public Node2D {
    BC_CLASS(BaseButton, Node2D)
public:
    BaseButton() { untinted = true; }
    static void bind(ClassBuilder<BaseButton>& b);
    Vec2 size;
    bool disabled = false;
    // The frame whose end placed it among the world's buttons (engine/scene/world_buttons.h).
    uint64_t placed_in_frame = 0;

    virtual Vec2 hit_size() const { return size; }
    bool takes_press() const override { return !disabled; }
    bool hit(Vec2 local) const override;
    // A press: emits "pressed" (buttons act on touch-down, as on a phone).
    void press_down(int finger) override;
    bool is_held() const { return held_; }
    void press_up(int finger) override;

protected:
    bool held_ = false;
};

// A quick press and release, as a player's tap: only a shown, enabled button whose updates
// run now takes it. Returns whether it was taken.
bool tap(BaseButton& b);

}  // namespace bc
