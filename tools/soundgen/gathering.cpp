// The sounds of the trees and the swamp: the axe's chopping (a loop of two blows while a felling
// runs), the tree's creak, swish and thud as it falls, the cast (the swish of the rod, the reel's
// run and the plop of the bait) and the bite (the reel's ratchet and a splash).
#include "sound.h"

using namespace snd;

namespace {

// An axe biting into a trunk: a hard knock on wood with a short crack of splinters.
void blow(Track& t, Rng& rng, double at, double gain) {
    t.burst(at, 0.05, 900, 1.2, gain, rng, 0.001);
    t.tone(at, 0.18, 190, 120, gain * 0.9, 0.002);
    t.tone(at, 0.12, 420, 300, gain * 0.35, 0.002);
    for (int i = 0; i < 6; ++i) t.burst(at + rng.range(0.01, 0.08), 0.02, rng.range(2500, 4500), 2, gain * 0.25, rng);
}

void chopping(Track& t, Rng& rng) {
    blow(t, rng, 0.1, 0.9);
    blow(t, rng, 0.75, 0.8);
    t.normalize(0.7);
}

// Splashes: a burst of filtered noise falling in pitch, with bubbles.
void splash(Track& t, Rng& rng, double at, double gain) {
    Biquad bp(1400, 0.7);
    t.event(at, 0.4, [&](double s) {
        bp.set(1800 - 2400 * s, 0.7);
        return gain * std::exp(-s * 9) * bp.run(rng.noise());
    });
    for (int i = 0; i < 5; ++i) {
        const double b = at + rng.range(0.05, 0.3);
        const double f = rng.range(500, 1100);
        t.tone(b, 0.05, f, f * 1.6, gain * 0.18, 0.003);
    }
}

void tree_fall(Track& t, Rng& rng) {
    // the trunk creaks, the crown swishes down, the ground takes the thud
    for (int i = 0; i < 4; ++i) t.tone(0.05 + i * 0.13, 0.16, rng.range(110, 150), rng.range(80, 100), 0.35, 0.03);
    Biquad air(900, 0.5);
    t.event(0.5, 0.9, [&](double s) { return 0.5 * std::sin(s / 0.9 * kPi) * air.run(rng.noise()); });
    t.tone(1.35, 0.6, 70, 40, 1.0, 0.004);
    t.burst(1.35, 0.25, 300, 0.8, 0.6, rng);
    for (int i = 0; i < 14; ++i) t.burst(1.38 + rng.range(0, 0.3), 0.03, rng.range(1500, 4000), 1.5, 0.2, rng);
    t.normalize(0.8);
    t.fade_ends(0.005, 0.1);
}

void cast(Track& t, Rng& rng) {
    Biquad swish(2200, 0.8);
    t.event(0.0, 0.3, [&](double s) { return 0.6 * std::sin(s / 0.3 * kPi) * swish.run(rng.noise()); });
    // the line running off the reel
    for (int i = 0; i < 24; ++i) t.burst(0.2 + i * 0.022, 0.008, 3200, 3, 0.22 * (1 - i / 30.0), rng);
    splash(t, rng, 0.85, 0.5);
    t.normalize(0.7);
    t.fade_ends(0.003, 0.08);
}

void reel(Track& t, Rng& rng) {
    splash(t, rng, 0.0, 0.8);
    // the ratchet as the catch is reeled in
    for (int i = 0; i < 34; ++i) {
        const double at = 0.25 + i * 0.03;
        t.burst(at, 0.01, 2600, 4, 0.3, rng);
        t.tone(at, 0.012, 1900, 1700, 0.12, 0.001);
    }
    splash(t, rng, 1.35, 0.45);
    t.normalize(0.7);
    t.fade_ends(0.003, 0.08);
}

}  // namespace

SOUNDS(register_gathering) {
    add_loop("Assets/Sounds/treecutting.ogg", 1.3, chopping);
    add("Assets/Sounds/tree_fall.ogg", 2.2, tree_fall);
    add("Assets/Sounds/cast.ogg", 1.4, cast);
    add("Assets/Sounds/reel.ogg", 1.8, reel);
}
