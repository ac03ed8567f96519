// The trees of the areas, the source of Wood, Sticks and Bark. While the player's body stands at a
// tree it offers felling with an axe (work of 3000 at a rate by axe and strength; 5 Wood, 20 Sticks,
// woodcutting XP, and the tree falls for the rest of the visit) and barking with the stone knife
// (work of 500 at strength + 1; 2 Bark and 10 foraging XP, again and again). A tree below the kind's
// woodcutting level shows its name plate red with the lock and no buttons. The twelve kinds are rows
// of one table (`tree_kinds()`), each registered under its own class name with this implementation.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/physics.h"
#include "game/core/links.h"

namespace bc {
class AudioPlayer;
class BaseButton;
class ClassRegistry;
class Label;
class Sprite;
}  // namespace bc

namespace game {

struct HeldTool;

// What sets one kind of tree apart; everything else is the same for all twelve.
struct TreeKind {
    const char* cls;              // the class the scenes name
    int unlock_level = 1;         // the woodcutting level from which it is open; 1 is never locked
    int barking_list_limit = 20;  // a barking starts below this many stacks in `Materials`; 0: always
    int xp = 0;                   // woodcutting XP of a felling
    const char* xp_pop_up = "";   // the XP player's animation for it
    bool objectives = false;      // felling sets `cutdowntreequest`, barking `cutoffbark`
    bool journal = false;         // felling plays "CutDownTree" on the journal's player
};
std::span<const TreeKind> tree_kinds();
// Registers every kind under its class name.
void register_tree_kinds(bc::ClassRegistry& r);

class Tree : public bc::StaticBody2D {
public:
    using base_type = bc::StaticBody2D;
    // The description every kind extends: the fields and handlers all of them share.
    static const bc::ClassInfo& static_class();
    const bc::ClassInfo& class_info() const override { return *info_; }
    static void bind(bc::ClassBuilder<Tree>& b);

    Tree(const TreeKind& kind, const bc::ClassInfo& info);

    static constexpr int kFellingWork = 3000;
    static constexpr int kBarkingWork = 500;
    // A felling adds Wood and Sticks, two stacks at most, so it starts below 19 stacks and the
    // list never passes 20.
    static constexpr int kFellingListLimit = 19;
    // With the list at that limit, a felling still starts when both yields join stacks with room.
    static constexpr int kWoodBelow = 46, kSticksBelow = 31;
    static constexpr int kFellingEnergy = 20, kBarkingEnergy = 2;

    int TreeCuttingTimerNum = kFellingWork;
    int TreeCuttingTimerSum = 0;
    int CuttingBarkTimerNum = kBarkingWork;
    int CuttingBarkTimerSum = 0;

    // Work units per fixed-rate frame: an axe's by its kind and `strength`, 0 for any other tool;
    // the stone knife's by `strength`.
    static int felling_rate(const HeldTool& tool, int strength);
    static int barking_rate(int strength);

    const TreeKind& kind() const { return *kind_; }

    void _on_Area_body_entered(bc::Node* body);
    void _on_Area_body_exited(bc::Node* body);
    void _on_Options_pressed();
    void _on_Options1_pressed();
    void start_timer();
    void timerdown();
    void ontimerdown();

    void ready() override;
    void physics_process(double dt) override;

private:
    bool open_for_player() const;
    bool room_to_fell() const;
    void fell();
    void bark();
    void fall();

    const TreeKind* kind_;
    const bc::ClassInfo* info_;
    Links links_;
    bc::Sprite* picture_ = nullptr;
    bc::Node2D* plate_ = nullptr;
    bc::Label* plate_text_ = nullptr;
    bc::Node2D* locked_ = nullptr;
    bc::BaseButton* options_ = nullptr;
    bc::BaseButton* options1_ = nullptr;
    bc::Label* count_ = nullptr;
    bc::Label* count1_ = nullptr;
    bc::AudioPlayer* sound_ = nullptr;
};

// What is left of a felled tree for a moment: its picture tips over about its foot, away from the
// player, in about a second, and rises where its branches meet the ground, so that nothing solid
// of it sinks below the ground line (it comes to rest on its branches); then it fades and goes.
class FallingTree : public bc::Node2D {
    BC_CLASS(FallingTree, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<FallingTree>&) {}
    static constexpr int kFallFrames = 60;
    static constexpr int kFadeFrames = 20;
    // What counts as solid in the picture: its soft shadow on the ground does not.
    static constexpr uint8_t kSolidAlpha = 128;
    int direction = 1;  // 1 falls to the right, -1 to the left
    bc::Vec2 foot;      // where the trunk stood on the ground line
    // The two ends of every row of the picture's solid pixels, from the foot, standing.
    std::vector<bc::Vec2> outline;
    void physics_process(double dt) override;
    // How far the outline, turned by `degrees` about the foot, reaches lower than it stood.
    double sink(double degrees) const;

private:
    int frame_ = 0;
};

}  // namespace game
