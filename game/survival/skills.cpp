/*
 * Holds the skill table and the one purchase routine that works on it. A row points at its step
 * counter inside `global`, so `buy_skill_step` handles any of the skills without knowing which it
 * is. `global::upgrade_skill` finds the row by field name first and then goes through the same
 * routine.
 */
#include "game/survival/skills.h"

#include <algorithm>

namespace game {

namespace {

constexpr SkillRow kSkills[] = {
    {.number = 1,
     .name = "Strength",
     .field = "strength",
     .step = &global::strength,
     .raises_energy = false,
     .descriptions = {"Cutting down trees is 0% faster", "Cutting down trees is 20% faster",
                      "Cutting down trees is 40% faster", "Cutting down trees is 60% faster",
                      "Cutting down trees is 80% faster", "Cutting down trees is 100% faster"}},
    {.number = 2,
     .name = "Energy",
     .field = "energyskill",
     .step = &global::energyskill,
     .raises_energy = true,
     .descriptions = {"Energy maximum increased by 0", "Energy maximum increased by 50",
                      "Energy maximum increased by 100", "Energy maximum increased by 150",
                      "Energy maximum increased by 200", "Energy maximum increased by 250"}},
    {.number = 3,
     .name = "Durability",
     .field = "duribility",
     .step = &global::duribility,
     .raises_energy = false,
     .descriptions = {"Hunger, thirst and body temperature drops 0% slower",
                      "Hunger, thirst and body temperature drops 20% slower",
                      "Hunger, thirst and body temperature drops 40% slower",
                      "Hunger, thirst and body temperature drops 60% slower",
                      "Hunger, thirst and body temperature drops 80% slower",
                      "Hunger, thirst and body temperature drops 100% slower"}},
    {.number = 4,
     .name = "Foraging",
     .field = "foragingskill",
     .step = &global::foragingskill,
     .raises_energy = false,
     .descriptions = {"Gain + 0 extra on vegetation when collecting.", "Gain + 1 extra on vegetation when collecting.",
                      "Gain + 3 extra on vegetation when collecting.", "Gain + 5 extra on vegetation when collecting.",
                      "Gain + 7 extra on vegetation when collecting.",
                      "Gain + 10 extra on vegetation when collecting."}},
};

// The "Energy" descriptions in the table spell out multiples of this number, so change both
// together.
constexpr int kEnergyPerStep = 50;

}  // namespace

std::span<const SkillRow> skill_rows() { return kSkills; }

const SkillRow* skill_named(std::string_view field) {
    // Compares the text exactly, case included: "strength" finds a row and "Strength" does not.
    // The third row answers only to the spelling "duribility".
    auto it = std::find_if(std::begin(kSkills), std::end(kSkills), [&](const SkillRow& s) { return field == s.field; });
    return it == std::end(kSkills) ? nullptr : it;
}

bool buy_skill_step(global& g, const SkillRow& skill) {
    int& step = g.*skill.step;
    // Going from step 2 to step 3 costs 3 points, and all five steps together cost 15. The test
    // for a negative step matters, as step -1 would otherwise be bought for 0 points.
    if (step < 0 || step >= kTopSkillStep || g.skillpoints < step + 1) return false;
    // Must come before `++step`, because `step` is a reference to the record's counter and the
    // price is read from it.
    g.skillpoints -= step + 1;
    ++step;
    if (skill.raises_energy) {
        g.fatigue += kEnergyPerStep;
        g.rebuild_fatiguemax();
    }
    return true;
}

int global::upgrade_skill(const std::string& skill) {
    const SkillRow* row = skill_named(skill);
    // An unknown name and a refused purchase both give 0.
    return row && buy_skill_step(*this, *row) ? 1 : 0;
}

}  // namespace game
