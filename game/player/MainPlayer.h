// `MainPlayer`: the walking figure of an area. Every frame it reads the two walk inputs and the
// record and decides by itself how it moves, which way it faces, which body animation plays and
// which steps are heard; other classes show what the player does by raising action flags.
#pragma once

#include <string>

#include "engine/scene/physics.h"

namespace bc {
class AnimationPlayer;
class AudioPlayer;
class Node2D;
class Sprite;
}  // namespace bc

namespace game {

class global;

class MainPlayer : public bc::KinematicBody2D {
    BC_CLASS(MainPlayer, bc::KinematicBody2D)
public:
    static void bind(bc::ClassBuilder<MainPlayer>& b);

    static constexpr double ACCELERATION = 500;
    static constexpr double DECCELERATION = 500;
    // Every body animation is authored for three times its playing rate.
    static constexpr double BODY_ANIMATION_SPEED = 3;

    int direction = 0;
    double speed = 0;
    double MAX_SPEED = 300;
    std::string facing = "right";
    std::string animation, started_animation;        // chosen, and last started, body animation
    std::string water_effect, started_water_effect;  // the same for the ripple
    int step_sound = 0;                              // 1 while walking

    bc::Dict save() const;
    std::string current_step_sound() const;  // name of the step-sound player in use

    enum class Sound { Walk, Wade, Run };  // the three step-sound players

    void ready() override;
    void process(double dt) override;
    void physics_process(double dt) override;

private:
    void choose_gait();
    void choose_idle();
    void face(int dir);
    void update_step_sounds();
    bc::AudioPlayer* player_for(Sound s) const;

    global* g_ = nullptr;
    bc::AnimationPlayer* body_ = nullptr;
    bc::Node2D* hip_ = nullptr;
    bc::Node2D* pos_root_ = nullptr;
    bc::AnimationPlayer* facing_player_ = nullptr;
    bc::Sprite* ripple_ = nullptr;
    bc::AnimationPlayer* ripple_player_ = nullptr;
    bc::AudioPlayer* steps_[3] = {nullptr, nullptr, nullptr};
    Sound sound_ = Sound::Walk;          // the current step-sound player
    Sound started_sound_ = Sound::Walk;  // the one last started
    bool sound_running_ = false;         // the current walk's steps have been started
};

}  // namespace game
