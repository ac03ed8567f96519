/*
 * Moves a position through the current animation and writes each track's value there into a
 * property of a node found from the player's parent. play, seek and move_by set the position
 * first, then apply samples the tracks at it. A track steps, blends linearly or follows a cubic
 * curve. The cubic's slopes are cached in the track and checked against the keys at each eased
 * sample, because the keys are public and can change between samples.
 */
#include "engine/scene/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/scene/node2d.h"

namespace bc {

namespace {

// Two keys of different kinds step as well: the earlier value holds until the later key's time.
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

// The parts of a value that an eased track moves, into `v` (four, the unused ones 0): a real's
// one, a Vec2's two, a Color's four, none of the rest.
void parts_of(const Value& x, double* v) {
    v[0] = v[1] = v[2] = v[3] = 0;
    switch (x.kind()) {
        case Kind::Real:
            v[0] = x.as_real();
            break;
        case Kind::Vec2:
            v[0] = x.as_vec2().x;
            v[1] = x.as_vec2().y;
            break;
        case Kind::Color: {
            const Color c = x.as_color();
            v[0] = c.r;
            v[1] = c.g;
            v[2] = c.b;
            v[3] = c.a;
            break;
        }
        default:
            break;
    }
}
int part_count(Kind kind) { return kind == Kind::Real ? 1 : kind == Kind::Vec2 ? 2 : kind == Kind::Color ? 4 : 0; }
Value value_of(Kind kind, const double* v) {
    if (kind == Kind::Real) return Value(v[0]);
    if (kind == Kind::Vec2) return Value(Vec2(v[0], v[1]));
    // Only a Color gets this far, since ease returns early for kinds without parts.
    return Value(Color(float(v[0]), float(v[1]), float(v[2]), float(v[3])));
}

}  // namespace

bool AnimationTrack::key_fits(size_t j) const {
    const Value& x = keys[j].second;
    const Kind kind = x.kind();
    if (kind != curve_.kinds[j] || !same_bits(keys[j].first, curve_.times[j])) return false;
    const double* p = &curve_.parts[4 * j];
    switch (kind) {
        case Kind::Real:
            return same_bits(x.as_real(), p[0]);
        case Kind::Vec2:
            return same_bits(x.as_vec2(), Vec2(p[0], p[1]));
        case Kind::Color: {
            const Color c = x.as_color();
            return same_bits(c.r, p[0]) && same_bits(c.g, p[1]) && same_bits(c.b, p[2]) && same_bits(c.a, p[3]);
        }
        default:
            // ease takes such a value straight from the keys, so a changed text shows without a
            // rebuild.
            return true;  // no parts: only its kind and time count
    }
}

// A sample between keys i - 1 and i reads those two keys and their slopes, which depend on the keys
// either side of them and, at the ends, on whether the ends meet across the loop: those keys, the
// first and last times and the loop length are checked; others are checked by the samples that read them.
bool AnimationTrack::curve_fits(size_t i, double loop_length) const {
    const size_t n = keys.size();
    // The sizes must be known to match before key_fits indexes the cached arrays, which are empty
    // until the first build.
    if (!same_bits(curve_.loop_length, loop_length) || curve_.times.size() != n) return false;
    if (!same_bits(keys.front().first, curve_.times.front()) || !same_bits(keys.back().first, curve_.times.back()))
        return false;
    // Neighbours wrap past the end key, which falls on the same moment of the loop as the first:
    // with 4 keys, i = 1 has key 2 before it and i = 3 has key 1 after it. sample passes i from 1
    // to n - 1, so these indexes stay in range.
    const size_t before = i >= 2 ? i - 2 : n - 2, after = i + 1 < n ? i + 1 : 1;
    return key_fits(before) && key_fits(i - 1) && key_fits(i) && key_fits(after);
}

// A part's slope at a key: flat at a turn, else the weighted harmonic mean of the slopes on either
// side (Fritsch-Carlson), which keeps each stretch between keys monotone. The first and last keys
// are flat too, unless the track fills a looping animation: then they meet across the loop.
const AnimationTrack::Curve& AnimationTrack::curve(size_t i, double loop_length) const {
    // Sampling is const but may rewrite the track's one mutable cache here, so two threads must
    // not sample the same track at once.
    if (curve_fits(i, loop_length)) return curve_;
    Curve& k = curve_;
    const size_t n = keys.size();
    k.loop_length = loop_length;
    k.kinds.resize(n);
    k.times.resize(n);
    k.parts.resize(4 * n);
    // Zero is a flat slope, so every `continue` below leaves its key or part flat. assign also
    // clears the slopes of an earlier build, which resize would keep.
    k.slopes.assign(4 * n, 0);
    for (size_t j = 0; j < n; ++j) {
        k.kinds[j] = keys[j].second.kind();
        k.times[j] = keys[j].first;
        parts_of(keys[j].second, &k.parts[4 * j]);
    }
    // The keys must cover the whole loop. Where they leave a gap, sample holds the end key's value
    // through it, and a sloped end would then stop with a jerk.
    const bool cycle = loop_length > 0 && n >= 3 && k.times.front() <= 0 && k.times.back() >= loop_length;
    for (size_t j = 0; j < n; ++j) {
        if ((j == 0 || j + 1 >= n) && !cycle) continue;
        const size_t prev = j == 0 ? n - 2 : j - 1, next = j + 1 >= n ? 1 : j + 1;
        // Wrapped neighbours are moved by one loop so that time still runs forward. In a 2 s loop
        // with keys at 0, 0.5, 1.5 and 2, the first key's previous one goes from 1.5 to -0.5, and
        // the last key's next one from 0.5 to 2.5.
        const double t_prev = k.times[prev] - (j == 0 ? loop_length : 0);
        const double t_next = k.times[next] + (j + 1 >= n ? loop_length : 0);
        const double h0 = k.times[j] - t_prev, h1 = t_next - k.times[j];
        // Keys at the same time have no slope between them; leaving the key flat also avoids
        // dividing by zero.
        if (h0 <= 0 || h1 <= 0) continue;
        for (int c = 0; c < 4; ++c) {
            const double d0 = (k.parts[4 * j + c] - k.parts[4 * prev + c]) / h0;
            const double d1 = (k.parts[4 * next + c] - k.parts[4 * j + c]) / h1;
            // Opposite signs are a turn and a zero is a hold. Both stay flat, and the divisions by
            // d0 and d1 below never meet a zero.
            if (d0 * d1 <= 0) continue;
            const double w0 = 2 * h1 + h0, w1 = h1 + 2 * h0;
            // The mean leans towards the gentler side: with equal spans and slopes of 1 and 3 it
            // gives 6 / (3 + 1) = 1.5, not 2.
            k.slopes[4 * j + c] = (w0 + w1) / (w0 / d0 + w1 / d1);
        }
    }
    return k;
}

Value AnimationTrack::ease(size_t i, double t, double loop_length) const {
    const Curve& k = curve(i, loop_length);
    const int parts = part_count(k.kinds[i - 1]);
    // Each kind with parts has its own count, so equal counts mean equal kinds; a mismatched pair
    // steps.
    if (parts == 0 || parts != part_count(k.kinds[i])) return keys[i - 1].second;
    const double t0 = k.times[i - 1], h = k.times[i] - t0, s = h > 0 ? (t - t0) / h : 1;
    const double s2 = s * s, s3 = s2 * s;
    const double *pa = &k.parts[4 * (i - 1)], *pb = &k.parts[4 * i];
    const double *ma = &k.slopes[4 * (i - 1)], *mb = &k.slopes[4 * i];
    double out[4] = {};
    // A cubic Hermite blend. The slopes are per second, so h scales them to the segment. From 0 to
    // 10 with flat ends, s = 0.25 gives (0.1875 - 0.03125) * 10 = 1.5625, where a straight line
    // would give 2.5.
    for (int c = 0; c < parts; ++c)
        out[c] = (2 * s3 - 3 * s2 + 1) * pa[c] + (s3 - 2 * s2 + s) * h * ma[c] + (3 * s2 - 2 * s3) * pb[c] +
                 (s3 - s2) * h * mb[c];
    return value_of(k.kinds[i - 1], out);
}

Value AnimationTrack::sample(double t, double loop_length) const {
    if (keys.empty()) return {};
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        // The comparison is strict, so at a key's exact time the segment starting there is used
        // and a stepped track shows its new value at once. Past the first key, the later of two
        // keys at one time wins.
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
    // Carrying on needs playing_, so a stopped or finished animation starts again from 0 even
    // under the same name.
    if (playing_ && current_ == name && !restart_on_play) return;
    current_ = name;
    position_ = 0;
    playing_ = true;
    apply();
}

// The current name and position are kept, so seek and advance still work after a stop.
void AnimationPlayer::stop() { playing_ = false; }

void AnimationPlayer::seek(double seconds) {
    if (current_.empty()) return;
    // Seeking clamps instead of wrapping, even in a loop, and emits no signal at the end.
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
    Animation& anim = it->second;
    position_ += seconds;
    bool finished = false;
    if (anim.loop && anim.length > 0) {
        position_ = std::fmod(position_, anim.length);
        // fmod keeps the sign of the position, so moving backwards needs this: in a loop of 2 s,
        // 0.5 moved by -1 gives -0.5, then 1.5.
        if (position_ < 0) position_ += anim.length;
    } else if (position_ >= anim.length) {
        position_ = anim.length;
        // Only an animation that was playing finishes; advancing a stopped one to its end emits
        // nothing.
        finished = playing_;
        playing_ = false;
    }
    apply(anim);
    // The signal goes out last, after the final pose and the cleared playing_, so a handler may
    // call play and nothing here undoes it.
    if (finished) emit("animation_finished", SignalArgs{nullptr, current_});
}

void AnimationPlayer::apply() {
    if (auto it = animations.find(current_); it != animations.end()) apply(it->second);
}

void AnimationPlayer::apply(Animation& anim) {
    if (!parent()) return;
    for (AnimationTrack& t : anim.tracks) {
        Node* target = t.target.get();
        // A node that isn't found is looked for again at the next apply, so a track may name one
        // added later. Once it is found, changing path or property has no effect while that node
        // lives.
        if (!target) {
            target = parent()->get_node(t.path);
            if (!target) continue;
            t.target = target->handle();
            t.target_property = target->class_info().property(t.property);
        }
        if (t.target_property) target->set(*t.target_property, t.sample(position_, anim.loop ? anim.length : 0));
    }
}

}  // namespace bc
