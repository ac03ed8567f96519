#include "game/player/Tool.h"

#include "engine/core/scene_tree.h"
#include "engine/platform/assets.h"
#include "game/core/global.h"
#include "game/core/links.h"
#include "game/items/tools.h"

namespace game {

void Tool::bind(bc::ClassBuilder<Tool>&) {}

void Tool::ready() {
    g_ = Links::of(*this).g;
    flame_ = require<bc::Node2D>("flame");
    // Load every picture once, with the player, so a change of tool never waits for a file.
    if (tree()->assets)
        for (const HeldTool& t : tool_table())
            if (*t.picture) tree()->assets->image_size(t.picture);
}

void Tool::physics_process(double) {
    if (!g_) return;
    const HeldTool& held = held_tool(*g_);
    texture = held.picture;
    if (flame_) flame_->visible = held.burns;
}

}  // namespace game
