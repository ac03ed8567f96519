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
    if (auto* buttons = get_node_as<bc::Node2D>("Buttons"))
        buttons->position = {tree()->logical_size().x / 2, 100};
}

void MainMenu::_on_NewGame_pressed() {
    if (auto* b = get_node_as<bc::Button>("Buttons/NewGame")) b->font_color = kRed;
    if (auto* root = dynamic_cast<TheRoot*>(get_node("/root/TheRoot"))) root->switch_to(1);
}

void MainMenu::_on_Load_pressed() {
    auto* root = dynamic_cast<TheRoot*>(get_node("/root/TheRoot"));
    auto* saver = dynamic_cast<save*>(get_node("/root/save"));
    if (!root || !saver) return;
    // Without a readable scene file naming an area there is nothing to load: the menu stays.
    if (!saver->load_scene()) return;
    if (auto* b = get_node_as<bc::Button>("Buttons/Load")) b->font_color = kRed;
    root->clearScene();
    root->load_last_scene();
    saver->loading = 1;
}

}  // namespace game
