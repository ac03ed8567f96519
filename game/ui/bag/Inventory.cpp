/*
 * Fits the bag to the screen and decides which item list is seen: layout() runs from ready() and
 * again on Resized, and ready() ends by hiding all four lists before it shows the food.
 */
#include "game/ui/bag/Inventory.h"

#include "engine/core/scene_tree.h"
#include "game/core/hud_layout.h"
#include "game/ui/bag/ItemList.h"

namespace game {

void Inventory::bind(bc::ClassBuilder<Inventory>& b) {
    b.prop("design_width", &Inventory::design_width).prop("scale_factor", &Inventory::scale_factor);
    b.method("hide_inventory", &Inventory::hide_inventory).method("layout", &Inventory::layout);
}

void Inventory::ready() {
    const char* const order[4] = {"FoodAndDrink", "ToolsAndWeapons", "Clothes", "Materials"};
    for (size_t i = 0; i < 4; ++i) lists_[i] = require<ItemList>(order[i]);
    background_ = require<bc::Node2D>("Background");
    layout();
    // The bag first opens on the food.
    hide_inventory();
    // This has to follow hide_inventory(), which would otherwise hide the food's slot views and
    // clear its tab tint again.
    if (lists_[0]) lists_[0]->show_inventory();
}

void Inventory::layout() {
    // A Resized that comes before ready() has found the background changes nothing.
    if (!background_) return;
    // Below the row of HUD buttons, leaving the survival bars readable.
    scale_factor = fit_panel_clear_of_bars(*this, {background_}, below_hud_row(tree()->logical_size()),
                                           PanelAlign::Centre, design_width);
}

void Inventory::notification(bc::Notification what) {
    if (what == bc::Notification::Resized) layout();
}

void Inventory::hide_inventory() {
    for (ItemList* l : lists_)
        if (l) l->hide_inventory();
}

}  // namespace game
