#include "game/player/MainPlayer.h"

#include <algorithm>
#include <array>

#include "engine/core/scene_tree.h"
#include "engine/scene/animation.h"
#include "engine/scene/audio_player.h"
#include "engine/scene/sprite.h"
#include "game/core/global.h"
#include "game/core/links.h"
#include "game/items/tools.h"

namespace game {

namespace {

const char* const kStepPlayers[] = {"walk_steps", "wade_steps", "run_steps"};

// Which way the walk inputs take the player, by the walk stoppers. Walk-left is tested first, so
// with both held the left column decides.
struct StopRow {
    int if_left, if_right;
};
constexpr StopRow kFree{-1, +1}, kStoppedLeft{0, +1}, kStoppedRight{-1, 0};

// The gaits, by the first row whose flag is set (the last row always applies).
struct GaitRow {
    int global::*flag;
    double max_speed;
    const char* animation;
    bool wading;
    MainPlayer::Sound sound;
};
const std::array<GaitRow, 3> kGaits = {{
    {&global::swampwalking, 200, "SwampWalking", true, MainPlayer::Sound::Wade},
    {&global::running, 260, "Running", false, MainPlayer::Sound::Run},
    {nullptr, 200, "Walk", false, MainPlayer::Sound::Walk},
}};

// The action flags in the order they are tested; a later one that is set wins.
struct ActionRow {
    int global::*flag;
    const char* animation;
};
const std::array<ActionRow, 11> kActions = {{
    {&global::pickup, "PickUp"},
    {&global::swamppickup, "Swamp_collect"},
    {&global::sitting, "Sit"},
    {&global::treecutting, "TreeCutting"},
    {&global::mine, "MineIdle"},
    {&global::mineswing, "MineSwing"},
    {&global::fishing, "Fish"},
    {&global::fishingCast, "FishCast"},
    {&global::fishingHook, "FishHook"},
    {&global::net, "net"},
    {&global::dead, "Dead"},
}};

}  // namespace

void MainPlayer::bind(bc::ClassBuilder<MainPlayer>& b) {
    b.prop("direction", &MainPlayer::direction)
        .prop("speed", &MainPlayer::speed)
        .prop("MAX_SPEED", &MainPlayer::MAX_SPEED)
        .prop("facing", &MainPlayer::facing)
        .prop("animation", &MainPlayer::animation)
        .prop("water_effect", &MainPlayer::water_effect)
        .prop("step_sound", &MainPlayer::step_sound)
        .prop_readonly("step_player", &MainPlayer::current_step_sound);
    b.method("save", &MainPlayer::save);
}

void MainPlayer::ready() {
    g_ = Links::of(*this).g;
    body_ = require<bc::AnimationPlayer>("AnimationPlayer");
    hip_ = require<bc::Node2D>("hip");
    pos_root_ = require<bc::Node2D>("pos_root");
    facing_player_ = require<bc::AnimationPlayer>("pos_root/AnimationPlayer");
    ripple_ = require<bc::Sprite>("water_ripple");
    ripple_player_ = require<bc::AnimationPlayer>("water_ripple/AnimationPlayer");
    for (size_t i = 0; i < std::size(kStepPlayers); ++i) steps_[i] = require<bc::AudioPlayer>(kStepPlayers[i]);
}

bc::Dict MainPlayer::save() const {
    bc::Vec2 p = global_position();
    return bc::Dict{{"pos", bc::Dict{{"x", p.x}, {"y", p.y}}}};
}

bc::AudioPlayer* MainPlayer::player_for(Sound s) const { return steps_[int(s)]; }

std::string MainPlayer::current_step_sound() const { return kStepPlayers[int(sound_)]; }

void MainPlayer::process(double dt) {
    if (!g_) return;
    bc::Input& in = tree()->input();
    bool left_held = in.is_action_pressed("walk_left"), right_held = in.is_action_pressed("walk_right");

    // Direction.
    bool free = g_->proformingaction == 0;
    const StopRow& row = g_->stopright == 1 ? kStoppedRight : g_->stopleft == 1 ? kStoppedLeft : kFree;
    direction = left_held && free ? row.if_left : right_held && free ? row.if_right : 0;
    if (direction == 0) {
        step_sound = 0;
        if (auto* p = player_for(sound_)) p->stop();
    } else {
        step_sound = 1;
    }

    // Speed, clamped to the top speed the previous frame left, then the move itself.
    speed += (direction != 0 ? ACCELERATION : -DECCELERATION) * dt;
    speed = std::clamp(speed, 0.0, MAX_SPEED);
    if (direction != 0) move_and_collide({speed * dt * direction, 0});

    // The gait while walking; the idle pose while standing with no action flag.
    if (direction != 0) {
        choose_gait();
    } else if (std::none_of(kActions.begin(), kActions.end(), [&](const ActionRow& a) { return g_->*a.flag != 0; })) {
        choose_idle();
    }

    // Raised even while walking is blocked or the player is busy.
    if (left_held || right_held) emit("move");
}

void MainPlayer::choose_gait() {
    const GaitRow& gait =
        *std::find_if(kGaits.begin(), kGaits.end(), [&](const GaitRow& r) { return !r.flag || g_->*r.flag == 1; });
    MAX_SPEED = gait.max_speed;
    animation = gait.animation;
    sound_ = gait.sound;
    if (gait.wading) {
        water_effect = "water";
        if (ripple_ && g_->firefly == 0) ripple_->visible = true;
    } else if (ripple_) {
        ripple_->visible = false;
    }
    face(direction);
    if (body_) body_->speed_scale = BODY_ANIMATION_SPEED;
    if (gait.flag == nullptr && facing_player_) facing_player_->play(direction > 0 ? "facing_right" : "facing_left");
}

void MainPlayer::choose_idle() {
    MAX_SPEED = 300;
    bool swamp = g_->swampwalking == 1;
    animation = std::string(swamp ? "SwampIdle" : "Idle") + (held_tool(*g_).burns ? "_torch" : "");
    if (!swamp) {
        if (ripple_) ripple_->visible = false;
    } else if (g_->firefly == 0) {
        water_effect = "water_ripple";
    }
}

void MainPlayer::face(int dir) {
    facing = dir > 0 ? "right" : "left";
    for (bc::Node2D* n : {hip_, pos_root_})
        if (n) n->scale.x = dir > 0 ? 1 : -1;
}

void MainPlayer::physics_process(double) {
    if (!g_) return;
    // Start what the last per-frame update chose; an unchanged name is never restarted.
    if (animation != started_animation) {
        if (body_) body_->play(animation);
        started_animation = animation;
    }
    if (water_effect != started_water_effect) {
        if (ripple_player_) ripple_player_->play(water_effect);
        started_water_effect = water_effect;
    }
    update_step_sounds();
    // Action flags, a later one overwriting an earlier; the choice starts at the next fixed-rate frame.
    for (const ActionRow& a : kActions)
        if (g_->*a.flag == 1) animation = a.animation;
    if (g_->dead == 1) {
        g_->begin_action({&global::dead});
        if (hip_) hip_->scale.x = 1;
    }
}

void MainPlayer::update_step_sounds() {
    if (step_sound == 0) {
        sound_running_ = false;
        return;
    }
    if (sound_running_ && sound_ == started_sound_) return;
    if (sound_running_)
        if (auto* p = player_for(started_sound_)) p->stop();
    if (auto* p = player_for(sound_)) p->play_from(1);
    started_sound_ = sound_;
    sound_running_ = true;
}

}  // namespace game
