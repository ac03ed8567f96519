/*
 * Shows the game-over panel by the player's health and leads on to a new or a loaded game. Both
 * ways check their links first, then reset(), then change the scene.
 */
#include "game/ui/menus/gameover.h"

#include "engine/core/scene_tree.h"
#include "engine/scene/color_rect.h"
#include "game/core/TheRoot.h"
#include "game/core/global.h"
#include "game/core/screens.h"
#include "game/saving/save_game.h"

namespace game {

void gameover::bind(bc::ClassBuilder<gameover>& b) {
    b.handler("_on_NewGame_pressed", &gameover::_on_NewGame_pressed)
        .handler("_on_LoadGame_pressed", &gameover::_on_LoadGame_pressed);
}

void gameover::ready() {
    links_ = Links::of(*this);
    shade_ = require<bc::ColorRect>("Shade");
    place();
    hide();
}

void gameover::place() {
    const bc::Vec2 screen = tree()->logical_size();
    position = screen * 0.5;
    if (shade_) {
        // The node's origin is the screen's middle, so the shade starts half a screen back: at
        // (-960, -540) for 1920x1080.
        shade_->position = screen * -0.5;
        shade_->size = screen;
    }
}

void gameover::notification(bc::Notification what) {
    if (what == bc::Notification::Resized) place();
}

void gameover::process(double) {
    // Health decides on every frame, so the panel closes by itself once health is 1 or more.
    if (links_.g) visible = links_.g->health < 1;
}

void gameover::reset() {
    if (links_.g) links_.g->reset_for_game_over();
    links_.settle_levels();
    for (StackHolder* list : links_.lists)
        if (list) list->clear();
    if (links_.equipment) links_.equipment->clear();
}

void gameover::_on_NewGame_pressed() {
    TheRoot* root = links_.root;
    if (!root) return;
    reset();
    root->switch_to(1);
}

void gameover::_on_LoadGame_pressed() {
    TheRoot* root = links_.root;
    save* saver = links_.saver;
    if (!root || !saver) return;
    // Comes before load_scene() so that the reset cannot wipe what loading brings in.
    reset();
    // Without a scene file the area where the player died is built again.
    saver->load_scene();
    root->clearScene();
    root->load_last_scene();
    saver->loading = 1;
    root->scene_new = 0;
}

}  // namespace game
