// `Dig_area`: a patch of soft ground dug with the stone spade for clay, mud and fishing bait. It
// reacts to the player's own trigger area. A dig keeps the player busy with the pick-up pose while
// 1500 units of work run down at `strength` + 1 a frame; the spot is never used up.
#pragma once

#include "engine/scene/node2d.h"
#include "game/core/links.h"

namespace bc {
class AudioPlayer;
class Label;
}  // namespace bc

namespace game {

class Dig_area : public bc::Node2D {
    BC_CLASS(Dig_area, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<Dig_area>& b);

    static constexpr int kWork = 1500;
    static constexpr int kEnergy = 20;
    // The room a dig needs when `Materials` holds 18 stacks or more: stacks that take 10 Clay,
    // 20 Mud and 5 Worms within the stack limit.
    static constexpr int kStacks = 18;

    int DigTimerNum = kWork;  // the work still to do
    int DigTimerSum = 0;      // the work done per fixed-rate frame; 0 at rest

    void _on_Area_area_entered(bc::Node* area);
    void _on_Area_area_exited(bc::Node* area);
    void _on_Dig_pressed();
    // Sets the rate from `strength` and makes the player busy; the work left is not reset.
    void start_timer();

    void ready() override;
    void physics_process(double dt) override;

private:
    bool has_room() const;
    void complete();

    Links links_;
    bc::Node2D* dig_ = nullptr;
    bc::Label* count_ = nullptr;
    bc::AudioPlayer* sound_ = nullptr;
};

}  // namespace game
