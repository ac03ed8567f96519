// `Tool`: the picture of the equipped tool in the player's right hand, with the torch's flame.
#pragma once

#include "engine/scene/sprite.h"

namespace game {

class global;

class Tool : public bc::Sprite {
    BC_CLASS(Tool, bc::Sprite)
public:
    static void bind(bc::ClassBuilder<Tool>& b);

    // The picture for a tool name, and whether it burns; a name without a picture in the hand
    // ("net", none) gives an empty path.
    struct Held {
        const char* picture;
        bool flame;
    };
    static Held held(const std::string& tool);

    void ready() override;
    void physics_process(double dt) override;

private:
    global* g_ = nullptr;
    bc::Node2D* flame_ = nullptr;
};

}  // namespace game
