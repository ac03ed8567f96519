// What the HUD's parts share: the two nodes they poll and the rule that shows their controls.
#pragma once

namespace bc {
class Node;
}

namespace game {

class global;
class TheRoot;

// The record and the scene host as a HUD part under `TheRoot/UI` finds them, once, in ready().
struct HudLinks {
    global* g = nullptr;
    TheRoot* root = nullptr;
    void find(const bc::Node& part);  // `part` is a direct child of `UI`
    explicit operator bool() const { return g && root; }
};

// One of the bag, journal, craft menu or map is open.
bool any_screen_open(const global& g);
// The controls show while an area is loaded, the HUD buttons aren't hidden and no screen is open.
bool hud_rule_holds(const global& g, const TheRoot& root);

}  // namespace game
