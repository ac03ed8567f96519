// Input state: held actions, by name, from any number of sources (keys, touch buttons).
#pragma once

#include <map>
#include <set>
#include <string>

namespace bc {

class Input {
public:
    // A source is a key, a finger on a touch button, or the script driver; an action is held
    // while any source holds it.
    void press_action(const std::string& action, const std::string& source);
    void release_action(const std::string& action, const std::string& source);
    bool is_action_pressed(const std::string& action) const;
    void clear();

private:
    std::map<std::string, std::set<std::string>> held_;
};

}  // namespace bc
