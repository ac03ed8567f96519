// `gameover`: the game-over panel (`UI/gameover`), shown while the player is dead. New Game and
// Load Game both reset the game-state record and empty the bag and the equipment first, so a new
// game starts with nothing and a load restores exactly what was saved.
#pragma once

#include "engine/scene/node2d.h"
#include "game/core/links.h"

namespace bc {
class ColorRect;
}

namespace game {

class gameover : public bc::Node2D {
    BC_CLASS(gameover, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<gameover>& b);

    void _on_NewGame_pressed();
    void _on_LoadGame_pressed();

    void ready() override;
    void process(double dt) override;
    void notification(bc::Notification what) override;

private:
    // In the middle of the screen, the shade over all of it.
    void place();
    void reset();
    Links links_;
    bc::ColorRect* shade_ = nullptr;
};

}  // namespace game
