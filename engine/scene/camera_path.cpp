/*
 * Turns a camera's position into the tree's view origin, and places nodes by distance along a
 * polyline. The tree holds the current camera; a camera outside a tree only remembers that it
 * wants to be current and claims the place on entering. Path2D's setters mark its polyline stale,
 * and the next length or point_at rebuilds it. PathFollow2D takes a point from its parent path and
 * writes it to its own position.
 */
#include "engine/scene/camera_path.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"

namespace bc {

void Camera2D::bind(ClassBuilder<Camera2D>& b) {
    b.prop("offset", &Camera2D::offset)
        .prop("limit_left", &Camera2D::limit_left)
        .prop("limit_right", &Camera2D::limit_right)
        .prop("limit_top", &Camera2D::limit_top)
        .prop("limit_bottom", &Camera2D::limit_bottom)
        .prop("current", &Camera2D::is_current, &Camera2D::set_current);
    b.method("make_current", &Camera2D::make_current).method("release", &Camera2D::release);
}

bool Camera2D::is_current() const { return tree() ? tree()->current_camera() == this : want_current_; }

void Camera2D::set_current(bool on) {
    want_current_ = on;
    if (!tree()) return;
    if (on) {
        tree()->set_current_camera(this);
        update_view();
    } else {
        tree()->release_camera(this);
    }
}

void Camera2D::enter_tree() {
    // Only the claim is made here; the view origin follows at the camera's next process.
    if (want_current_) tree()->set_current_camera(this);
}

void Camera2D::exit_tree() {
    if (tree()->current_camera() == this) tree()->release_camera(this);
}

void Camera2D::update_view() {
    if (!tree()) return;
    Vec2 screen = tree()->logical_size();
    Vec2 centre = global_position() + offset;
    Vec2 origin = centre - screen * 0.5;
    // Limits narrower than the screen centre the view on them.
    auto clamp_axis = [](double o, double lo, double hi, double span) {
        // Limits of 0 and 600 on a screen 800 wide give -100, which leaves 100 free on each side.
        // Past this branch lo is below hi - span, as std::clamp requires.
        if (hi - lo <= span) return lo + (hi - lo - span) / 2;
        return std::clamp(o, lo, hi - span);
    };
    origin.x = clamp_axis(origin.x, limit_left, limit_right, screen.x);
    origin.y = clamp_axis(origin.y, limit_top, limit_bottom, screen.y);
    tree()->set_view_origin(origin);
}

void Camera2D::process(double) {
    if (is_current()) update_view();
}

// ---- Path2D

void Path2D::bind(ClassBuilder<Path2D>& b) {
    b.prop("points", &Path2D::points, &Path2D::set_points).prop("closed", &Path2D::closed, &Path2D::set_closed);
}

void Path2D::set_points(Array points) {
    points_ = std::move(points);
    stale_ = true;
}

void Path2D::set_closed(bool closed) {
    closed_ = closed;
    stale_ = true;
}

void Path2D::update_polyline() const {
    if (!stale_) return;
    stale_ = false;
    polyline_.clear();
    // Values that don't convert to a Vec2 are left out, so an index into polyline_ may differ from
    // one into points_.
    for (const Value& v : points_)
        if (auto p = v.coerced(Kind::Vec2)) polyline_.push_back(p->as_vec2());
    // Repeating the first point makes the closing segment count in the length and in point_at.
    if (closed_ && polyline_.size() > 1) polyline_.push_back(polyline_.front());
    run_.assign(polyline_.size(), 0.0);
    // run_[i] is the distance along the path to point i: (0, 0), (3, 4), (3, 10) give 0, 5, 11.
    for (size_t i = 1; i < polyline_.size(); ++i) run_[i] = run_[i - 1] + (polyline_[i] - polyline_[i - 1]).length();
}

double Path2D::length() const {
    update_polyline();
    return run_.empty() ? 0 : run_.back();
}

Vec2 Path2D::point_at(double offset) const {
    update_polyline();
    if (polyline_.empty()) return {};
    if (offset <= 0) return polyline_.front();
    // Written as a negation so that NaN, which fails every comparison, ends here too. Past this
    // line the search below always finds a point.
    if (!(offset <= run_.back())) return polyline_.back();
    // The first point at least `offset` along; the segment before it is never of zero length.
    auto it = std::lower_bound(run_.begin() + 1, run_.end(), offset);
    size_t i = size_t(it - run_.begin());
    double seg = run_[i] - run_[i - 1];
    // With run_ at 0, 5, 11, an offset of 8 finds i = 2 and goes (8 - 5) / 6 = 0.5 of the way from
    // (3, 4) to (3, 10), which is (3, 7).
    return polyline_[i - 1] + (polyline_[i] - polyline_[i - 1]) * ((offset - run_[i - 1]) / seg);
}

// ---- PathFollow2D

void PathFollow2D::bind(ClassBuilder<PathFollow2D>& b) {
    b.prop("offset", &PathFollow2D::offset, &PathFollow2D::set_offset).prop("loop", &PathFollow2D::loop);
}

const Path2D* PathFollow2D::path() const {
    const Node* p = parent();
    return p && p->class_info().is_a(Path2D::static_class()) ? static_cast<const Path2D*>(p) : nullptr;
}

void PathFollow2D::set_offset(double o) {
    offset_ = o;
    if (loop) {
        if (const Path2D* path = this->path()) {
            double len = path->length();
            if (len > 0) {
                // On a path 11 long, 25 wraps to 3, -2 to 9 and 11 itself to 0, the start.
                offset_ = std::fmod(offset_, len);
                if (offset_ < 0) offset_ += len;
            }
        }
    }
    place();
}

// An offset set before the node had its path was neither wrapped nor placed, so it is set again
// here.
void PathFollow2D::enter_tree() { set_offset(offset_); }

void PathFollow2D::place() {
    // Runs only when the offset is set or the node enters the tree; new points on the path don't
    // move the node by themselves.
    if (const Path2D* path = this->path()) position = path->point_at(offset_);
}

}  // namespace bc
