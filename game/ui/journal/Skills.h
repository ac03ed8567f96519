// `Skills` (on the journal's `Skills` tab button): the skill tree. Shows the skill points held and
// spends them on the four skills of game/survival/skills.h, a row for each. A row's step buttons
// choose its skill for the detail panel and `Upgrade`, which buys the chosen skill's next step.
#pragma once

#include <array>
#include <span>

#include "engine/scene/label.h"
#include "engine/scene/texture_button.h"
#include "game/core/links.h"
#include "game/survival/skills.h"

namespace game {

// How the tree shows step k of every skill, which costs k points.
struct StepRow {
    const char* requirement;
    bc::Color tint;  // of a bought step's button
};

class Skills : public bc::TextureButton {
    BC_CLASS(Skills, bc::TextureButton)
public:
    static void bind(bc::ClassBuilder<Skills>& b);
    static std::span<const StepRow> steps();  // by step - 1

    int upgrading = 0;  // the chosen skill: 0 none, else a row's number

    void show_skill_levels();
    void set_skill_mods();
    void strength_level() { fill(1); }
    void energy_level() { fill(2); }
    void duribility_level() { fill(3); }
    void foraging_level() { fill(4); }
    // Fills the detail panel for the chosen skill. With none chosen yet it chooses strength, the
    // skill the panel then shows, so that `Upgrade` always buys what the panel describes.
    void chosen_level() {
        if (upgrading == 0) upgrading = 1;
        fill(upgrading);
    }
    void _on_Upgrade_pressed();

    void ready() override;

private:
    template <int Number>
    void choose() {
        upgrading = Number;
        fill(Number);
    }
    template <int Number>
    static void bind_row(bc::ClassBuilder<Skills>& b);
    // The detail panel for skill `number` (1..4) at its current step.
    void fill(int number);
    int step_of(const SkillRow& s) const;

    struct RowNodes {
        bc::Label* label = nullptr;
        std::array<bc::Node2D*, kTopSkillStep> buttons{};
        std::array<bc::Color, kTopSkillStep> unbought{};  // the scene's look of each step button
    };
    Links links_;
    bc::Label* tab_count_ = nullptr;
    bc::Label* page_count_ = nullptr;
    std::array<RowNodes, 4> rows_{};
    bc::Label* name_ = nullptr;
    bc::Label* description_ = nullptr;
    bc::Label* next_ = nullptr;
    bc::Label* requires_ = nullptr;
    bc::Node2D* upgrade_ = nullptr;
};

}  // namespace game
