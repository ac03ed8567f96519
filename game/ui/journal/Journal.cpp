/*
 * Runs the journal from flags in the shared record: a press of the book button changes the flags,
 * and the next process call turns them into what is seen, so a flag changed elsewhere takes effect
 * here too. Page contents are written on presses, not every frame. Tabs work by index, with one
 * name table giving the node paths, the handler names and the array positions. The layout is
 * worked out in ready, after the nodes are found, and again at each resize.
 */
#include "game/ui/journal/Journal.h"

#include <string>

#include "engine/core/scene_tree.h"
#include "engine/scene/animation.h"
#include "engine/scene/audio_player.h"
#include "engine/scene/base_button.h"
#include "game/core/TheRoot.h"
#include "game/core/global.h"
#include "game/core/hud_layout.h"
#include "game/ui/journal/Levels_and_xp.h"
#include "game/ui/journal/Objectives.h"
#include "game/ui/journal/Skills.h"
#include "game/ui/journal/species.h"

namespace game {

namespace {

// Positions in `kTabs`; reordering that table means changing these too.
constexpr int kEmptyTab = 3, kStatsTab = 0, kSkillsTab = 2;
constexpr const char* kTabs[8] = {"Stats", "Objectives", "Skills", "Empty", "Animals", "Food", "Fish", "Vegetation"};
constexpr const char* kFoodTabs[4] = {"Mushrooms", "Plants", "flowers", "berries"};

// "Food" gives "_on_Food_pressed", the name under which the press of that tab is bound.
std::string handler_of(const char* tab) { return std::string("_on_") + tab + "_pressed"; }

}  // namespace

void Journal::bind(bc::ClassBuilder<Journal>& b) {
    b.prop("current_width", &Journal::current_width)
        .prop("current_height", &Journal::current_height)
        .prop("scale_perc", &Journal::scale_perc);
    b.method("visibility", &Journal::visibility)
        .method("allwhite", &Journal::allwhite)
        .method("hide_all", &Journal::hide_all);
    b.handler("_on_BOOK_pressed", &Journal::_on_BOOK_pressed);
    // One handler per tab name, each calling choose_tab with its position: "_on_Fish_pressed"
    // calls it with 6.
    bind_numbered<&Journal::choose_tab, 0, 8>(b, [](size_t i) { return handler_of(kTabs[i]); });
    bind_numbered<&Journal::choose_food_tab, 0, 4>(b, [](size_t i) { return handler_of(kFoodTabs[i]); });
}

void Journal::ready() {
    links_ = Links::of(*this);
    book_ = require<bc::BaseButton>("BOOK");
    panel_ = require<bc::Node2D>("Journal");
    for (size_t i = 0; i < tabs_.size(); ++i) {
        const std::string tab = std::string("Journal/") + kTabs[i];
        tabs_[i] = require<bc::BaseButton>(tab);
        pages_[i] = require<bc::Node2D>(tab + "/Page");
    }
    for (size_t i = 0; i < food_tabs_.size(); ++i) {
        const std::string tab = std::string("Journal/Food/Page/") + kFoodTabs[i];
        food_tabs_[i] = require<bc::BaseButton>(tab);
        food_pages_[i] = require<bc::Node2D>(tab + "/Page");
    }
    sound_ = require<bc::AudioPlayer>("OpenSound");
    // Skills, mushrooms and berries are the tab nodes themselves, the same nodes as `tabs_[2]`,
    // `food_tabs_[0]` and `food_tabs_[3]`; the stats and objectives classes sit on the `Page`
    // nodes below their tabs.
    skills_ = require<Skills>("Journal/Skills");
    mushrooms_ = require<JournalMushrooms>("Journal/Food/Page/Mushrooms");
    berries_ = require<berries>("Journal/Food/Page/berries");
    stats_ = require<Levels_and_xp>("Journal/Stats/Page");
    objectives_ = require<Objectives>("Journal/Objectives/Page");
    background_ = require<bc::Node2D>("Journal/Background");
    shade_ = require<bc::BaseButton>("Journal/Shade");
    place();
}

// Does nothing outside the tree, where there is no screen size to read. The book button is placed
// even if the panel is missing.
void Journal::place() {
    if (!tree()) return;
    const bc::Vec2 screen = tree()->logical_size();
    current_width = screen.x;
    current_height = screen.y;
    if (book_) book_->position = hud_slot_position(current_width, HudSlot::Book);
    if (!panel_) return;
    // The book and its row of tabs fit below the row of HUD buttons, clear of the survival bars.
    scale_perc = fit_panel_clear_of_bars(*panel_, {background_, tabs_.front(), tabs_.back()}, below_hud_row(screen));
    // The shade dims the world below the row of HUD buttons (which stay pressable) and takes the
    // presses meant for what lies under it.
    if (shade_) {
        const double top = kHudRowBottom + kHudRowGap;
        // The shade is a child of the panel, so its screen rectangle has to be converted to panel
        // space. This comes after the panel is fitted, because the conversion depends on where the
        // panel stands and how large it is.
        const bc::Rect r = in_panel_space(*panel_, {0, top, screen.x, screen.y - top});
        shade_->position = {r.x, r.y};
        shade_->size = {r.w, r.h};
    }
}

void Journal::notification(bc::Notification what) {
    if (what == bc::Notification::Resized) place();
}

void Journal::process(double) {
    visibility();
    if (book_ && links_.g)
        book_->visible = !(links_.g->hide_menu_buttons == 1 || (links_.root && links_.root->current_scene == 0));
}

void Journal::visibility() {
    if (!links_.g) return;
    const int open = links_.g->journalvisibility;
    // Any value other than 0 or 1 leaves the panel and the button's colour as they are.
    if (open != 0 && open != 1) return;
    if (panel_) panel_->visible = open == 1;
    if (book_) book_->modulate = open == 1 ? kRed : kWhite;
}

// The refreshes run before the record is checked and before any flag moves, so the pages are up to
// date by the time process shows the panel. Flag 0 opens with the sound, flag 1 closes silently,
// and any other value changes nothing.
void Journal::_on_BOOK_pressed() {
    if (skills_) skills_->set_skill_mods();
    if (mushrooms_) mushrooms_->unlock();
    if (berries_) berries_->unlock();
    // The detail panel shows the skill that Upgrade buys.
    if (skills_) skills_->chosen_level();
    if (stats_) stats_->set_data();
    if (skills_) skills_->show_skill_levels();
    if (objectives_) objectives_->set_colours();
    global* g = links_.g;
    if (!g) return;
    if (g->journalvisibility == 0) {
        if (sound_) sound_->play();
        // Clearing the other three flags keeps one screen open at a time.
        g->inventoryvisibility = 0;
        g->journalvisibility = 1;
        g->craftvisibility = 0;
        g->mapvisibility = 0;
    } else if (g->journalvisibility == 1) {
        g->inventoryvisibility = g->journalvisibility = g->craftvisibility = g->mapvisibility = 0;
    }
}

void Journal::allwhite() {
    for (bc::Node2D* tab : tabs_)
        if (tab) tab->self_modulate = kWhite;
}

void Journal::hide_all() {
    for (bc::Node2D* page : pages_)
        if (page) page->hide();
}

void Journal::choose_tab(int index) {
    // The empty tab returns before any colour or page changes, so the tab chosen earlier stays red
    // with its page showing.
    if (index < 0 || index >= int(tabs_.size()) || index == kEmptyTab) return;
    if (index == kStatsTab && stats_) stats_->set_data();
    if (index == kSkillsTab && skills_) skills_->show_skill_levels();
    // All tabs are reset before one is marked, and all pages hidden before one is shown; in the
    // reverse order the choice would be wiped out.
    allwhite();
    if (tabs_[size_t(index)]) tabs_[size_t(index)]->self_modulate = kRed;
    hide_all();
    if (pages_[size_t(index)]) pages_[size_t(index)]->show();
}

// Sets every sub-tab in one pass, so no reset is needed first. An index outside 0 to 3 matches
// none and leaves all four pages hidden and all tabs white.
void Journal::choose_food_tab(int index) {
    for (size_t i = 0; i < food_tabs_.size(); ++i) {
        const bool chosen = int(i) == index;
        if (food_pages_[i]) food_pages_[i]->visible = chosen;
        if (food_tabs_[i]) food_tabs_[i]->self_modulate = chosen ? kRed : kWhite;
    }
}

}  // namespace game
