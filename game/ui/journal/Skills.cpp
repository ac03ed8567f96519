#include "game/ui/journal/Skills.h"

#include <string>

#include "game/core/global.h"

namespace game {

namespace {

constexpr SkillRow kSkills[] = {
    {.number = 1,
     .row = "Strength",
     .field = "strength",
     .step = &global::strength,
     .label = "Strength : %s",
     .name = "Strength level ",
     .descriptions = {"Cutting down trees is 0% faster", "Cutting down trees is 20% faster",
                      "Cutting down trees is 40% faster", "Cutting down trees is 60% faster",
                      "Cutting down trees is 80% faster", "Cutting down trees is 100% faster"}},
    {.number = 2,
     .row = "Energy",
     .field = "energyskill",
     .step = &global::energyskill,
     .label = "Energy : %s",
     .name = "Energy level ",
     .descriptions = {"Energy maximum increased by 0", "Energy maximum increased by 50",
                      "Energy maximum increased by 100", "Energy maximum increased by 150",
                      "Energy maximum increased by 200", "Energy maximum increased by 250"}},
    {.number = 3,
     .row = "Durability",
     .field = "duribility",
     .step = &global::duribility,
     .label = "Durability : %s",
     .name = "Durability level ",
     .descriptions = {"Hunger, thirst and body temperature drops 0% slower",
                      "Hunger, thirst and body temperature drops 20% slower",
                      "Hunger, thirst and body temperature drops 40% slower",
                      "Hunger, thirst and body temperature drops 60% slower",
                      "Hunger, thirst and body temperature drops 80% slower",
                      "Hunger, thirst and body temperature drops 100% slower"}},
    {.number = 4,
     .row = "Foraging",
     .field = "foragingskill",
     .step = &global::foragingskill,
     .label = "Foraging : %s",
     .name = "Foraging level ",
     .descriptions = {"Gain + 0 extra on vegetation when collecting.", "Gain + 1 extra on vegetation when collecting.",
                      "Gain + 3 extra on vegetation when collecting.", "Gain + 5 extra on vegetation when collecting.",
                      "Gain + 7 extra on vegetation when collecting.",
                      "Gain + 10 extra on vegetation when collecting."}},
};

constexpr StepRow kSteps[] = {
    {.requirement = "Requires 1 skill point", .tint = {1, 1, 1, 1}},
    {.requirement = "Requires 2 skill point", .tint = {1, 0xbf / 255.0f, 0, 1}},
    {.requirement = "Requires 3 skill point", .tint = {1, 0x89 / 255.0f, 0, 1}},
    {.requirement = "Requires 4 skill point", .tint = {1, 0x4d / 255.0f, 0, 1}},
    {.requirement = "Requires 5 skill point", .tint = {1, 0, 0, 1}},
};
static_assert(std::size(kSteps) == kSkillSteps);

constexpr bc::Color kAffordable{1, 1, 1, 1};
constexpr bc::Color kShort{1, 1, 1, 128 / 255.0f};

}  // namespace

std::span<const SkillRow> Skills::skills() { return kSkills; }
std::span<const StepRow> Skills::steps() { return kSteps; }

template <int Number>
void Skills::bind_row(bc::ClassBuilder<Skills>& b) {
    const std::string row = kSkills[Number - 1].row;
    for (int k = 1; k <= kSkillSteps; ++k)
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
        const std::string row = std::string("Page/") + kSkills[i].row;
        rows_[i].label = require<bc::Label>(row + "/Skill");
        for (int k = 0; k < kSkillSteps; ++k) {
            bc::Node2D* button = require<bc::Node2D>(row + "/" + kSkills[i].row + "_" + std::to_string(k + 1));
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

int Skills::step_of(const SkillRow& s) const { return links_.g ? links_.g->*s.step : 0; }

void Skills::show_skill_levels() {
    if (!links_.g) return;
    const std::string points = std::to_string(links_.g->skillpoints);
    if (tab_count_) tab_count_->text = points;
    if (page_count_) page_count_->text = points;
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (!rows_[i].label) continue;
        std::string text = kSkills[i].label;
        text.replace(text.find("%s"), 2, std::to_string(step_of(kSkills[i])));
        rows_[i].label->text = text;
    }
}

void Skills::set_skill_mods() {
    for (size_t i = 0; i < rows_.size(); ++i) {
        const int step = step_of(kSkills[i]);
        for (int k = 1; k <= kSkillSteps; ++k) {
            bc::Node2D* button = rows_[i].buttons[size_t(k - 1)];
            // A step above the skill (after a reset or a load lowered it) looks unbought again.
            if (button) button->modulate = k <= step ? kSteps[k - 1].tint : rows_[i].unbought[size_t(k - 1)];
        }
    }
}

void Skills::fill(int number) {
    if (number < 1 || number > int(std::size(kSkills)) || !links_.g) return;
    const SkillRow& s = kSkills[number - 1];
    const int step = step_of(s);
    if (step < 0 || step > kSkillSteps) return;
    const std::string name = s.name + std::to_string(step);
    if (description_) description_->text = s.descriptions[size_t(step)];
    if (name_) name_->text = name;
    if (step == kSkillSteps) {
        if (next_) next_->text = "Max";
        return;
    }
    if (next_) next_->text = s.descriptions[size_t(step + 1)];
    if (requires_) requires_->text = kSteps[step].requirement;
    if (upgrade_) upgrade_->modulate = links_.g->skillpoints < step + 1 ? kShort : kAffordable;
}

void Skills::_on_Upgrade_pressed() {
    if (upgrading != 0 && links_.g && upgrading <= int(std::size(kSkills))) {
        const SkillRow& s = kSkills[upgrading - 1];
        const int step = step_of(s);
        if (links_.g->upgrade_skill(s.field) == 1) {
            if (bc::Node2D* button = rows_[size_t(upgrading - 1)].buttons[size_t(step)])
                button->modulate = kSteps[step].tint;
        }
        fill(upgrading);
    }
    show_skill_levels();
}

}  // namespace game
