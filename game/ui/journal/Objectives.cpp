/*
 * Finds the checklist's labels by number and colours those whose flag is set; label "1" belongs to
 * the first flag, so labels and flags must keep the same order. No colour is ever taken back.
 */
#include "game/ui/journal/Objectives.h"

#include <string>

#include "engine/scene/label.h"
#include "game/core/global.h"
#include "game/survival/objectives.h"

namespace game {

void Objectives::bind(bc::ClassBuilder<Objectives>& b) { b.method("set_colours", &Objectives::set_colours); }

void Objectives::ready() {
    links_ = Links::of(*this);
    for (size_t i = 0; i < lines_.size(); ++i) lines_[i] = require<bc::Label>(std::to_string(i + 1));
}

void Objectives::set_colours() {
    if (!links_.g) return;
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i] && links_.g->*objective_flags()[i] == 1) lines_[i]->font_color = kReachedObjective;
}

}  // namespace game
