// A structure the player stands at to craft (the workbench, the furnace): its picture lights up
// while the player is near, and Use opens its menu until Exit, holding the player still.
#pragma once

#include "game/camp/Structure.h"

namespace bc {
class Sprite;
}

namespace game {

class Station : public Structure {
    BC_CLASS(Station, Structure)
public:
    static void bind(bc::ClassBuilder<Station>&) {}

    void ready() override;

protected:
    Station(const char* normal, const char* selected) : normal_(normal), selected_texture_(selected) {}
    // Opens (true) or closes the menu: the flags, the menu and the Use button follow.
    virtual void open_menu(bool open);
    void approach(bool near) override;

    bc::Sprite* picture_ = nullptr;
    bc::Node2D* menu_ = nullptr;

private:
    const char* normal_;
    const char* selected_texture_;
};

}  // namespace game
