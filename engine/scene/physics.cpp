/*
 * Treats each collision object as the upright rectangle that holds its transformed box. Moving
 * bodies clip their motion against the static ones at once, while areas learn of overlaps from
 * step(). That takes a snapshot of the objects, sweeps it along x for meeting pairs, compares them
 * with the lists each area kept, and sends the differences as signals at the very end. The world
 * holds plain pointers, so an object has to be removed before it is freed.
 */
#include "engine/scene/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"

namespace bc {

void CollisionObject2D::bind(ClassBuilder<CollisionObject2D>& b) {
    b.prop("size", &CollisionObject2D::size)
        .prop("shape_offset", &CollisionObject2D::shape_offset)
        .prop("collision_layer", &CollisionObject2D::collision_layer)
        .prop("collision_mask", &CollisionObject2D::collision_mask);
}

Rect CollisionObject2D::global_rect() const {
    const CanvasLayer* canvas;
    return global_rect(canvas);
}

Rect CollisionObject2D::global_rect(const CanvasLayer*& canvas) const { return rect_through(global_transform(canvas)); }

const Rect& CollisionObject2D::global_rect(uint64_t pass, const CanvasLayer*& canvas) const {
    // This call has to come before transform_version() is read, since it is what brings the
    // version up to date for the pass.
    const Transform2D& xf = global_transform(pass, canvas);
    KeptRect& k = kept_rect_;
    if (k.version != transform_version() || !same_bits(k.size, size) || !same_bits(k.shape_offset, shape_offset))
        k = {transform_version(), size, shape_offset, rect_through(xf)};
    return k.rect;
}

// The box is centred on shape_offset, not placed from its corner. A turned box grows: 10 by 10 at
// 45 degrees gives a rectangle about 14.1 on each side.
Rect CollisionObject2D::rect_through(const Transform2D& xf) const {
    Vec2 h = size * 0.5;
    Vec2 corners[4] = {shape_offset + Vec2(-h.x, -h.y), shape_offset + Vec2(h.x, -h.y), shape_offset + Vec2(h.x, h.y),
                       shape_offset + Vec2(-h.x, h.y)};
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (Vec2 c : corners) {
        Vec2 p = xf.apply(c);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void Area2D::bind(ClassBuilder<Area2D>& b) {
    b.prop("monitoring", &Area2D::monitoring).prop("monitorable", &Area2D::monitorable);
}

// Handles whose node has been freed are left out, so the result may be shorter than the kept list.
static std::vector<Node*> live(const std::vector<NodeHandle>& hs) {
    std::vector<Node*> out;
    for (const NodeHandle& h : hs)
        if (Node* n = h.get()) out.push_back(n);
    return out;
}

std::vector<Node*> Area2D::overlapping_bodies() const { return live(bodies_); }
std::vector<Node*> Area2D::overlapping_areas() const { return live(areas_); }

void StaticBody2D::bind(ClassBuilder<StaticBody2D>&) {}

void KinematicBody2D::bind(ClassBuilder<KinematicBody2D>&) {}

// Clips the motion against one static body after another, each seeing the dx and dy that the
// earlier ones left, then moves once. Other moving bodies and areas do not stop it, and outside a
// tree the motion is applied whole. Returns true when either axis was clipped.
bool KinematicBody2D::move_and_collide(Vec2 motion) {
    Vec2 start = global_position();
    const CanvasLayer* canvas;
    Rect me = global_rect(canvas);
    double dx = motion.x, dy = motion.y;
    bool hit = false;
    if (tree()) {
        for (const StaticBody2D* other : tree()->physics().static_bodies()) {
            if (!(collision_mask & other->collision_layer)) continue;
            const CanvasLayer* other_canvas;
            Rect o = other->global_rect(other_canvas);
            // Rectangles on different canvases are in different spaces and cannot be compared.
            if (other_canvas != canvas) continue;
            if (me.intersects(o)) continue;  // already inside: let it walk out
            // Horizontal sweep first, then vertical, each against the rectangle where the other
            // axis overlaps.
            if (dx != 0 && me.y < o.y + o.h && o.y < me.y + me.h) {
                // With the right edge at 10, a wall at 12 and dx = 5, the edge would reach 15, so
                // dx becomes 2. The `<=` also catches a body already touching the wall, whose dx
                // becomes 0.
                if (dx > 0 && me.x + me.w <= o.x && me.x + me.w + dx > o.x) {
                    dx = o.x - (me.x + me.w);
                    hit = true;
                } else if (dx < 0 && me.x >= o.x + o.w && me.x + dx < o.x + o.w) {
                    dx = (o.x + o.w) - me.x;
                    hit = true;
                }
            }
            // The vertical test uses the horizontal motion as clipped so far. A body stopped at a
            // wall's side only touches it and does not overlap it in x, so it can still slide up
            // or down along it.
            Rect moved{me.x + dx, me.y, me.w, me.h};
            if (dy != 0 && moved.x < o.x + o.w && o.x < moved.x + moved.w) {
                if (dy > 0 && me.y + me.h <= o.y && me.y + me.h + dy > o.y) {
                    dy = o.y - (me.y + me.h);
                    hit = true;
                } else if (dy < 0 && me.y >= o.y + o.h && me.y + dy < o.y + o.h) {
                    dy = (o.y + o.h) - me.y;
                    hit = true;
                }
            }
        }
    }
    set_global_position(start + Vec2(dx, dy));
    return hit;
}

// ---- overlap bookkeeping

void PhysicsWorld::add(CollisionObject2D* o) {
    objects_.push_back(o);
    if (Area2D* a = o->as_area()) areas_.push_back(a);
    if (StaticBody2D* b = o->as_static_body()) statics_.push_back(b);
    // by_x_ holds indexes into the object list, which no longer fit once the list changes. The
    // size test in step() would miss one add and one remove between two steps, as the count stays
    // the same.
    by_x_stale_ = true;
}

void PhysicsWorld::remove(CollisionObject2D* o) {
    std::erase(objects_, o);
    // as_area() and as_static_body() give null for other kinds, and erasing null from these lists
    // removes nothing.
    std::erase(areas_, o->as_area());
    std::erase(statics_, o->as_static_body());
    by_x_stale_ = true;
    // Takes the object out of every area's kept lists, along with handles already dead. Later
    // steps then have no record of it, so they report no exit for it.
    auto gone = [o](const NodeHandle& x) {
        Node* n = x.get();
        return n == o || !n;
    };
    for (Area2D* a : areas_) {
        if (!a->bodies_.empty()) std::erase_if(a->bodies_, gone);
        if (!a->areas_.empty()) std::erase_if(a->areas_, gone);
    }
}

// Records the pair from one side only: `area` looks for `other`. Two areas may see each other, one
// of them, or neither, depending on their masks.
void PhysicsWorld::note_pair(uint32_t area, uint32_t other) {
    if (entries_[area].mask & entries_[other].layer) pairs_.push_back({area, other});
}

void PhysicsWorld::step() {
    // First every area's overlaps, from plain pointers: no handler runs during the scan, so
    // nothing can move or free an object under it. Then the signals, each through handles
    // again, since a handler may move, add or free anything.
    entries_.clear();
    const uint64_t pass = Node2D::new_pass();
    for (CollisionObject2D* o : objects_) {
        Entry& e = entries_.emplace_back();
        e.obj = o;
        e.area = o->as_area();
        e.rect = o->global_rect(pass, e.canvas);
        e.layer = o->collision_layer;
        // A mask of 0 for anything but an area keeps note_pair() from recording a body as the one
        // that looks.
        e.mask = e.area ? o->collision_mask : 0;
        // Remembers that the area still has kept overlaps, so it is visited even without pairs
        // this step and can report the exits.
        e.met_something = e.area && !(e.area->bodies_.empty() && e.area->areas_.empty());
    }
    const auto n = uint32_t(entries_.size());

    // Sort and sweep on x: only objects whose spans on x meet are tested. Objects move little
    // from one step to the next, so last step's order is nearly sorted and the insertion sort
    // costs about one pass.
    if (by_x_stale_ || by_x_.size() != n) {
        by_x_.resize(n);
        for (uint32_t i = 0; i < n; ++i) by_x_[i] = i;
        by_x_stale_ = false;
    }
    // Only strictly greater left edges are moved, so objects with equal ones keep their order.
    for (size_t i = 1; i < by_x_.size(); ++i) {
        uint32_t cur = by_x_[i];
        double x = entries_[cur].rect.x;
        size_t j = i;
        for (; j > 0 && entries_[by_x_[j - 1]].rect.x > x; --j) by_x_[j] = by_x_[j - 1];
        by_x_[j] = cur;
    }
    pairs_.clear();
    active_.clear();
    for (uint32_t i : by_x_) {
        const Entry& e = entries_[i];
        // Spans ending at or before this left edge meet nothing from here on.
        std::erase_if(active_, [&](uint32_t j) { return entries_[j].rect.x + entries_[j].rect.w <= e.rect.x; });
        // active_ holds the objects that started no further right and still reach past this left
        // edge, so each pair comes up once, when the later of the two arrives. With spans 0-10,
        // 5-8 and 9-12, the third finds only the first, as the second was dropped at 9.
        for (uint32_t j : active_) {
            const Entry& o = entries_[j];
            // Most objects that meet look for neither (scenery on scenery): those pairs are skipped first.
            if (!((e.mask & o.layer) | (o.mask & e.layer)) || o.canvas != e.canvas || !e.rect.intersects(o.rect))
                continue;
            note_pair(i, j);
            note_pair(j, i);
        }
        active_.push_back(i);
    }
    // Brings each area's pairs together in the order of the entries, which lets the loop below
    // read them with the single running index `p`.
    std::sort(pairs_.begin(), pairs_.end());

    struct Event {
        NodeHandle area;
        const char* signal;
        NodeHandle other;
    };
    std::vector<Event> events;
    size_t p = 0;
    for (uint32_t i = 0; i < n; ++i) {
        Area2D* area = entries_[i].area;
        if (!area) continue;
        size_t first = p;
        while (p < pairs_.size() && pairs_[p].area == i) ++p;
        // Nothing met before or now: nothing to report or keep.
        if (first == p && !entries_[i].met_something) continue;
        // An area that is off or may not process keeps its old lists, and the changes are reported
        // once it runs again. `p` has already passed its pairs, so the next area still starts at
        // its own.
        if (!area->monitoring || !area->can_process()) continue;
        now_bodies_.clear();
        now_areas_.clear();
        // Anything that is not an area counts as a body. An area that stops being monitorable
        // drops out here and so is reported as an exit.
        for (size_t k = first; k < p; ++k) {
            const Entry& o = entries_[pairs_[k].other];
            if (!o.area)
                now_bodies_.push_back(o.obj);
            else if (o.area->monitorable)
                now_areas_.push_back(o.obj);
        }
        // Exits before entries, bodies before areas.
        auto note = [&](const std::vector<Node*>& from, const std::vector<Node*>& against, const char* signal) {
            for (Node* x : from)
                if (std::find(against.begin(), against.end(), x) == against.end())
                    events.push_back({area->handle(), signal, x->handle()});
        };
        // The lists are rewritten only when they change, in the order the objects entered.
        auto update = [&](std::vector<NodeHandle>& kept, const std::vector<Node*>& now, const char* exited) {
            before_.clear();
            for (const NodeHandle& h : kept)
                if (Node* x = h.get()) before_.push_back(x);
            note(before_, now, exited);
            // Comparing sizes as well catches freed objects: three kept handles with one dead
            // leave two in before_, and the list is rewritten even if those two equal `now`.
            return !(before_.size() == kept.size() && before_ == now);
        };
        bool bodies_changed = update(area->bodies_, now_bodies_, "body_exited");
        std::vector<Node*> before_bodies;
        // before_ is shared scratch that the update for areas overwrites, so the old bodies are
        // copied while they are still needed for the entries.
        if (bodies_changed) before_bodies = before_;
        bool areas_changed = update(area->areas_, now_areas_, "area_exited");
        if (bodies_changed) {
            note(now_bodies_, before_bodies, "body_entered");
            area->bodies_.clear();
            for (Node* x : now_bodies_) area->bodies_.push_back(x->handle());
        }
        if (areas_changed) {
            note(now_areas_, before_, "area_entered");
            area->areas_.clear();
            for (Node* x : now_areas_) area->areas_.push_back(x->handle());
        }
    }
    // By now the areas' lists hold the new state, so a handler asking for overlaps sees this
    // step's result. An event is dropped when an earlier handler has freed either of its nodes.
    for (const Event& ev : events) {
        Node* self = ev.area.get();
        Node* other = ev.other.get();
        if (self && other) self->emit(ev.signal, SignalArgs{other, {}});
    }
}

}  // namespace bc
