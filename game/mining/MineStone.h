// `MineStone`: a rock mined with the stone pickaxe for Stone and Iron Ore. Mine opens the mining
// mode (the player stands busy in the mining pose, the HUD buttons hide); each press of Stone or
// Iron ore starts one swing of 300 fixed-rate frames that yields its material and 100 mining XP;
// Quit leaves the mode. The rock is never used up.
#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/scene/node2d.h"
#include "game/camp/camp_kit.h"
#include "game/core/links.h"

namespace bc {
class AudioPlayer;
class Label;
}  // namespace bc

namespace game {

// What one kind of swing yields.
struct MineRow {
    const char* item;    // the kind's name in `item`
    const char* button;  // its button in the mining mode
    MaterialId material;
    int amount = 0;
    const char* label = "";  // the pop-up line before " + amount"
    int global::*objective = nullptr;
};
std::span<const MineRow> mine_rows();

class MineStone : public bc::Node2D {
    BC_CLASS(MineStone, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<MineStone>& b);

    static constexpr int kSwing = 300;
    static constexpr int kStrike = 270;  // the strike sounds 30 frames into the swing
    static constexpr int kEnergy = 10;
    static constexpr int kXP = 100;
    // A swing needs fewer stacks than this in `Materials`, or a stack of its kind below kRoomScan.
    static constexpr int kStacks = 20;
    static constexpr int kRoomScan = 49;

    int minetimer = kSwing;
    int minesum = 0;
    std::string item;  // the kind the current swing yields, "stone" or "ironore"

    void _on_Area_body_entered(bc::Node* body);
    void _on_Area_body_exited(bc::Node* body);
    void _on_Mine_pressed();
    void _on_Stone_pressed();
    void _on_IronOre_pressed();
    void _on_Quit_pressed();
    // Completes the swing on the frame the countdown reaches 0.
    void mine();

    void ready() override;
    void process(double dt) override;
    void physics_process(double dt) override;
    void notification(bc::Notification what) override { screen_menu_.follow(what); }

private:
    struct Kind {
        const MineRow* row = nullptr;
        bc::Node2D* button = nullptr;
        bc::Label* count = nullptr;
    };
    void choose(Kind& k);
    void show_mode(bool shown);
    // Puts the swing back at rest.
    void rest();

    Links links_;
    bc::Node2D* mine_ = nullptr;
    bc::Node2D* menu_ = nullptr;
    ScreenMenu screen_menu_;
    bc::Node2D* quit_ = nullptr;
    bc::AudioPlayer* strike_ = nullptr;
    std::array<Kind, 2> kinds_{};
};

}  // namespace game
