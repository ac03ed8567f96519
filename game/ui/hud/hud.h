// What the HUD's parts share: the rule that shows their controls.
#pragma once

#include "game/core/links.h"

namespace bc {
class Node;
}

namespace game {

class global;
class TheRoot;

// An area is loaded: the HUD has nothing to show over the main menu.
bool area_loaded(const TheRoot& root);
bool area_loaded(const Links& l);
// One of the bag, journal, craft menu or map is open.
bool any_screen_open(const global& g);
// The controls show while an area is loaded, the HUD buttons aren't hidden and no screen is open.
bool hud_rule_holds(const global& g, const TheRoot& root);
// The same for a HUD part's links; false while the record or the host is missing.
bool hud_rule_holds(const Links& l);

}  // namespace game
