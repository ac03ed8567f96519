/*
 * Moves the player to another area from a travel point at an area's edge. Entering the point's
 * zone shows a button and leaving hides it; pressing it saves the sky's state, sets the arrival
 * side and switches the area. `links_` and `button_` are filled in `ready`, so the handlers depend
 * on it having run.
 */
#include "game/travel/Travel.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "game/core/TheRoot.h"
#include "game/core/global.h"
#include "game/core/screen_change.h"
#include "game/environment/sun_path.h"
#include "game/environment/weather.h"

namespace game {

namespace {

// Each edge is listed once, smaller area first.
constexpr std::pair<int, int> kMapEdges[] = {{1, 2}, {1, 3}, {1, 4}, {2, 5},   {2, 6},   {3, 4},   {3, 10}, {4, 8},
                                             {6, 7}, {7, 8}, {8, 9}, {10, 11}, {11, 12}, {12, 13}, {13, 14}};

}  // namespace

bool map_neighbours(int a, int b) {
    return std::any_of(std::begin(kMapEdges), std::end(kMapEdges), [&](const std::pair<int, int>& e) {
        // Tests both directions, so (5, 2) matches the entry {2, 5}.
        return (e.first == a && e.second == b) || (e.first == b && e.second == a);
    });
}

void hand_over_sky(const Links& links) {
    if (!links.screen || !links.root) return;
    const std::string sky = "SceneLoaded/World/Sky/Sky/";
    // Sun and weather are looked up separately: if one is not found, the other is still stored.
    if (auto* sun = links.root->require<SunPathFollow>(sky + "SunPath/SunPathFollow"))
        links.screen->time = sun->offset();
    if (auto* weather = links.root->require<WeatherMachine>(sky + "WeatherSystem"))
        links.screen->weather = weather->current;
}

void Travel::bind(bc::ClassBuilder<Travel>& b) {
    b.prop("type", &Travel::type).prop("pos", &Travel::pos);
    b.handler("_on_TravelArea_body_entered", &Travel::_on_TravelArea_body_entered)
        .handler("_on_TravelArea_body_exited", &Travel::_on_TravelArea_body_exited)
        .handler("_on_Travel_pressed", &Travel::_on_Travel_pressed);
}

void Travel::ready() {
    links_ = Links::of(*this);
    button_ = require<bc::TextureButton>("Travel");
    if (!button_) return;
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
    TheRoot* root = links_.root;
    if (!root) return;
    // Has to run before `switch_to`, since it reads the sky nodes of the area being left.
    hand_over_sky(links_);
    if (pos == 1 || pos == 2) root->start_pos = pos;
    // A destination outside 1 to `kAreaCount` ends here, before the menu state is touched.
    if (type < 1 || type > kAreaCount) return;
    if (links_.g) links_.g->mapvisibility = links_.g->hide_menu_buttons = 0;
    root->switch_to(type);
}

}  // namespace game
