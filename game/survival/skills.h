// The four skills the level-ups' points buy, five steps each; step k costs k points. One table
// serves the record's purchase (`global::upgrade_skill`, by the field's name) and the journal's
// skill tree, which shows each skill under its name and spends the points.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/core/global.h"

namespace game {

struct SkillRow {
    int number;          // the skill tree's choice (`upgrading`): 1 strength .. 4 foraging
    const char* name;    // "Strength": the journal's row and its step buttons, and its wording
    const char* field;   // the record's field, the name the purchase goes by
    int global::*step;   // 0 (none bought) .. kTopSkillStep
    bool raises_energy;  // a step also gives 50 energy and a higher energy maximum
    std::array<const char*, kTopSkillStep + 1> descriptions;  // what 0 .. 5 steps give
};

// The four, by number - 1.
std::span<const SkillRow> skill_rows();
// The row of the skill whose field is `field`, or nullptr.
const SkillRow* skill_named(std::string_view field);

// Buys the next step of `skill` for as many points as the step's number: false with too few
// points or at the top step.
bool buy_skill_step(global& g, const SkillRow& skill);

}  // namespace game
