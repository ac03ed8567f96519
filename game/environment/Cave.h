// A cave entrance: standing at its mouth shows the button that takes the player in, standing
// inside shows the one that leads out; each plays the area's cave animation.
#pragma once

#include "engine/scene/node2d.h"

namespace bc {
class AnimationPlayer;
}

namespace game {

class Cave : public bc::Node2D {
    BC_CLASS(Cave, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<Cave>& b);

    void _on_enter_pressed();
    void _on_exit_pressed();
    void _on_enterarea_body_entered(bc::Node*) { show_button(enter_, true); }
    void _on_enterarea_body_exited(bc::Node*) { show_button(enter_, false); }
    void _on_exitarea_body_entered(bc::Node*) { show_button(exit_, true); }
    void _on_exitarea_body_exited(bc::Node*) { show_button(exit_, false); }

    void ready() override;

private:
    static void show_button(bc::Node2D* button, bool on) {
        if (button) button->visible = on;
    }
    bc::Node2D* enter_ = nullptr;
    bc::Node2D* exit_ = nullptr;
    bc::Handle<bc::AnimationPlayer> world_player_;
};

}  // namespace game
