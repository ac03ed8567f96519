// `Tool`: the picture of the held tool in the player's right hand, with the torch's flame.
#pragma once

#include "engine/scene/sprite.h"

namespace game {

class global;

class Tool : public bc::Sprite {
    BC_CLASS(Tool, bc::Sprite)
public:
    static void bind(bc::ClassBuilder<Tool>& b);

    void ready() override;
    void physics_process(double dt) override;

private:
    global* g_ = nullptr;
    bc::Node2D* flame_ = nullptr;
};

}  // namespace game
