// `TouchButton`: a button that holds an input action while touched.
#pragma once

#include <string>

#include "engine/scene/texture_button.h"

namespace bc {

// Holds the input action `action` while a finger is on it; several can be held at once.
class TouchButton : public TextureButton {
    BC_CLASS(TouchButton, TextureButton)
public:
    static void bind(ClassBuilder<TouchButton>& b);
    std::string action;
    void press_down(int finger) override;
    void press_up(int finger) override;
    void exit_tree() override;
    // A button hidden under a finger lets go of its action, as a player expects.
    void process(double dt) override;

private:
    std::string source_name(int finger) const;
    int finger_ = -1;
};

}  // namespace bc
