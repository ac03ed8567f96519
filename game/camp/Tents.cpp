#include "game/camp/Tents.h"

#include "engine/scene/animation.h"
#include "engine/scene/base_button.h"
#include "engine/scene/sprite.h"
#include "game/core/global.h"
#include "game/saving/save_game.h"

namespace game {

namespace {
const std::initializer_list<int global::*> kSeated = {&global::hide_menu_buttons, &global::sitting};
}  // namespace

void Tent::bind(bc::ClassBuilder<Tent>& b) {
    b.prop("wakeup", &Tent::wakeup).prop("timersleep", &Tent::timersleep);
    b.handler("_on_Use_pressed", &Tent::_on_Use_pressed)
        .handler("_on_Exit_pressed", &Tent::_on_Exit_pressed)
        .handler("_on_Sleep_pressed", &Tent::_on_Sleep_pressed);
}

void Tent::ready() {
    Structure::ready();
    link_use(true);
    picture_ = require<bc::Sprite>("Tent");
    panel_ = require<bc::Node2D>("Layer/Panel");
    sleep_ = require<bc::AnimationPlayer>("Layer/Sleep/AnimationPlayer");
    screen_menu_ = {panel_, require<bc::Node2D>("Layer/Panel/Back"), PanelAlign::Right};
    screen_menu_.place();
}

namespace {
// The player draws at z 2 (its far limbs at 1, over the scenery at 0), so a tent in front of it
// needs 3.
constexpr int kInFrontOfPlayer = 3;
}  // namespace

void Tent::_on_Use_pressed() {
    if (panel_) panel_->show();
    hold_player(true, kSeated);
    if (shelters()) set_flags(true, {&global::in_tent});
    // The player sits in the doorway, over the tent's inside and behind its poles and cover.
    if (bc::Node2D* player = visitor_.get())
        player->set_global_position({global_position().x, player->global_position().y});
    if (picture_) picture_->z_index = kInFrontOfPlayer;
    if (use_) use_->hide();
}

void Tent::_on_Exit_pressed() {
    if (panel_) panel_->hide();
    hold_player(false, kSeated);
    if (shelters()) set_flags(false, {&global::in_tent});
    if (picture_) picture_->z_index = 0;
    if (use_) use_->show();
}

void Tent::_on_Sleep_pressed() {
    timersleep = 1;
    if (links_.g) links_.g->sunspeed = 100;
    if (sleep_) sleep_->play("sleep_start");
    if (shelters()) set_flags(true, {&global::sleep});
}

void Tent::physics_process(double) {
    wakeup += timersleep;
    if (wakeup == 20 && sleep_) sleep_->play("sleeping");
    if (wakeup == kSleepFrames) wake_up();
}

void Tent::wake_up() {
    if (global* g = links_.g) {
        g->sunspeed = 3;
        g->hunger -= 20;
        g->Thirst -= 20;
        g->fatigue += 100;
        // The save below must hold what the record's caps make of these, as the next frame would.
        g->cap_hunger_and_thirst();
        g->cap_energy();
    }
    timersleep = 0;
    wakeup = 0;
    if (sleep_) sleep_->play("sleep_end");
    if (links_.saver) links_.saver->save_all();  // waking is a save point
}

void HideTent::bind(bc::ClassBuilder<HideTent>& b) { b.handler("_on_PackUp_pressed", &HideTent::_on_PackUp_pressed); }

void HideTent::ready() {
    Tent::ready();
    pack_up_ = require<bc::Node2D>("PackUp");
}

void HideTent::approach(bool near) {
    Tent::approach(near);
    if (pack_up_) pack_up_->visible = near;
}

void HideTent::_on_PackUp_pressed() {
    links_.add_material(MaterialId::AnimalHide, 5);
    links_.add_material(MaterialId::String, 10);
    links_.add_material(MaterialId::Stick, 10);
    links_.pop_up({"Animal Hide + 5", "String + 10", "Sticks + 10"});
    position = {2000, -1000};
}

}  // namespace game
