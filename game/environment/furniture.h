// Furniture of an area that reacts to the player: the camera switch, where the view holds still;
// walk stoppers, past which the player can't walk on; and firefly swarms, shown at night and
// collected as fishing bait.
#pragma once

#include "engine/scene/physics.h"
#include "game/core/links.h"

namespace bc {
class AnimationPlayer;
class Camera2D;
}  // namespace bc

namespace game {

class global;

// A stretch of the area where the view holds still while the player walks through it.
class Camera_switch : public bc::Area2D {
    BC_CLASS(Camera_switch, bc::Area2D)
public:
    static void bind(bc::ClassBuilder<Camera_switch>& b);
    void _on_Camera_switch_body_entered(bc::Node* body);
    void _on_Camera_switch_body_exited(bc::Node* body);
    void ready() override;

private:
    global* g_ = nullptr;
    bc::Handle<bc::Camera2D> camera_;
};

// Blocks walking left (`type` 0) or right (`type` 1) while the player's body is inside.
class WalkStopper : public bc::Area2D {
    BC_CLASS(WalkStopper, bc::Area2D)
public:
    static void bind(bc::ClassBuilder<WalkStopper>& b);
    int type = 0;
    void _on_WalkStopper_body_entered(bc::Node* body);
    void _on_WalkStopper_body_exited(bc::Node* body);
    void ready() override;

private:
    // The flag of `global` this stopper holds, or nothing for a `type` other than 0 and 1.
    int* flag() const;
    global* g_ = nullptr;
};

// A swarm of fireflies: shown only at night; the player standing in it can collect it as bait.
class fireflies : public bc::Node2D {
    BC_CLASS(fireflies, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<fireflies>& b);

    int temp_firefly = 1;
    int collecttimer = 100;
    int minus = 0;

    static constexpr int kFlyAmount = 10;

    void _on_fireflies_area_entered(bc::Node* area);
    void _on_fireflies_area_exited(bc::Node* area);
    void _on_Collect_pressed();

    void ready() override;
    void physics_process(double dt) override;

private:
    void complete_collect();
    Links links_;
    bc::AnimationPlayer* movement_ = nullptr;
    bc::Node2D* collect_ = nullptr;
};

}  // namespace game
