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

}  // namespace

Value AnimationTrack::sample(double t) const {
    if (keys.empty()) return {};
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t < keys[i].first) {
            if (!linear) return keys[i - 1].second;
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
        target->set(t.property, t.sample(position_));
    }
}

}  // namespace bc
