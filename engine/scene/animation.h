// `AnimationPlayer`: named animations of value tracks.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace bc {

struct AnimationTrack {
    std::string path;      // relative to the animation player's parent
    std::string property;  // a property of the node at `path`
    bool linear = true;    // else the nearest key before the position
    std::vector<std::pair<double, Value>> keys;  // sorted by time

    // The value at `t`; `loop_length` is the length of the looping animation the track plays in (0
    // for a one-shot), so an eased loop runs on through its end without slowing.
    Value sample(double t, double loop_length = 0) const;
    NodeHandle target;  // resolved on first use, again when it has gone
    const PropertyInfo* target_property = nullptr;  // the property of the target's class, with it
    // Eased ("ease"): a smooth curve through the keys that slows to a stop at the first and last key
    // and wherever the motion turns back, and passes the keys between without a hitch, so a limb
    // keyed at its poses swings into and out of each turn (monotone cubic; it never overshoots).
    bool eased = false;

private:
    // An eased track's keys as numbers (four parts a key: a real's one, a Vec2's two, a Color's
    // four, the rest 0) with the slope of every part at every key, worked out at the first eased
    // sample and again whenever a sample finds the keys it reads, or the loop length, no longer
    // as they were.
    struct Curve {
        double loop_length = -1;
        std::vector<Kind> kinds;
        std::vector<double> times;
        std::vector<double> parts;   // four a key
        std::vector<double> slopes;  // four a key
    };
    const Curve& curve(size_t segment_end, double loop_length) const;
    bool curve_fits(size_t segment_end, double loop_length) const;
    bool key_fits(size_t key) const;
    Value ease(size_t segment_end, double t, double loop_length) const;
    mutable Curve curve_;
};

struct Animation {
    double length = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

// Plays one named animation at a time, advancing in the per-frame update. `play` of the name
// already playing carries on (or, with `restart_on_play`, starts it over); of another name it
// starts that one from its beginning; of an unknown name it does nothing but log a line.
// "animation_finished" is emitted when a non-looping animation reaches its end.
class AnimationPlayer : public Node {
    BC_CLASS(AnimationPlayer, Node)
public:
    static void bind(ClassBuilder<AnimationPlayer>& b);

    std::map<std::string, Animation> animations;
    double speed_scale = 1;
    std::string autoplay;
    // For pop-ups: a repeated play shows the news again instead of letting the old one run out.
    bool restart_on_play = false;

    void play(const std::string& name);
    void stop();
    void advance(double seconds);  // moves the position and applies the pose there
    bool is_playing() const { return playing_; }
    bool has_animation(const std::string& name) const { return animations.count(name) > 0; }
    const std::string& current_animation() const { return current_; }
    const std::string& last_played() const { return last_played_; }
    double position() const { return position_; }
    // Sets the current position without playing (the pose there is applied).
    void seek(double seconds);

    void ready() override;
    void process(double dt) override;

private:
    void apply();
    void apply(Animation& anim);
    void move_by(double seconds);
    std::string current_;
    std::string last_played_;
    double position_ = 0;
    bool playing_ = false;
};

}  // namespace bc
