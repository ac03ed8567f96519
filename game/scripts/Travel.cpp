/*
 * Shows a travel button while a body is in the travel area and, when it is pressed, moves the game
 * to another area. The press first copies the sun's offset and the current weather to the
 * screen_change node, then records the arrival side, and switches the scene last.
 */
#include "game/scripts/Travel.h"

#include "game/scripts/Sky/sun_path.h"
#include "game/scripts/Sky/weather.h"
#include "game/scripts/TheRoot.h"
#include "game/scripts/global.h"
#include "game/scripts/screen_change.h"

namespace game {

// The sun and the weather are copied independently: if one node is not found, its field in
// screen_change keeps the value it had.
void hand_over_sky(TheRoot& root) {
    auto* carry = dynamic_cast<screen_change*>(root.get_node("/root/screen_change"));
    if (!carry) return;
    if (auto* sun = root.get_node_as<SunPathFollow>("SceneLoaded/World/Sky/Sky/SunPath/SunPathFollow"))
        carry->time = sun->offset();
    if (auto* weather = root.get_node_as<WeatherMachine>("SceneLoaded/World/Sky/Sky/WeatherSystem"))
        carry->weather = weather->current;
}

void Travel::bind(bc::ClassBuilder<Travel>& b) {
    b.prop("type", &Travel::type).prop("pos", &Travel::pos);
    b.handler("_on_TravelArea_body_entered", &Travel::_on_TravelArea_body_entered)
        .handler("_on_TravelArea_body_exited", &Travel::_on_TravelArea_body_exited)
        .handler("_on_Travel_pressed", &Travel::_on_Travel_pressed);
}

void Travel::ready() {
    // Travel, MoveableWorld, World, SceneLoaded: TheRoot is four steps up.
    root_ = dynamic_cast<TheRoot*>(ancestor(4));
    g_ = dynamic_cast<global*>(get_node("/root/global"));
    button_ = get_node_as<bc::TextureButton>("Travel");
    if (!button_) return;
    // Any other pos keeps the texture the button already has.
    if (pos == 1) button_->texture_normal = "Assets/Buttons/Next_left.png";
    if (pos == 2) button_->texture_normal = "Assets/Buttons/next_right.png";
}

void Travel::_on_TravelArea_body_entered(bc::Node*) {
    if (button_) button_->show();
}

void Travel::_on_TravelArea_body_exited(bc::Node*) {
    if (button_) button_->hide();
}

void Travel::_on_Travel_pressed() {
    if (!root_) return;
    // Must come before switch_to, because it reads the sun and weather nodes under the scene still
    // loaded.
    hand_over_sky(*root_);
    if (pos == 1 || pos == 2) root_->start_pos = pos;
    if (type < 1 || type > kAreaCount) return;
    if (g_) g_->mapvisibility = g_->hide_menu_buttons = 0;
    root_->switch_to(type);
}

}  // namespace game
