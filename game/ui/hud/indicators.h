// The survival read-outs of the HUD: the three bars, the health and energy box, the arrow counter.
#pragma once

#include <array>
#include <string>

#include "engine/scene/node2d.h"
#include "game/ui/hud/hud.h"

namespace bc {
class AnimationPlayer;
class Label;
class ProgressBar;
}  // namespace bc

namespace game {

// `Hunger`, `Thirst` and `temp`: each bar shows its value and flashes "danger" while it is empty;
// the bars show while an area is loaded.
class survival_bars : public bc::Node2D {
    BC_CLASS(survival_bars, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<survival_bars>& b);
    void ready() override;
    void physics_process(double dt) override;

    struct Bar {
        bc::ProgressBar* bar = nullptr;
        bc::AnimationPlayer* player = nullptr;
        std::string started;  // the last of "danger" / "nodanger" started on it
    };
    const Bar& bar(size_t i) const { return bars_[i]; }

private:
    Links links_;
    std::array<Bar, 3> bars_;
};

// The box with "Health : %s" and "Energy : %s/%s".
class survival_indicator : public bc::Node2D {
    BC_CLASS(survival_indicator, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<survival_indicator>& b);
    void ready() override;
    void process(double dt) override;

private:
    Links links_;
    bc::Node2D* box_ = nullptr;
    bc::Label* health_ = nullptr;
    bc::Label* energy_ = nullptr;
};

// The arrow counts, shown while the bow is the tool.
class Arrows : public bc::Node2D {
    BC_CLASS(Arrows, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<Arrows>& b);
    void ready() override;
    void physics_process(double dt) override;

private:
    Links links_;
    bc::Label* wooden_ = nullptr;
    bc::Label* iron_ = nullptr;
};

}  // namespace game
