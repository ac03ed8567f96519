/*
 * Lists pointers to the members of `global` that hold the objective flags, so a caller can read
 * flag n of a record `g` as `g.*flags[n - 1]`.
 */
#include "game/survival/objectives.h"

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
// Stops the build when an entry is added or dropped: a lost entry would move each later objective
// up a line.
static_assert(std::size(kFlags) == 26);

}  // namespace

std::span<int global::*const> objective_flags() { return kFlags; }

}  // namespace game
