/*
 * Builds the four species tables and lights a page's entries from them. ready() finds one node per
 * table row, in row order, and light() relies on that order to pair each node with its row's flag.
 */
#include "game/ui/journal/species.h"

#include "game/core/global.h"

namespace game {

namespace {

constexpr bc::Color kLit{1, 1, 1, 1};

}  // namespace

// Built on the first call and kept until the program ends, so pages can hold a reference to it.
const SpeciesTable& animals_table() {
    static const SpeciesTable t{animal_species(), "Page/Animals/", true};
    return t;
}
const SpeciesTable& fish_table() {
    static const SpeciesTable t{fish_species(), "Page/Fish/", true};
    return t;
}
const SpeciesTable& mushrooms_table() {
    static const SpeciesTable t{mushroom_species(), "Page/", false};
    return t;
}
const SpeciesTable& berries_table() {
    static const SpeciesTable t{berry_species(), "Page/", false};
    return t;
}

void SpeciesPage::ready() {
    links_ = Links::of(*this);
    entries_.clear();
    for (const SpeciesRow& r : table_.rows)
        entries_.push_back(require<bc::Node2D>(std::string(table_.entries_at) + r.entry));
}

void SpeciesPage::light() {
    if (!links_.g) return;
    // The second bound makes this do nothing before ready() has filled the entries.
    for (size_t i = 0; i < table_.rows.size() && i < entries_.size(); ++i) {
        bc::Node2D* entry = entries_[i];
        if (!entry || links_.g->*table_.rows[i].flag != 1) continue;
        if (table_.whole_entry)
            entry->modulate = kLit;
        else
            entry->self_modulate = kLit;
    }
}

}  // namespace game
