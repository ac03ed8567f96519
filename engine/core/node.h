// The scene-tree node: name, children, groups, properties by name, signals, lifecycle.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/class_info.h"
#include "engine/core/value.h"

namespace bc {

class SceneTree;
class Node;
class Node2D;
class CanvasLayer;
class CollisionObject2D;
class Area2D;
class StaticBody2D;

// A weak reference to a node: reads as empty once the node is destroyed.
class NodeHandle {
public:
    NodeHandle() = default;
    explicit NodeHandle(const Node* n);
    // The tree is single-threaded, so reading needs no lock: while the anchor lives, its slot
    // says whether the node does (it is cleared as the node's destruction begins).
    Node* get() const { return anchor_.expired() ? nullptr : *slot_; }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const NodeHandle& o) const { return get() == o.get(); }

private:
    std::weak_ptr<Node*> anchor_;
    Node* const* slot_ = nullptr;  // the anchor's value, read only while it has not expired
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* n) : h_(n) {}
    T* get() const { return static_cast<T*>(h_.get()); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    NodeHandle h_;
};

enum class PauseMode { Inherit, Stop, Process };

// Notifications delivered to every node of the tree, in tree order, during the input step.
enum class Notification { FocusOut, FocusIn, Resized };

class Node {
public:
    using base_type = void;
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static const ClassInfo& static_class();
    virtual const ClassInfo& class_info() const { return static_class(); }
    static void bind(ClassBuilder<Node>& b);

    // ---- tree structure
    const std::string& name() const { return name_; }
    void set_name(const std::string& n) { name_ = n; }
    Node* parent() const { return parent_; }
    size_t child_count() const { return children_.size(); }
    Node* child(size_t i) const { return children_[i].get(); }
    size_t index() const { return index_; }  // its place among its parent's children
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* find_child(const std::string& name) const;
    // Adds `n` as the last child; enters the tree (and becomes ready) at once if this node is in it.
    Node* add_child(std::unique_ptr<Node> n);
    template <class T>
    T* add(std::unique_ptr<T> n) {
        return static_cast<T*>(add_child(std::move(n)));
    }
    // Detaches a child; it leaves the tree. The caller owns it afterwards.
    std::unique_ptr<Node> remove_child(Node* child);

    // Paths: "a/b", "../c", "." relative to this node, or "/root/..." from the top of the tree.
    Node* get_node(const std::string& path) const;
    template <class T>
    T* get_node_as(const std::string& path) const {
        return dynamic_cast<T*>(get_node(path));
    }
    Node* ancestor(int steps) const;  // a fixed number of parent steps up
    // A link the asking class can't work without: the node at `path` (or `steps` parents up) as
    // a `T`. When there is none, or it is of another kind, the result is nothing and one line
    // names the asking node, the path and the kind it wanted (see SceneTree::missing_links).
    template <class T>
    T* require(const std::string& path) const {
        return checked_link<T>(get_node(path), path);
    }
    template <class T>
    T* require_ancestor(int steps) const {
        return checked_link<T>(ancestor(steps), "ancestor " + std::to_string(steps));
    }
    std::string path() const;  // absolute: "/root/<name>/..."
    NodeHandle handle() const { return NodeHandle(this); }

    SceneTree* tree() const { return tree_; }
    bool is_inside_tree() const { return tree_ != nullptr; }
    void queue_free();
    bool is_queued_for_deletion() const { return queued_free_; }

    // ---- groups
    void add_to_group(const std::string& g);
    void remove_from_group(const std::string& g);
    bool is_in_group(const std::string& g) const;
    const std::vector<std::string>& groups() const { return groups_; }

    // ---- pausing
    PauseMode pause_mode() const { return pause_mode_; }
    void set_pause_mode(PauseMode m) { pause_mode_ = m; }
    // Whether this node's updates run now (false while the tree is paused and the node's
    // inherited mode is stop).
    bool can_process() const;

    // ---- properties and methods by name
    bool set(const std::string& prop, const Value& v);  // false: unknown name, read-only or wrong kind
    bool set(const PropertyInfo& prop, const Value& v);  // the same through a property of its class found once
    std::optional<Value> get(const std::string& prop) const;
    Dict all_properties() const;
    // Calls a registered method. Returns nothing when the method is unknown or an argument has
    // the wrong kind or count.
    std::optional<Value> call(const std::string& method, const std::vector<Value>& args = {});
    bool has_method(const std::string& method) const { return class_info().method(method) != nullptr; }

    // ---- signals
    bool connect(const std::string& signal, Node* target, const std::string& handler);
    // A connection to a function, kept while `owner` lives.
    void connect_fn(const std::string& signal, const Node* owner, std::function<void(const SignalArgs&)> fn);
    void emit(const std::string& signal, const SignalArgs& args = {});

    // The scene file and node path inside it this node was created from, for error messages.
    std::string origin;

    // ---- update hooks (called by the tree)
    virtual void enter_tree() {}
    virtual void ready() {}
    virtual void exit_tree() {}
    // The tree updates only the nodes whose class overrides these: the base versions take the
    // node off the tree's update list the first time they run (so an override never calls them).
    virtual void process(double /*dt*/) { skips_process_ = true; }
    virtual void physics_process(double /*dt*/) { skips_physics_ = true; }
    virtual void notification(Notification /*what*/) {}

    // Cheap kind tests for the engine's hot walks (a dynamic_cast compares type names).
    virtual Node2D* as_node2d() { return nullptr; }
    virtual CanvasLayer* as_canvas_layer() { return nullptr; }
    virtual CollisionObject2D* as_collision_object() { return nullptr; }
    virtual Area2D* as_area() { return nullptr; }
    virtual StaticBody2D* as_static_body() { return nullptr; }
    const Node2D* as_node2d() const { return const_cast<Node*>(this)->as_node2d(); }
    const CanvasLayer* as_canvas_layer() const { return const_cast<Node*>(this)->as_canvas_layer(); }

private:
    friend class SceneTree;
    friend class NodeHandle;
    template <class T>
    T* checked_link(Node* found, const std::string& where) const {
        if (found && found->class_info().is_a(T::static_class())) return static_cast<T*>(found);
        report_missing_link(where, T::static_class().name(), found);
        return nullptr;
    }
    void report_missing_link(const std::string& where, const std::string& kind, const Node* found) const;
    void propagate_enter(SceneTree* t, uint64_t frame);
    void propagate_ready();
    void propagate_exit();

    struct Connection {
        std::string signal;
        NodeHandle target;
        const HandlerInfo* handler = nullptr;
        std::function<void(const SignalArgs&)> fn;
    };

    std::string name_;
    Node* parent_ = nullptr;
    size_t index_ = 0;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::string> groups_;
    std::vector<Connection> connections_;
    SceneTree* tree_ = nullptr;
    PauseMode pause_mode_ = PauseMode::Inherit;
    bool queued_free_ = false;
    bool ready_done_ = false;
    // Update-list bookkeeping (SceneTree): whether the class keeps the base update hooks, and
    // whether the node is on the tree's lists now.
    bool skips_process_ = false;
    bool skips_physics_ = false;
    bool on_process_list_ = false;
    bool on_physics_list_ = false;
    uint64_t entered_frame_ = 0;
    std::shared_ptr<Node*> anchor_;
};

}  // namespace bc
