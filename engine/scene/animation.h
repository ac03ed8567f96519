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

    Value sample(double t) const;
    NodeHandle target;  // resolved on first use, again when it has gone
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
    void move_by(double seconds);
    std::string current_;
    std::string last_played_;
    double position_ = 0;
    bool playing_ = false;
};

}  // namespace bc
