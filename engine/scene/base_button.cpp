/*
 * Tests hits in the button's own coordinates and tracks whether it is held; tap goes through the
 * same press_down and press_up.
 */
#include "engine/scene/base_button.h"

#include "engine/core/scene_tree.h"

namespace bc {

void BaseButton::bind(ClassBuilder<BaseButton>& b) {
    b.prop("size", &BaseButton::size).prop("disabled", &BaseButton::disabled);
}

bool BaseButton::hit(Vec2 local) const {
    Vec2 s = hit_size();
    return Rect{0, 0, s.x, s.y}.contains(local);
}

void BaseButton::press_down(int) {
    // Set before the signal, so its handlers already see the button as held.
    held_ = true;
    emit("pressed");
}

void BaseButton::press_up(int) { held_ = false; }

bool tap(BaseButton& b) {
    if (!b.is_visible_in_tree() || b.disabled || !b.can_process()) return false;
    b.press_down(-2);
    b.press_up(-2);
    return true;
}

}  // namespace bc
