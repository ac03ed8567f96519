/*
 * Runs a mining mode in two steps: a Mine press checks the held tool and raises the player's
 * action flags, then a Stone or IronOre press starts a countdown that the fixed-rate frames drain.
 * `minetimer` and `minesum` carry the swing between methods: a rate of 0 means at rest, 1 means
 * swinging. `physics_process` steps the count and `mine` pays out when it reaches 0, so energy,
 * material and XP change at the end of a swing, not at its start. `ready` must fill the node
 * pointers and `kinds_` before the handlers can work.
 */
#include "game/mining/MineStone.h"

#include <algorithm>
#include <array>

#include "engine/scene/audio_player.h"
#include "engine/scene/label.h"
#include "game/camp/camp_kit.h"
#include "game/core/global.h"
#include "game/items/item_stacks.h"
#include "game/items/tools.h"

namespace game {

namespace {

// The order is fixed: the press handlers take `kinds_[0]` for Stone and `kinds_[1]` for Iron Ore.
// The second row leaves `objective` null, so `mine` sets no objective flag for it.
const std::array<MineRow, 2> kKinds = {{
    {.item = "stone",
     .button = "Stone",
     .material = MaterialId::Stone,
     .amount = 2,
     .label = "Stone",
     .objective = &global::minestone},
    {.item = "ironore", .button = "IronOre", .material = MaterialId::IronOre, .amount = 1, .label = "Iron Ore"},
}};

}  // namespace

std::span<const MineRow> mine_rows() { return kKinds; }

void MineStone::bind(bc::ClassBuilder<MineStone>& b) {
    b.prop("minetimer", &MineStone::minetimer).prop("minesum", &MineStone::minesum).prop("item", &MineStone::item);
    b.method("mine", &MineStone::mine);
    b.handler("_on_Area_body_entered", &MineStone::_on_Area_body_entered)
        .handler("_on_Area_body_exited", &MineStone::_on_Area_body_exited)
        .handler("_on_Mine_pressed", &MineStone::_on_Mine_pressed)
        .handler("_on_Stone_pressed", &MineStone::_on_Stone_pressed)
        .handler("_on_IronOre_pressed", &MineStone::_on_IronOre_pressed)
        .handler("_on_Quit_pressed", &MineStone::_on_Quit_pressed);
}

void MineStone::ready() {
    links_ = Links::of(*this);
    mine_ = require<bc::Node2D>("Mine");
    menu_ = require<bc::Node2D>("Layer/Menu");
    quit_ = require<bc::Node2D>("Layer/Menu/Quit");
    strike_ = require<bc::AudioPlayer>("StrikeSound");
    for (size_t i = 0; i < kKinds.size(); ++i) {
        const std::string button = std::string("Layer/Menu/") + kKinds[i].button;
        kinds_[i] = {&kKinds[i], require<bc::Node2D>(button), require<bc::Label>(button + "/count")};
    }
    screen_menu_ = {menu_, require<bc::Node2D>("Layer/Menu/Back"), PanelAlign::Right};
    screen_menu_.place();
}

void MineStone::_on_Area_body_entered(bc::Node* body) {
    if (mine_ && body && body->is_in_group("player")) mine_->visible = true;
}

void MineStone::_on_Area_body_exited(bc::Node* body) {
    if (mine_ && body && body->is_in_group("player")) mine_->visible = false;
}

void MineStone::show_mode(bool shown) {
    if (menu_) menu_->visible = shown;
    for (Kind& k : kinds_)
        if (k.button) k.button->visible = shown;
    if (quit_) quit_->visible = shown;
}

void MineStone::_on_Mine_pressed() {
    if (!links_.g) return;
    if (!held_tool(*links_.g).mines) return links_.message("mining");
    links_.g->begin_action({&global::mine, &global::hide_menu_buttons});
    show_mode(true);
}

// A press during a swing with room for the other kind changes what that swing yields; its
// countdown goes on.
void MineStone::choose(Kind& k) {
    if (!links_.g || !links_.material_stacks) return;
    // Tested before anything changes, so a refused press leaves a swing under way as it was.
    if (!links_.material_stacks->has_room_below(item_id(k.row->material), kRoomScan, kStacks))
        return links_.message("InventorySpace");
    item = k.row->item;
    minesum = 1;
    // `MainPlayer` tests `mineswing` after `mine`, so the swing pose wins while both flags are
    // set.
    links_.g->mineswing = 1;
    if (k.count) k.count->visible = true;
    if (quit_) quit_->visible = false;
}

void MineStone::_on_Stone_pressed() { choose(kinds_[0]); }
void MineStone::_on_IronOre_pressed() { choose(kinds_[1]); }

void MineStone::rest() {
    minetimer = kSwing;
    minesum = 0;
}

// Leaving the mode ends a swing under way: no swing completes outside the mode.
void MineStone::_on_Quit_pressed() {
    if (!links_.g) return;
    links_.g->end_action({&global::mine, &global::mineswing, &global::hide_menu_buttons});
    if (minesum != 0) {
        rest();
        // Both counts are hidden because a change of kind during the swing can leave two showing.
        for (Kind& k : kinds_)
            if (k.count) k.count->visible = false;
        if (strike_) strike_->stop();
    }
    show_mode(false);
}

void MineStone::process(double) {
    for (Kind& k : kinds_)
        if (k.count) k.count->text = std::to_string(minetimer);
}

void MineStone::physics_process(double) {
    // The tests for 270 and 0 are exact, so the rate has to land on both. A rate of 1 does; at 7
    // the count would go from 6 to -1 and the swing would never complete.
    minetimer -= minesum;
    if (minesum != 0 && minetimer == kStrike && strike_) strike_->play();
    mine();
}

void MineStone::mine() {
    if (minetimer != 0 || !links_.g) return;
    global& g = *links_.g;
    auto kind = std::find_if(kinds_.begin(), kinds_.end(), [&](const Kind& k) { return item == k.row->item; });
    g.fatigue -= kEnergy;
    // Comes before the return for an unknown `item`; otherwise the next frame would take the count
    // to -1 and on down.
    rest();
    if (quit_) quit_->visible = true;
    if (kind == kinds_.end()) return;
    // Only the finished kind's count hides: one chosen before it in the same swing stays.
    if (kind->count) kind->count->visible = false;
    const MineRow& r = *kind->row;
    if (r.objective) g.*r.objective = 1;
    links_.add_material(r.material, r.amount);
    // With the swing flag down and `mine` set, the player falls back to the idle mining pose.
    g.mineswing = 0;
    g.mine = 1;
    links_.pop_up({std::string(r.label) + " + " + std::to_string(r.amount)});
    links_.xp_pop_up("Mining+100");
    g.miningXP += kXP;
}

}  // namespace game
