// The touch buttons: `left` and `right` hold the walk actions while touched (a setting of the
// buttons in the scene), `run` toggles running.
#pragma once

#include "engine/scene/label.h"
#include "engine/scene/texture_button.h"
#include "game/ui/hud/hud.h"

namespace bc {
class TextureButton;
}

namespace game {

class Touch_screen_cntls : public bc::Node2D {
    BC_CLASS(Touch_screen_cntls, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<Touch_screen_cntls>& b);

    // The run button shows the gait its next press selects.
    static constexpr const char* RUN_PICTURE = "Assets/Buttons/run_button_unpressed.png";
    static constexpr const char* WALK_PICTURE = "Assets/Buttons/walk_button_unpressed.png";

    void ready() override;
    void physics_process(double dt) override;
    void notification(bc::Notification what) override;
    void _on_run_pressed();

private:
    // The right-hand buttons keep their distance from the right edge.
    void place();
    Links links_;
    bc::TextureButton* left_ = nullptr;
    bc::TextureButton* right_ = nullptr;
    bc::TextureButton* run_ = nullptr;
};

// `UI/time`: the clock label (its text is the scene host's); it and its icon give way like the
// touch buttons.
class Clock : public bc::Label {
    BC_CLASS(Clock, bc::Label)
public:
    static void bind(bc::ClassBuilder<Clock>& b);
    void ready() override;
    void process(double dt) override;

private:
    Links links_;
};

// `UI/temperature`: the air-temperature label (its text is the scene host's), shown while an area
// is loaded.
class AirTemperature : public bc::Label {
    BC_CLASS(AirTemperature, bc::Label)
public:
    static void bind(bc::ClassBuilder<AirTemperature>& b);
    void ready() override;
    void process(double dt) override;

private:
    Links links_;
};

}  // namespace game
