// The world camera, curves and points that follow them.
#pragma once

#include "engine/scene/node2d.h"

namespace bc {

// Centres the world view on itself (plus `offset`) while current, kept inside the limits.
// Releasing it leaves the view where it is.
class Camera2D : public Node2D {
    BC_CLASS(Camera2D, Node2D)
public:
    static void bind(ClassBuilder<Camera2D>& b);
    Vec2 offset;
    double limit_left = -1e7, limit_right = 1e7, limit_top = -1e7, limit_bottom = 1e7;

    bool is_current() const;
    void set_current(bool on);
    void make_current() { set_current(true); }
    void release() { set_current(false); }
    // Moves the view to this camera now (the tree also does it every frame while current).
    void update_view();

    void enter_tree() override;
    void exit_tree() override;
    void process(double dt) override;

private:
    bool want_current_ = false;
};

// A polyline curve in the node's space; `closed` joins the last point back to the first.
class Path2D : public Node2D {
    BC_CLASS(Path2D, Node2D)
public:
    static void bind(ClassBuilder<Path2D>& b);
    const Array& points() const { return points_; }  // Vec2 values
    void set_points(Array points);
    bool closed() const { return closed_; }
    void set_closed(bool closed);

    double length() const;
    Vec2 point_at(double offset) const;  // by arc length, clamped to the curve

private:
    // The curve as points, and the length along it up to each, made again only when the points
    // change: followers ask for a place at every change of offset.
    void update_polyline() const;
    Array points_;
    bool closed_ = false;
    mutable bool stale_ = true;
    mutable std::vector<Vec2> polyline_;
    mutable std::vector<double> run_;
};

// A point on its parent Path2D at `offset` units along the curve; with `loop` the offset wraps.
class PathFollow2D : public Node2D {
    BC_CLASS(PathFollow2D, Node2D)
public:
    static void bind(ClassBuilder<PathFollow2D>& b);
    double offset() const { return offset_; }
    void set_offset(double o);
    bool loop = true;

    void enter_tree() override;

private:
    const Path2D* path() const;  // the parent, when it is a curve
    void place();
    double offset_ = 0;
};

}  // namespace bc
