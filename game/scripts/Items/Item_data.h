// `Item_data`: the item catalogue.
#pragma once

#include "engine/core/node.h"

namespace game {

class Item_data : public bc::Node {
    BC_CLASS(Item_data, bc::Node)
public:
    static void bind(bc::ClassBuilder<Item_data>&) {}
};

}  // namespace game
