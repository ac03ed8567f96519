/*
 * Lets the player's presence in an area change shared state. The camera switch and walk stoppers
 * set a flag in `global` on entry and clear it on exit, and MovingBackGround, for one, reads
 * `camera_switch`. Fireflies count in physics steps instead: a press starts the countdown, and the
 * step that takes it below zero pays out and frees the node.
 */
#include "game/environment/furniture.h"

#include "engine/core/scene_tree.h"
#include "engine/scene/animation.h"
#include "engine/scene/camera_path.h"
#include "game/core/global.h"

namespace game {

namespace {
bool is_player(const bc::Node* n) { return n && n->is_in_group("player"); }
}  // namespace

// ---- Camera_switch

void Camera_switch::bind(bc::ClassBuilder<Camera_switch>& b) {
    b.handler("_on_Camera_switch_body_entered", &Camera_switch::_on_Camera_switch_body_entered)
        .handler("_on_Camera_switch_body_exited", &Camera_switch::_on_Camera_switch_body_exited);
}

void Camera_switch::ready() {
    g_ = Links::of(*this).g;
    // A direct child of MoveableWorld: the player is under World, two steps up.
    camera_ = require<bc::Camera2D>("../../MainPlayer/Camera2D");
}

void Camera_switch::_on_Camera_switch_body_entered(bc::Node* body) {
    if (!is_player(body)) return;
    if (g_) g_->camera_switch = 1;
    if (auto* cam = camera_.get()) cam->release();
}

void Camera_switch::_on_Camera_switch_body_exited(bc::Node* body) {
    if (!is_player(body)) return;
    if (g_) g_->camera_switch = 0;
    if (auto* cam = camera_.get()) cam->make_current();
}

// ---- WalkStopper

void WalkStopper::bind(bc::ClassBuilder<WalkStopper>& b) {
    b.prop("type", &WalkStopper::type);
    b.handler("_on_WalkStopper_body_entered", &WalkStopper::_on_WalkStopper_body_entered)
        .handler("_on_WalkStopper_body_exited", &WalkStopper::_on_WalkStopper_body_exited);
}

void WalkStopper::ready() { g_ = Links::of(*this).g; }

// Entry and exit both come through here, so they write the same flag: with `type` 1, `stopright`
// becomes 1 and then 0 again. A null result makes both handlers do nothing.
int* WalkStopper::flag() const {
    if (!g_) return nullptr;
    if (type == 0) return &g_->stopleft;
    if (type == 1) return &g_->stopright;
    return nullptr;
}

void WalkStopper::_on_WalkStopper_body_entered(bc::Node* body) {
    if (int* f = flag(); f && is_player(body)) *f = 1;
}

void WalkStopper::_on_WalkStopper_body_exited(bc::Node* body) {
    if (int* f = flag(); f && is_player(body)) *f = 0;
}

// ---- fireflies

void fireflies::bind(bc::ClassBuilder<fireflies>& b) {
    b.prop("temp_firefly", &fireflies::temp_firefly)
        .prop("collecttimer", &fireflies::collecttimer)
        .prop("minus", &fireflies::minus);
    b.handler("_on_fireflies_area_entered", &fireflies::_on_fireflies_area_entered)
        .handler("_on_fireflies_area_exited", &fireflies::_on_fireflies_area_exited)
        .handler("_on_Collect_pressed", &fireflies::_on_Collect_pressed);
}

void fireflies::ready() {
    links_ = Links::of(*this);
    movement_ = require<bc::AnimationPlayer>("AnimationPlayer");
    collect_ = require<bc::Node2D>("Collect");
}

void fireflies::_on_fireflies_area_entered(bc::Node* area) {
    if (links_.g && links_.g->firefly == 1 && is_player(area) && collect_) collect_->show();
}

// Unlike entry, this does not test `firefly`, so the button also goes away if the night ended
// while the player stood inside.
void fireflies::_on_fireflies_area_exited(bc::Node* area) {
    if (is_player(area) && collect_) collect_->hide();
}

void fireflies::_on_Collect_pressed() {
    if (!links_.g) return;
    // Opens the action that `complete_collect` ends with the same `pickup` flag.
    links_.g->begin_action({&global::pickup});
    minus = 1;
}

void fireflies::physics_process(double) {
    const global* g = links_.g;
    if (!g) return;
    // `minus` is 0 until Collect is pressed, so the timer stands still. From 100 at 1 a step it
    // reaches 0 after 100 steps and passes the test below on the 101st.
    collecttimer -= minus;
    // `temp_firefly` holds the state last applied, so showing and hiding run once per change, not
    // every step.
    if (g->firefly == 1 && temp_firefly != 1) {
        if (movement_) movement_->play("movement");
        show();
        temp_firefly = 1;
    }
    if (g->firefly == 0 && temp_firefly != 0) {
        if (movement_) movement_->stop();
        hide();
        temp_firefly = 0;
    }
    if (collecttimer < 0) complete_collect();
}

void fireflies::complete_collect() {
    links_.add_material(MaterialId::Fly, kFlyAmount);
    links_.pop_up({"Fly + " + std::to_string(kFlyAmount)});
    global& g = *links_.g;  // physics_process, the only caller, has tested it
    g.collectbait = 1;
    // Stopping and refilling the countdown keeps another step, should one run before the queued
    // free, from paying out twice.
    minus = 0;
    collecttimer = 100;
    g.end_action({&global::pickup});
    queue_free();
}

}  // namespace game
