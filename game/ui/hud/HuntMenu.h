// `HuntMenu`: the hunt button and the panel it opens, which tells what each animal's hunt needs;
// while the panel is open the other HUD buttons give way. Both show only while an area is loaded.
#pragma once

#include "engine/scene/node2d.h"
#include "game/ui/hud/hud.h"

namespace game {

class HuntMenu : public bc::Node2D {
    BC_CLASS(HuntMenu, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<HuntMenu>& b);

    void ready() override;
    void process(double dt) override;
    void notification(bc::Notification what) override;
    void _on_Hunt_button_pressed();
    void _on_Exit_pressed();

private:
    // The panel below the row of HUD buttons (the pause button stays while it is open).
    void place();
    void fill_table();
    Links links_;
    bc::Node2D* button_ = nullptr;
    bc::Node2D* panel_ = nullptr;
    bc::Node2D* back_ = nullptr;
};

}  // namespace game
