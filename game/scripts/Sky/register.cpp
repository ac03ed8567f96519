/*
 * Adds the sky's classes to the class registry, the sun path, weather and moving background among
 * them.
 */
#include "engine/core/registry.h"
#include "game/scripts/Sky/hours.h"
#include "game/scripts/Sky/scrollers.h"
#include "game/scripts/Sky/sun_path.h"
#include "game/scripts/Sky/weather.h"

namespace game {

void register_sky(bc::ClassRegistry& r) {
    r.add<Sky>();
    r.add<SunPath_mountains>();
    r.add<SunPathFollow>();
    r.add<SunPath>();
    r.add<Sky_center_code>();
    // Inside namespace game this name means the class from hours.h, hiding the C library's time
    // function.
    r.add<time>();
    r.add<WeatherSystem>();
    r.add<WeatherSystem_mountains>();
    r.add<LightClouds>();
    r.add<Rain>();
    r.add<snow>();
    r.add<MovingBackGround>();
}

}  // namespace game
