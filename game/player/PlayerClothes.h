// `PlayerClothes`, the player's `Clothes` node: dresses the jointed figure in the garments worn in
// the chest, legs and feet slots of the equipment. `getgear` reads the worn garments, `setgear`
// sets the seventeen body-part pictures from them. A new figure (every area) dresses itself as it
// enters, so the clothes stay on after travelling. It draws nothing itself; it is a 2D node so
// that it can stand among the figure's 2D nodes.
#pragma once

#include "engine/scene/node2d.h"

namespace game {

class PlayerClothes : public bc::Node2D {
    BC_CLASS(PlayerClothes, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<PlayerClothes>& b);

    // The clothes ids last read by `getgear`; 0 for an empty slot.
    int Chest = 0, Legs = 0, Feet = 0;

    void getgear();
    void setgear();

    void ready() override;
};

}  // namespace game
