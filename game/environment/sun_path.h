// The day clock of an area: the sun follower and its offset (the time of day), the sun picture
// that moves it, the sun path with its phase and weather markers and the phase restore, and the
// sky holder that sets clock and weather up when an area is entered.
#pragma once

#include <array>
#include <string>

#include "engine/scene/camera_path.h"
#include "engine/scene/sprite.h"

namespace bc {
class AnimationPlayer;
class AudioPlayer;
}  // namespace bc

namespace game {

class global;
class screen_change;
class time;
class WeatherMachine;

// The five looks of a day, in the order the sun meets them.
enum class Phase { Sunrise, Day, Sunset, Night, EarlyMorning };
constexpr int kPhaseCount = 5;
// The phase's animation name on the phase players ("Sunrise", ...).
const char* phase_name(Phase p);

// Whether a trigger area that entered a sky marker is the sun's.
bool is_sun(const bc::Node* area);

// The sun follower: a point on the sun path whose offset is the time of day. Saved.
class SunPathFollow : public bc::PathFollow2D {
    BC_CLASS(SunPathFollow, bc::PathFollow2D)
public:
    static void bind(bc::ClassBuilder<SunPathFollow>& b);
    bc::Dict save() const { return bc::Dict{{"sun_offset", offset()}}; }
};

// The sun picture: moves its follower along the path at `sunspeed` units per second.
class SunPath : public bc::Sprite {
    BC_CLASS(SunPath, bc::Sprite)
public:
    static void bind(bc::ClassBuilder<SunPath>&) {}
    void ready() override;
    void physics_process(double dt) override;

private:
    global* g_ = nullptr;
    bc::PathFollow2D* follower_ = nullptr;
};

// The sun path: the curve the sun follows, the handlers of its phase and weather markers, and
// the phase restore from the follower's offset. The forest and mountain paths differ only in
// where their phases begin and in whether the swamp is tinted at sunset and sunrise.
class SunPathBase : public bc::Path2D {
    BC_CLASS(SunPathBase, bc::Path2D)
public:
    static void bind(bc::ClassBuilder<SunPathBase>& b);

    // Offsets at which Sunrise, Day, Sunset, Night and EarlyMorning begin, rising.
    using PhaseBegins = std::array<double, kPhaseCount>;
    virtual const PhaseBegins& phase_begins() const = 0;
    virtual bool tints_swamp() const = 0;

    // The phase an offset belongs to: each phase runs from its beginning up to the next one's,
    // the last round the end of the loop to the first, so every offset has exactly one.
    static Phase phase_at(const PhaseBegins& begins, double offset);

    // Restores the look of the phase the follower stands in, settled at once.
    void set_time();
    // The hour of the marker the sun passed last at `offset` (round the loop); 0 without markers.
    int hour_at(double offset) const;
    // After a load put the sun at its saved offset: the phase restored, and the clock and the air
    // temperature set at once from the hour marker the sun passed last.
    void restore_after_load();

    template <Phase P>
    void on_phase_marker(bc::Node* area) {
        if (is_sun(area)) pass_phase(P);
    }
    void on_weather_marker(bc::Node* area);

    void ready() override;

private:
    // The four players that hold the five phase animations.
    std::array<bc::AnimationPlayer*, 4> phase_players() const;
    void pass_phase(Phase p);
    void play_phase(Phase p);
    // The steps of a phase beyond its animation, shared by a marker pass and a restore.
    void further_steps(Phase p);
    // The clock from the hour marker the sun passed last; unless `always`, only when the hour it
    // holds is another (an area entered with the sun where it was keeps its air).
    void restore_clock(bool always);
    global* g_ = nullptr;
    screen_change* carry_ = nullptr;
    SunPathFollow* follower_ = nullptr;
    bc::AnimationPlayer* sky_player_ = nullptr;
    bc::AnimationPlayer* star_player_ = nullptr;
    bc::AudioPlayer* ambient_ = nullptr;
    bc::Handle<bc::AnimationPlayer> modulate_player_, background_player_, tint_player_;
    bc::Handle<WeatherMachine> weather_;
    bc::Handle<bc::Node2D> rain_picture_, fireflies_;
    bc::NodeHandle world_;
    time* hours_ = nullptr;
    std::array<bc::PathFollow2D*, 24> hour_markers_{};  // at_1 .. at_24
};

class Sky : public SunPathBase {
    BC_CLASS(Sky, SunPathBase)
public:
    static void bind(bc::ClassBuilder<Sky>&) {}
    static constexpr PhaseBegins kBegins{93, 354, 2579, 3039, 5341};
    const PhaseBegins& phase_begins() const override { return kBegins; }
    bool tints_swamp() const override { return true; }
};

class SunPath_mountains : public SunPathBase {
    BC_CLASS(SunPath_mountains, SunPathBase)
public:
    static void bind(bc::ClassBuilder<SunPath_mountains>&) {}
    static constexpr PhaseBegins kBegins{386, 745, 2251, 2620, 5659};
    const PhaseBegins& phase_begins() const override { return kBegins; }
    bool tints_swamp() const override { return false; }
};

// The holder of the sky: centred on the screen (again whenever the window's size changes), it
// hands the carried clock and weather to the sun follower and the weather machine when the area
// is entered.
class Sky_center_code : public bc::Node2D {
    BC_CLASS(Sky_center_code, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<Sky_center_code>&) {}
    void ready() override;
    void notification(bc::Notification what) override;
};

}  // namespace game
