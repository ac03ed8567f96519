// The travel map: a HUD button opens a picture of the fourteen areas with the current one
// marked and its neighbours (`map_neighbours`, game/travel/Travel.h) lit; a lit neighbour, once
// confirmed, is travelled to for 50 energy, carrying the time of day and the weather over.
#pragma once

#include <array>

#include "engine/scene/node2d.h"
#include "game/core/links.h"

namespace bc {
class AnimationPlayer;
class AudioPlayer;
class Button;
class Label;
}  // namespace bc

namespace game {

// The map's area buttons: the button's node name and its area number.
struct MapArea {
    const char* button;
    int area;
};
extern const std::array<MapArea, 14> kMapAreas;

class TravelMap : public bc::Node2D {
    BC_CLASS(TravelMap, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<TravelMap>& b);

    int map_vis = 0;
    int travel_loc = 0;

    static constexpr int kTravelCost = 50;

    void _on_Map_pressed();
    template <int I>
    void on_area_pressed() {
        choose(I);
    }
    void _on_yes_pressed();
    void _on_no_pressed();

    void ready() override;
    void process(double dt) override;
    void notification(bc::Notification what) override;

private:
    // The map button in its place of the HUD row; the map and the confirmation below the row.
    void place();
    // The area of the map's button `index` is chosen: the confirmation opens, naming the place.
    void choose(size_t index);
    void mark_current();
    void light_neighbours();

    Links links_;
    bc::Node2D* map_button_ = nullptr;
    bc::AudioPlayer* sound_ = nullptr;
    bc::Node2D* panel_ = nullptr;
    bc::Node2D* confirm_ = nullptr;
    bc::Node2D* paper_ = nullptr;          // the map's frame
    bc::Node2D* confirm_panel_ = nullptr;  // the confirmation's
    bc::AnimationPlayer* description_player_ = nullptr;
    bc::Label* place_ = nullptr;
    std::array<bc::Button*, 14> buttons_{};
    std::array<bc::Node2D*, 14> markers_{};
};

}  // namespace game
