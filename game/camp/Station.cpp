/*
 * Swaps the station's picture as the player comes and goes, and trades the Use button for the
 * menu. `menu_` stays null here until the derived class's `ready` finds it.
 */
#include "game/camp/Station.h"

#include "engine/scene/base_button.h"
#include "engine/scene/sprite.h"
#include "game/core/global.h"

namespace game {

void Station::ready() {
    Structure::ready();
    link_use(false);
    picture_ = require<bc::Sprite>("Picture");
}

void Station::approach(bool near) {
    Structure::approach(near);
    if (picture_) picture_->texture = near ? selected_texture_ : normal_;
}

void Station::open_menu(bool open) {
    hold_player(open, {&global::hide_menu_buttons});
    if (menu_) menu_->visible = open;
    if (use_) use_->visible = !open;
}

}  // namespace game
