// `LevelUp` (`UI/LevelUp`): announces a new level of crafting, fishing, woodcutting, cooking,
// hunting or mining, and awards as many skill points as the new level (2 to 10). It is the only
// source of skill points. Foraging is not watched.
//
// It compares the levels `global` derives from the XP with the levels it saw last, at the fixed
// rate. A load or a game-over reset moves the levels without any deed: whoever does that calls
// `settle`, which takes the new levels in silently, so no point is ever awarded twice.
#pragma once

#include <span>

#include "game/core/links.h"
#include "game/core/screens.h"

namespace bc {
class AnimationPlayer;
class Label;
}  // namespace bc

namespace game {

class global;
class LevelUp;

// A watched discipline: its level in `global`, the level last seen and the pop-up's title.
struct WatchedLevel {
    int global::*level;
    int LevelUp::*seen;
    const char* title;
};

class LevelUp : public LevelWatch {
    BC_CLASS(LevelUp, LevelWatch)
public:
    static void bind(bc::ClassBuilder<LevelUp>& b);
    static std::span<const WatchedLevel> watched();  // in the order of every check

    int craftinglevel_old = 1;
    int fishinglevel_old = 1;
    int woodcuttinglevel_old = 1;
    int cookinglevel_old = 1;
    int huntinglevel_old = 1;
    int mininglevel_old = 1;

    // Derives the levels from the XP now and remembers them as seen: no pop-up, no points.
    void settle() override;

    void ready() override;
    void physics_process(double dt) override;
    void notification(bc::Notification what) override;

private:
    // The banner stands in the top row, between the clock and the row's buttons, so it covers
    // neither a button nor an open panel's tabs.
    void place();

    Links links_;
    bc::Node2D* panel_ = nullptr;
    bc::Node2D* back_ = nullptr;
    bc::Label* title_ = nullptr;
    bc::Label* points_ = nullptr;
    bc::AnimationPlayer* player_ = nullptr;
};

}  // namespace game
