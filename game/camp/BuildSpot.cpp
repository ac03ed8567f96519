/*
 * Shows a preview of the chosen structure ahead of the player and, at Build, trades its materials
 * for a structure node moved to that place. Both steps start from `buildblueprint` in `global`,
 * which leads to a Blueprint (nodes and placement) and through its number to a Recipe (icon, cost,
 * XP). Nodes are reused in turn rather than created.
 */
#include "game/camp/BuildSpot.h"

#include "engine/scene/animation.h"
#include "engine/scene/sprite.h"
#include "game/camp/recipes.h"
#include "game/core/global.h"
#include "game/player/MainPlayer.h"

namespace game {

const std::vector<Blueprint>& blueprints() {
    // clang-format off
    static const std::vector<Blueprint> table = {
        {1, {"Campfire", "Campfire1", "Campfire2", "Campfire3", "Campfire4", "Campfire5"}, &global::campfirespawned, 120, 0},
        {2, {"StickTent", "StickTent1", "StickTent2"}, &global::tentsspawned, 180, 0},
        {3, {"HideTent", "HideTent2", "HideTent3"}, &global::hidetentspawned, 180, 0},
        {4, {"TanningRack"}, nullptr, 155, 115},
        {5, {"WorkBench"}, nullptr, 185, 0},
        {7, {"Furnace"}, nullptr, 185, 0},
    };
    // clang-format on
    return table;
}

// Searches by number because numbers are not table positions: 7 stands at index 5, and 6 has no
// row and gives nullptr.
const Blueprint* blueprint(int number) {
    for (const Blueprint& b : blueprints())
        if (b.number == number) return &b;
    return nullptr;
}

void BuildSpot::bind(bc::ClassBuilder<BuildSpot>& b) {
    b.method("buildspot", &BuildSpot::buildspot);
    b.handler("_on_build_pressed", &BuildSpot::_on_build_pressed);
}

void BuildSpot::ready() {
    links_ = Links::of(*this);
    pos_root_ = require_ancestor<bc::Node2D>(1);
    player_ = require_ancestor<MainPlayer>(2);
    // BuildSpot, pos_root, MainPlayer: the area is three steps up.
    structures_ = require<bc::Node>("../../../MoveableWorld/Structures");
    preview_ = require<bc::Sprite>("Preview");
    holder_ = require<bc::Node2D>("Holder");
    refusal_ = require<bc::AnimationPlayer>("AnimationPlayer");
    hide();
}

void BuildSpot::process(double) {
    // Texts drawn mirrored can't be read: the button turns back when `pos_root` turns the spot.
    if (holder_ && pos_root_) holder_->scale.x = pos_root_->scale.x < 0 ? -1 : 1;
}

// Without a blueprint or recipe for the current choice it returns early and leaves the spot as it
// was.
void BuildSpot::buildspot() {
    const Blueprint* bp = links_.g ? blueprint(links_.g->buildblueprint) : nullptr;
    const Recipe* r = bp ? blueprint_recipe(bp->number) : nullptr;
    if (!r) return;
    if (preview_) {
        preview_->texture = r->icon;
        preview_->centered = false;
        // Read after the texture is set, since the offset depends on the new picture: one of 100
        // by 80 gets the offset (-50, -80), which puts its bottom centre at the position.
        bc::Vec2 size = preview_->picture_size();
        preview_->offset = {-size.x / 2, -size.y};  // stands on the ground where the structure will
        preview_->position = {bp->offset, 0};
    }
    if (holder_) holder_->position.x = bp->offset;
    show();
}

// The choice is looked up again here, so what gets built follows `buildblueprint` at the press,
// not at the time of the preview.
void BuildSpot::_on_build_pressed() {
    global* g = links_.g;
    const Blueprint* bp = g ? blueprint(g->buildblueprint) : nullptr;
    const Recipe* r = bp ? blueprint_recipe(bp->number) : nullptr;
    bc::Node* structures = structures_.get();
    if (!r || !pos_root_ || !structures) return;
    // Materials spent since the craft menu found them build nothing.
    if (!needs_held(links_, r->needs)) {
        if (refusal_) refusal_->play("NoMats");
        return;
    }
    if (r->on_done) g->*(r->on_done) = 1;
    g->craftingXP += r->xp;
    take_needs(links_, r->needs);

    bc::Vec2 p = pos_root_->global_position();
    const bool left = player_ && player_->facing == "left";
    // The preview is mirrored by `pos_root`, but this global position is not, so the side must
    // come from the facing. With `pos_root` at x 1000 and an offset of 120, the structure goes to
    // 1120, or to 880 when facing left.
    p.x += left ? -bp->offset : bp->offset;
    p.y -= bp->rise;

    int count = int(bp->nodes.size());
    int at = 0;
    if (bp->counter) {
        // Wraps any counter value, even a negative one, into 0..count-1. With three nodes, -1
        // gives index 2 and the counter becomes 0; after the last node the first is moved again.
        at = ((g->*(bp->counter)) % count + count) % count;
        g->*(bp->counter) = (at + 1) % count;
    }
    if (auto* node = structures->require<bc::Node2D>(bp->nodes[size_t(at)])) node->position = p;
    hide();
}

}  // namespace game
