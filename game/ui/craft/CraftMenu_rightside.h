// `CraftMenu_rightside`: the craft menu's Craft button and countdown. A timed recipe checks room and
// materials, runs 200 fixed-rate frames and then makes its result; a blueprint recipe hands its
// structure to the build spot beside the player and closes the menu.
#pragma once

#include "engine/scene/node2d.h"
#include "game/camp/camp_kit.h"

namespace bc {
class AnimationPlayer;
class AudioPlayer;
class Label;
}  // namespace bc

namespace game {

class CraftMenu;
class TheRoot;
struct Recipe;

class CraftMenu_rightside : public bc::Node2D {
    BC_CLASS(CraftMenu_rightside, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<CraftMenu_rightside>& b);

    int crafttimer = kCraftFrames;
    int craftminus = 0;

    void _on_Craft_pressed();
    void startcraft();
    void crafttimerdown();

    void ready() override;
    void physics_process(double dt) override;

private:
    bool has_room(const Recipe& r) const;
    void make_result(const Recipe& r);
    void refuse(const char* animation);

    Links links_;
    TheRoot* root_ = nullptr;
    CraftMenu* craft_root_ = nullptr;
    bc::AnimationPlayer* preview_ = nullptr;
    bc::AudioPlayer* sound_ = nullptr;
    bc::Label* countdown_ = nullptr;
};

}  // namespace game
