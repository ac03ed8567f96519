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
    Transform2D xf = global_transform();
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

bool KinematicBody2D::move_and_collide(Vec2 motion) {
    Vec2 start = global_position();
    Rect me = global_rect();
    const CanvasLayer* canvas = canvas_of(this);
    double dx = motion.x, dy = motion.y;
    bool hit = false;
    if (tree()) {
        for (const NodeHandle& h : tree()->physics().objects()) {
            auto* other = dynamic_cast<StaticBody2D*>(h.get());
            if (!other || other == static_cast<Node*>(this) || !(collision_mask & other->collision_layer)) continue;
            if (canvas_of(other) != canvas) continue;
            Rect o = other->global_rect();
            if (me.intersects(o)) continue;  // already inside: let it walk out
            // Horizontal sweep first, then vertical, each against the rectangle where the other
            // axis overlaps.
            if (dx != 0 && me.y < o.y + o.h && o.y < me.y + me.h) {
                if (dx > 0 && me.x + me.w <= o.x && me.x + me.w + dx > o.x) {
                    dx = o.x - (me.x + me.w);
                    hit = true;
                } else if (dx < 0 && me.x >= o.x + o.w && me.x + dx < o.x + o.w) {
                    dx = (o.x + o.w) - me.x;
                    hit = true;
                }
            }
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

void PhysicsWorld::add(CollisionObject2D* o) { objects_.push_back(o->handle()); }

void PhysicsWorld::remove(CollisionObject2D* o) {
    std::erase_if(objects_, [o](const NodeHandle& h) { return h.get() == o || !h; });
    for (const NodeHandle& h : objects_) {
        if (auto* a = dynamic_cast<Area2D*>(h.get())) {
            std::erase_if(a->bodies_, [o](const NodeHandle& x) { return x.get() == o || !x; });
            std::erase_if(a->areas_, [o](const NodeHandle& x) { return x.get() == o || !x; });
        }
    }
}

void PhysicsWorld::step() {
    // First every area's overlaps, from a snapshot of plain pointers: no handler runs during the
    // scan, so nothing can move or free an object under it. Then the signals, each through
    // handles again, since a handler may move, add or free anything.
    struct Entry {
        CollisionObject2D* obj;
        Area2D* area;  // when it is one
        Rect rect;
        const CanvasLayer* canvas;
    };
    std::vector<Entry> entries;
    entries.reserve(objects_.size());
    for (const NodeHandle& h : objects_)
        if (auto* o = static_cast<CollisionObject2D*>(h.get()); o && o->is_inside_tree())
            entries.push_back({o, dynamic_cast<Area2D*>(o), o->global_rect(), canvas_of(o)});

    struct Event {
        NodeHandle area;
        const char* signal;
        NodeHandle other;
    };
    std::vector<Event> events;
    std::vector<Node*> now_bodies, now_areas;
    for (const Entry& e : entries) {
        Area2D* area = e.area;
        if (!area || !area->monitoring || !area->can_process()) continue;
        now_bodies.clear();
        now_areas.clear();
        for (const Entry& o : entries) {
            if (o.obj == area || o.canvas != e.canvas || !(area->collision_mask & o.obj->collision_layer)) continue;
            if (!e.rect.intersects(o.rect)) continue;
            if (o.area) {
                if (o.area->monitorable) now_areas.push_back(o.obj);
            } else {
                now_bodies.push_back(o.obj);
            }
        }
        // Exits before entries, bodies before areas.
        NodeHandle self = area->handle();
        std::vector<Node*> before_bodies = live(area->bodies_), before_areas = live(area->areas_);
        auto note = [&](const std::vector<Node*>& from, const std::vector<Node*>& against, const char* signal) {
            for (Node* n : from)
                if (std::find(against.begin(), against.end(), n) == against.end()) events.push_back({self, signal, n->handle()});
        };
        note(before_bodies, now_bodies, "body_exited");
        note(before_areas, now_areas, "area_exited");
        note(now_bodies, before_bodies, "body_entered");
        note(now_areas, before_areas, "area_entered");
        area->bodies_.clear();
        for (Node* n : now_bodies) area->bodies_.push_back(n->handle());
        area->areas_.clear();
        for (Node* n : now_areas) area->areas_.push_back(n->handle());
    }
    for (const Event& ev : events) {
        Node* self = ev.area.get();
        Node* other = ev.other.get();
        if (self && other) self->emit(ev.signal, SignalArgs{other, {}});
    }
}

}  // namespace bc
