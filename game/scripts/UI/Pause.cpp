#include "game/scripts/UI/Pause.h"

#include "engine/core/scene_tree.h"
#include "engine/scene/color_rect.h"
#include "game/scripts/TheRoot.h"
#include "game/scripts/UI/hud_layout.h"
#include "game/scripts/global.h"
#include "game/scripts/saving/save_game.h"

namespace game {

void Pause::bind(bc::ClassBuilder<Pause>& b) {
    b.handler("_on_Pause_pressed", &Pause::_on_Pause_pressed)
        .handler("_on_Resume_pressed", &Pause::_on_Resume_pressed)
        .handler("_on_Save_pressed", &Pause::_on_Save_pressed);
}

void Pause::ready() {
    links_ = Links::of(*this);
    button_ = require<bc::Node2D>("Pause");
    panel_ = require<bc::Node2D>("Panel");
    const bc::Vec2 screen = tree()->logical_size();
    if (button_) button_->position = hud_slot_position(screen.x, HudSlot::Pause);
    if (panel_) {
        panel_->position = screen * 0.5;
        panel_->hide();
    }
    // The shade behind the panel covers the whole screen.
    if (auto* shade = require<bc::ColorRect>("Panel/Shade")) {
        shade->position = screen * -0.5;
        shade->size = screen;
    }
}

void Pause::process(double) {
    // The rule rests while the game is paused, so the button stays hidden behind the open panel.
    if (tree()->paused || !button_ || !links_.root) return;
    button_->visible = links_.root->current_scene != 0;
}

void Pause::notification(bc::Notification what) {
    // In the main menu there is no game to pause.
    if (what == bc::Notification::FocusOut && links_.root && links_.root->current_scene != 0) _on_Pause_pressed();
}

void Pause::_on_Pause_pressed() {
    if (panel_) panel_->show();
    if (button_) button_->hide();
    tree()->paused = true;
}

void Pause::close_panel() {
    if (panel_) panel_->hide();
    if (button_) button_->show();
    tree()->paused = false;
}

void Pause::_on_Resume_pressed() { close_panel(); }

void Pause::_on_Save_pressed() {
    if (links_.g) links_.g->hide_menu_buttons = 0;
    close_panel();
    if (links_.saver) links_.saver->save_all();
}

}  // namespace game
