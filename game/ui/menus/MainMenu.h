// `MainMenu`: the root of the main menu scene. New Game enters area 1; Load restores the saved game.
// The buttons stand at the top middle of the screen over a backdrop that fills it, placed again
// whenever the window's size changes.
#pragma once

#include "engine/scene/node2d.h"
#include "game/core/links.h"

namespace bc {
class Button;
class Sprite;
}  // namespace bc

namespace game {

class MainMenu : public bc::Node2D {
    BC_CLASS(MainMenu, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<MainMenu>& b);

    void ready() override;
    void notification(bc::Notification what) override;
    void _on_NewGame_pressed();
    void _on_Load_pressed();

private:
    void place();
    Links links_;
    bc::Node2D* buttons_ = nullptr;
    bc::Sprite* backdrop_ = nullptr;
    bc::Button* new_game_ = nullptr;
    bc::Button* load_ = nullptr;
};

}  // namespace game
