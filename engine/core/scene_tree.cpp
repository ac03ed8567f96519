#include "engine/core/scene_tree.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/scene/camera_path.h"
#include "engine/scene/canvas.h"
#include "engine/scene/physics.h"

namespace bc {

void log_line(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

Viewport fit_viewport(Vec2 pixels, Vec2 logical) {
    if (pixels.x <= 0 || pixels.y <= 0 || logical.x <= 0 || logical.y <= 0) return {};
    const double scale = std::min(pixels.x / logical.x, pixels.y / logical.y);
    const Vec2 spare = pixels * (1 / scale) - logical;
    return {{std::round(spare.x / 2), std::round(spare.y / 2)}, scale};
}

SceneTree::SceneTree() : root_(std::make_unique<Node>()), physics_(std::make_unique<PhysicsWorld>()) {
    root_->set_name("root");
    root_->propagate_enter(this, frame_index_);
    root_->propagate_ready();
}

SceneTree::~SceneTree() {
    if (root_->is_inside_tree()) root_->propagate_exit();
    // Later children first: the singletons, placed first, outlive everything that uses them.
    while (root_->child_count() > 0) {
        std::unique_ptr<Node> last = std::move(root_->children_.back());
        root_->children_.pop_back();
    }
}

Node* SceneTree::get_node(const std::string& absolute_path) const { return root_->get_node(absolute_path); }

void SceneTree::begin_frame() { ++frame_index_; }

void SceneTree::end_frame() { flush_deferred(); }

void SceneTree::frame(double dt) {
    begin_frame();
    deliver_notifications();
    accumulator_ += dt;
    int steps = 0;
    // A small tolerance keeps frames of exactly 1/60 s at exactly one step each.
    while (accumulator_ + 1e-9 >= kFixedStep && steps < kMaxFixedStepsPerFrame) {
        run_fixed_step();
        accumulator_ -= kFixedStep;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame && accumulator_ > kFixedStep) accumulator_ = 0;
    if (accumulator_ < 0) accumulator_ = 0;
    run_process(dt);
    end_frame();
}

void SceneTree::step_fixed() {
    begin_frame();
    deliver_notifications();
    run_fixed_step();
    end_frame();
}

void SceneTree::step_process(double dt) {
    begin_frame();
    deliver_notifications();
    run_process(dt);
    end_frame();
}

namespace {

// Pre-order over the tree. Children added during the walk are visited but skipped by the
// entered-frame test; nodes are removed only by the deferred step, so indices stay valid.
template <class F>
void walk(Node* n, bool parent_runs, bool paused, uint64_t frame, F&& f) {
    bool runs = parent_runs;
    if (paused) {
        if (n->pause_mode() == PauseMode::Process) runs = true;
        else if (n->pause_mode() == PauseMode::Stop) runs = false;
    }
    if (runs) f(n);
    for (size_t i = 0; i < n->child_count(); ++i) walk(n->child(i), runs, paused, frame, f);
}

}  // namespace

void SceneTree::run_fixed_step() {
    ++fixed_steps_;
    physics_->step();
    uint64_t frame = frame_index_;
    walk(root_.get(), !paused, paused, frame, [&](Node* n) {
        if (n->entered_frame_ < frame && n->is_inside_tree()) n->physics_process(kFixedStep);
    });
}

void SceneTree::run_process(double dt) {
    uint64_t frame = frame_index_;
    walk(root_.get(), !paused, paused, frame, [&](Node* n) {
        if (n->entered_frame_ < frame && n->is_inside_tree()) n->process(dt);
    });
}

void SceneTree::deliver_notifications() {
    if (pending_notifications_.empty()) return;
    std::vector<Notification> pending;
    pending.swap(pending_notifications_);
    for (Notification what : pending) {
        walk(root_.get(), true, false, frame_index_, [&](Node* n) { n->notification(what); });
    }
}

void SceneTree::notify(Notification what) { pending_notifications_.push_back(what); }

void SceneTree::set_window_size(int w, int h) {
    if (w <= 0 || h <= 0) return;
    if (window_size_ == Vec2(w, h)) return;
    window_size_ = Vec2(w, h);
    notify(Notification::Resized);
}

Vec2 SceneTree::window_to_screen(Vec2 pixel) const {
    const Viewport v = viewport();
    return pixel * (1 / v.scale) - v.offset;
}

void SceneTree::flush_deferred() {
    // Deferred calls may queue more frees and calls; run until both are empty.
    while (!free_queue_.empty() || !deferred_.empty()) {
        std::vector<NodeHandle> frees;
        frees.swap(free_queue_);
        for (const NodeHandle& h : frees) {
            Node* n = h.get();
            if (!n) continue;
            if (Node* p = n->parent()) {
                std::unique_ptr<Node> owned = p->remove_child(n);
            } else if (n->is_inside_tree()) {
                n->propagate_exit();
            }
        }
        std::vector<std::function<void()>> calls;
        calls.swap(deferred_);
        for (auto& c : calls) c();
    }
}

void SceneTree::note_missing_link(const std::string& line) {
    // A link missed in an update would repeat every frame; the count goes on, the lines stop.
    constexpr size_t kKeptLines = 32;
    ++missing_links_;
    if (missing_link_lines_.size() < kKeptLines) missing_link_lines_.push_back(line);
}

void SceneTree::queue_free(Node* n) { free_queue_.push_back(n->handle()); }

void SceneTree::call_deferred(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }

std::vector<Node*> SceneTree::nodes_in_group(const std::string& group) const {
    std::vector<Node*> out;
    walk(root_.get(), true, false, frame_index_, [&](Node* n) {
        if (n->is_in_group(group)) out.push_back(n);
    });
    return out;
}

Node* SceneTree::pointer_down(Vec2 screen, int finger) {
    Node2D* b = button_at(*this, screen);
    if (!b) return nullptr;
    touches_.emplace_back(finger, b->handle());
    b->press_down(finger);
    return b;
}

void SceneTree::pointer_up(int finger) {
    std::vector<std::pair<int, NodeHandle>> keep;
    std::vector<NodeHandle> lifted;
    for (auto& t : touches_) {
        if (t.first == finger) lifted.push_back(t.second);
        else keep.push_back(t);
    }
    touches_ = std::move(keep);
    for (const NodeHandle& h : lifted)
        if (auto* b = dynamic_cast<Node2D*>(h.get())) b->press_up(finger);
}

Camera2D* SceneTree::current_camera() const { return static_cast<Camera2D*>(camera_.get()); }

void SceneTree::set_current_camera(Camera2D* cam) { camera_ = cam ? cam->handle() : NodeHandle(); }

void SceneTree::release_camera(Camera2D* cam) {
    if (camera_.get() == cam) camera_ = NodeHandle();
}

void SceneTree::node_entered(Node* n) {
    if (auto* o = dynamic_cast<CollisionObject2D*>(n)) physics_->add(o);
}

void SceneTree::node_exiting(Node* n) {
    if (auto* o = dynamic_cast<CollisionObject2D*>(n)) physics_->remove(o);
    if (camera_.get() == n) camera_ = NodeHandle();
}

}  // namespace bc
