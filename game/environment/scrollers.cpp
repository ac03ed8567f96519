/*
 * Moves the decoration in two ways. A Scroller pushes the path follower it hangs under by its
 * speed times the physics step. MovingBackGround reads the walking input each frame, ramps its
 * speed up or down and slides by the result; during an action or a camera switch it ignores the
 * input and glides out.
 */
#include "game/environment/scrollers.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "game/core/global.h"
#include "game/core/links.h"

namespace game {

void Scroller::ready() { follower_ = require_ancestor<bc::PathFollow2D>(1); }

void Scroller::physics_process(double dt) {
    if (follower_) follower_->set_offset(follower_->offset() + speed() * dt);
}

void LightClouds::bind(bc::ClassBuilder<LightClouds>& b) { b.prop("type", &LightClouds::type); }

double LightClouds::speed() const {
    static constexpr double kSpeeds[] = {10, 5, 1};
    return type >= 0 && type <= 2 ? kSpeeds[type] : 0;
}

void MovingBackGround::bind(bc::ClassBuilder<MovingBackGround>& b) {
    b.prop("type", &MovingBackGround::type)
        .prop("MAX_SPEED", &MovingBackGround::MAX_SPEED)
        .prop("speed", &MovingBackGround::speed)
        .prop("Input_direction", &MovingBackGround::Input_direction)
        .prop("direction", &MovingBackGround::direction)
        .prop("velocity", &MovingBackGround::velocity);
}

double MovingBackGround::max_speed_for(int type) {
    static constexpr double kSpeeds[] = {10, 20, 30};
    // An unknown type moves like type 0, whereas LightClouds gives such a type no speed.
    return type >= 0 && type <= 2 ? kSpeeds[type] : 10;
}

void MovingBackGround::ready() {
    g_ = Links::of(*this).g;
    // Replaces whatever `MAX_SPEED` held before, so `type` alone decides it.
    MAX_SPEED = max_speed_for(type);
}

void MovingBackGround::process(double dt) {
    // The direction of the walk before this frame's input: a new walk moves the layer the old
    // way for one frame.
    if (Input_direction != 0) direction = Input_direction;
    bool free = g_ && g_->proformingaction == 0 && g_->camera_switch == 0;
    const bc::Input& input = tree()->input();
    if (free && input.is_action_pressed("walk_left"))
        Input_direction = 1;
    else if (free && input.is_action_pressed("walk_right"))
        Input_direction = -1;
    else
        Input_direction = 0;
    speed += (Input_direction != 0 ? ACCELERATION : -DECCELERATION) * dt;
    // The lower bound ends the glide at 0 instead of reversing it. At a `dt` of 0.016 the step is
    // 8, so a type 0 layer goes 0, 8, 10.
    speed = std::clamp(speed, 0.0, MAX_SPEED);
    // Already a distance for this frame, not a rate. `direction` keeps the last walk's sign while
    // the input is 0, which carries the glide on the same way.
    velocity = speed * dt * direction;
    move_and_collide({velocity, 0});
}

}  // namespace game
