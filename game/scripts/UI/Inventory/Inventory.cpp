/*
 * Scales and centres the bag for the screen and opens it on one of its four lists. Showing a list
 * relies on that list's own ready having run, because its slot views are collected there.
 */
#include "game/scripts/UI/Inventory/Inventory.h"

#include "engine/core/scene_tree.h"
#include "game/scripts/UI/Inventory/ItemList.h"

namespace game {

void Inventory::bind(bc::ClassBuilder<Inventory>& b) {
    b.prop("design_width", &Inventory::design_width).prop("scale_factor", &Inventory::scale_factor);
    b.method("hide_inventory", &Inventory::hide_inventory).method("layout", &Inventory::layout);
}

void Inventory::ready() {
    // Food must stay at index 0, the list opened below.
    const char* const order[4] = {"FoodAndDrink", "ToolsAndWeapons", "Clothes", "Materials"};
    for (size_t i = 0; i < 4; ++i) lists_[i] = require<ItemList>(order[i]);
    layout();
    // The bag first opens on the food.
    hide_inventory();
    if (lists_[0]) lists_[0]->show_inventory();
}

void Inventory::layout() {
    const bc::Vec2 screen = tree()->logical_size();
    // One factor serves both axes, so proportions hold: a screen 1920 wide with a design_width of
    // 1280 gives 1.5.
    scale_factor = screen.x / design_width;
    scale = {scale_factor, scale_factor};
    position = {screen.x / 2, screen.y / 2};
}

void Inventory::hide_inventory() {
    for (ItemList* l : lists_)
        if (l) l->hide_inventory();
}

}  // namespace game
