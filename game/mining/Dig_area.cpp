/*
 * Runs a dig spot: a player entering the area makes the `Dig` node visible, and pressing it checks
 * the tool and the room before starting a countdown. `physics_process` lowers the countdown each
 * tick, and `complete` pays out once it passes zero and resets it for the next dig. The pickup
 * action begun in `start_timer` ends in `complete`, so the two must stay paired.
 */
#include "game/mining/Dig_area.h"

#include "engine/core/scene_tree.h"
#include "engine/scene/audio_player.h"
#include "engine/scene/label.h"
#include "game/core/global.h"
#include "game/items/item_stacks.h"
#include "game/items/tools.h"

namespace game {

void Dig_area::bind(bc::ClassBuilder<Dig_area>& b) {
    b.prop("DigTimerNum", &Dig_area::DigTimerNum).prop("DigTimerSum", &Dig_area::DigTimerSum);
    b.method("start_timer", &Dig_area::start_timer);
    b.handler("_on_Area_area_entered", &Dig_area::_on_Area_area_entered)
        .handler("_on_Area_area_exited", &Dig_area::_on_Area_area_exited)
        .handler("_on_Dig_pressed", &Dig_area::_on_Dig_pressed);
}

void Dig_area::ready() {
    links_ = Links::of(*this);
    dig_ = require<bc::Node2D>("Dig");
    count_ = require<bc::Label>("count");
    sound_ = require<bc::AudioPlayer>("DigSound");
}

void Dig_area::_on_Area_area_entered(bc::Node* area) {
    if (dig_ && area && area->is_in_group("player")) dig_->visible = true;
}

void Dig_area::_on_Area_area_exited(bc::Node* area) {
    if (dig_ && area && area->is_in_group("player")) dig_->visible = false;
}

bool Dig_area::has_room() const {
    const ItemStacks* m = links_.material_stacks;
    // Each limit is the stack limit of 50 minus the yield plus 1: clay 50 - 10 + 1 = 41, mud 31,
    // worms 46.
    return m && m->has_room_below(item_id(MaterialId::Clay), 41, kStacks) &&
           m->has_room_below(item_id(MaterialId::Mud), 31, kStacks) &&
           m->has_room_below(item_id(MaterialId::Worm), 46, kStacks);
}

void Dig_area::_on_Dig_pressed() {
    if (!links_.g) return;
    if (!held_tool(*links_.g).digs) return links_.message("Shovel");
    if (!has_room()) return links_.message("InventorySpace");
    start_timer();
}

void Dig_area::start_timer() {
    if (!links_.g) return;
    // The step per tick; the added 1 keeps the count moving at strength 0.
    DigTimerSum = links_.g->strength + 1;
    links_.g->begin_action({&global::pickup});
    if (count_) count_->visible = true;
    if (sound_) sound_->play();
}

void Dig_area::physics_process(double) {
    if (count_) count_->text = std::to_string(DigTimerNum);
    // After a dig the step is 0, so the count stands still. From 10 with a step of 3 it goes 7, 4,
    // 1, -2 and completes on the fourth tick; exactly 0 isn't enough.
    DigTimerNum -= DigTimerSum;
    if (DigTimerNum < 0) complete();
}

void Dig_area::complete() {
    global& g = *links_.g;
    tree()->rng().reseed();
    bool worms = tree()->rng().randi() % 2 == 0;
    links_.add_material(MaterialId::Clay, 10);
    links_.add_material(MaterialId::Mud, 20);
    links_.add_material(worms ? MaterialId::Worm : MaterialId::Nightcrawler, 5);
    links_.pop_up({"Mud + 20", "Clay + 10", worms ? "Worm + 5" : "nightcrawler + 5"});
    g.collectbait = 1;
    g.end_action({&global::pickup});
    g.fatigue -= kEnergy;
    if (count_) count_->visible = false;
    if (sound_) sound_->stop();
    DigTimerNum = kWork;
    // Without this the next tick would go on counting and another dig would run unasked.
    DigTimerSum = 0;
}

}  // namespace game
