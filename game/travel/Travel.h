// `Travel`: an edge travel point at one end of an area, carrying the player into the
// neighbouring area for free; the hand-over of the time of day and the weather that every
// travel makes before it leaves an area; and which areas the travel map joins.
#pragma once

#include "engine/scene/texture_button.h"
#include "game/core/links.h"

namespace game {

// Stores the loaded area's sun offset and weather state in `screen_change`, for the next
// area's sky to start from.
void hand_over_sky(const Links& links);

// Whether two areas are neighbours on the travel map, which goes both ways along each of its
// fifteen edges (an area is not its own neighbour).
bool map_neighbours(int a, int b);

class Travel : public bc::Node2D {
    BC_CLASS(Travel, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<Travel>& b);

    int type = 0;  // the destination area, 1..14
    int pos = 0;   // the edge it stands at: 1 left, 2 right

    void _on_TravelArea_body_entered(bc::Node*);
    void _on_TravelArea_body_exited(bc::Node*);
    void _on_Travel_pressed();

    void ready() override;

private:
    Links links_;
    bc::TextureButton* button_ = nullptr;
};

}  // namespace game
