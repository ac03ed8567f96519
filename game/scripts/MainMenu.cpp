/*
 * Leads from the main menu into the game, either through the root's switch_to(1) or back to the
 * saved scene, once ready() has cached the links and buttons. Loading reads the saved scene first,
 * then clears the current one, loads the last one and finally sets the saver's loading flag.
 */
#include "game/scripts/MainMenu.h"

#include "engine/core/scene_tree.h"
#include "engine/scene/button.h"
#include "game/scripts/TheRoot.h"
#include "game/scripts/saving/save_game.h"

namespace game {

namespace {
const bc::Color kRed{1, 0, 0, 1};
}

void MainMenu::bind(bc::ClassBuilder<MainMenu>& b) {
    b.handler("_on_NewGame_pressed", &MainMenu::_on_NewGame_pressed)
        .handler("_on_Load_pressed", &MainMenu::_on_Load_pressed)
        .handler("_on_Tutorial_pressed", &MainMenu::_on_Tutorial_pressed);
}

void MainMenu::ready() {
    links_ = Links::of(*this);
    new_game_ = require<bc::Button>("Buttons/NewGame");
    load_ = require<bc::Button>("Buttons/Load");
    if (auto* buttons = require<bc::Node2D>("Buttons")) buttons->position = {tree()->logical_size().x / 2, 100};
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
    // From here on only the two local pointers are used, none of this menu's own fields.
    root->clearScene();
    root->load_last_scene();
    saver->loading = 1;
}

}  // namespace game
