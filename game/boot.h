// Building the game: the asset folders, the class registry, the tree with its four singletons
// (`global`, `Item_data`, `save`, `screen_change`) and then `TheRoot`.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/io/scene_loader.h"
#include "engine/platform/app.h"
#include "engine/platform/assets.h"

namespace game {

struct BootOptions {
    std::optional<std::string> data_dir;
    std::optional<uint64_t> seed;
    int width = 1920;   // window size in pixels
    int height = 1080;
    std::filesystem::path res_dir = BC_RES_DIR;
    std::filesystem::path gen_dir = BC_GEN_DIR;
};

// What the game tells the engine's window and driver of itself: its title, the node the driver's
// paths start from, the keys that walk, and the smallest window the layout is made for.
bc::AppOptions app_options();

class Game {
public:
    explicit Game(const BootOptions& opt);
    ~Game();

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    bc::SceneTree& tree() { return *tree_; }
    bc::Assets& assets() { return *assets_; }
    bc::SceneLoader& scenes() { return *loader_; }

private:
    std::unique_ptr<bc::Assets> assets_;
    std::unique_ptr<bc::SceneLoader> loader_;
    std::unique_ptr<bc::SceneTree> tree_;
    std::string error_;
};

}  // namespace game
