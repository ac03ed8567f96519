/*
 * Lays out the main menu and starts or loads a game through the root. ready() finds the nodes and
 * places them; place() runs again on each resize.
 */
#include "game/ui/menus/MainMenu.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/platform/assets.h"
#include "engine/scene/button.h"
#include "engine/scene/sprite.h"
#include "game/core/TheRoot.h"
#include "game/saving/save_game.h"

namespace game {

namespace {
const bc::Color kRed{1, 0, 0, 1};
}

void MainMenu::bind(bc::ClassBuilder<MainMenu>& b) {
    b.handler("_on_NewGame_pressed", &MainMenu::_on_NewGame_pressed)
        .handler("_on_Load_pressed", &MainMenu::_on_Load_pressed);
}

void MainMenu::ready() {
    links_ = Links::of(*this);
    new_game_ = require<bc::Button>("Buttons/NewGame");
    load_ = require<bc::Button>("Buttons/Load");
    buttons_ = require<bc::Node2D>("Buttons");
    backdrop_ = require<bc::Sprite>("Backdrop/Picture");
    place();
}

void MainMenu::place() {
    const bc::Vec2 screen = tree()->logical_size();
    if (buttons_) buttons_->position = {screen.x / 2, 100};
    if (!backdrop_) return;
    // The picture covers the whole screen, cut evenly at the sides or at the top and bottom.
    const bc::Vec2 picture = tree()->assets ? tree()->assets->image_size(backdrop_->texture) : bc::Vec2{};
    // An unknown picture size would mean dividing by zero below, so the backdrop is left as it is.
    if (picture.x <= 0 || picture.y <= 0) return;
    // The larger ratio leaves no bare edge: a 1920x1080 picture on a 2400x1080 screen is scaled by
    // 1.25 to 2400x1350 and starts at y = -135.
    const double s = std::max(screen.x / picture.x, screen.y / picture.y);
    backdrop_->scale = {s, s};
    backdrop_->position = (screen - picture * s) * 0.5;
}

void MainMenu::notification(bc::Notification what) {
    if (what == bc::Notification::Resized) place();
}

void MainMenu::_on_NewGame_pressed() {
    if (new_game_) new_game_->font_color = kRed;
    if (links_.root) links_.root->switch_to(1);
}

void MainMenu::_on_Load_pressed() {
    TheRoot* root = links_.root;
    save* saver = links_.saver;
    if (!root || !saver) return;
    // Without a readable scene file naming an area there is nothing to load: the menu stays.
    if (!saver->load_scene()) return;
    if (load_) load_->font_color = kRed;
    root->clearScene();
    root->load_last_scene();
    saver->loading = 1;
}

}  // namespace game
