// `save`: writes the game to the three save files and reads it back.
#pragma once

#include "engine/core/node.h"

namespace game {

class save : public bc::Node {
    BC_CLASS(save, bc::Node)
public:
    static void bind(bc::ClassBuilder<save>& b);

    int loading = 0;  // 1 from a load request until the saved data has been applied

    // Applies the scene file now (the area number of TheRoot). Returns whether it named an area.
    bool load_scene();
};

}  // namespace game
