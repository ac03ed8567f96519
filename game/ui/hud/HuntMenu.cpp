#include "game/ui/hud/HuntMenu.h"

#include "engine/core/scene_tree.h"
#include "engine/scene/label.h"
#include "game/core/global.h"
#include "game/core/hud_layout.h"
#include "game/hunting/HuntingScent.h"

namespace game {

void HuntMenu::bind(bc::ClassBuilder<HuntMenu>& b) {
    b.handler("_on_Hunt_button_pressed", &HuntMenu::_on_Hunt_button_pressed)
        .handler("_on_Exit_pressed", &HuntMenu::_on_Exit_pressed);
}

void HuntMenu::ready() {
    links_ = Links::of(*this);
    button_ = require<bc::Node2D>("Hunt_button");
    panel_ = require<bc::Node2D>("Panel");
    back_ = require<bc::Node2D>("Panel/back");
    place();
    fill_table();
}

void HuntMenu::place() {
    if (panel_ && back_) fit_panel(*panel_, *back_, below_hud_row(tree()->logical_size()));
}

void HuntMenu::notification(bc::Notification what) {
    if (what == bc::Notification::Resized) place();
}

// The table of what each scent needs, one animal a line, from the scents' own rows.
void HuntMenu::fill_table() {
    std::string animals, weapons, levels, arrows;
    for (const ScentRow& r : scent_rows()) {
        HuntNeeds n = hunt_needs(r);
        animals += std::string(r.animal) + "\n";
        weapons += n.weapon + "\n";
        levels += (n.level.empty() ? "-" : n.level) + "\n";
        arrows += (n.arrows.empty() ? "-" : n.arrows) + "\n";
    }
    for (auto [column, text] :
         {std::pair{"Animal", &animals}, {"Weapon", &weapons}, {"Level", &levels}, {"Arrows", &arrows}})
        if (auto* l = require<bc::Label>(std::string("Panel/Table/") + column)) l->text = *text;
}

void HuntMenu::process(double) {
    if (!links_.g || !button_) return;
    const global& g = *links_.g;
    // Over the main menu there is nothing to hunt: a panel left open closes as its Exit would.
    const bool in_area = area_loaded(links_);
    if (!in_area && panel_ && panel_->visible) _on_Exit_pressed();
    // The map leaves the hunt button alone.
    button_->visible = in_area && g.hide_menu_buttons == 0 && g.inventoryvisibility == 0 && g.journalvisibility == 0 &&
                       g.craftvisibility == 0;
}

void HuntMenu::_on_Hunt_button_pressed() {
    if (links_.g) links_.g->hide_menu_buttons = 1;
    if (panel_) panel_->visible = true;
}

void HuntMenu::_on_Exit_pressed() {
    if (links_.g) links_.g->hide_menu_buttons = 0;
    if (panel_) panel_->visible = false;
}

}  // namespace game
