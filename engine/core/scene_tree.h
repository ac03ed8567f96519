// The scene tree and its frame: input, fixed 60 Hz steps, per-frame updates, deferred work.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/node.h"
#include "engine/core/random.h"

namespace bc {

class Assets;
class AudioServer;
class BaseButton;
class PhysicsWorld;
class SceneLoader;
class Camera2D;
struct Transform2D;

constexpr double kFixedStep = 1.0 / 60.0;

// Where the logical screen lies in a window: scaled evenly to fit it and centred, the window's
// rest left as bars. `offset` is in logical units (whole ones, so drawing and input agree).
struct Viewport {
    Vec2 offset;
    double scale = 1;
};
Viewport fit_viewport(Vec2 pixels, Vec2 logical);
constexpr int kMaxFixedStepsPerFrame = 8;

class SceneTree {
public:
    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    Node* root() const { return root_.get(); }
    Node* get_node(const std::string& absolute_path) const;

    // One displayed frame: input notifications, fixed steps for the accumulated time, per-frame
    // updates, deferred frees and calls.
    void frame(double dt);
    // One fixed step alone (overlaps, then physics_process in tree order), and the per-frame
    // updates alone, each followed by the deferred work; for tests that need them apart.
    void step_fixed();
    void step_process(double dt);

    bool paused = false;
    uint64_t frame_index() const { return frame_index_; }
    uint64_t fixed_step_count() const { return fixed_steps_; }

    Input& input() { return input_; }
    Random& rng() { return rng_; }

    // Required links that found nothing, or a node of the wrong kind, since the tree was made
    // (Node::require); each was also logged in one line. The first lines are kept for the tests
    // to name what was missing.
    int missing_links() const { return missing_links_; }
    const std::vector<std::string>& missing_link_lines() const { return missing_link_lines_; }
    void note_missing_link(const std::string& line);

    // Every node of a group, in tree order (pre-order).
    std::vector<Node*> nodes_in_group(const std::string& group) const;

    void queue_free(Node* n);
    void call_deferred(std::function<void()> fn);

    // Window events, delivered to every node at the next frame's input step.
    void notify(Notification what);
    // Window size in pixels and the logical (visible) screen size in units.
    void set_window_size(int w, int h);
    Vec2 window_size() const { return window_size_; }
    void set_logical_size(Vec2 s) { logical_size_ = s; }
    Vec2 logical_size() const { return logical_size_; }
    // The logical screen's place in the window, and a window pixel as a logical screen point.
    Viewport viewport() const { return fit_viewport(window_size_, logical_size_); }
    Vec2 window_to_screen(Vec2 pixel) const;

    // A pointer press at logical screen coordinates: goes to the topmost visible, enabled button
    // under it. `finger` tells touches apart. Returns the node that took it, or nothing.
    Node* pointer_down(Vec2 screen, int finger);
    void pointer_up(int finger);

    // The world view: the current camera's view, held where it was when the camera is released.
    Camera2D* current_camera() const;
    void set_current_camera(Camera2D* cam);
    void release_camera(Camera2D* cam);
    Vec2 view_origin() const { return view_origin_; }  // world point at the screen's top-left
    void set_view_origin(Vec2 p) { view_origin_ = p; }

    PhysicsWorld& physics() { return *physics_; }

    // The part of the screen the world's buttons keep to, in from each edge (the game keeps them
    // clear of its own controls); see engine/scene/world_buttons.h.
    struct Margins {
        double left = 24, top = 24, right = 24, bottom = 24;
    };
    Margins world_button_margins;
    // Screen rectangles within those margins that world buttons keep clear of, as of each other.
    std::vector<Rect> world_button_keep_out;
    // The buttons on the world canvas, in the order they entered the tree.
    const std::vector<BaseButton*>& world_buttons() const { return world_buttons_; }

    // Servers the platform provides; absent ones mean no pictures' sizes or silence.
    Assets* assets = nullptr;
    AudioServer* audio = nullptr;
    SceneLoader* scenes = nullptr;
    std::filesystem::path data_dir;

    // Every node entering or leaving the tree passes through here (physics bookkeeping).
    void node_entered(Node* n);
    void node_exiting(Node* n);

private:
    // The nodes whose class overrides one update hook, in tree order. A walk goes by index, and
    // nodes added or removed while it runs move `cursor` with them, so it visits each node that
    // stays exactly once.
    struct UpdateList {
        std::vector<Node*> nodes;
        ptrdiff_t cursor = -1;  // the node being updated, during a walk
        size_t hint = 0;        // where the last node went in (a subtree enters in tree order)
    };
    static void list_insert(UpdateList& l, Node* n);
    static void list_erase(UpdateList& l, Node* n);
    template <class Call>
    void run_list(UpdateList& l, bool Node::*skips, bool Node::*on, Call&& call);

    void begin_frame();
    void end_frame();
    void run_fixed_step();
    void run_process(double dt);
    void flush_deferred();
    void deliver_notifications();

    UpdateList process_list_;
    UpdateList physics_list_;
    std::unique_ptr<Node> root_;
    std::unique_ptr<PhysicsWorld> physics_;
    Input input_;
    Random rng_;
    uint64_t frame_index_ = 0;
    uint64_t fixed_steps_ = 0;
    int missing_links_ = 0;
    std::vector<std::string> missing_link_lines_;
    double accumulator_ = 0;
    std::vector<NodeHandle> free_queue_;
    std::vector<std::function<void()>> deferred_;
    std::vector<Notification> pending_notifications_;
    Vec2 window_size_{1920, 1080};
    Vec2 logical_size_{1920, 1080};
    NodeHandle camera_;
    std::vector<BaseButton*> world_buttons_;
    Vec2 view_origin_{0, 0};
    std::vector<std::pair<int, NodeHandle>> touches_;  // finger -> touch button it holds
};

// Engine diagnostics, one line to standard error.
void log_line(const std::string& line);

}  // namespace bc
