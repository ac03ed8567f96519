/*
 * Connects the cave's buttons and areas to their handlers and starts the area's cave animations.
 * `ready` finds both buttons and the player; after that the area handlers only switch button
 * visibility, and a press only plays a clip.
 */
#include "game/environment/Cave.h"

#include "engine/scene/animation.h"

namespace game {

void Cave::bind(bc::ClassBuilder<Cave>& b) {
    b.handler("_on_enter_pressed", &Cave::_on_enter_pressed)
        .handler("_on_exit_pressed", &Cave::_on_exit_pressed)
        .handler("_on_enterarea_body_entered", &Cave::_on_enterarea_body_entered)
        .handler("_on_enterarea_body_exited", &Cave::_on_enterarea_body_exited)
        .handler("_on_exitarea_body_entered", &Cave::_on_exitarea_body_entered)
        .handler("_on_exitarea_body_exited", &Cave::_on_exitarea_body_exited);
}

void Cave::ready() {
    enter_ = require<bc::Node2D>("enter");
    exit_ = require<bc::Node2D>("exit");
    // A direct child of MoveableWorld: the area's world player is under World, two steps up.
    world_player_ = require<bc::AnimationPlayer>("../../AnimationPlayer");
}

void Cave::_on_enter_pressed() {
    // The handle is asked again at each press; a null result skips the animation.
    if (auto* p = world_player_.get()) p->play("cave");
}

void Cave::_on_exit_pressed() {
    if (auto* p = world_player_.get()) p->play("ExitCave");
}

}  // namespace game
