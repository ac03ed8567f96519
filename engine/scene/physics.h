// Trigger areas and bodies with rectangle shapes, and the overlap bookkeeping of the tree.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/node2d.h"

namespace bc {

// A rectangle of `size` centred on the node (plus `shape_offset`), on collision layers it is
// found on (`collision_layer`) and layers it looks at (`collision_mask`).
class CollisionObject2D : public Node2D {
    BC_CLASS(CollisionObject2D, Node2D)
public:
    static void bind(ClassBuilder<CollisionObject2D>& b);
    CollisionObject2D* as_collision_object() override { return this; }
    Vec2 size{64, 64};
    Vec2 shape_offset;
    int collision_layer = 1;
    int collision_mask = 1;

    Rect global_rect() const;  // in its canvas
    // The same, and the canvas, from one walk up the tree.
    Rect global_rect(const CanvasLayer*& canvas) const;
    // The same within a pass of `Node2D::global_transform`, kept while the transform, the size
    // and the offset stay as they were.
    const Rect& global_rect(uint64_t pass, const CanvasLayer*& canvas) const;

private:
    Rect rect_through(const Transform2D& xf) const;
    struct KeptRect {
        uint64_t version = 0;  // of the transform it was made through
        Vec2 size, shape_offset;
        Rect rect;
    };
    mutable KeptRect kept_rect_;
};

// Reports bodies and areas whose layer its mask names entering and leaving its rectangle.
// Overlaps are recomputed at every fixed step from positions; one present when either side is
// created or moved is reported at the next step.
class Area2D : public CollisionObject2D {
    BC_CLASS(Area2D, CollisionObject2D)
public:
    static void bind(ClassBuilder<Area2D>& b);
    Area2D* as_area() override { return this; }
    bool monitoring = true;
    bool monitorable = true;

    std::vector<Node*> overlapping_bodies() const;
    std::vector<Node*> overlapping_areas() const;

private:
    friend class PhysicsWorld;
    std::vector<NodeHandle> bodies_;
    std::vector<NodeHandle> areas_;
};

class StaticBody2D : public CollisionObject2D {
    BC_CLASS(StaticBody2D, CollisionObject2D)
public:
    static void bind(ClassBuilder<StaticBody2D>& b);
    StaticBody2D* as_static_body() override { return this; }
};

// A body moved by code, stopped by static bodies on its mask.
class KinematicBody2D : public CollisionObject2D {
    BC_CLASS(KinematicBody2D, CollisionObject2D)
public:
    static void bind(ClassBuilder<KinematicBody2D>& b);
    // Moves by `motion`, as far as it can; returns whether it was stopped.
    bool move_and_collide(Vec2 motion);
};

// Every collision object in the tree, from when it enters until it leaves (so the pointers are
// always live), in the order they entered.
class PhysicsWorld {
public:
    void add(CollisionObject2D* o);
    void remove(CollisionObject2D* o);  // no exits are reported for it
    // Recomputes every area's overlaps and reports the changes.
    void step();
    const std::vector<CollisionObject2D*>& objects() const { return objects_; }
    const std::vector<StaticBody2D*>& static_bodies() const { return statics_; }

private:
    struct Entry {
        CollisionObject2D* obj;
        Area2D* area;  // when it is one
        Rect rect;
        const CanvasLayer* canvas;
        int layer;
        int mask;            // an area's; 0 for the rest, which report nothing
        bool met_something;  // an area that kept overlaps from the last step
    };
    struct Pair {
        uint32_t area, other;  // entries: an area and an object on its mask whose rectangles meet
        bool operator<(const Pair& o) const { return area != o.area ? area < o.area : other < o.other; }
    };
    void note_pair(uint32_t area, uint32_t other);

    std::vector<CollisionObject2D*> objects_;
    std::vector<Area2D*> areas_;
    std::vector<StaticBody2D*> statics_;
    // Kept from step to step, so that a step in play allocates nothing.
    std::vector<Entry> entries_;
    std::vector<uint32_t> by_x_;  // entries by their left edges; last step's order while no object came or went
    bool by_x_stale_ = true;
    std::vector<uint32_t> active_;
    std::vector<Pair> pairs_;
    std::vector<Node*> now_bodies_, now_areas_, before_;
};

}  // namespace bc
