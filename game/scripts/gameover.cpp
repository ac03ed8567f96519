/*
 * Shows the game-over screen while health is below 1 and carries out its two choices. Both first
 * reset the record, the levels, the item lists and the equipment; a new game then switches to area
 * 1, while loading goes through the save node and the scene host.
 */
#include "game/scripts/gameover.h"

#include "engine/core/scene_tree.h"
#include "engine/scene/visuals.h"
#include "game/scripts/TheRoot.h"
#include "game/scripts/global.h"
#include "game/scripts/saving/save_game.h"

namespace game {

void gameover::bind(bc::ClassBuilder<gameover>& b) {
    b.handler("_on_NewGame_pressed", &gameover::_on_NewGame_pressed)
        .handler("_on_LoadGame_pressed", &gameover::_on_LoadGame_pressed);
}

void gameover::ready() {
    root_ = dynamic_cast<TheRoot*>(ancestor(2));
    g_ = dynamic_cast<global*>(get_node("/root/global"));
    save_ = dynamic_cast<save*>(get_node("/root/save"));
    if (root_) {
        inventory_ = root_->get_node("UI/Inventory");
        for (const char* list : {"FoodAndDrink", "Materials", "ToolsAndWeapons", "Clothes"})
            if (bc::Node* n = root_->get_node(std::string("UI/Inventory/Inventory/") + list)) item_lists_.push_back(n);
    }
    const bc::Vec2 screen = tree()->logical_size();
    position = screen * 0.5;
    if (auto* shade = get_node_as<bc::ColorRect>("Shade")) {
        // The node sits at the screen's centre, so the shade starts half a screen back: at 1280 by
        // 720, (640, 360) plus (-640, -360) is the corner.
        shade->position = screen * -0.5;
        shade->size = screen;
    }
    hide();
}

void gameover::process(double) {
    // Polled each frame, so the reset of health to 100 is what hides the screen again.
    if (g_) visible = g_->health < 1;
}

void gameover::reset() {
    if (g_) g_->reset_for_game_over();
    Links::of(*this).settle_levels();
    for (bc::Node* list : item_lists_) list->call("clear", {});
    if (inventory_) inventory_->call("clear_equipment", {});
}

void gameover::_on_NewGame_pressed() {
    if (!root_) return;
    reset();
    root_->switch_to(1);
    root_->scene_new = 0;  // area 1 is built anew even when the player died there
}

void gameover::_on_LoadGame_pressed() {
    if (!root_ || !save_) return;
    reset();
    // Without a scene file the area where the player died is built again.
    save_->load_scene();
    root_->clearScene();
    root_->load_last_scene();
    save_->loading = 1;
    root_->scene_new = 0;
}

}  // namespace game
