/*
 * Drives a frame over the node tree: it delivers pending notifications, runs the fixed steps that
 * the elapsed time has earned, runs the process hooks, then carries out deferred frees and calls.
 * Nodes join and leave the update lists through node_entered and node_exiting, which also keep the
 * physics world, world buttons and current camera in step with the tree. The lists are kept in
 * tree order, with a hint for cheap insertion and a cursor that lets nodes come and go during a
 * run. Touches and the camera are held by handle, so a destroyed node reads as none.
 */
#include "engine/core/scene_tree.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/scene/base_button.h"
#include "engine/scene/camera_path.h"
#include "engine/scene/canvas.h"
#include "engine/scene/physics.h"
#include "engine/scene/world_buttons.h"

namespace bc {

void log_line(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

Viewport fit_viewport(Vec2 pixels, Vec2 logical) {
    if (pixels.x <= 0 || pixels.y <= 0 || logical.x <= 0 || logical.y <= 0) return {};
    // The smaller ratio makes the whole logical area fit, and the spare room is split evenly, in
    // logical units. A 1600 by 600 window for a 400 by 300 area gives scale 2, spare (400, 0) and
    // offset (200, 0).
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
    // The exit pass uses the update lists and the physics world, so it must run here, before the
    // members are destroyed.
    if (root_->is_inside_tree()) root_->propagate_exit();
    // Later children first: the singletons, placed first, outlive everything that uses them.
    while (root_->child_count() > 0) {
        // Moved out first, so the root no longer lists the child while its destructor runs.
        std::unique_ptr<Node> last = std::move(root_->children_.back());
        root_->children_.pop_back();
    }
}

Node* SceneTree::get_node(const std::string& absolute_path) const { return root_->get_node(absolute_path); }

void SceneTree::begin_frame() { ++frame_index_; }

void SceneTree::end_frame() {
    flush_deferred();
    keep_world_buttons_apart(*this);
}

void SceneTree::frame(double dt) {
    begin_frame();
    deliver_notifications();
    // Time short of a full step carries over: a dt of 0.04 s from an empty accumulator runs two
    // steps of 1/60 s and leaves about 0.0067 s.
    accumulator_ += dt;
    int steps = 0;
    // A small tolerance keeps frames of exactly 1/60 s at exactly one step each.
    while (accumulator_ + 1e-9 >= kFixedStep && steps < kMaxFixedStepsPerFrame) {
        run_fixed_step();
        accumulator_ -= kFixedStep;
        ++steps;
    }
    // After a long stall the backlog is dropped; otherwise the following frames would keep running
    // the maximum number of steps to catch up.
    if (steps == kMaxFixedStepsPerFrame && accumulator_ > kFixedStep) accumulator_ = 0;
    // The tolerance can let a step run slightly early, which leaves a tiny negative rest.
    if (accumulator_ < 0) accumulator_ = 0;
    run_process(dt);
    end_frame();
}

void SceneTree::step_fixed() {
    begin_frame();
    deliver_notifications();
    // Exactly one step, whatever time has built up; the accumulator is left alone.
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

// Pre-order over the tree, for the rare walks that visit every node (notifications, groups).
template <class F>
void walk(Node* n, F&& f) {
    f(n);
    for (size_t i = 0; i < n->child_count(); ++i) walk(n->child(i), f);
}

int depth_of(const Node* n) {
    int d = 0;
    for (; n->parent(); n = n->parent()) ++d;
    return d;
}

// Whether `a` comes before `b` in tree order (a parent before its children, siblings in order).
bool tree_before(const Node* a, const Node* b) {
    if (a == b) return false;
    // The deeper node climbs to the other's depth, and meeting the other on the way means one is
    // an ancestor. Otherwise both climb until they share a parent, and the sibling index decides.
    // For /root/A/X and /root/B, X climbs to A, and A is compared with B. Nodes with no common
    // root give false.
    int da = depth_of(a), db = depth_of(b);
    for (; db > da; --db)
        if ((b = b->parent()) == a) return true;
    for (; da > db; --da)
        if ((a = a->parent()) == b) return false;
    while (a->parent() != b->parent()) {
        a = a->parent();
        b = b->parent();
    }
    return a->parent() && a->index() < b->index();
}

}  // namespace

void SceneTree::list_insert(UpdateList& l, Node* n) {
    std::vector<Node*>& v = l.nodes;
    size_t at;
    // A subtree enters in tree order, so the next node often belongs right after the last one
    // inserted; checking both neighbours of that gap avoids the binary search.
    if (l.hint < v.size() && tree_before(v[l.hint], n) && (l.hint + 1 == v.size() || tree_before(n, v[l.hint + 1])))
        at = l.hint + 1;
    else
        at = size_t(std::partition_point(v.begin(), v.end(), [n](const Node* x) { return tree_before(x, n); }) -
                    v.begin());
    v.insert(v.begin() + ptrdiff_t(at), n);
    l.hint = at;
    // An insertion at or before the running node pushes it one place on; the cursor follows, or
    // that node would run twice.
    if (l.cursor >= 0 && ptrdiff_t(at) <= l.cursor) ++l.cursor;
}

void SceneTree::list_erase(UpdateList& l, Node* n) {
    std::vector<Node*>& v = l.nodes;
    auto it = std::lower_bound(v.begin(), v.end(), n, [](const Node* x, const Node* y) { return tree_before(x, y); });
    // The binary search relies on tree order; if it does not land on the node, a full scan looks
    // for it.
    if (it == v.end() || *it != n) it = std::find(v.begin(), v.end(), n);
    if (it == v.end()) return;
    ptrdiff_t at = it - v.begin();
    v.erase(it);
    if (l.hint > 0 && size_t(at) <= l.hint) --l.hint;
    // Stepping back makes the loop's next increment land on the node that followed the erased one,
    // so none is skipped.
    if (l.cursor >= 0 && at <= l.cursor) --l.cursor;
}

template <class Call>
void SceneTree::run_list(UpdateList& l, bool Node::*skips, bool Node::*on, Call&& call) {
    // A node that entered during this frame starts with the next one; while paused only the
    // nodes whose inherited mode is `process` run.
    const uint64_t frame = frame_index_;
    // The cursor belongs to the list, not to this loop, so that list_insert and list_erase can
    // shift it when hooks add or remove nodes.
    for (l.cursor = 0; l.cursor < ptrdiff_t(l.nodes.size()); ++l.cursor) {
        Node* n = l.nodes[size_t(l.cursor)];
        if (n->entered_frame_ >= frame || (paused && !n->can_process())) continue;
        call(n);
    }
    l.cursor = -1;
    // Nodes whose class turned out to keep the base hook leave the list for good.
    std::erase_if(l.nodes, [&](Node* n) {
        // The skip flag stays set, so node_entered will not list the node again if it leaves the
        // tree and returns.
        if (!(n->*skips)) return false;
        n->*on = false;
        return true;
    });
    l.hint = 0;
}

void SceneTree::run_fixed_step() {
    ++fixed_steps_;
    // Physics steps before the hooks, so they run against this step's physics state.
    physics_->step();
    run_list(physics_list_, &Node::skips_physics_, &Node::on_physics_list_,
             [](Node* n) { n->physics_process(kFixedStep); });
}

void SceneTree::run_process(double dt) {
    run_list(process_list_, &Node::skips_process_, &Node::on_process_list_, [dt](Node* n) { n->process(dt); });
}

void SceneTree::deliver_notifications() {
    if (pending_notifications_.empty()) return;
    std::vector<Notification> pending;
    // Swapped out first, so a notification queued by a handler waits for the next delivery.
    pending.swap(pending_notifications_);
    for (Notification what : pending) {
        walk(root_.get(), [&](Node* n) { n->notification(what); });
    }
}

void SceneTree::notify(Notification what) { pending_notifications_.push_back(what); }

void SceneTree::set_window_size(int w, int h) {
    if (w <= 0 || h <= 0) return;
    // An unchanged size is ignored, so Resized is queued only for a real change.
    if (window_size_ == Vec2(w, h)) return;
    window_size_ = Vec2(w, h);
    notify(Notification::Resized);
}

Vec2 SceneTree::window_to_screen(Vec2 pixel) const {
    const Viewport v = viewport();
    // The offset is in logical units, so scaling comes first: with scale 2 and offset (200, 0),
    // pixel (600, 100) becomes (100, 50).
    return pixel * (1 / v.scale) - v.offset;
}

void SceneTree::flush_deferred() {
    // Deferred calls may queue more frees and calls; run until both are empty.
    while (!free_queue_.empty() || !deferred_.empty()) {
        std::vector<NodeHandle> frees;
        frees.swap(free_queue_);
        for (const NodeHandle& h : frees) {
            Node* n = h.get();
            // The node may already be gone, for example destroyed along with a parent freed
            // earlier in this round.
            if (!n) continue;
            if (Node* p = n->parent()) {
                std::unique_ptr<Node> owned = p->remove_child(n);
            } else if (n->is_inside_tree()) {
                // A node in the tree without a parent is the root; it leaves the tree but is still
                // owned by root_.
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
    walk(root_.get(), [&](Node* n) {
        if (n->is_in_group(group)) out.push_back(n);
    });
    return out;
}

Node* SceneTree::pointer_down(Vec2 screen, int finger) {
    Node2D* b = button_at(*this, screen);
    if (!b) return nullptr;
    // Recorded before the press, so the touch is already known to whatever press_down sets off.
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
    // The list is updated before the buttons hear of the release, so their handlers see the finger
    // as lifted.
    touches_ = std::move(keep);
    for (const NodeHandle& h : lifted)
        if (auto* b = dynamic_cast<Node2D*>(h.get())) b->press_up(finger);
}

Camera2D* SceneTree::current_camera() const { return static_cast<Camera2D*>(camera_.get()); }

void SceneTree::set_current_camera(Camera2D* cam) { camera_ = cam ? cam->handle() : NodeHandle(); }

void SceneTree::release_camera(Camera2D* cam) {
    // A camera that has since been replaced must not clear its successor.
    if (camera_.get() == cam) camera_ = NodeHandle();
}

void SceneTree::node_entered(Node* n) {
    if (!n->skips_process_) {
        list_insert(process_list_, n);
        n->on_process_list_ = true;
    }
    if (!n->skips_physics_) {
        list_insert(physics_list_, n);
        n->on_physics_list_ = true;
    }
    if (CollisionObject2D* o = n->as_collision_object()) physics_->add(o);
    // Only buttons for which canvas_of finds nothing are listed as world buttons.
    if (auto* b = dynamic_cast<BaseButton*>(n); b && !canvas_of(b)) world_buttons_.push_back(b);
}

void SceneTree::node_exiting(Node* n) {
    if (n->on_process_list_) list_erase(process_list_, n);
    if (n->on_physics_list_) list_erase(physics_list_, n);
    n->on_process_list_ = n->on_physics_list_ = false;
    if (CollisionObject2D* o = n->as_collision_object()) physics_->remove(o);
    if (camera_.get() == n) camera_ = NodeHandle();
    if (auto* b = dynamic_cast<BaseButton*>(n))
        world_buttons_.erase(std::remove(world_buttons_.begin(), world_buttons_.end(), b), world_buttons_.end());
}

}  // namespace bc
