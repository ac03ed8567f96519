/*
 * Tracks whether the player's body is in the trigger area and passes each change to the virtual
 * `approach`, which derived structures extend. `ready` fetches the links to the record first;
 * `link_use` must follow it in a derived `ready`, or there is no button to show. Flags are
 * pointers to members of the record, so one call can set several.
 */
#include "game/camp/Structure.h"

#include "engine/scene/base_button.h"
#include "game/core/global.h"

namespace game {

void Structure::bind(bc::ClassBuilder<Structure>& b) {
    b.method("save", &Structure::save);
    b.handler("_on_Area_body_entered", &Structure::_on_Area_body_entered)
        .handler("_on_Area_body_exited", &Structure::_on_Area_body_exited);
}

bc::Dict Structure::save() const {
    bc::Vec2 p = global_position();
    return bc::Dict{{"pos", bc::Dict{{"x", p.x}, {"y", p.y}}}};
}

void Structure::ready() { links_ = Links::of(*this); }

void Structure::notification(bc::Notification what) { screen_menu_.follow(what); }

void Structure::link_use(bool with_marker) {
    use_ = require<bc::BaseButton>("Use");
    if (with_marker) selected_ = require<bc::Node2D>("selected");
}

void Structure::_on_Area_body_entered(bc::Node* body) {
    if (!body || !body->is_in_group("player")) return;
    // Set before `approach`, so an override can already reach the body.
    visitor_ = bc::Handle<bc::Node2D>(dynamic_cast<bc::Node2D*>(body));
    approach(true);
}

void Structure::_on_Area_body_exited(bc::Node* body) {
    if (!body || !body->is_in_group("player")) return;
    visitor_ = {};
    approach(false);
}

void Structure::approach(bool near) {
    if (use_) use_->visible = near;
    if (selected_) selected_->visible = near;
}

// Writes plain 1 or 0 and, unlike `hold_player`, begins or ends no action.
void Structure::set_flags(bool on, std::initializer_list<int global::*> flags) {
    if (!links_.g) return;
    for (int global::*f : flags) links_.g->*f = on ? 1 : 0;
}

void Structure::hold_player(bool held, std::initializer_list<int global::*> flags) {
    if (!links_.g) return;
    if (held)
        links_.g->begin_action(flags);
    else
        links_.g->end_action(flags);
}

}  // namespace game
