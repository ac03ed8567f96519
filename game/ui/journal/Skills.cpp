/*
 * Shows the skill steps kept in the shared game record as labels, button tints and detail text,
 * and spends skill points on them. ready() must run first: it finds the nodes and notes each step
 * button's colour before anything here recolours it. A step button's press sets `upgrading` and
 * fills the panel; an Upgrade press buys for that row, tints the bought button, then refreshes
 * panel and counters. Row numbers start at 1, the arrays at 0.
 */
#include "game/ui/journal/Skills.h"

#include <string>

#include "game/core/global.h"

namespace game {

namespace {

// Entry k - 1 belongs to step k, so a skill's current step is also the index of its next one: at
// step 2, kSteps[2] describes step 3.
constexpr StepRow kSteps[] = {
    {.requirement = "Requires 1 skill point", .tint = {1, 1, 1, 1}},
    {.requirement = "Requires 2 skill point", .tint = {1, 0xbf / 255.0f, 0, 1}},
    {.requirement = "Requires 3 skill point", .tint = {1, 0x89 / 255.0f, 0, 1}},
    {.requirement = "Requires 4 skill point", .tint = {1, 0x4d / 255.0f, 0, 1}},
    {.requirement = "Requires 5 skill point", .tint = {1, 0, 0, 1}},
};
// The loops here run to kTopSkillStep and index this table with it, so a row too few would be read
// past its end.
static_assert(std::size(kSteps) == kTopSkillStep);

constexpr bc::Color kAffordable{1, 1, 1, 1};
constexpr bc::Color kShort{1, 1, 1, 128 / 255.0f};

}  // namespace

std::span<const StepRow> Skills::steps() { return kSteps; }

// The handlers take no argument, so the row number is fixed at compile time. All five buttons of a
// row share one handler: pressing any of them chooses the skill, not that particular step.
template <int Number>
void Skills::bind_row(bc::ClassBuilder<Skills>& b) {
    const std::string row = skill_rows()[Number - 1].name;
    for (int k = 1; k <= kTopSkillStep; ++k)
        b.handler(("_on_" + row + "_" + std::to_string(k) + "_pressed").c_str(), &Skills::choose<Number>);
}

void Skills::bind(bc::ClassBuilder<Skills>& b) {
    b.prop("upgrading", &Skills::upgrading);
    b.method("show_skill_levels", &Skills::show_skill_levels)
        .method("set_skill_mods", &Skills::set_skill_mods)
        .method("strength_level", &Skills::strength_level)
        .method("energy_level", &Skills::energy_level)
        .method("duribility_level", &Skills::duribility_level)
        .method("foraging_level", &Skills::foraging_level);
    b.handler("_on_Upgrade_pressed", &Skills::_on_Upgrade_pressed);
    bind_row<1>(b);
    bind_row<2>(b);
    bind_row<3>(b);
    bind_row<4>(b);
}

void Skills::ready() {
    links_ = Links::of(*this);
    tab_count_ = require<bc::Label>("count");
    page_count_ = require<bc::Label>("Page/count");
    for (size_t i = 0; i < rows_.size(); ++i) {
        const std::string name = skill_rows()[i].name, row = "Page/" + name;
        rows_[i].label = require<bc::Label>(row + "/Skill");
        for (int k = 0; k < kTopSkillStep; ++k) {
            // Button names count from 1: k = 0 in a row named X is "Page/X/X_1".
            bc::Node2D* button = require<bc::Node2D>(row + "/" + name + "_" + std::to_string(k + 1));
            rows_[i].buttons[size_t(k)] = button;
            if (button) rows_[i].unbought[size_t(k)] = button->modulate;
        }
    }
    name_ = require<bc::Label>("Page/Detail/Skill_name");
    description_ = require<bc::Label>("Page/Detail/Skill_description");
    next_ = require<bc::Label>("Page/Detail/Next_skill");
    requires_ = require<bc::Label>("Page/Detail/Requires");
    upgrade_ = require<bc::Node2D>("Page/Detail/Upgrade");
    show_skill_levels();
}

// `step` is a pointer to a member of the record, which lets one function serve every skill.
int Skills::step_of(const SkillRow& s) const { return links_.g ? links_.g->*s.step : 0; }

void Skills::show_skill_levels() {
    if (!links_.g) return;
    const std::string points = std::to_string(links_.g->skillpoints);
    if (tab_count_) tab_count_->text = points;
    if (page_count_) page_count_->text = points;
    for (size_t i = 0; i < rows_.size(); ++i) {
        const SkillRow& s = skill_rows()[i];
        if (rows_[i].label) rows_[i].label->text = std::string(s.name) + " : " + std::to_string(step_of(s));
    }
}

// Recolours every button from the record alone: at step 2, buttons 1 and 2 get their tints and 3
// to 5 their scene colours.
void Skills::set_skill_mods() {
    for (size_t i = 0; i < rows_.size(); ++i) {
        const int step = step_of(skill_rows()[i]);
        for (int k = 1; k <= kTopSkillStep; ++k) {
            bc::Node2D* button = rows_[i].buttons[size_t(k - 1)];
            // A step above the skill (after a reset or a load lowered it) looks unbought again.
            if (button) button->modulate = k <= step ? kSteps[k - 1].tint : rows_[i].unbought[size_t(k - 1)];
        }
    }
}

void Skills::fill(int number) {
    if (number < 1 || number > int(skill_rows().size()) || !links_.g) return;
    const SkillRow& s = skill_rows()[size_t(number - 1)];
    const int step = step_of(s);
    if (step < 0 || step > kTopSkillStep) return;
    const std::string name = std::string(s.name) + " level " + std::to_string(step);
    if (description_) description_->text = s.descriptions[size_t(step)];
    if (name_) name_->text = name;
    // The last step has no successor; returning here keeps step + 1 and kSteps[step] within their
    // tables.
    if (step == kTopSkillStep) {
        if (next_) next_->text = "Max";
        return;
    }
    if (next_) next_->text = s.descriptions[size_t(step + 1)];
    if (requires_) requires_->text = kSteps[step].requirement;
    // The next step costs its own number in points: from step 2 it takes 3, so with 2 points held
    // the button is half clear.
    if (upgrade_) upgrade_->modulate = links_.g->skillpoints < step + 1 ? kShort : kAffordable;
}

void Skills::_on_Upgrade_pressed() {
    if (upgrading != 0 && links_.g && upgrading <= int(skill_rows().size())) {
        const SkillRow& s = skill_rows()[size_t(upgrading - 1)];
        // Read before buying, as the purchase changes it: going from step 2 to 3 colours button
        // index 2, the third.
        const int step = step_of(s);
        if (buy_skill_step(*links_.g, s)) {
            if (bc::Node2D* button = rows_[size_t(upgrading - 1)].buttons[size_t(step)])
                button->modulate = kSteps[step].tint;
        }
        fill(upgrading);
    }
    show_skill_levels();
}

}  // namespace game
