// `Inventory` (`UI/Inventory/Inventory`): the bag screen's container. It scales the screen, laid
// out around its origin for a screen 1920 wide, to fit below the row of HUD buttons and centres
// it there, and holds the four item lists and the equipment view. The layout is made as the
// screen enters and again whenever the window's size changes.
#pragma once

#include <array>

#include "engine/scene/node2d.h"

namespace game {

class ItemList;

class Inventory : public bc::Node2D {
    BC_CLASS(Inventory, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<Inventory>& b);

    double design_width = 1920;
    double scale_factor = 1;  // the scale the layout gave: at most the visible width over the design width

    // Hides the slot views of the four lists and clears their tab tints.
    void hide_inventory();
    void layout();

    void ready() override;
    void notification(bc::Notification what) override;

private:
    std::array<ItemList*, 4> lists_{};  // in the order the lists are hidden
    bc::Node2D* background_ = nullptr;  // the bag's frame, which the layout fits to the screen
};

}  // namespace game
