// The hunting scents: a spot where one animal's tracks cross the trail. While the player's body
// stands in it the scent shows its Hunt button (for game that needs the bow, a lock until the
// hunting level is high enough). A hunt that starts always ends 1000 fixed-rate frames later with
// meat, hides (and furs), hunting XP and the animal in the journal, and the scent is gone until
// the area is next entered. A hunt never spends arrows: the arrow counts are minimum holdings.
#pragma once

#include <span>
#include <string>

#include "engine/scene/node2d.h"
#include "game/core/links.h"

namespace bc {
class AnimationPlayer;
class Label;
}  // namespace bc

namespace game {

enum class Weapon { Knife, Bow };

// One animal: what its hunt needs and what it gives.
struct ScentRow {
    const char* cls;     // the scene class
    const char* animal;  // the animal's name on the hunt panel
    Weapon weapon = Weapon::Knife;
    int level_gate = 0;   // `huntinglevel` must be above it (bow game only)
    int iron_gate = 0;    // `iron_arrows` must be above it while iron arrows are equipped
    int wooden_gate = 0;  // `wooden_arrows` must be above it while wooden arrows are equipped
    int xp = 0;           // added to `huntingXP`
    const char* xp_animation = "";
    int hides = 0, furs = 0;
    FoodId meat = FoodId::RawMeat;  // the catalogue row of the meat stack
    int meat_count = 1;
    const char* meat_label = "";  // the meat's pop-up line before " + count"
    int global::*discovered = nullptr;
    int global::*objective = nullptr;
};

std::span<const ScentRow> scent_rows();
const ScentRow* scent_row(const std::string& cls);

// What a hunt needs, in the words of the hunt panel and the scent's board: "Bow", "3" (the
// hunting level; "" for knife game) and the arrows to hold, "3 iron or 5 wooden" ("" for knife game).
struct HuntNeeds {
    std::string weapon, level, arrows;
};
HuntNeeds hunt_needs(const ScentRow& r);

class AnimalScent : public bc::Node2D {
    BC_CLASS(AnimalScent, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<AnimalScent>& b);

    static constexpr int kHuntFrames = 1000;
    // A hunt needs more energy than this and takes as much.
    static constexpr int kEnergy = 30;

    int hunt_timer = kHuntFrames;
    int hunt_minus = 0;

    void _on_Area_body_entered(bc::Node* body);
    void _on_Area_body_exited(bc::Node* body);
    void _on_Hunt_pressed();
    // Completes the hunt on the frame the countdown reaches 0.
    void on_hunt_timer_down();

    const ScentRow* row() const { return row_; }

    void ready() override;
    void physics_process(double dt) override;
    void notification(bc::Notification what) override;

private:
    // The overlay, laid out for a screen 1920 wide, keeps to the top middle of the screen and
    // shrinks with a narrower one as the panels do, clear of the survival bars.
    void place_overlay();
    // Why a press can't start a hunt: the message to play, or "" when it can.
    std::string refusal() const;
    bool unlocked() const;
    void start();
    void complete();

    Links links_;
    const ScentRow* row_ = nullptr;
    bc::Node2D* hunt_ = nullptr;
    bc::Node2D* box_ = nullptr;
    bc::Node2D* locked_ = nullptr;
    bc::AnimationPlayer* overlay_ = nullptr;
    bc::Node2D* picture_ = nullptr;
    bc::Node2D* text_ = nullptr;
    bc::Vec2 picture_at_, text_at_;  // where the board and its text stand on the design screen
};

// The eight scents, one class each so a scene names its animal; each reads its row by its name.
#define BC_SCENT_CLASS(Name)                         \
    class Name : public AnimalScent {                \
        BC_CLASS(Name, AnimalScent)                  \
    public:                                          \
        static void bind(bc::ClassBuilder<Name>&) {} \
    };
BC_SCENT_CLASS(HuntingScent)
BC_SCENT_CLASS(HuntingScentSquirell)
BC_SCENT_CLASS(HuntingScentFox)
BC_SCENT_CLASS(HuntingScentBoar)
BC_SCENT_CLASS(HuntingScentDeer)
BC_SCENT_CLASS(HuntingScentWolf)
BC_SCENT_CLASS(HuntingScentBear)
BC_SCENT_CLASS(HuntingScentMountainLion)
#undef BC_SCENT_CLASS

}  // namespace game
