// Helpers for the sky, weather and furniture tests: a stand-in sun, a stand-in swamp, and
// probes that tell whether an animation player was played since the probe was set.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/animation.h"
#include "engine/scene/physics.h"
#include "game/core/screen_change.h"
#include "game/environment/sun_path.h"
#include "game/environment/weather.h"
#include "tests/support/game_harness.h"

namespace envtest {

inline const char* const kSky = "SceneLoaded/World/Sky/Sky";
inline const char* const kSunPath = "SceneLoaded/World/Sky/Sky/SunPath";
inline const char* const kFollower = "SceneLoaded/World/Sky/Sky/SunPath/SunPathFollow";
inline const char* const kWeather = "SceneLoaded/World/Sky/Sky/WeatherSystem";

inline game::screen_change& carry(game::GameHarness& h) { return *h.node_as<game::screen_change>("/root/screen_change"); }

inline bc::AnimationPlayer& player(game::GameHarness& h, const std::string& path) {
    auto* p = h.node_as<bc::AnimationPlayer>(path);
    if (!p) throw std::runtime_error("no animation player " + path);
    return *p;
}

// Marks a player so that `played_since_probe` tells whether anything was played on it after.
inline void probe(bc::AnimationPlayer& p) {
    p.animations["probe"] = bc::Animation{};
    p.play("probe");
}
inline std::string played_since_probe(const bc::AnimationPlayer& p) {
    return p.last_played() == "probe" ? "" : p.last_played();
}

// An area that is not the sun's, and one that is, living in the world until the test ends.
inline bc::Area2D* add_area(game::GameHarness& h, const std::string& name, const char* group) {
    auto a = std::make_unique<bc::Area2D>();
    a->set_name(name);
    if (group) a->add_to_group(group);
    a->collision_layer = 0;
    a->collision_mask = 0;
    a->position = {-90000, -90000};
    return h.world()->add(std::move(a));
}

// Sends the sun (or any area) into the marker `name` under the sun path ("Night", "7", ...).
inline void enter_marker(game::GameHarness& h, const std::string& name, bc::Node* area) {
    h.node(std::string(kSunPath) + "/at_" + name + "/" + name)->emit("area_entered", bc::SignalArgs{area, {}});
}

// The area's swamp with its two tint players under MoveableWorld/Resources/Swamp, or a stand-in
// where the area has none.
inline void add_swamp(game::GameHarness& h) {
    if (h.node("SceneLoaded/World/MoveableWorld/Resources/Swamp")) return;
    auto swamp = std::make_unique<bc::Node2D>();
    swamp->set_name("Swamp");
    for (const char* part : {"Top", "Bottom"}) {
        auto n = std::make_unique<bc::Node2D>();
        n->set_name(part);
        auto p = std::make_unique<bc::AnimationPlayer>();
        p->set_name("AnimationPlayer");
        for (const char* a : {"Mod", "ModIn", "ModRain", "ModRainOut"}) p->animations[a] = bc::Animation{};
        n->add(std::move(p));
        swamp->add(std::move(n));
    }
    h.node("SceneLoaded/World/MoveableWorld/Resources")->add_child(std::move(swamp));
}

inline std::string swamp_top(game::GameHarness& h) {
    return played_since_probe(player(h, "SceneLoaded/World/MoveableWorld/Resources/Swamp/Top/AnimationPlayer"));
}
inline std::string swamp_bottom(game::GameHarness& h) {
    return played_since_probe(player(h, "SceneLoaded/World/MoveableWorld/Resources/Swamp/Bottom/AnimationPlayer"));
}
inline void probe_swamp(game::GameHarness& h) {
    probe(player(h, "SceneLoaded/World/MoveableWorld/Resources/Swamp/Top/AnimationPlayer"));
    probe(player(h, "SceneLoaded/World/MoveableWorld/Resources/Swamp/Bottom/AnimationPlayer"));
}

}  // namespace envtest
