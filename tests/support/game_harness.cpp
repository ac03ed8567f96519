/*
 * Boots the whole game inside the test process, steps it frame by frame and taps its buttons
 * through pointer events. The constructors and restart() go through boot(), which fills game_; the
 * other methods reach the running game through its tree. Pointers and references into that tree
 * therefore die at restart(). The button lists and press() share one idea of a button's area: its
 * hit size carried through its screen transform.
 */
#include "tests/support/game_harness.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/core/scene_tree.h"
#include "engine/scene/base_button.h"
#include "engine/scene/canvas.h"

namespace game {

namespace {

// Together with the process id this gives each harness a data folder of its own, even when test
// programs run side by side.
std::atomic<int> g_counter{0};

// A point of the screen where a tap reaches `b`: on the screen, with `b` the topmost button there
// that takes the press. Its middle first, then the middles of a grid over it.
std::optional<bc::Vec2> tap_point(const bc::SceneTree& tree, const bc::BaseButton& b) {
    const bc::Vec2 size = b.hit_size(), screen = tree.logical_size();
    const bc::Transform2D xf = bc::screen_transform(tree, &b);
    auto reaches = [&](double fx, double fy) -> std::optional<bc::Vec2> {
        const bc::Vec2 p = xf.apply({size.x * fx, size.y * fy});
        if (p.x < 0 || p.y < 0 || p.x >= screen.x || p.y >= screen.y) return std::nullopt;
        // A button lying over `b` at this point would take the tap instead, so the point is
        // refused.
        if (bc::button_at(tree, p) != &b) return std::nullopt;
        return p;
    };
    if (auto p = reaches(0.5, 0.5)) return p;
    constexpr int kCells = 8;
    // The cell middles lie at 1/16, 3/16 up to 15/16 of each side, so a button 160 wide is tried
    // at 10, 30 up to 150.
    for (int i = 0; i < kCells; ++i)
        for (int j = 0; j < kCells; ++j)
            if (auto p = reaches((j + 0.5) / kCells, (i + 0.5) / kCells)) return p;
    return std::nullopt;
}

}  // namespace

bc::Rect button_on_screen(const bc::SceneTree& tree, const bc::BaseButton& b) {
    const bc::Transform2D xf = bc::screen_transform(tree, &b);
    const bc::Vec2 a = xf.apply({0, 0}), c = xf.apply(b.hit_size());
    // A mirrored button has its far corner left of or above its origin; min and abs still give a
    // top-left corner and a positive size.
    return {std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y)};
}

std::vector<ScreenButton> screen_buttons(const bc::SceneTree& tree) {
    std::vector<ScreenButton> out;
    for (const bc::DrawItem& it : bc::collect_draw_items(tree)) {
        auto* b = dynamic_cast<bc::BaseButton*>(it.node);
        if (!b || it.layer == 0 || !b->takes_press() || !b->can_process()) continue;
        out.push_back({b, button_on_screen(tree, *b)});
    }
    return out;
}

std::vector<ScreenButton> world_buttons(const bc::SceneTree& tree) {
    std::vector<ScreenButton> out;
    const bc::Vec2 screen = tree.logical_size();
    for (const bc::DrawItem& it : bc::collect_draw_items(tree)) {
        auto* b = dynamic_cast<bc::BaseButton*>(it.node);
        if (!b || it.layer != 0 || !b->takes_press() || !b->can_process()) continue;
        const bc::Rect r = button_on_screen(tree, *b);
        if (r.intersects({0, 0, screen.x, screen.y})) out.push_back({b, r});
    }
    return out;
}

GameHarness::GameHarness(int width, int height, uint64_t seed) : width_(width), height_(height), seed_(seed) {
    data_dir_ = std::filesystem::temp_directory_path() /
                ("bc-test-" + std::to_string(::getpid()) + "-" + std::to_string(g_counter++));
    // Process ids come round again, so a folder left by an earlier run may bear this name; the
    // game must start without its saves.
    std::filesystem::remove_all(data_dir_);
    std::filesystem::create_directories(data_dir_);
    boot();
}

GameHarness::GameHarness(const std::filesystem::path& shared_data_dir)
    : data_dir_(shared_data_dir), owns_data_dir_(false), width_(1920), height_(1080), seed_(1) {
    boot();
}

GameHarness::~GameHarness() {
    // The game goes before its folder, so nothing of it still runs on files being deleted. The
    // error code keeps a failed delete from throwing out of the destructor.
    game_.reset();
    std::error_code ec;
    if (owns_data_dir_) std::filesystem::remove_all(data_dir_, ec);
}

void GameHarness::boot() {
    BootOptions opt;
    opt.data_dir = data_dir_.string();
    opt.seed = seed_;
    opt.width = width_;
    opt.height = height_;
    game_ = std::make_unique<Game>(opt);
    if (!game_->ok()) throw std::runtime_error(game_->error());
}

void GameHarness::restart() {
    // Assigning in boot() alone would build the new game while the old one still lived on the same
    // folder.
    game_.reset();
    boot();
}

global& GameHarness::g() { return *dynamic_cast<global*>(tree().get_node("/root/global")); }

TheRoot& GameHarness::root() { return *dynamic_cast<TheRoot*>(tree().get_node("/root/TheRoot")); }

bc::Node* GameHarness::node(const std::string& path) {
    if (!path.empty() && path[0] == '/') return tree().get_node(path);
    return root().get_node(path);
}

void GameHarness::frames(int n) {
    for (int i = 0; i < n; ++i) tree().frame(bc::kFixedStep);
}

bool GameHarness::press(const std::string& path) {
    auto* b = node_as<bc::BaseButton>(path);
    return b && press(*b);
}

bool GameHarness::press(bc::BaseButton& b) {
    constexpr int kFinger = 7;  // apart from the mouse and the driver's taps
    const std::optional<bc::Vec2> at = tap_point(tree(), b);
    if (!at) return false;
    const bc::Node* took = tree().pointer_down(*at, kFinger);
    // Sent whichever node took the press, so finger 7 is not left down for the next tap.
    tree().pointer_up(kFinger);
    return took == &b;
}

void GameHarness::enter_area(int n) {
    if (root().current_scene == 0 && root().scene_new != 0) frames(1);  // the main menu's first frame
    root().switch_to(n);
    frames(2);  // the frame that frees the old scene, the frame that builds the new one
}

}  // namespace game
