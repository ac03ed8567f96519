/*
 * Implements the node: ownership of children, entry to and exit from the tree, path lookup, and
 * properties, methods and signals reached by name through the class description. Adding a child to
 * a node in the tree runs entry over the new subtree from the top down, then readiness from the
 * bottom up; removal runs exit from the bottom up before the child is unlinked. Values given by
 * name are coerced to the registered kind before use. Handles watch the node's anchor, so queued
 * frees and signal connections can outlast their target and then read as empty.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/scene_tree.h"

namespace bc {

// The slot points into the shared anchor, not at the node, so it can be read for as long as the
// anchor lives; a null node leaves the handle empty.
NodeHandle::NodeHandle(const Node* n) {
    if (n) {
        anchor_ = n->anchor_;
        slot_ = n->anchor_.get();
    }
}

Node::Node() : anchor_(std::make_shared<Node*>(this)) {}

// The anchor is cleared before the children go, so a handle to this node already reads as empty
// while their destructors run.
Node::~Node() {
    *anchor_ = nullptr;
    // Children go in reverse order, so later siblings (which may rely on earlier ones) go first.
    while (!children_.empty()) children_.pop_back();
}

const ClassInfo& Node::static_class() {
    // Built once, on the first call; bind fills the description before it is returned, so no
    // caller gets it half registered.
    static const ClassInfo info = [] {
        ClassInfo ci("Node", nullptr);
        ClassBuilder<Node> b(ci);
        bind(b);
        return ci;
    }();
    return info;
}

void Node::bind(ClassBuilder<Node>&) {}

// Looks at direct children only; when siblings share a name, the earliest one wins.
Node* Node::find_child(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Node* Node::add_child(std::unique_ptr<Node> n) {
    Node* raw = n.get();
    raw->parent_ = this;
    raw->index_ = children_.size();
    children_.push_back(std::move(n));
    if (tree_) {
        // The whole subtree enters before any of it becomes ready. The current frame number is
        // stamped on it, which holds its updates back until a later frame.
        raw->propagate_enter(tree_, tree_->frame_index());
        raw->propagate_ready();
    }
    return raw;
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    if (!child || child->parent_ != this) return nullptr;
    // Exit runs while the parent link and index are intact, because the update lists search for a
    // node by its place in the tree.
    if (child->tree_) child->propagate_exit();
    // Read only after the exit hooks have run, since they may have shifted the siblings.
    const size_t at = child->index_;
    std::unique_ptr<Node> owned = std::move(children_[at]);
    children_.erase(children_.begin() + ptrdiff_t(at));
    for (size_t i = at; i < children_.size(); ++i) children_[i]->index_ = i;
    owned->parent_ = nullptr;
    owned->index_ = 0;
    return owned;
}

void Node::propagate_enter(SceneTree* t, uint64_t frame) {
    tree_ = t;
    entered_frame_ = frame;
    t->node_entered(this);
    enter_tree();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_enter(t, frame);
}

void Node::propagate_ready() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_ready();
    // The flag outlasts removal: a node that is detached and added again repeats enter_tree() but
    // not ready().
    if (!ready_done_) {
        ready_done_ = true;
        ready();
    }
}

void Node::propagate_exit() {
    for (size_t i = children_.size(); i-- > 0;) children_[i]->propagate_exit();
    // The tree pointer is cleared last, so this hook can still use the tree.
    exit_tree();
    if (tree_) tree_->node_exiting(this);
    tree_ = nullptr;
}

Node* Node::get_node(const std::string& path) const {
    if (path.empty()) return nullptr;
    const Node* cur = this;
    size_t pos = 0;
    if (path[0] == '/') {
        if (!tree_) return nullptr;
        cur = tree_->root();
        // "/root/..." names the top node itself first.
        pos = 1;
        size_t slash = path.find('/', pos);
        std::string first = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        if (first != cur->name_) return nullptr;
        if (slash == std::string::npos) return const_cast<Node*>(cur);
        pos = slash + 1;
    }
    // Each pass takes one part: from /root/a/b, "../c" climbs to a, then finds c under it. Empty
    // parts and "." stay put, so "a/" means the same as "a".
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        std::string part = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        if (part == "..") {
            cur = cur->parent_;
            if (!cur) return nullptr;
        } else if (!part.empty() && part != ".") {
            cur = cur->find_child(part);
            if (!cur) return nullptr;
        }
        if (slash == std::string::npos) break;
        pos = slash + 1;
    }
    return const_cast<Node*>(cur);
}

Node* Node::ancestor(int steps) const {
    const Node* cur = this;
    for (int i = 0; i < steps && cur; ++i) cur = cur->parent_;
    return const_cast<Node*>(cur);
}

void Node::report_missing_link(const std::string& where, const std::string& kind, const Node* found) const {
    std::string line = "missing link: " + path() + " needs a " + kind + " at " + where;
    if (found) line += " (found a " + found->class_info().name() + ")";
    log_line(line);
    if (tree_) tree_->note_missing_link(line);
}

std::string Node::path() const {
    if (!parent_) return "/" + name_;
    return parent_->path() + "/" + name_;
}

void Node::queue_free() {
    if (queued_free_) return;
    queued_free_ = true;
    if (tree_) tree_->queue_free(this);
}

void Node::add_to_group(const std::string& g) {
    if (!is_in_group(g)) groups_.push_back(g);
}

void Node::remove_from_group(const std::string& g) { std::erase(groups_, g); }

bool Node::is_in_group(const std::string& g) const {
    return std::find(groups_.begin(), groups_.end(), g) != groups_.end();
}

bool Node::can_process() const {
    if (!tree_ || !tree_->paused) return true;
    // The nearest node upwards with a mode other than Inherit decides; if the whole chain
    // inherits, the node stops while paused.
    for (const Node* n = this; n; n = n->parent_) {
        if (n->pause_mode_ == PauseMode::Process) return true;
        if (n->pause_mode_ == PauseMode::Stop) return false;
    }
    return false;
}

bool Node::set(const std::string& prop, const Value& v) {
    const PropertyInfo* p = class_info().property(prop);
    return p && set(*p, v);
}

bool Node::set(const PropertyInfo& p, const Value& v) {
    if (!p.set) return false;
    // A value of the property's own kind (every animation key) goes in without a copy.
    if (v.kind() == p.kind) {
        // The right kind alone is not enough: the property may still refuse the value, and then
        // nothing is written.
        if (!p.accepts(v)) return false;
        p.set(*this, v);
        return true;
    }
    std::optional<Value> c = v.coerced(p.kind);
    if (!c || !p.accepts(*c)) return false;
    p.set(*this, *c);
    return true;
}

std::optional<Value> Node::get(const std::string& prop) const {
    const PropertyInfo* p = class_info().property(prop);
    if (!p) return std::nullopt;
    return p->get(*this);
}

Dict Node::all_properties() const {
    Dict d;
    for (const PropertyInfo* p : class_info().all_properties()) d.set(p->name, p->get(*this));
    return d;
}

std::optional<Value> Node::call(const std::string& method, const std::vector<Value>& args) {
    const MethodInfo* m = class_info().method(method);
    if (!m || m->arg_kinds.size() != args.size()) return std::nullopt;
    std::vector<Value> coerced;
    coerced.reserve(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        // A Nil kind in the signature takes an argument of any kind, passed on unconverted.
        if (m->arg_kinds[i] == Kind::Nil) {
            coerced.push_back(args[i]);
            continue;
        }
        std::optional<Value> c = args[i].coerced(m->arg_kinds[i]);
        // One refused argument ends the call before the method runs, so a failed call has no
        // partial effect.
        if (!c || !m->accepts(i, *c)) return std::nullopt;
        coerced.push_back(std::move(*c));
    }
    return m->call(*this, coerced);
}

bool Node::connect(const std::string& signal, Node* target, const std::string& handler) {
    if (!target) return false;
    // The handler is looked up now, in the target's class, so a wrong name fails here and not at
    // emit time.
    const HandlerInfo* h = target->class_info().handler(handler);
    if (!h) return false;
    connections_.push_back({signal, target->handle(), h, nullptr});
    return true;
}

// Once the owner is destroyed, or if it was null, emit skips the function.
void Node::connect_fn(const std::string& signal, const Node* owner, std::function<void(const SignalArgs&)> fn) {
    connections_.push_back({signal, NodeHandle(owner), nullptr, std::move(fn)});
}

void Node::emit(const std::string& signal, const SignalArgs& args) {
    // Handlers may connect, free or move nodes; work from a copy and skip targets that are gone.
    std::vector<Connection> conns = connections_;
    // Connections that a handler makes during this loop first fire at the next emit.
    for (const Connection& c : conns) {
        if (c.signal != signal) continue;
        Node* target = c.target.get();
        if (!target) continue;
        if (c.handler)
            c.handler->call(*target, args);
        else if (c.fn)
            c.fn(args);
    }
}

}  // namespace bc
