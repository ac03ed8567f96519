// Step loops (6 s each; the game starts them 1 s in): walking on forest ground, running, wading.
#include "sound.h"

using namespace snd;

namespace {

// One footfall: a low thud and a few crunchy grains of leaves and grit.
void footfall(Track& t, Rng& rng, double at, double weight) {
    t.burst(at, 0.11, rng.range(110, 150), 0.9, 0.9 * weight, rng, 0.004);
    for (int i = 0; i < 9; ++i)
        t.burst(at + rng.range(0.0, 0.13), rng.range(0.006, 0.018), rng.range(2200, 5200), 2,
                rng.range(0.08, 0.22) * weight, rng, 0.001);
}

void walk(Track& t, Rng& rng) {
    for (int i = 0; i < 12; ++i) footfall(t, rng, i * 0.5 + rng.range(-0.01, 0.01), i % 2 ? 0.85 : 1.0);
    t.normalize(0.7);
}

void run(Track& t, Rng& rng) {
    for (int i = 0; i < 18; ++i) footfall(t, rng, i * (6.0 / 18) + rng.range(-0.008, 0.008), i % 2 ? 1.1 : 1.25);
    t.normalize(0.8);
}

void wade(Track& t, Rng& rng) {
    Biquad swish(900, 0.6);
    const double len = t.seconds();
    t.bed(
        [&, len](double s) { return 0.05 * (0.6 + 0.4 * std::sin(2 * kPi * 10 * s / len)) * swish.run(rng.noise()); });
    for (int i = 0; i < 10; ++i) {
        const double at = i * 0.6 + rng.range(-0.02, 0.02);
        t.burst(at, 0.28, rng.range(1000, 1400), 0.7, 0.6, rng, 0.01);
        t.burst(at + 0.05, 0.2, 400, 0.8, 0.4, rng, 0.01);
        for (int b = 0; b < 6; ++b)
            t.tone(at + rng.range(0.05, 0.3), 0.035, rng.range(500, 900), rng.range(1100, 1700), rng.range(0.05, 0.12));
    }
    t.normalize(0.7);
}

}  // namespace

SOUNDS(register_steps) {
    add_loop("Assets/Sounds/steps_walk.ogg", 6, walk);
    add_loop("Assets/Sounds/steps_run.ogg", 6, run);
    add_loop("Assets/Sounds/steps_wade.ogg", 6, wade);
}
