// `Pause`: the pause button and the pause panel (`UI/Pause`). The button, or the window losing
// focus in an area, pauses the whole game and opens the panel; Resume goes back to the game and
// Save goes back to it and saves. The node keeps running while the game is paused. While the
// player is dead there is nothing to pause: the button hides and losing focus does nothing.
#pragma once

#include "engine/scene/node2d.h"
#include "game/core/links.h"

namespace bc {
class ColorRect;
}

namespace game {

class Pause : public bc::Node2D {
    BC_CLASS(Pause, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<Pause>& b);

    void _on_Pause_pressed();
    void _on_Resume_pressed();
    void _on_Save_pressed();

    void ready() override;
    void process(double dt) override;
    void notification(bc::Notification what) override;

private:
    // The button and the panel, from the screen's size.
    void place();
    // Whether pausing is offered: in an area, while the player lives.
    bool offered() const;
    void close_panel();
    Links links_;
    bc::Node2D* button_ = nullptr;
    bc::Node2D* panel_ = nullptr;
    bc::ColorRect* shade_ = nullptr;
};

}  // namespace game
