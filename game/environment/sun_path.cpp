/*
 * Turns the sun's place on its looping path into the phase of the day, the clock hour and the
 * lights and sounds that go with them. SunPath moves the follower along by `sunspeed`, and markers
 * the sun enters set off phases and weather. When an area starts or a game is loaded, phase and
 * hour are worked out from the follower's offset instead. That makes the order matter: the offset
 * must be in place before `set_time` and `restore_clock` read it.
 */
#include "game/environment/sun_path.h"

#include "engine/core/scene_tree.h"
#include "engine/scene/animation.h"
#include "engine/scene/audio_player.h"
#include "game/core/global.h"
#include "game/core/links.h"
#include "game/core/screen_change.h"
#include "game/environment/hours.h"
#include "game/environment/weather.h"

namespace game {

namespace {

// Indexed by the number of the Phase, so the order must follow the enum. The same strings are the
// clip names asked of all four phase players.
const char* const kPhaseNames[kPhaseCount] = {"Sunrise", "Day", "Sunset", "Night", "EarlyMorning"};

const char* const kNightSound = "Assets/Sounds/nightsounds1.ogg";
const char* const kDaySound = "Assets/Sounds/daysounds.ogg";

// A restore shows the settled end of every phase animation at once; none is longer.
constexpr double kSettle = 10;

}  // namespace

const char* phase_name(Phase p) { return kPhaseNames[int(p)]; }

bool is_sun(const bc::Node* area) { return area && area->is_in_group("Sun"); }

// ---- SunPathFollow, SunPath

void SunPathFollow::bind(bc::ClassBuilder<SunPathFollow>& b) { b.method("save", &SunPathFollow::save); }

void SunPath::ready() {
    g_ = Links::of(*this).g;
    follower_ = require_ancestor<bc::PathFollow2D>(1);
}

void SunPath::physics_process(double dt) {
    if (g_ && follower_) follower_->set_offset(follower_->offset() + g_->sunspeed * dt);
}

// ---- the sun path

void SunPathBase::bind(bc::ClassBuilder<SunPathBase>& b) {
    b.method("set_time", &SunPathBase::set_time);
    b.handler("_on_Sunrise_area_entered", &SunPathBase::on_phase_marker<Phase::Sunrise>)
        .handler("_on_Day_area_entered", &SunPathBase::on_phase_marker<Phase::Day>)
        .handler("_on_Sunset_area_entered", &SunPathBase::on_phase_marker<Phase::Sunset>)
        .handler("_on_Night_area_entered", &SunPathBase::on_phase_marker<Phase::Night>)
        .handler("_on_EarlyMorning_area_entered", &SunPathBase::on_phase_marker<Phase::EarlyMorning>);
    for (const char* name : {"_on_weather_marker_area_entered", "_on_weather_marker2_area_entered",
                             "_on_weather_marker3_area_entered", "_on_weather_marker4_area_entered"})
        b.handler(name, &SunPathBase::on_weather_marker);
}

Phase SunPathBase::phase_at(const PhaseBegins& begins, double offset) {
    // Before the first beginning the night's last phase still runs, round the loop.
    Phase p = Phase::EarlyMorning;
    // The last beginning at or below the offset wins, so the table has to rise. With the first two
    // at 100 and 200, offset 150 gives phase 0, and offset 50 stays EarlyMorning.
    for (int i = 0; i < kPhaseCount; ++i)
        if (offset >= begins[i]) p = Phase(i);
    return p;
}

void SunPathBase::ready() {
    const Links& links = Links::of(*this);
    g_ = links.g;
    carry_ = links.screen;
    follower_ = require<SunPathFollow>("SunPathFollow");
    sky_player_ = require<bc::AnimationPlayer>("Sky/AnimationPlayer");
    star_player_ = require<bc::AnimationPlayer>("Stars/Stars_anim");
    ambient_ = require<bc::AudioPlayer>("AmbientSound");
    modulate_player_ = require<bc::AnimationPlayer>("../WeatherSystem/Modulate");
    background_player_ = require<bc::AnimationPlayer>("../Background/Move");
    weather_ = require<WeatherMachine>("../WeatherSystem");
    // World/Sky/Sky/SunPath: the area is three steps up.
    const std::string world = "../../../";
    world_ = bc::NodeHandle(require<bc::Node>(world));
    tint_player_ = require<bc::AnimationPlayer>(world + "SceneTint/AnimationPlayer");
    rain_picture_ = require<bc::Node2D>(world + "Rain/Fall/RainPath/RainFollow/RainPicture");
    fireflies_ = require<bc::Node2D>(world + "MoveableWorld/fireflies");
    hours_ = require<time>("../Hours");
    // Hour h sits in slot h - 1, so `at_1` is in slot 0 and `at_24` in slot 23.
    for (int h = 1; h <= 24; ++h) hour_markers_[h - 1] = require<bc::PathFollow2D>("at_" + std::to_string(h));
    // Comes before the two calls below, which both read this offset.
    if (follower_ && carry_) follower_->set_offset(carry_->time);
    set_time();
    // With false, an hour that already matches is left alone, so entering an area does not draw a
    // new temperature.
    restore_clock(false);
}

// Handles are asked afresh on each call and entries may be null, so callers test each one.
std::array<bc::AnimationPlayer*, 4> SunPathBase::phase_players() const {
    return {modulate_player_.get(), sky_player_, background_player_.get(), tint_player_.get()};
}

void SunPathBase::play_phase(Phase p) {
    for (bc::AnimationPlayer* player : phase_players())
        if (player) player->play(phase_name(p));
}

// What a phase changes besides the four phase players, shared by `pass_phase` and `set_time`.
void SunPathBase::further_steps(Phase p) {
    switch (p) {
        case Phase::Sunrise:
            if (auto* rain = rain_picture_.get()) rain->modulate = bc::Color(1, 1, 1, 1);
            if (auto* flies = fireflies_.get()) flies->hide();
            break;
        case Phase::Night:
            if (g_) g_->firefly = 1;
            if (star_player_) star_player_->play("stars_in");
            // The rain picture stays black through EarlyMorning, which does not touch it, until
            // Sunrise sets it back to white.
            if (auto* rain = rain_picture_.get()) rain->modulate = bc::Color(0, 0, 0, 1);
            if (auto* flies = fireflies_.get()) flies->show();
            if (ambient_) {
                ambient_->stream = kNightSound;
                ambient_->play();
            }
            break;
        case Phase::EarlyMorning:
            if (star_player_) star_player_->play("stars_out");
            if (g_) g_->firefly = 0;
            if (ambient_) {
                ambient_->stream = kDaySound;
                ambient_->play();
            }
            break;
        case Phase::Day:
        case Phase::Sunset:
            break;
    }
}

// Unlike `set_time`, lets the phase clips run from here without skipping ahead, and adds the swamp
// tint at Sunrise and Sunset.
void SunPathBase::pass_phase(Phase p) {
    play_phase(p);
    further_steps(p);
    if (!tints_swamp() || (p != Phase::Sunrise && p != Phase::Sunset)) return;
    // The swamp keeps the light of the weather the player arrived in: heavy rain or thunder
    // then holds it dark through dusk and dawn.
    if (carry_ && is_rain_state(carry_->weather)) return;
    play_swamp_tints(world_.get(), p == Phase::Sunset ? "Mod" : "ModIn");
}

void SunPathBase::set_time() {
    if (!follower_) return;
    Phase p = phase_at(phase_begins(), follower_->offset());
    play_phase(p);
    further_steps(p);
    // Has to follow `play_phase`, as it moves the clips just started to their end. The star player
    // is not among these, so its clip is not skipped ahead.
    for (bc::AnimationPlayer* player : phase_players())
        if (player) player->advance(kSettle);
}

// Compares markers by offset, not by hour number, since the loop may begin at any hour. With hour
// 4 at 900, hour 5 at 100 and hour 6 at 200, offset 150 gives 5 and offset 50 gives 4. The result
// is 0 when no marker was found.
int SunPathBase::hour_at(double offset) const {
    int passed = 0, last = 0;
    double passed_at = -1, last_at = -1;
    for (int h = 1; h <= 24; ++h) {
        const bc::PathFollow2D* m = hour_markers_[h - 1];
        if (!m) continue;
        if (m->offset() <= offset && m->offset() > passed_at) passed = h, passed_at = m->offset();
        if (m->offset() > last_at) last = h, last_at = m->offset();
    }
    // Before the first marker of the loop the sun last passed the loop's last one.
    return passed != 0 ? passed : last;
}

void SunPathBase::restore_clock(bool always) {
    if (!follower_ || !hours_ || !g_) return;
    const int hour = hour_at(follower_->offset());
    // Hour 0 means there is no marker to go by. `set_hour` draws a new temperature, so it is
    // called for an unchanged hour only when `always` is set.
    if (hour != 0 && (always || g_->time != hour)) hours_->set_hour(hour);
}

void SunPathBase::restore_after_load() {
    set_time();
    // Passing true sets hour and temperature again even if the loaded hour already matches the
    // sun.
    restore_clock(true);
}

void SunPathBase::on_weather_marker(bc::Node* area) {
    if (!is_sun(area)) return;
    if (auto* w = weather_.get()) w->weathercontrol();
}

// ---- the sky holder

void Sky_center_code::ready() {
    if (const screen_change* carry = Links::of(*this).screen) {
        if (auto* follower = require<SunPathFollow>("SunPath/SunPathFollow")) follower->set_offset(carry->time);
        if (auto* weather = require<WeatherMachine>("WeatherSystem")) {
            // Set before `load_weather`, so that call runs with the carried state in place.
            weather->current = carry->weather;
            weather->load_weather();
        }
    }
    // Centred from the visible screen, like every panel, so the sky fits any window.
    position = tree()->logical_size() * 0.5;
}

void Sky_center_code::notification(bc::Notification what) {
    // The logical width can change with the window: a logical screen of 1920 by 1080 puts the
    // centre at 960, 540.
    if (what == bc::Notification::Resized) position = tree()->logical_size() * 0.5;
}

}  // namespace game
