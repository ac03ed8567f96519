// Trigger areas and bodies with rectangle shapes, and the overlap bookkeeping of the tree.
#pragma once

#include <vector>

#include "engine/scene/node2d.h"

namespace bc {

// A rectangle of `size` centred on the node (plus `shape_offset`), on collision layers it is
// found on (`collision_layer`) and layers it looks at (`collision_mask`).
class CollisionObject2D : public Node2D {
    BC_CLASS(CollisionObject2D, Node2D)
public:
    static void bind(ClassBuilder<CollisionObject2D>& b);
    Vec2 size{64, 64};
    Vec2 shape_offset;
    int collision_layer = 1;
    int collision_mask = 1;

    Rect global_rect() const;  // in its canvas
};

// Reports bodies and areas whose layer its mask names entering and leaving its rectangle.
// Overlaps are recomputed at every fixed step from positions; one present when either side is
// created or moved is reported at the next step.
class Area2D : public CollisionObject2D {
    BC_CLASS(Area2D, CollisionObject2D)
public:
    static void bind(ClassBuilder<Area2D>& b);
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
};

// A body moved by code, stopped by static bodies on its mask.
class KinematicBody2D : public CollisionObject2D {
    BC_CLASS(KinematicBody2D, CollisionObject2D)
public:
    static void bind(ClassBuilder<KinematicBody2D>& b);
    // Moves by `motion`, as far as it can; returns whether it was stopped.
    bool move_and_collide(Vec2 motion);
};

class PhysicsWorld {
public:
    void add(CollisionObject2D* o);
    void remove(CollisionObject2D* o);  // no exits are reported for it
    void step();
    const std::vector<NodeHandle>& objects() const { return objects_; }

private:
    std::vector<NodeHandle> objects_;
};

}  // namespace bc
