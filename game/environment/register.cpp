/*
 * Hands the environment's node classes to the given registry: sky, sun path, clock, weather,
 * scrollers and furniture. Scroller is abstract and is not listed itself; its concrete kinds
 * LightClouds, Rain and snow are.
 */
#include "engine/core/registry.h"
#include "game/environment/Cave.h"
#include "game/environment/furniture.h"
#include "game/environment/hours.h"
#include "game/environment/scrollers.h"
#include "game/environment/sun_path.h"
#include "game/environment/weather.h"

namespace game {

void register_environment(bc::ClassRegistry& r) {
    r.add<Sky>();
    r.add<SunPath_mountains>();
    r.add<SunPathFollow>();
    r.add<SunPath>();
    r.add<Sky_center_code>();
    r.add<time>();
    r.add<WeatherSystem>();
    r.add<WeatherSystem_mountains>();
    r.add<LightClouds>();
    r.add<Rain>();
    r.add<snow>();
    r.add<MovingBackGround>();
    r.add<Camera_switch>();
    r.add<WalkStopper>();
    r.add<Cave>();
    r.add<fireflies>();
}

}  // namespace game
