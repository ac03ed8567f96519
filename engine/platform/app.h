// Running the tree: in a window (SDL2), or headless under the script driver.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene_tree.h"

namespace bc {

class Assets;

struct AppOptions {
    bool headless = false;
    std::optional<std::string> script;  // a file, or "-" for standard input
    std::optional<std::string> data_dir;
    int width = 1920;
    int height = 1080;
    // The smallest window a player can drag it to (0: no limit).
    int min_width = 0;
    int min_height = 0;
    std::optional<uint64_t> seed;
    bool show_fps = false;  // the window prints the frames drawn per second, once a second
    // What the program using the engine says of itself:
    std::string title;                                             // the window's title
    std::string driver_base;                                       // the node the driver's paths start from
    std::vector<std::pair<std::string, std::string>> key_actions;  // a key's SDL name, the action it holds
};

// Parses the command line over `defaults`; returns nothing (after printing why) on a bad argument.
std::optional<AppOptions> parse_app_options(int argc, char** argv, AppOptions defaults = {});

// A resizable window: the keys of `key_actions` hold their actions; the mouse acts as one finger,
// real touches as many. Without a display it says so and returns 1 at once; else the exit code.
int run_window(SceneTree& tree, Assets& assets, const AppOptions& opt);

// The headless driver: frames of exactly 1/60 s stepped by the commands read from `script`.
// Returns 0 at the end of the script or at `quit`, 2 after a failing line.
int run_headless(SceneTree& tree, Assets& assets, std::istream& script, const AppOptions& opt);

// Renders the current frame with the software renderer and writes a PNG.
bool write_screenshot(SceneTree& tree, Assets& assets, const std::string& file, std::string* error);

}  // namespace bc
