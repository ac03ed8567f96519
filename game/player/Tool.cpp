#include "game/player/Tool.h"

#include <array>

#include "engine/core/scene_tree.h"
#include "engine/platform/assets.h"
#include "game/core/global.h"
#include "game/core/links.h"

namespace game {

namespace {

struct Row {
    const char* tool;
    Tool::Held held;
};
const std::array<Row, 13> kTools = {{
    {"StonePickaxe", {"Assets/Player/tools/StonePickaxe.png", false}},
    {"StoneAxe", {"Assets/Player/tools/StoneAxe.png", false}},
    {"StoneKnife", {"Assets/Player/tools/StoneKnife.png", false}},
    {"StoneSpade", {"Assets/Player/tools/StoneSpade.png", false}},
    {"FishingRod", {"Assets/Player/tools/FishingRod.png", false}},
    {"IronAxe", {"Assets/Player/tools/IronAxe.png", false}},
    {"IronPickaxe", {"Assets/Player/tools/IronPickaxe.png", false}},
    {"IronKnife", {"Assets/Player/tools/IronKnife.png", false}},
    {"SteelAxe", {"Assets/Player/tools/SteelAxe.png", false}},
    {"SteelPickaxe", {"Assets/Player/tools/SteelPickaxe.png", false}},
    {"SteelKnife", {"Assets/Player/tools/SteelKnife.png", false}},
    {"Bow", {"Assets/Player/tools/Bow.png", false}},
    {"Torch", {"Assets/Player/tools/torch.png", true}},
}};

}  // namespace

void Tool::bind(bc::ClassBuilder<Tool>&) {}

Tool::Held Tool::held(const std::string& tool) {
    for (const Row& r : kTools)
        if (tool == r.tool) return r.held;
    return {"", false};
}

void Tool::ready() {
    g_ = Links::of(*this).g;
    flame_ = require<bc::Node2D>("flame");
    // Load every picture once, with the player, so a change of tool never waits for a file.
    if (tree()->assets)
        for (const Row& r : kTools) tree()->assets->image_size(r.held.picture);
}

void Tool::physics_process(double) {
    if (!g_) return;
    Held h = held(g_->tool_equiped);
    texture = h.picture;
    if (flame_) flame_->visible = h.flame;
}

}  // namespace game
