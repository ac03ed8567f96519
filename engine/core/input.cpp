/*
 * Keeps a set of holding sources for each action, so a repeated press from one source counts once,
 * and an emptied set reads the same as an unknown action.
 */
#include "engine/core/input.h"

namespace bc {

void Input::press_action(const std::string& action, const std::string& source) { held_[action].insert(source); }

void Input::release_action(const std::string& action, const std::string& source) {
    auto it = held_.find(action);
    if (it != held_.end()) it->second.erase(source);
}

bool Input::is_action_pressed(const std::string& action) const {
    auto it = held_.find(action);
    return it != held_.end() && !it->second.empty();
}

void Input::clear() { held_.clear(); }

}  // namespace bc
