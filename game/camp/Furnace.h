// `Furnace`: smelts an Iron Ingot (3 Iron Ore, 1 Wood) or a Steel Ingot (3 Iron Ore, 5 Coal, 1 Wood)
// in 200 fixed-rate frames. The recipe chosen at Craft holds until the smelt ends.
#pragma once

#include <vector>

#include "game/camp/Station.h"

namespace bc {
class AnimationPlayer;
class AudioPlayer;
class Label;
}  // namespace bc

namespace game {

struct Ingot {
    int number;          // the value of `craft_selected`
    const char* button;  // the recipe button under the Ingots tab
    const char* preview;
    Needs needs;
    MaterialId product;
    int global::*on_done = nullptr;  // objective set when it is made
};
const std::vector<Ingot>& ingots();

class Furnace : public Station {
    BC_CLASS(Furnace, Station)
public:
    static void bind(bc::ClassBuilder<Furnace>& b);

    Furnace();

    int craft_selected = 0;  // 0 none, 1 Iron Ingot, 2 Steel Ingot
    int crafttimer = kCraftFrames;
    int craftminus = 0;

    void _on_Use_pressed() { open_menu(true); }
    void _on_exit_pressed() { open_menu(false); }
    void _on_Ingots_pressed() {}
    void _on_IronIngot_pressed() { choose(1); }
    void _on_SteelIngot_pressed() { choose(2); }
    void _on_Craft_pressed();
    void startcraft();
    void crafttimerdown();

    void ready() override;
    void physics_process(double dt) override;

protected:
    void open_menu(bool open) override;

private:
    void choose(int number);
    const Ingot* chosen() const;

    bc::Node2D* fire_ = nullptr;
    bc::AnimationPlayer* menu_player_ = nullptr;
    bc::AudioPlayer* sound_ = nullptr;
    bc::Label* countdown_ = nullptr;
    std::vector<bc::Label*> names_;  // by recipe number - 1
};

}  // namespace game
