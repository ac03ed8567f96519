// `BuildSpot`: the marker under the player's `pos_root` that shows the structure chosen in the
// craft menu ahead of the player and, at Build, moves one of the area's pre-placed structure
// nodes there in exchange for its materials.
#pragma once

#include <vector>

#include "engine/scene/node2d.h"
#include "game/camp/camp_kit.h"

namespace bc {
class AnimationPlayer;
class Sprite;
}  // namespace bc

namespace game {

class MainPlayer;

// A structure the build spot places: its nodes under `MoveableWorld/Structures` in the order
// they are used, the counter of `global` that turns through them, and where it stands.
struct Blueprint {
    int number;  // the value of `buildblueprint`
    std::vector<const char*> nodes;
    int global::*counter;  // nullptr for a structure with one node
    double offset;         // along x, ahead of the player
    double rise;           // how much higher than the player's `pos_root` it stands
};
const std::vector<Blueprint>& blueprints();
const Blueprint* blueprint(int number);

class BuildSpot : public bc::Node2D {
    BC_CLASS(BuildSpot, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<BuildSpot>& b);

    void buildspot();
    void _on_build_pressed();

    void ready() override;
    void process(double dt) override;

private:
    Links links_;
    bc::Node2D* pos_root_ = nullptr;  // the parent, mirrored with the player's facing
    MainPlayer* player_ = nullptr;    // the parent's parent
    bc::Handle<bc::Node> structures_;
    bc::Sprite* preview_ = nullptr;
    bc::Node2D* holder_ = nullptr;  // the Build button and the refusal, kept unmirrored
    bc::AnimationPlayer* refusal_ = nullptr;
};

}  // namespace game
