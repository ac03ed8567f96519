// `Objectives` (the page of the journal's `Objectives` tab): the checklist of 26 objectives, from
// collecting sticks to smelting iron ingots (game/survival/objectives.h). Its lines `1` to `26` turn
// green once their objective flag in `global` is 1, at each press of the book's button, and stay
// green for the run.
#pragma once

#include <array>

#include "engine/scene/node2d.h"
#include "game/core/links.h"

namespace bc {
class Label;
}

namespace game {

class global;

// The green of a reached objective.
inline constexpr bc::Color kReachedObjective{0.13f, 0.65f, 0.1f, 1};

class Objectives : public bc::Node2D {
    BC_CLASS(Objectives, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<Objectives>& b);

    void set_colours();
    void ready() override;

private:
    Links links_;
    std::array<bc::Label*, 26> lines_{};
};

}  // namespace game
