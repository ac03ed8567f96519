// The weather of an area: five states drawn afresh four times a day, with the transitions
// between them, the rain and the thunder sky, and the settled look after an area change or load.
#pragma once

#include <string>

#include "engine/core/node.h"

namespace bc {
class AnimationPlayer;
class AudioPlayer;
}  // namespace bc

namespace game {

class global;

// States 1 Clear, 2 Light, 3 Medium, 4 Heavy, 5 Thunder; the last two are rain.
constexpr int kWeatherStates = 5;
bool is_rain_state(int state);
// "Clear" .. "Thunder", or nullptr outside 1..5.
const char* weather_name(int state);

class WeatherMachine : public bc::Node {
    BC_CLASS(WeatherMachine, bc::Node)
public:
    static void bind(bc::ClassBuilder<WeatherMachine>& b);

    int current = 1;
    int next = 1;

    // One draw of the next state and the transition to it.
    void weathercontrol();
    // The transition from `current` to `to` and its rain steps, without a draw.
    void transition_to(int to);
    // Shows the settled look of `current`.
    void load_weather();
    bc::Dict save() const { return bc::Dict{{"current", current}}; }

    // Whether the settled look of a rain state starts the rain sound.
    virtual bool rain_sound_on_load() const = 0;

    void ready() override;

private:
    void rain_in();
    void rain_out();
    void clear_rain();
    global* g_ = nullptr;
    bc::AnimationPlayer* weather_player_ = nullptr;
    bc::AnimationPlayer* thunder_sky_ = nullptr;
    bc::AudioPlayer* rain_sound_ = nullptr;
    bc::Handle<bc::AnimationPlayer> rain_player_;
    bc::NodeHandle world_;
};

class WeatherSystem : public WeatherMachine {
    BC_CLASS(WeatherSystem, WeatherMachine)
public:
    static void bind(bc::ClassBuilder<WeatherSystem>&) {}
    bool rain_sound_on_load() const override { return true; }
};

class WeatherSystem_mountains : public WeatherMachine {
    BC_CLASS(WeatherSystem_mountains, WeatherMachine)
public:
    static void bind(bc::ClassBuilder<WeatherSystem_mountains>&) {}
    bool rain_sound_on_load() const override { return false; }
};

// The swamp's two tint players, played together when the sky or the weather changes the
// swamp's light; an area without a swamp has neither. Looked up when used, since few areas
// hold a swamp and it is needed only at those moments.
void play_swamp_tints(bc::Node* world, const std::string& animation);

}  // namespace game
