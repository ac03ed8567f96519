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

void Path2D::bind(ClassBuilder<Path2D>& b) { b.prop("points", &Path2D::points).prop("closed", &Path2D::closed); }

std::vector<Vec2> Path2D::polyline() const {
    std::vector<Vec2> pts;
    for (const Value& v : points)
        if (auto p = v.coerced(Kind::Vec2)) pts.push_back(p->as_vec2());
    if (closed && pts.size() > 1) pts.push_back(pts.front());
    return pts;
}

double Path2D::length() const {
    std::vector<Vec2> pts = polyline();
    double len = 0;
    for (size_t i = 1; i < pts.size(); ++i) len += (pts[i] - pts[i - 1]).length();
    return len;
}

Vec2 Path2D::point_at(double offset) const {
    std::vector<Vec2> pts = polyline();
    if (pts.empty()) return {};
    if (offset <= 0) return pts.front();
    for (size_t i = 1; i < pts.size(); ++i) {
        double seg = (pts[i] - pts[i - 1]).length();
        if (offset <= seg && seg > 0) return pts[i - 1] + (pts[i] - pts[i - 1]) * (offset / seg);
        offset -= seg;
    }
    return pts.back();
}

// ---- PathFollow2D

void PathFollow2D::bind(ClassBuilder<PathFollow2D>& b) {
    b.prop("offset", &PathFollow2D::offset, &PathFollow2D::set_offset).prop("loop", &PathFollow2D::loop);
}

void PathFollow2D::set_offset(double o) {
    offset_ = o;
    if (loop) {
        if (auto path = dynamic_cast<const Path2D*>(parent())) {
            double len = path->length();
            if (len > 0) {
                offset_ = std::fmod(offset_, len);
                if (offset_ < 0) offset_ += len;
            }
        }
    }
    place();
}

void PathFollow2D::enter_tree() { set_offset(offset_); }

void PathFollow2D::place() {
    if (auto path = dynamic_cast<const Path2D*>(parent())) position = path->point_at(offset_);
}

}  // namespace bc
