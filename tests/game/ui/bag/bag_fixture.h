// The open bag of tests/support/bag_fixture.h with the bag screen's nodes at hand: the four list
// nodes and the bag's controller, for the tests of the screen itself.
#pragma once

#include "game/ui/bag/Inventory_root.h"
#include "game/ui/bag/ItemList.h"
#include "tests/support/bag_fixture.h"

namespace itemtest {

class BagTest : public OpenBag {
protected:
    game::FoodAndDrink& food = *h.node_as<game::FoodAndDrink>(kBag + "FoodAndDrink");
    game::Materials& materials = *h.node_as<game::Materials>(kBag + "Materials");
    game::ToolsAndWeapons& tools = *h.node_as<game::ToolsAndWeapons>(kBag + "ToolsAndWeapons");
    game::Clothes& clothes = *h.node_as<game::Clothes>(kBag + "Clothes");
    game::Inventory_root& inv = *h.node_as<game::Inventory_root>("UI/Inventory");
};

}  // namespace itemtest
