// `TheRoot`: the root of the game for the whole run. Holds the HUD (`UI`) and exactly one loaded
// scene (`SceneLoaded`): the main menu or one of the fourteen areas, switched by area number.
#pragma once

#include <string>

#include "engine/core/node.h"
#include "game/core/links.h"

namespace bc {
class Label;
}

namespace game {

// The area table: number 0 is the main menu, 1..14 the areas.
constexpr int kAreaCount = 14;
// The scene asset of an area number, or nullptr outside 0..14.
const char* scene_for_area(int number);

class TheRoot : public bc::Node {
    BC_CLASS(TheRoot, bc::Node)
public:
    static void bind(bc::ClassBuilder<TheRoot>& b);

    int current_scene = 0;
    std::string scene_path = "Main_menu/Main_menu";
    static constexpr int kNoScene = -1;  // `scene_new` while a switch waits for the scene to go
    int scene_new = 99;
    int start_pos = 2;

    // Frees the loaded scene at the end of the frame. State that belongs to the area being left
    // (a seat, a timed action, a walk stopper) goes with it.
    void clearScene();
    void load_last_scene();
    bc::Dict save() const;
    // Switches to an area by the protocol every caller follows: clear, then name the area. The area
    // is built anew, the one in place too.
    void switch_to(int number);

    bc::Node* loaded_scene() const;  // the child of SceneLoaded, or nothing
    // The run-long links every class shares (Links::of), resolved at the first ask: by then the
    // whole of TheRoot's scene, UI included, is in the tree.
    const Links& links();

    void ready() override;
    void process(double dt) override;

private:
    void load_wanted_scene();
    void end_area_state();
    Links links_;
    bool links_resolved_ = false;
    bc::Node* scene_loaded_ = nullptr;
    bc::Label* time_label_ = nullptr;
    bc::Label* temperature_label_ = nullptr;
};

}  // namespace game
