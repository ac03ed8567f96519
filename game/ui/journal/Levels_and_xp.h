// `Levels_and_xp` (the page of the journal's `Stats` tab): for each of the seven disciplines its
// level, the XP gained within the level against the size of the level's band, and a bar of the
// share gained. Written at each press of the book's button and of the `Stats` tab, never between.
#pragma once

#include <array>
#include <span>

#include "engine/scene/node2d.h"
#include "game/core/links.h"

namespace bc {
class Label;
class ProgressBar;
}  // namespace bc

namespace game {

class global;

// One discipline's row: its three nodes (the level label holds the XP label and the bar) and
// its four fields in `global`.
struct LevelRow {
    const char* level_label;  // also the level field's name
    const char* xp_label;
    const char* bar;   // also the XP field's name
    const char* text;  // the level text, "%s" standing for the level
    int global::*level;
    int global::*xp;
    int global::*xp_min;
    int global::*xp_max;
};

class Levels_and_xp : public bc::Node2D {
    BC_CLASS(Levels_and_xp, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<Levels_and_xp>& b);
    // The seven rows in the order the page writes them.
    static std::span<const LevelRow> rows();

    void set_data();
    void ready() override;

private:
    struct Nodes {
        bc::Label* level = nullptr;
        bc::Label* xp = nullptr;
        bc::ProgressBar* bar = nullptr;
    };
    Links links_;
    std::array<Nodes, 7> nodes_{};
};

}  // namespace game
