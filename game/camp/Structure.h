// What the camp structures share: a static body of the area that keeps and saves its position,
// shows its Use button (and its marker) while the player's body stands in its trigger area, and
// seats or stands the player through flags of the record.
#pragma once

#include <initializer_list>

#include "engine/scene/physics.h"
#include "game/camp/camp_kit.h"

namespace bc {
class BaseButton;
}

namespace game {

class Structure : public bc::StaticBody2D {
    BC_CLASS(Structure, bc::StaticBody2D)
public:
    static void bind(bc::ClassBuilder<Structure>& b);

    // {"pos": {"x", "y"}}: the position in world coordinates.
    virtual bc::Dict save() const;

    void _on_Area_body_entered(bc::Node* body);
    void _on_Area_body_exited(bc::Node* body);

    void ready() override;
    void notification(bc::Notification what) override;

protected:
    // The player's body came near (true) or left (false): Use and the marker follow.
    virtual void approach(bool near);
    // The Use button, and the marker of those that have one (a station lights its picture).
    void link_use(bool with_marker);
    // Sets each flag of the record to `on` (1) or 0.
    void set_flags(bool on, std::initializer_list<int global::*> flags);
    // Seats or stands the player at the structure (`held`), or lets go: the busy flag and `flags`.
    void hold_player(bool held, std::initializer_list<int global::*> flags);

    Links links_;
    bc::BaseButton* use_ = nullptr;
    bc::Node2D* selected_ = nullptr;
    // The structure's menu on its screen layer, placed again when the window's size changes.
    ScreenMenu screen_menu_;
    // The player's body while it stands in the trigger area.
    bc::Handle<bc::Node2D> visitor_;
};

}  // namespace game
