/*
 * Runs the travel map from its HUD button to the journey itself. A press on an area goes through
 * choose(), which stores a reachable destination in `travel_loc` and opens the confirmation; yes
 * then pays the energy and switches the scene. Whether the map is open is shared through
 * `mapvisibility` in the game record, which process() follows every frame, while `map_vis` is this
 * node's own copy.
 */
#include "game/ui/map/TravelMap.h"

#include <utility>

#include "engine/core/scene_tree.h"
#include "engine/scene/animation.h"
#include "engine/scene/audio_player.h"
#include "engine/scene/button.h"
#include "engine/scene/label.h"
#include "game/core/TheRoot.h"
#include "game/core/global.h"
#include "game/core/hud_layout.h"
#include "game/travel/Travel.h"

namespace game {

// The position in this table also indexes `buttons_` and `markers_` and is the number given to
// on_area_pressed, so index 5 is the button "mountains" and area 6. Reordering is harmless, but
// code must take the area from the entry, not the index.
const std::array<MapArea, 14> kMapAreas = {{{"Forest", 1},
                                            {"Forest2", 2},
                                            {"Forest3", 3},
                                            {"Forest4", 4},
                                            {"Forest5", 5},
                                            {"mountains", 6},
                                            {"mountains2", 7},
                                            {"mountains3", 8},
                                            {"mountains4", 9},
                                            {"RockyMountains", 10},
                                            {"RockyMountains2", 11},
                                            {"RockyMountains3", 12},
                                            {"RockyMountains4", 13},
                                            {"RockyMountains5", 14}}};

namespace {

const bc::Color kWhite{1, 1, 1, 1};
const bc::Color kRed{1, 0, 0, 1};
const bc::Color kDark = *bc::Color::from_hex("272727");

// Makes one handler per table entry, such as "_on_mountains_pressed" for on_area_pressed<5>. The
// comma fold runs left to right, which keeps names[i++] in step with I.
template <size_t... I>
void bind_areas(bc::ClassBuilder<TravelMap>& b, std::index_sequence<I...>) {
    static const std::string names[] = {(std::string("_on_") + kMapAreas[I].button + "_pressed")...};
    size_t i = 0;
    ((b.handler(names[i++].c_str(), &TravelMap::on_area_pressed<int(I)>)), ...);
}

}  // namespace

void TravelMap::bind(bc::ClassBuilder<TravelMap>& b) {
    b.prop("map_vis", &TravelMap::map_vis).prop("travel_loc", &TravelMap::travel_loc);
    b.handler("_on_Map_pressed", &TravelMap::_on_Map_pressed)
        .handler("_on_yes_pressed", &TravelMap::_on_yes_pressed)
        .handler("_on_no_pressed", &TravelMap::_on_no_pressed);
    bind_areas(b, std::make_index_sequence<kMapAreas.size()>{});
}

void TravelMap::ready() {
    links_ = Links::of(*this);
    map_button_ = require<bc::Node2D>("Map");
    sound_ = require<bc::AudioPlayer>("Map/Sound");
    panel_ = require<bc::Node2D>("Holder/Map");
    confirm_ = require<bc::Node2D>("Holder/Travel");
    description_player_ = require<bc::AnimationPlayer>("Holder/Travel/CraftItemDescriptionBox/AnimationPlayer");
    place_ = require<bc::Label>("Holder/Travel/Title");
    for (size_t i = 0; i < kMapAreas.size(); ++i) {
        const std::string button = std::string("Holder/Map/") + kMapAreas[i].button;
        buttons_[i] = require<bc::Button>(button);
        markers_[i] = require<bc::Node2D>(button + "/Box/MapIndicator");
    }
    paper_ = require<bc::Node2D>("Holder/Map/Paper");
    confirm_panel_ = require<bc::Node2D>("Holder/Travel/Panel");
    // Comes last because it positions the nodes found above.
    place();
}

void TravelMap::place() {
    const bc::Vec2 screen = tree()->logical_size();
    // The map and its confirmation leave the row of HUD buttons and the hunt button pressable and
    // the survival bars readable.
    const bc::Rect area = beside_left_column(screen);
    if (panel_ && paper_) fit_panel_clear_of_bars(*panel_, {paper_}, area);
    if (confirm_ && confirm_panel_) fit_panel_clear_of_bars(*confirm_, {confirm_panel_}, area);
    if (map_button_) map_button_->position = hud_slot_position(screen.x, HudSlot::Map);
}

void TravelMap::notification(bc::Notification what) {
    if (what == bc::Notification::Resized) place();
}

void TravelMap::process(double) {
    const global* g = links_.g;
    if (!g) return;
    // Setting `mapvisibility` to 0 anywhere closes the map here on the next frame. Resetting
    // `map_vis` with it makes the next press of the button open the map instead of closing it.
    if (g->mapvisibility == 0) {
        if (panel_) panel_->hide();
        if (map_button_) map_button_->modulate = kWhite;
        map_vis = 0;
    } else if (map_button_) {
        map_button_->modulate = kRed;
    }
    if (map_button_) map_button_->visible = g->hide_menu_buttons != 1 && links_.root && links_.root->current_scene != 0;
}

void TravelMap::mark_current() {
    // Without a root this is 0, which no entry of the table has, so every marker is hidden.
    int here = links_.root ? links_.root->current_scene : 0;
    for (size_t i = 0; i < kMapAreas.size(); ++i)
        if (markers_[i]) markers_[i]->visible = kMapAreas[i].area == here;
}

void TravelMap::light_neighbours() {
    int here = links_.root ? links_.root->current_scene : 0;
    for (size_t i = 0; i < kMapAreas.size(); ++i) {
        if (!buttons_[i]) continue;
        int area = kMapAreas[i].area;
        // A place out of reach is a dark board; its name stays readable on it.
        buttons_[i]->self_modulate = area == here || map_neighbours(here, area) ? kWhite : kDark;
    }
}

void TravelMap::_on_Map_pressed() {
    global* g = links_.g;
    if (!g) return;
    // The area may have changed since the map was last open, so the marker is set anew on each
    // press.
    mark_current();
    if (map_vis == 0) {
        if (sound_) sound_->play();
        g->mapvisibility = 1;
        // Clears the flags of the other screens, so that the map is the one marked open.
        g->craftvisibility = g->inventoryvisibility = g->journalvisibility = 0;
        if (panel_) panel_->show();
        map_vis = 1;
    } else {
        g->mapvisibility = 0;
        if (panel_) panel_->hide();
        map_vis = 0;
    }
    light_neighbours();
}

void TravelMap::choose(size_t index) {
    const int area = kMapAreas[index].area;
    // Dark boards still receive presses; this test is what turns away an area out of reach.
    if (!links_.root || !map_neighbours(links_.root->current_scene, area)) return;
    travel_loc = area;
    if (place_ && buttons_[index]) place_->text = buttons_[index]->text;
    if (confirm_) confirm_->show();
}

void TravelMap::_on_no_pressed() {
    // `travel_loc` keeps the refused area, but choose() overwrites it before the confirmation
    // opens again.
    if (confirm_) confirm_->hide();
}

void TravelMap::_on_yes_pressed() {
    global* g = links_.g;
    if (!links_.root || !g) return;
    // Too tired to make the journey: say so and leave the choice open.
    if (g->fatigue < kTravelCost) {
        if (description_player_) description_player_->play("no_energy");
        return;
    }
    // Done before switch_to, while the area being left is still the current one.
    hand_over_sky(links_);
    g->fatigue -= kTravelCost;
    // process() hides the map panel once it sees the 0; only the confirmation is hidden directly.
    g->mapvisibility = g->hide_menu_buttons = 0;
    links_.root->switch_to(travel_loc);
    if (confirm_) confirm_->hide();
    mark_current();
}

}  // namespace game
