// Test-only savers that save and restore through the same keys and operations as the game's own
// (a structure, the sun path and its follower, the weather machine), so saving and loading can be
// tested apart from the classes that own those nodes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node2d.h"
#include "tests/support/game_harness.h"

namespace savetest {

// A structure: its position and one field of its own.
class Structure : public bc::Node2D {
    BC_CLASS(Structure, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<Structure>& b) { b.prop("fuel", &Structure::fuel).method("save", &Structure::save); }
    int fuel = 0;
    bc::Dict save() const { return {{"pos", bc::Dict{{"x", position.x}, {"y", position.y}}}, {"fuel", fuel}}; }
};

class SunFollower : public bc::Node2D {
    BC_CLASS(SunFollower, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<SunFollower>& b) {
        b.prop("offset", &SunFollower::offset).method("save", &SunFollower::save);
    }
    double offset = 0;
    bc::Dict save() const { return {{"sun_offset", offset}}; }
};

// The sun path: remembers the follower's offset each time the phase is restored.
class SunPath : public bc::Node2D {
    BC_CLASS(SunPath, bc::Node2D)
public:
    static void bind(bc::ClassBuilder<SunPath>& b) { b.method("set_time", &SunPath::set_time); }
    std::vector<double> restored_at;
    void set_time() { restored_at.push_back(dynamic_cast<SunFollower*>(child(0))->offset); }
};

class Weather : public bc::Node {
    BC_CLASS(Weather, bc::Node)
public:
    static void bind(bc::ClassBuilder<Weather>& b) {
        b.prop("current", &Weather::current).method("save", &Weather::save).method("load_weather", &Weather::load_weather);
    }
    int current = 1;
    std::vector<int> shown;  // the state each load_weather showed
    bc::Dict save() const { return {{"current", current}}; }
    void load_weather() { shown.push_back(current); }
};

template <class T>
T* add_saver(bc::Node* parent, const std::string& name) {
    auto n = std::make_unique<T>();
    n->set_name(name);
    n->add_to_group("persistent");
    return parent->add(std::move(n));
}

// Steps frames until the area TheRoot was asked for is built (at most a few).
inline void frames_until_built(game::GameHarness& h) {
    for (int i = 0; i < 5 && !(h.root().scene_new == h.root().current_scene && h.root().loaded_scene()); ++i) h.frames(1);
}

// The savers of an area, under the loaded World.
struct AreaSavers {
    Structure* structure;
    SunPath* sun_path;
    SunFollower* sun;
    Weather* weather;
};
inline AreaSavers add_area_savers(game::GameHarness& h) {
    bc::Node* world = h.root().loaded_scene();
    AreaSavers s;
    s.structure = add_saver<Structure>(world, "TestStructure");
    auto path = std::make_unique<SunPath>();
    path->set_name("TestSunPath");
    s.sun_path = world->add(std::move(path));
    s.sun = add_saver<SunFollower>(s.sun_path, "TestSunFollow");
    s.weather = add_saver<Weather>(world, "TestWeather");
    return s;
}

}  // namespace savetest
