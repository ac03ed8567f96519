/*
 * Runs a campfire's burning, its menus and its saved state. Each physics frame counts down the
 * fuel timer while the fire is lit, then applies empty fuel and rain, either of which puts the
 * fire out. Button handlers trade Tinder or Wood for flame or fuel and hold or release the player.
 * The flag, log picture, flames and sound change together in light_up and put_out, so other code
 * should go through those two.
 */
#include "game/camp/Campfire.h"

#include "engine/scene/audio_player.h"
#include "engine/scene/base_button.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "game/core/global.h"

namespace game {

namespace {
// About 0.41 opacity, given to the Light control while it rains.
constexpr float kDimmed = 105.0f / 255.0f;
}  // namespace

void Campfire::bind(bc::ClassBuilder<Campfire>& b) {
    b.prop("campfirelit", &Campfire::get_campfirelit, &Campfire::set_campfirelit)
        .prop("fuel", &Campfire::fuel)
        .prop("fueltimer", &Campfire::fueltimer)
        .prop("cookmenu_vis", &Campfire::cookmenu_vis);
    b.method("minus_fuel", &Campfire::minus_fuel)
        .method("no_fuel", &Campfire::no_fuel)
        .method("lightandputout", &Campfire::lightandputout);
    b.handler("_on_Sit_area_body_entered", &Campfire::_on_Area_body_entered)
        .handler("_on_Sit_area_body_exited", &Campfire::_on_Area_body_exited)
        .handler("_on_Use_pressed", &Campfire::_on_Use_pressed)
        .handler("_on_Exit_pressed", &Campfire::_on_Exit_pressed)
        .handler("_on_Light_pressed", &Campfire::_on_Light_pressed)
        .handler("_on_Fuel_pressed", &Campfire::_on_Fuel_pressed)
        .handler("_on_Cook_pressed", &Campfire::_on_Cook_pressed);
}

void Campfire::ready() {
    Structure::ready();
    link_use(true);
    logs_ = require<bc::Sprite>("Logs");
    fire_ = require<bc::Node2D>("Logs/Fire");
    sound_ = require<bc::AudioPlayer>("FireSound");
    menu_ = require<bc::Node2D>("Layer/CampfireMenu");
    fuel_text_ = require<bc::Label>("Layer/CampfireMenu/fuel");
    light_ = require<bc::Node2D>("Layer/CampfireMenu/Light");
    cooking_ = require<bc::Node2D>("Layer/CookingMenu");
    screen_menu_ = {menu_, require<bc::Node2D>("Layer/CampfireMenu/Back"), PanelAlign::Right};
    screen_menu_.place();
}

// Adds the burning state to what Structure saves; the timer is included so that a partly burnt
// fuel unit keeps its progress.
bc::Dict Campfire::save() const {
    bc::Dict d = Structure::save();
    d.set("campfirelit", campfirelit);
    d.set("fuel", fuel);
    d.set("fueltimer", fueltimer);
    return d;
}

void Campfire::light_up() {
    campfirelit = 1;
    if (logs_) logs_->texture = kLogsLit;
    if (fire_) fire_->show();
    if (sound_) sound_->play();
}

// The caller picks the picture left behind: plain logs after rain or a manual stop, ash when the
// fuel has run out.
void Campfire::put_out(const char* logs) {
    campfirelit = 0;
    if (logs_) logs_->texture = logs;
    if (fire_) fire_->hide();
    if (sound_) sound_->stop();
}

// A flag: any value but 0 (a save file may hold anything) lights the fire.
void Campfire::set_campfirelit(int lit) {
    // Compares truth values, so setting 7 on a burning fire changes nothing and does not call play
    // on its sound again. Any change goes through light_up or put_out, which store exactly 1 or 0.
    if ((lit != 0) == (campfirelit != 0)) return;
    if (lit != 0)
        light_up();
    else
        put_out(kLogs);
}

void Campfire::physics_process(double) {
    if (fuel_text_) fuel_text_->text = "Fuel : " + std::to_string(fuel);
    // The flag doubles as the step: 1 burns a frame, 0 pauses the timer. That is why the flag must
    // stay 0 or 1. The starting fuel of 2 lasts 10000 lit frames.
    fueltimer -= campfirelit;
    // Fuel is reduced before it is tested, so the fire goes out in the same frame in which the
    // last unit burns up.
    minus_fuel();
    no_fuel();
    if (!links_.g) return;
    if (links_.g->raining == 1) {
        if (light_) light_->modulate.a = kDimmed;
        put_out(kLogs);
    } else if (light_) {
        light_->modulate.a = 1;
    }
}

void Campfire::minus_fuel() {
    // The exact test relies on the timer falling in steps of one from a positive value.
    if (fueltimer != 0) return;
    fuel -= 1;
    fueltimer = kFuelFrames;
}

void Campfire::no_fuel() {
    if (fuel == 0) put_out(kLogsAsh);
}

// Toggles the fire. Putting it out costs nothing, while lighting takes one Tinder, checked first
// so that a refusal spends nothing. In rain the press does nothing.
void Campfire::lightandputout() {
    if (!links_.g || links_.g->raining == 1) return;
    if (campfirelit == 1) {
        put_out(kLogs);
        return;
    }
    const Needs tinder{{{MaterialId::Tinder, 1}}};
    if (!needs_held(links_, tinder)) {
        links_.message("tinder");
        return;
    }
    links_.g->lightcampfire = 1;
    take_needs(links_, tinder);
    light_up();
}

void Campfire::_on_Fuel_pressed() {
    const Needs wood{{{MaterialId::Wood, 1}}};
    if (!needs_held(links_, wood)) return;
    take_needs(links_, wood);
    // One Wood adds 5000 frames of burning; the timer of the current unit is left as it is.
    fuel += 1;
}

void Campfire::_on_Use_pressed() {
    hold_player(true, {&global::by_fire, &global::hide_menu_buttons, &global::sitting});
    if (menu_) menu_->show();
    if (use_) use_->hide();
}

// Releases with the same three flags that _on_Use_pressed passed, so the two lists must stay
// alike. The cooking menu is closed too, so the next Cook press opens it.
void Campfire::_on_Exit_pressed() {
    hold_player(false, {&global::by_fire, &global::hide_menu_buttons, &global::sitting});
    if (menu_) menu_->hide();
    if (use_) use_->show();
    set_cook_menu(0);
}

void Campfire::_on_Cook_pressed() { set_cook_menu(cookmenu_vis == 1 ? 0 : 1); }

// Keeps the flag and the visibility in step, since _on_Cook_pressed decides by the flag alone.
void Campfire::set_cook_menu(int shown) {
    cookmenu_vis = shown;
    if (cooking_) cooking_->visible = shown == 1;
}

}  // namespace game
