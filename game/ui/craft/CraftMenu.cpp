/*
 * Opens and closes the craft panel and keeps the chosen recipe's number in craftselected. The open
 * state lives in the shared craftvisibility: the toggle flips it and process copies it to the
 * panel each frame, so other code closes the menu by clearing it. A selector press runs choose and
 * a tab press runs show_tab; both set the choice, play its preview and mark its name red. Neither
 * does anything while currently_crafting is 1.
 */
#include "game/ui/craft/CraftMenu.h"

#include "engine/core/scene_tree.h"
#include "engine/scene/animation.h"
#include "engine/scene/base_button.h"
#include "engine/scene/label.h"
#include "game/camp/recipes.h"
#include "game/core/TheRoot.h"
#include "game/core/global.h"
#include "game/core/hud_layout.h"
#include "game/items/item_stacks.h"

namespace game {

namespace {

struct TabRow {
    const char* name;
    const char* handler;
    // A recipe number, counted from 1: the 18 of Clothing is names_[17].
    int default_recipe;
};
// The Other tab chooses the Torch.
constexpr TabRow kTabs[5] = {{"Materials", "_on_Materials_button_pressed", 1},
                             {"Tools", "_on_Tools_button_pressed", 11},
                             {"Shelter", "_on_Shelter_button_pressed", 12},
                             {"Clothing", "_on_Clothing_button_pressed", 18},
                             {"Other", "_on_Other_button_pressed", 25}};

// Has to agree with the rows of recipes(), since bind reads recipes()[0] to recipes()[25].
constexpr size_t kRecipeCount = 26;

}  // namespace

void CraftMenu::bind(bc::ClassBuilder<CraftMenu>& b) {
    b.prop("craftselected", &CraftMenu::craftselected)
        .prop("currently_crafting", &CraftMenu::currently_crafting)
        .prop("scale_perc", &CraftMenu::scale_perc);
    b.method("visibility", &CraftMenu::visibility).method("all_white", &CraftMenu::all_white);
    b.handler("_on_CraftMenu_pressed", &CraftMenu::_on_CraftMenu_pressed);
    // Tab indices start at 0 and recipe numbers at 1, hence the different first numbers; i counts
    // from 0 in both calls.
    bind_numbered<&CraftMenu::show_tab, 0, 5>(b, [](size_t i) { return kTabs[i].handler; });
    bind_numbered<&CraftMenu::choose, 1, kRecipeCount>(b, [](size_t i) { return recipes()[i].handler; });
}

void CraftMenu::ready() {
    links_ = Links::of(*this);
    root_ = links_.root;
    toggle_ = require<bc::BaseButton>("CraftMenu");
    const std::string panel = "Holder/CraftMenu/";
    panel_ = require<bc::Node2D>("Holder/CraftMenu");
    preview_ = require<bc::AnimationPlayer>(panel + "CraftMenu/AnimationPlayer");
    // Filled in the order of recipes() but read by number - 1, so the rows must run from number 1
    // upwards without gaps. A null label is pushed too, which keeps the later indices right.
    names_.clear();
    for (const Recipe& r : recipes())
        names_.push_back(require<bc::Label>(panel + r.tab + "/" + r.tab + "/" + r.selector + "/Name"));
    for (size_t i = 0; i < tabs_.size(); ++i) {
        const std::string tab = panel + kTabs[i].name + "/";
        tabs_[i] = {require<bc::Label>(tab + "Caption"), require<bc::Node2D>(tab + kTabs[i].name)};
    }
    background_ = require<bc::Node2D>(panel + "Background");
    place();
}

void CraftMenu::place() {
    const bc::Vec2 screen = tree()->logical_size();
    if (panel_ && background_) scale_perc = fit_panel(*panel_, *background_, below_hud_row(screen));
    if (toggle_) toggle_->position = hud_slot_position(screen.x, HudSlot::Craft);
}

void CraftMenu::notification(bc::Notification what) {
    if (what == bc::Notification::Resized) place();
}

void CraftMenu::process(double) {
    visibility();
    // Without root_ the scene test drops out and only hide_menu_buttons can hide the toggle.
    if (toggle_ && links_.g)
        toggle_->visible = !(links_.g->hide_menu_buttons == 1 || (root_ && root_->current_scene == 0));
}

void CraftMenu::visibility() {
    if (!links_.g) return;
    bool open = links_.g->craftvisibility == 1;
    if (panel_) panel_->visible = open;
    if (toggle_) toggle_->modulate = open ? kRed : kWhite;
}

void CraftMenu::_on_CraftMenu_pressed() {
    if (links_.material_stacks) links_.material_stacks->readd_all();
    if (global* g = links_.g) {
        // The other three screens are closed whether this one opens or closes, so at most one of
        // the four flags is 1 afterwards.
        bool opening = g->craftvisibility == 0;
        g->inventoryvisibility = g->journalvisibility = g->mapvisibility = 0;
        g->craftvisibility = opening ? 1 : 0;
    }
    // The crafting level may have changed since the last press, so the gate texts are written
    // anew.
    write_level_texts();
}

// Without the global no recipe opens, whatever its level.
bool CraftMenu::opens(int min_level) const { return links_.g && links_.g->craftinglevel >= min_level; }

void CraftMenu::write_level_texts() {
    for (const Recipe& r : recipes()) {
        if (r.level_text) write_gate(names_[size_t(r.number - 1)], opens(r.min_level), r.title, r.level_text);
    }
}

// Names of recipes that are still gated are passed over and keep their colour.
void CraftMenu::all_white() {
    for (const Recipe& r : recipes())
        if (bc::Label* name = names_[size_t(r.number - 1)]; name && opens(r.min_level)) name->font_color = kWhite;
}

void CraftMenu::play_preview(int number) {
    const Recipe* r = recipe(number);
    if (preview_ && r) preview_->play(r->preview);
}

void CraftMenu::choose(int number) {
    const Recipe* r = recipe(number);
    // The choice is locked during a craft because crafttimerdown reads craftselected again when
    // the countdown ends; a change in between would make a different recipe.
    if (currently_crafting == 1 || !r || !opens(r->min_level)) return;
    craftselected = number;
    play_preview(number);
    // Has to come before the red mark below, which it would otherwise wipe out.
    all_white();
    if (bc::Label* name = names_[size_t(number - 1)]) name->font_color = kRed;
}

void CraftMenu::show_tab(int index) {
    if (currently_crafting == 1 || index < 0 || index >= int(tabs_.size())) return;
    int number = kTabs[index].default_recipe;
    craftselected = number;
    play_preview(number);
    all_white();
    if (bc::Label* name = names_[size_t(number - 1)]) name->font_color = kRed;
    show_only(tabs_, index);
}

}  // namespace game
