/*
 * Turns touches into presses and releases of an input action; a button hidden or taken out of the
 * tree while held also releases through press_up().
 */
#include "engine/scene/touch_button.h"

#include "engine/core/scene_tree.h"

namespace bc {

void TouchButton::bind(ClassBuilder<TouchButton>& b) { b.prop("action", &TouchButton::action); }

// Press and release must build the same name, so finger and path have to match between them.
std::string TouchButton::source_name(int finger) const { return "touch:" + std::to_string(finger) + ":" + path(); }

void TouchButton::press_down(int finger) {
    held_ = true;
    finger_ = finger;
    if (!action.empty() && tree()) tree()->input().press_action(action, source_name(finger));
    emit("pressed");
}

void TouchButton::press_up(int finger) {
    held_ = false;
    if (!action.empty() && tree()) tree()->input().release_action(action, source_name(finger));
}

void TouchButton::exit_tree() {
    if (held_) press_up(finger_);
}

void TouchButton::process(double) {
    if (held_ && !is_visible_in_tree()) press_up(finger_);
}

}  // namespace bc
