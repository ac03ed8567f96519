#include "game/ui/journal/Objectives.h"

#include <string>

#include "engine/scene/label.h"
#include "game/core/global.h"

namespace game {

namespace {

constexpr int global::*kFlags[] = {
    &global::collectsticks,
    &global::collectrock,
    &global::craftsharprock,
    &global::craftstoneknife,
    &global::cutoffbark,
    &global::crafttinder,
    &global::buildcampfire,
    &global::lightcampfire,
    &global::craftfishingrod,
    &global::collectbait,
    &global::catchafish,
    &global::cookafish,
    &global::eat,
    &global::craftanaxe,
    &global::cutdowntreequest,
    &global::buildshelter,
    &global::sleep,
    &global::craftaworkbench,
    &global::craftabow,
    &global::craftarrows,
    &global::huntrabbit,
    &global::craftshovel,
    &global::buildfurnace,
    &global::craftstonepickaxe,
    &global::minestone,
    &global::craftironingots,
};
static_assert(std::size(kFlags) == 26);

}  // namespace

void Objectives::bind(bc::ClassBuilder<Objectives>& b) { b.method("set_colours", &Objectives::set_colours); }

std::span<int global::*const> Objectives::flags() { return kFlags; }

void Objectives::ready() {
    links_ = Links::of(*this);
    for (size_t i = 0; i < lines_.size(); ++i) lines_[i] = require<bc::Label>(std::to_string(i + 1));
}

void Objectives::set_colours() {
    if (!links_.g) return;
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i] && links_.g->*kFlags[i] == 1) lines_[i]->font_color = kReachedObjective;
}

}  // namespace game
