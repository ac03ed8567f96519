/*
 * Moves an area between its weather states and plays the animations, sounds and tints that go with
 * a change. A draw in weathercontrol settles the air temperature first and then hands the new
 * state to transition_to, which compares it with `current` to decide whether rain begins, goes on
 * or ends. load_weather skips the transition and shows how `current` looks once settled. A
 * transition must be chosen while `current` still holds the old state.
 */
#include "game/environment/weather.h"

#include <iostream>

#include "engine/core/scene_tree.h"
#include "engine/scene/animation.h"
#include "engine/scene/audio_player.h"
#include "game/core/global.h"
#include "game/core/links.h"

namespace game {

namespace {

const char* const kStateNames[kWeatherStates] = {"Clear", "Light", "Medium", "Heavy", "Thunder"};
// The settled look of states 2..5 on the weather player; Clear has none.
const char* const kLoadNames[kWeatherStates] = {nullptr, "Load_Light", "Load_Medium", "Load_Heavy", "Load_Thunder"};

// Long enough to reach the end of the rain's fade-out at once.
constexpr double kSettle = 10;

}  // namespace

bool is_rain_state(int state) { return state == 4 || state == 5; }

const char* weather_name(int state) { return state >= 1 && state <= kWeatherStates ? kStateNames[state - 1] : nullptr; }

void play_swamp_tints(bc::Node* world, const std::string& animation) {
    if (!world) return;
    // Optional: only an area with a swamp has them.
    for (const char* path :
         {"MoveableWorld/Resources/Swamp/Top/AnimationPlayer", "MoveableWorld/Resources/Swamp/Bottom/AnimationPlayer"})
        if (auto* player = world->get_node_as<bc::AnimationPlayer>(path)) player->play(animation);
}

void WeatherMachine::bind(bc::ClassBuilder<WeatherMachine>& b) {
    b.prop("current", &WeatherMachine::current).prop("next", &WeatherMachine::next);
    b.method("weathercontrol", &WeatherMachine::weathercontrol)
        .method("load_weather", &WeatherMachine::load_weather)
        .method("save", &WeatherMachine::save);
}

void WeatherMachine::ready() {
    g_ = Links::of(*this).g;
    weather_player_ = require<bc::AnimationPlayer>("AnimationPlayer");
    thunder_sky_ = require<bc::AnimationPlayer>("ThunderSky");
    rain_sound_ = require<bc::AudioPlayer>("StreamPlayer");
    // World/Sky/Sky/WeatherSystem: the area is three steps up.
    world_ = bc::NodeHandle(require<bc::Node>("../../.."));
    rain_player_ = require<bc::AnimationPlayer>("../../../Rain/AnimationPlayer");
}

void WeatherMachine::weathercontrol() {
    bc::Random& rng = tree()->rng();
    rng.reseed();
    // The remainder is 0 to 4, so the state is 1 to 5: a raw 13 leaves 3 and gives 4, Heavy. The
    // present state can be drawn again.
    next = int(rng.randi() % kWeatherStates) + 1;
    std::cout << current << std::endl;
    if (g_) {
        // Rain takes two degrees off the air while it lasts.
        if (is_rain_state(next)) {
            // `raining` remembers that the two degrees are already off, so Heavy followed by
            // Thunder costs 2 and not 4, and the next dry state gives them back once.
            if (g_->raining == 0) g_->temperature -= 2;
            g_->raining = 1;
        } else {
            if (g_->raining == 1) g_->temperature += 2;
            g_->raining = 0;
        }
    }
    transition_to(next);
}

// The animation name joins both state names, so 2 to 4 plays "LightToHeavy"; an unchanged state or
// one outside 1..5 plays none. The rain steps depend only on whether the old and the new state are
// rain: from 4 to 5 just the sound is started again.
void WeatherMachine::transition_to(int to) {
    const char* from_name = weather_name(current);
    const char* to_name = weather_name(to);
    if (to != current && from_name && to_name && weather_player_)
        weather_player_->play(std::string(from_name) + "To" + to_name);
    bool was_rain = is_rain_state(current);
    if (is_rain_state(to)) {
        if (was_rain) {
            if (rain_sound_) rain_sound_->play();
        } else {
            rain_in();
        }
    } else if (was_rain) {
        rain_out();
    }
    // Last, because the animation name and the rain test above read the old state.
    current = to;
}

void WeatherMachine::rain_in() {
    if (thunder_sky_) thunder_sky_->play("ThunderSkyIn");
    if (auto* rain = rain_player_.get()) rain->play("RainIn");
    if (rain_sound_) rain_sound_->play();
    play_swamp_tints(world_.get(), "ModRain");
}

void WeatherMachine::rain_out() {
    if (thunder_sky_) thunder_sky_->play("ThunderSkyOut");
    if (auto* rain = rain_player_.get()) rain->play("RainOut");
    if (rain_sound_) rain_sound_->stop();
    play_swamp_tints(world_.get(), "ModRainOut");
}

// Playing the fade-out and advancing it past its end lands on the dry picture at once, where
// rain_out lets the fade be seen.
void WeatherMachine::clear_rain() {
    if (rain_sound_) rain_sound_->stop();
    if (auto* rain = rain_player_.get()) {
        rain->play("RainOut");
        rain->advance(kSettle);
    }
}

void WeatherMachine::load_weather() {
    if (current >= 1 && current <= kWeatherStates && kLoadNames[current - 1] && weather_player_)
        weather_player_->play(kLoadNames[current - 1]);
    if (!is_rain_state(current)) {
        // A dry look after a rainy one (the loader's restore after the entry's) ends the rain.
        clear_rain();
        return;
    }
    if (rain_sound_on_load() && rain_sound_) rain_sound_->play();
    if (auto* rain = rain_player_.get()) rain->play("RainIn");
}

}  // namespace game
