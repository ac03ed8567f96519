// `MainMenu`: the root of the main menu scene. New Game enters area 1; Load restores the saved game.
#pragma once

#include "engine/scene/node2d.h"
#include "game/scripts/links.h"

namespace bc {
class Button;
}

namespace game {

class MainMenu : public bc::Node2D {
    BC_CLASS(MainMenu, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<MainMenu>& b);

    void ready() override;
    void _on_NewGame_pressed();
    void _on_Load_pressed();
    void _on_Tutorial_pressed() {}

private:
    Links links_;
    bc::Button* new_game_ = nullptr;
    bc::Button* load_ = nullptr;
};

}  // namespace game
