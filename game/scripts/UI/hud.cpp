/*
 * Finds the record and the scene host for a HUD part, then works out from their whole-number flags
 * whether a screen is open and whether the controls may show.
 */
#include "game/scripts/UI/hud.h"

#include "game/scripts/TheRoot.h"
#include "game/scripts/global.h"

namespace game {

void HudLinks::find(const bc::Node& part) {
    g = dynamic_cast<global*>(part.get_node("/root/global"));
    root = dynamic_cast<TheRoot*>(part.ancestor(2));
}

bool any_screen_open(const global& g) {
    return g.inventoryvisibility != 0 || g.journalvisibility != 0 || g.craftvisibility != 0 || g.mapvisibility != 0;
}

bool hud_rule_holds(const global& g, const TheRoot& root) {
    return root.current_scene != 0 && g.hide_menu_buttons == 0 && !any_screen_open(g);
}

}  // namespace game
