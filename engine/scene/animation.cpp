#include "engine/scene/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"

namespace bc {

namespace {

Value lerp(const Value& a, const Value& b, double f) {
    if (a.kind() == Kind::Real && b.kind() == Kind::Real) return Value(a.as_real() + (b.as_real() - a.as_real()) * f);
    if (a.kind() == Kind::Vec2 && b.kind() == Kind::Vec2) {
        Vec2 p = a.as_vec2(), q = b.as_vec2();
        return Value(p + (q - p) * f);
    }
    if (a.kind() == Kind::Color && b.kind() == Kind::Color) {
        Color p = a.as_color(), q = b.as_color();
        auto m = [f](float x, float y) { return float(x + (y - x) * f); };
        return Value(Color(m(p.r, q.r), m(p.g, q.g), m(p.b, q.b), m(p.a, q.a)));
    }
    return a;  // whole numbers, flags and texts step
}

// The parts of a value that an eased track moves: 1 for a real, 2 for a Vec2, 4 for a Color.
struct Parts {
    int n = 0;
    double v[4] = {};
};
Parts parts_of(const Value& x) {
    switch (x.kind()) {
        case Kind::Real:
            return {1, {x.as_real()}};
        case Kind::Vec2:
            return {2, {x.as_vec2().x, x.as_vec2().y}};
        case Kind::Color: {
            Color c = x.as_color();
            return {4, {c.r, c.g, c.b, c.a}};
        }
        default:
            return {};
    }
}
Value value_of(const Value& like, const Parts& p) {
    if (like.kind() == Kind::Real) return Value(p.v[0]);
    if (like.kind() == Kind::Vec2) return Value(Vec2(p.v[0], p.v[1]));
    return Value(Color(float(p.v[0]), float(p.v[1]), float(p.v[2]), float(p.v[3])));
}

}  // namespace

// The slope of part `c` at key `j`: flat at a turn, else the weighted harmonic mean of the slopes on
// either side (Fritsch-Carlson), which keeps each stretch between keys monotone. The first and last
// keys are flat too, unless the track fills a looping animation: then they meet across the loop.
double AnimationTrack::slope(size_t j, int c, double loop_length) const {
    const size_t n = keys.size();
    const bool cycle = loop_length > 0 && n >= 3 && keys.front().first <= 0 && keys.back().first >= loop_length;
    if ((j == 0 || j + 1 >= n) && !cycle) return 0;
    const size_t prev = j == 0 ? n - 2 : j - 1, next = j + 1 >= n ? 1 : j + 1;
    const double t_prev = keys[prev].first - (j == 0 ? loop_length : 0);
    const double t_next = keys[next].first + (j + 1 >= n ? loop_length : 0);
    double h0 = keys[j].first - t_prev, h1 = t_next - keys[j].first;
    if (h0 <= 0 || h1 <= 0) return 0;
    double d0 = (parts_of(keys[j].second).v[c] - parts_of(keys[prev].second).v[c]) / h0;
    double d1 = (parts_of(keys[next].second).v[c] - parts_of(keys[j].second).v[c]) / h1;
    if (d0 * d1 <= 0) return 0;
    double w0 = 2 * h1 + h0, w1 = h1 + 2 * h0;
    return (w0 + w1) / (w0 / d0 + w1 / d1);
}

Value AnimationTrack::ease(size_t i, double t, double loop_length) const {
    const auto& [t0, a] = keys[i - 1];
    const auto& [t1, b] = keys[i];
    Parts pa = parts_of(a), pb = parts_of(b);
    if (pa.n == 0 || pa.n != pb.n) return a;
    double h = t1 - t0, s = h > 0 ? (t - t0) / h : 1;
    double s2 = s * s, s3 = s2 * s;
    Parts out{pa.n, {}};
    for (int c = 0; c < pa.n; ++c)
        out.v[c] = (2 * s3 - 3 * s2 + 1) * pa.v[c] + (s3 - 2 * s2 + s) * h * slope(i - 1, c, loop_length) +
                   (3 * s2 - 2 * s3) * pb.v[c] + (s3 - s2) * h * slope(i, c, loop_length);
    return value_of(a, out);
}

Value AnimationTrack::sample(double t, double loop_length) const {
    if (keys.empty()) return {};
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t < keys[i].first) {
            if (!linear) return keys[i - 1].second;
            if (eased) return ease(i, t, loop_length);
            double span = keys[i].first - keys[i - 1].first;
            double f = span > 0 ? (t - keys[i - 1].first) / span : 1;
            return lerp(keys[i - 1].second, keys[i].second, f);
        }
    }
    return keys.back().second;
}

void AnimationPlayer::bind(ClassBuilder<AnimationPlayer>& b) {
    b.prop("speed_scale", &AnimationPlayer::speed_scale)
        .prop("autoplay", &AnimationPlayer::autoplay)
        .prop("restart_on_play", &AnimationPlayer::restart_on_play)
        .prop_readonly("current_animation", &AnimationPlayer::current_animation)
        .prop_readonly("last_played", &AnimationPlayer::last_played)
        .prop_readonly("playing", &AnimationPlayer::is_playing)
        .prop_readonly("position", &AnimationPlayer::position);
    b.method("play", &AnimationPlayer::play)
        .method("stop", &AnimationPlayer::stop)
        .method("advance", &AnimationPlayer::advance)
        .method("seek", &AnimationPlayer::seek)
        .method("is_playing", &AnimationPlayer::is_playing);
}

void AnimationPlayer::play(const std::string& name) {
    if (!has_animation(name)) {
        log_line("animation player " + path() + ": no animation \"" + name + "\"");
        return;
    }
    last_played_ = name;
    if (playing_ && current_ == name && !restart_on_play) return;
    current_ = name;
    position_ = 0;
    playing_ = true;
    apply();
}

void AnimationPlayer::stop() { playing_ = false; }

void AnimationPlayer::seek(double seconds) {
    if (current_.empty()) return;
    position_ = std::clamp(seconds, 0.0, animations[current_].length);
    apply();
}

void AnimationPlayer::advance(double seconds) {
    if (current_.empty()) return;
    move_by(seconds);
}

void AnimationPlayer::ready() {
    if (!autoplay.empty()) play(autoplay);
}

void AnimationPlayer::process(double dt) {
    if (!playing_ || current_.empty()) return;
    move_by(dt * speed_scale);
}

void AnimationPlayer::move_by(double seconds) {
    auto it = animations.find(current_);
    if (it == animations.end()) return;
    const Animation& anim = it->second;
    position_ += seconds;
    bool finished = false;
    if (anim.loop && anim.length > 0) {
        position_ = std::fmod(position_, anim.length);
        if (position_ < 0) position_ += anim.length;
    } else if (position_ >= anim.length) {
        position_ = anim.length;
        finished = playing_;
        playing_ = false;
    }
    apply();
    if (finished) emit("animation_finished", SignalArgs{nullptr, current_});
}

void AnimationPlayer::apply() {
    auto it = animations.find(current_);
    if (it == animations.end() || !parent()) return;
    for (AnimationTrack& t : it->second.tracks) {
        Node* target = t.target.get();
        if (!target) {
            target = parent()->get_node(t.path);
            if (!target) continue;
            t.target = target->handle();
        }
        target->set(t.property, t.sample(position_, it->second.loop ? it->second.length : 0));
    }
}

}  // namespace bc
