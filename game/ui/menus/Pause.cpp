#include "game/ui/menus/Pause.h"

#include "engine/core/scene_tree.h"
#include "engine/scene/color_rect.h"
#include "game/core/TheRoot.h"
#include "game/core/global.h"
#include "game/core/hud_layout.h"
#include "game/saving/save_game.h"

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
    shade_ = require<bc::ColorRect>("Panel/Shade");
    if (panel_) panel_->hide();
    place();
}

void Pause::place() {
    const bc::Vec2 screen = tree()->logical_size();
    if (button_) button_->position = hud_slot_position(screen.x, HudSlot::Pause);
    if (panel_) panel_->position = screen * 0.5;
    // The shade behind the panel covers the whole screen.
    if (shade_) {
        shade_->position = screen * -0.5;
        shade_->size = screen;
    }
}

bool Pause::offered() const {
    // In the main menu there is no game to pause; while dead, the game-over panel's buttons are
    // the only way on.
    return links_.root && links_.root->current_scene != 0 && !(links_.g && links_.g->dead == 1);
}

void Pause::process(double) {
    // The rule rests while the game is paused, so the button stays hidden behind the open panel.
    if (tree()->paused || !button_) return;
    button_->visible = offered();
}

void Pause::notification(bc::Notification what) {
    if (what == bc::Notification::FocusOut && offered()) _on_Pause_pressed();
    if (what == bc::Notification::Resized) place();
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
