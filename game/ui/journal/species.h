// The journal's species pages: the animals and fish pages on their tab buttons, and the mushrooms
// and berries sub-pages on their sub-tab buttons of the food page. Every entry is a picture of the
// scene, unlit until its discovery flag in `global` is 1 (game/survival/discoveries.h); lit once, it
// stays lit for the run.
//
// The animals and fish pages light whole entries (picture and caption) at every fixed-rate frame;
// the mushrooms and berries pages light only the entry's own picture, when the book's button is
// pressed.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/texture_button.h"
#include "game/core/links.h"
#include "game/survival/discoveries.h"

namespace game {

class global;

// A page's table, the folder of its entries below the page's button, and how an entry is lit.
struct SpeciesTable {
    std::span<const SpeciesRow> rows;
    const char* entries_at;
    bool whole_entry;  // the tint of the whole entry (picture and caption), else the picture's own
};
const SpeciesTable& animals_table();    // 8 animals, under Page/Animals
const SpeciesTable& fish_table();       // 30 fish, under Page/Fish
const SpeciesTable& mushrooms_table();  // 21 mushrooms, on the sub-page
const SpeciesTable& berries_table();    // 14 berries, on the sub-page

// What the four pages share: their entries found once, lit by their flags.
class SpeciesPage : public bc::TextureButton {
    BC_CLASS(SpeciesPage, bc::TextureButton)
public:
    explicit SpeciesPage(const SpeciesTable& table) : table_(table) {}
    static void bind(bc::ClassBuilder<SpeciesPage>&) {}
    void ready() override;

protected:
    // Lights every entry whose flag is exactly 1; an entry is never unlit again.
    void light();

private:
    const SpeciesTable& table_;
    Links links_;
    std::vector<bc::Node2D*> entries_;  // by row
};

// Animals page (on the `Animals` tab), polled at the fixed rate.
class Animals : public SpeciesPage {
    BC_CLASS(Animals, SpeciesPage)
public:
    Animals() : SpeciesPage(animals_table()) {}
    static void bind(bc::ClassBuilder<Animals>& b) { b.method("unlocked", &Animals::unlocked); }
    void unlocked() { light(); }
    void physics_process(double) override { unlocked(); }
};

// Fish page (on the `Fish` tab), polled at the fixed rate.
class JournalFish : public SpeciesPage {
    BC_CLASS(JournalFish, SpeciesPage)
public:
    JournalFish() : SpeciesPage(fish_table()) {}
    static void bind(bc::ClassBuilder<JournalFish>& b) { b.method("unlock", &JournalFish::unlock); }
    void unlock() { light(); }
    void physics_process(double) override { unlock(); }
};

// Mushrooms sub-page (on the food page's `Mushrooms` sub-tab), lit by the book.
class JournalMushrooms : public SpeciesPage {
    BC_CLASS(JournalMushrooms, SpeciesPage)
public:
    JournalMushrooms() : SpeciesPage(mushrooms_table()) {}
    static void bind(bc::ClassBuilder<JournalMushrooms>& b) { b.method("unlock", &JournalMushrooms::unlock); }
    void unlock() { light(); }
};

// Berries sub-page (on the food page's `berries` sub-tab), lit by the book.
class berries : public SpeciesPage {
    BC_CLASS(berries, SpeciesPage)
public:
    berries() : SpeciesPage(berries_table()) {}
    static void bind(bc::ClassBuilder<berries>& b) { b.method("unlock", &berries::unlock); }
    void unlock() { light(); }
};

}  // namespace game
