/*
 * Reads the scene number and the screen flags afresh at each call and keeps no state, while the
 * overloads that take links test the pointers first, so callers can ask every frame without
 * checks.
 */
#include "game/ui/hud/hud.h"

#include "game/core/TheRoot.h"
#include "game/core/global.h"

namespace game {

bool area_loaded(const TheRoot& root) { return root.current_scene != 0; }

bool area_loaded(const Links& l) { return l.root && area_loaded(*l.root); }

bool any_screen_open(const global& g) {
    return g.inventoryvisibility != 0 || g.journalvisibility != 0 || g.craftvisibility != 0 || g.mapvisibility != 0;
}

bool hud_rule_holds(const global& g, const TheRoot& root) {
    return area_loaded(root) && g.hide_menu_buttons == 0 && !any_screen_open(g);
}

bool hud_rule_holds(const Links& l) { return l.g && l.root && hud_rule_holds(*l.g, *l.root); }

}  // namespace game
