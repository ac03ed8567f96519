/*
 * Copies survival values and arrow counts from the shared record into HUD nodes at every tick.
 * Each class looks up its links and child nodes once in ready, then only reads the record, so a
 * change shows at the next tick. Without a record the texts and bars stay as they were.
 */
#include "game/ui/hud/indicators.h"

#include "engine/scene/animation.h"
#include "engine/scene/label.h"
#include "engine/scene/progress_bar.h"
#include "game/core/global.h"
#include "game/items/tools.h"

namespace game {

namespace {

struct BarRow {
    const char* node;
    int global::*value;
};
const std::array<BarRow, 3> kBars = {
    {{"Hunger", &global::hunger}, {"Thirst", &global::Thirst}, {"temp", &global::bodytemperature}}};

}  // namespace

void survival_bars::bind(bc::ClassBuilder<survival_bars>&) {}

void survival_bars::ready() {
    links_ = Links::of(*this);
    for (size_t i = 0; i < kBars.size(); ++i) {
        bars_[i].bar = require<bc::ProgressBar>(kBars[i].node);
        bars_[i].player = require<bc::AnimationPlayer>(std::string(kBars[i].node) + "/AnimationPlayer");
    }
}

// Visibility is set before the record is checked, since it rests on the loaded area alone.
void survival_bars::physics_process(double) {
    visible = area_loaded(links_);
    if (!links_.g) return;
    for (size_t i = 0; i < kBars.size(); ++i) {
        Bar& b = bars_[i];
        int v = links_.g->*kBars[i].value;
        if (b.bar) b.bar->value = v;
        const char* want = v < 1 ? "danger" : "nodanger";
        // An animation starts only when the state changes, so a looping one isn't restarted each
        // tick. Going from 1 to 0 plays "danger" once; `started` begins empty, so the first tick
        // always plays one.
        if (b.started != want) {
            if (b.player) b.player->play(want);
            b.started = want;
        }
    }
}

void survival_indicator::bind(bc::ClassBuilder<survival_indicator>&) {}

void survival_indicator::ready() {
    links_ = Links::of(*this);
    box_ = require<bc::Node2D>("box");
    health_ = require<bc::Label>("box/HealthInd");
    energy_ = require<bc::Label>("box/EnergyInd");
}

void survival_indicator::process(double) {
    if (!links_.g) return;
    const global& g = *links_.g;
    // Only the box is hidden; both texts are still written, so they are current when it shows
    // again.
    if (box_) box_->visible = hud_rule_holds(links_);
    if (health_) health_->text = "Health : " + std::to_string(g.health);
    if (energy_) energy_->text = "Energy : " + std::to_string(g.fatigue) + "/" + std::to_string(g.fatiguemax);
}

void Arrows::bind(bc::ClassBuilder<Arrows>&) {}

void Arrows::ready() {
    links_ = Links::of(*this);
    wooden_ = require<bc::Label>("wooden_arrow");
    iron_ = require<bc::Label>("iron_arrow");
}

void Arrows::physics_process(double) {
    if (!links_.g) return;
    visible = held_tool(*links_.g).shoots;
    if (wooden_) wooden_->text = std::to_string(links_.g->wooden_arrows);
    if (iron_) iron_->text = std::to_string(links_.g->iron_arrows);
}

}  // namespace game
