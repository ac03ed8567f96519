/*
 * Builds a running game in dependency order: classes are registered, the assets and loader are
 * made, and the tree is given plain pointers to both. The four singleton nodes join the tree
 * before TheRoot is loaded and added after them. Game owns the assets, loader and tree, so the
 * borrowed pointers hold as long as the tree is destroyed first.
 */
#include "game/boot.h"

#include <random>

#include "engine/core/registry.h"
#include "game/register_all.h"

namespace game {

bc::AppOptions app_options() {
    bc::AppOptions o;
    o.title = "Backcountry";
    o.driver_base = "/root/TheRoot";
    o.key_actions = {{"A", "walk_left"}, {"Left", "walk_left"}, {"D", "walk_right"}, {"Right", "walk_right"}};
    o.min_width = 800;
    o.min_height = 600;
    return o;
}

Game::Game(const BootOptions& opt) {
    register_all_classes();
    assets_ = std::make_unique<bc::Assets>(bc::AssetPaths({opt.res_dir, opt.gen_dir}));
    loader_ = std::make_unique<bc::SceneLoader>(opt.res_dir, bc::ClassRegistry::instance());
    tree_ = std::make_unique<bc::SceneTree>();
    tree_->assets = assets_.get();
    tree_->scenes = loader_.get();
    tree_->data_dir = bc::user_data_dir(opt.data_dir, {.name = "backcountry", .env = "BACKCOUNTRY_DATA_DIR"});
    // A given seed makes the random sequence repeatable, and without one each run starts from
    // random_device.
    tree_->rng().seed(opt.seed ? *opt.seed : std::random_device{}());
    tree_->set_window_size(opt.width, opt.height);

    for (const char* name : {"global", "Item_data", "save", "screen_change"}) {
        std::unique_ptr<bc::Node> n = bc::ClassRegistry::instance().create(name);
        n->set_name(name);
        tree_->root()->add_child(std::move(n));
    }
    std::unique_ptr<bc::Node> root = loader_->load("TheRoot", &error_);
    // A null root ends construction with just the singletons in the tree; ok() then judges by the
    // error_ string passed to load.
    if (!root) return;
    tree_->root()->add_child(std::move(root));
}

Game::~Game() {
    // The tree goes first: its nodes use the assets and the loader until they are gone.
    tree_.reset();
}

}  // namespace game
