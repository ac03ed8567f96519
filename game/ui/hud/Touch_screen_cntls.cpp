#include "game/ui/hud/Touch_screen_cntls.h"

#include "engine/core/scene_tree.h"
#include "game/core/global.h"
#include "game/core/hud_layout.h"

namespace game {

namespace {
// Both right-hand buttons keep this distance from the right edge on any screen width.
constexpr double kFromRightEdge = 200;
constexpr double kRightY = 878.916016;
constexpr double kRunY = 678.916016;
}  // namespace

void Touch_screen_cntls::bind(bc::ClassBuilder<Touch_screen_cntls>& b) {
    b.handler("_on_run_pressed", &Touch_screen_cntls::_on_run_pressed);
}

void Touch_screen_cntls::ready() {
    links_ = Links::of(*this);
    left_ = require<bc::TextureButton>("left");
    right_ = require<bc::TextureButton>("right");
    run_ = require<bc::TextureButton>("run");
    place();
    // The world's buttons keep below the top row of HUD buttons, out of the side columns and clear
    // of the survival bars and the health and energy box.
    tree()->world_button_margins = {kSideColumn, kHudRowBottom + kHudRowGap, kSideColumn, kSafeMargin};
    tree()->world_button_keep_out = {kSurvivalCorner};
}

void Touch_screen_cntls::place() {
    const double width = tree()->logical_size().x;
    if (right_) right_->position = {width - kFromRightEdge, kRightY};
    if (run_) run_->position = {width - kFromRightEdge, kRunY};
}

void Touch_screen_cntls::notification(bc::Notification what) {
    if (what == bc::Notification::Resized) place();
}

void Touch_screen_cntls::physics_process(double) {
    bool shown = hud_rule_holds(links_);
    for (bc::TextureButton* b : {left_, right_, run_})
        if (b) b->visible = shown;
}

void Touch_screen_cntls::_on_run_pressed() {
    if (!links_.g) return;
    global& g = *links_.g;
    g.running = g.running == 0 ? 1 : 0;
    if (run_) run_->texture_normal = g.running == 1 ? WALK_PICTURE : RUN_PICTURE;
}

void Clock::bind(bc::ClassBuilder<Clock>&) {}

void Clock::ready() { links_ = Links::of(*this); }

void Clock::process(double) { visible = hud_rule_holds(links_); }

void AirTemperature::bind(bc::ClassBuilder<AirTemperature>&) {}

void AirTemperature::ready() { links_ = Links::of(*this); }

void AirTemperature::process(double) { visible = area_loaded(links_); }

}  // namespace game
