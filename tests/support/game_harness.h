// The real game booted headless with a temporary data folder, for tests and benchmarks.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/scene/node2d.h"
#include "game/boot.h"
#include "game/core/TheRoot.h"
#include "game/core/global.h"

namespace bc {
class BaseButton;
}

namespace game {

// A button's pressable rectangle on the screen.
bc::Rect button_on_screen(const bc::SceneTree& tree, const bc::BaseButton& b);
struct ScreenButton {
    bc::BaseButton* button;
    bc::Rect rect;
};
// Every button of a screen layer (the HUD, the touch controls, the panels) that is shown and would
// take a press now.
std::vector<ScreenButton> screen_buttons(const bc::SceneTree& tree);
// Every button of the world (travel signs, Use buttons, ...) that is shown on the screen and would
// take a press now.
std::vector<ScreenButton> world_buttons(const bc::SceneTree& tree);

class GameHarness {
public:
    explicit GameHarness(int width = 1920, int height = 1080, uint64_t seed = 1);
    // Another game on an existing data folder, which it leaves in place (a second process on it).
    explicit GameHarness(const std::filesystem::path& shared_data_dir);
    ~GameHarness();
    // Boots another game process in the same data folder (a "restart" of the program).
    void restart();

    bc::SceneTree& tree() { return game_->tree(); }
    Game& game() { return *game_; }
    global& g();
    TheRoot& root();
    const std::filesystem::path& data_dir() const { return data_dir_; }

    // A node by path: absolute, or relative to /root/TheRoot.
    bc::Node* node(const std::string& path);
    template <class T>
    T* node_as(const std::string& path) {
        return dynamic_cast<T*>(node(path));
    }
    bc::Node* world() { return node("SceneLoaded/World"); }

    void frames(int n = 1);
    // Taps a button as a player would, through the same hit test as a finger: at a point of it
    // that lies on the screen where it is the topmost button that takes presses. False when there
    // is no such button or no such point (hidden, disabled, paused, covered or off the screen).
    bool press(const std::string& path);
    bool press(bc::BaseButton& b);
    // From the main menu: New Game, then area `n` by the switch protocol; returns once the area
    // has loaded and its first frame has run.
    void enter_area(int n);

private:
    void boot();
    std::filesystem::path data_dir_;
    bool owns_data_dir_ = true;
    int width_, height_;
    uint64_t seed_;
    std::unique_ptr<Game> game_;
};

}  // namespace game
