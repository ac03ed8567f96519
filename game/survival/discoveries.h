// The species the journal lists on its four pages (8 animals, 30 fish, 21 mushrooms, 14 berries),
// each with its discovery flag in the record, which the hunt, the catch or the pick-up that first
// meets the species sets, and the name of its entry on the page that lights once the flag is 1.
#pragma once

#include <span>

namespace game {

class global;

struct SpeciesRow {
    const char* entry;  // the entry's node on its page
    int global::*flag;
};

std::span<const SpeciesRow> animal_species();    // in the order of the animals page
std::span<const SpeciesRow> fish_species();      // the fish page
std::span<const SpeciesRow> mushroom_species();  // the mushrooms sub-page
std::span<const SpeciesRow> berry_species();     // the berries sub-page

}  // namespace game
