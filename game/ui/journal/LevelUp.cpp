/*
 * Detects level changes by comparing each watched level with a remembered copy at the fixed rate.
 * A difference starts the banner, updates the copy and may add skill points to the shared record.
 * After a load or reset, settle has to run before the next physics tick, or the jump would be
 * taken for a real level-up. The banner's place is worked out in ready and at each resize.
 */
#include "game/ui/journal/LevelUp.h"

#include <string>

#include "engine/core/scene_tree.h"
#include "engine/scene/animation.h"
#include "engine/scene/label.h"
#include "game/core/global.h"
#include "game/core/hud_layout.h"

namespace game {

namespace {

// The order matters when two levels change in one tick: both award their points, but the later
// row's title is the one left on the banner.
constexpr WatchedLevel kWatched[] = {
    {.level = &global::craftinglevel, .seen = &LevelUp::craftinglevel_old, .title = "Crafting level up!"},
    {.level = &global::fishinglevel, .seen = &LevelUp::fishinglevel_old, .title = "fishing level up!"},
    {.level = &global::woodcuttinglevel, .seen = &LevelUp::woodcuttinglevel_old, .title = "woodcutting level up!"},
    {.level = &global::cookinglevel, .seen = &LevelUp::cookinglevel_old, .title = "cooking level up!"},
    {.level = &global::huntinglevel, .seen = &LevelUp::huntinglevel_old, .title = "hunting level up!"},
    {.level = &global::mininglevel, .seen = &LevelUp::mininglevel_old, .title = "mining level up!"},
};

// Levels 2 to 10 award their own number in points; level 1 awards none.
constexpr int kFirstAwarded = 2, kTopLevel = 10;

}  // namespace

void LevelUp::bind(bc::ClassBuilder<LevelUp>& b) {
    b.prop("craftinglevel_old", &LevelUp::craftinglevel_old)
        .prop("fishinglevel_old", &LevelUp::fishinglevel_old)
        .prop("woodcuttinglevel_old", &LevelUp::woodcuttinglevel_old)
        .prop("cookinglevel_old", &LevelUp::cookinglevel_old)
        .prop("huntinglevel_old", &LevelUp::huntinglevel_old)
        .prop("mininglevel_old", &LevelUp::mininglevel_old);
    b.method("settle", &LevelUp::settle);
}

std::span<const WatchedLevel> LevelUp::watched() { return kWatched; }

void LevelUp::ready() {
    links_ = Links::of(*this);
    panel_ = require<bc::Node2D>("Panel");
    back_ = require<bc::Node2D>("Panel/Back");
    title_ = require<bc::Label>("Panel/Title");
    points_ = require<bc::Label>("Panel/Points");
    player_ = require<bc::AnimationPlayer>("AnimationPlayer");
    place();
}

void LevelUp::place() {
    if (!panel_ || !back_ || !tree()) return;
    // Room for the banner at the top of its pop, when it stands this much larger.
    constexpr double kPop = 1.08;
    bc::Rect room = hud_row_gap(tree()->logical_size());
    // Shrinks the room around its centre so the banner fits it even at full pop. A room 540 wide
    // at x 100 becomes 500 wide at x 120, and 500 times 1.08 is 540 again.
    room = {room.x + room.w * (1 - 1 / kPop) / 2, room.y + room.h * (1 - 1 / kPop) / 2, room.w / kPop, room.h / kPop};
    // Measured at rest, whatever moment of a pop a resize comes in.
    const bc::Vec2 popping = back_->scale;
    back_->scale = {1, 1};
    fit_panel(*panel_, *back_, room);
    // Gives back the scale the animation had set, so a pop in progress isn't disturbed by the
    // resize.
    back_->scale = popping;
}

void LevelUp::notification(bc::Notification what) {
    if (what == bc::Notification::Resized) place();
}

void LevelUp::settle() {
    if (!links_.g) return;
    // The levels must be derived from the XP first; copying before that would remember old levels,
    // and the next tick would announce the difference.
    links_.g->levelup();
    for (const WatchedLevel& w : kWatched) this->*w.seen = links_.g->*w.level;
}

void LevelUp::physics_process(double) {
    global* g = links_.g;
    if (!g) return;
    for (const WatchedLevel& w : kWatched) {
        const int level = g->*w.level;
        if (level == this->*w.seen) continue;
        if (player_) player_->play("levelup");
        if (title_) title_->text = w.title;
        // Remembered even when the level earns no points, otherwise the banner would start again
        // every tick.
        this->*w.seen = level;
        // Reaching level 5 adds 5 points. Outside 2 to 10 the points text isn't rewritten and
        // keeps its earlier words.
        if (level >= kFirstAwarded && level <= kTopLevel) {
            g->skillpoints += level;
            if (points_) points_->text = "Skill points + " + std::to_string(level);
        }
    }
}

}  // namespace game
