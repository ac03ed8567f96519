// Short sounds of actions and the interface: eating, drinking, the bag, clicks, the map, crafting,
// cooking (3 s), smelting (3 s) and the soft chime of going to sleep (2 s).
#include "sound.h"

using namespace snd;

namespace {

// Noise shaped by a random, bumpy envelope: rustling cloth, leather and paper.
void rustle(Track& t, Rng& rng, double start, double len, double hz, double q, double gain, int bumps) {
    // Each pair is a bump's centre in seconds from the start and its height. They are drawn once,
    // before the event, so the envelope stays the same for all its samples.
    std::vector<std::pair<double, double>> b;
    for (int i = 0; i < bumps; ++i) b.push_back({rng.range(0, len), rng.range(0.4, 1.0)});
    Biquad bp(hz, q);
    t.event(start, len, [&](double s) {
        double env = 0;
        // Each bump is a bell that falls to about 0.37 of its height 0.04 s from its centre.
        for (auto& k : b) env += k.second * std::exp(-std::pow((s - k.first) / 0.04, 2));
        // Bumps can pile up: 0.9 and 0.8 at the same moment make 1.7, which is cut to 1, so a
        // cluster gets no louder than gain allows.
        return gain * std::min(1.0, env) * bp.run(rng.noise());
    });
}

// A struck object: a few inharmonic partials with fast decay.
void strike(Track& t, double at, double f, const std::vector<double>& ratios, double decay, double gain) {
    for (size_t i = 0; i < ratios.size(); ++i) {
        double phase = 0;
        // Higher partials are weaker and also die faster. In bag the second one is 2400 * 2.7 =
        // 6480 Hz at half the gain.
        const double fr = f * ratios[i], g = gain / double(i + 1);
        // Four decay times bring the lowest partial down to about 0.02, low enough to stop without
        // a click. The lambda holds phase by reference, so it must not be called after this pass
        // of the loop.
        t.event(at, decay * 4, [=, &phase](double s) mutable {
            phase += 2 * kPi * fr / kRate;
            return g * std::exp(-s / decay * (1 + i * 0.5)) * std::sin(phase);
        });
    }
}

void eat(Track& t, Rng& rng) {
    // Three bites, each a low thump with ten short crunches scattered over the next 0.16 s.
    for (double at : {0.04, 0.42, 0.8}) {
        t.burst(at, 0.06, 220, 1, 0.5, rng);
        for (int i = 0; i < 10; ++i)
            t.burst(at + rng.range(0, 0.16), rng.range(0.01, 0.03), rng.range(1400, 3800), 1.5, rng.range(0.2, 0.45),
                    rng, 0.001);
    }
    t.normalize(0.7);
    t.fade_ends(0.002, 0.05);
}

void drink(Track& t, Rng& rng) {
    for (double at : {0.05, 0.45, 0.85}) {
        // The falling tone is the gulp; the short rising tones after it are bubbles.
        t.tone(at, 0.16, 320, 170, 0.6, 0.015);
        for (int i = 0; i < 4; ++i)
            t.tone(at + rng.range(0.02, 0.2), 0.03, rng.range(600, 900), rng.range(1000, 1500), 0.12);
        t.burst(at, 0.2, 1200, 0.8, 0.12, rng, 0.01);
    }
    t.normalize(0.7);
    t.fade_ends(0.002, 0.05);
}

void bag(Track& t, Rng& rng) {
    rustle(t, rng, 0.0, 0.55, 1600, 0.7, 0.7, 9);
    // The clasp sounds just after the rustle has ended at 0.55 and is over by 0.66.
    strike(t, 0.6, 2400, {1, 2.7, 4.1}, 0.015, 0.35);
    t.normalize(0.65);
    t.fade_ends(0.005, 0.05);
}

void click(Track& t, Rng& rng) {
    // The tone ends at 0.05 s, well inside the 0.12 s registered for it, so no closing fade is
    // needed.
    t.tone(0.0, 0.05, 1900, 1300, 0.6, 0.0008);
    t.burst(0.0, 0.012, 4200, 2, 0.4, rng, 0.0005);
    t.normalize(0.6);
}

void map(Track& t, Rng& rng) {
    // Two layers overlap, a bright one for the crisp paper and a quieter, lower one for the
    // sheet's body.
    rustle(t, rng, 0.0, 0.9, 4200, 0.9, 0.6, 12);
    rustle(t, rng, 0.05, 0.8, 1800, 0.8, 0.3, 6);
    for (int i = 0; i < 14; ++i)
        t.burst(rng.range(0.05, 0.85), 0.006, rng.range(3000, 7000), 2, rng.range(0.1, 0.3), rng, 0.0005);
    t.normalize(0.6);
    t.fade_ends(0.01, 0.08);
}

void craft(Track& t, Rng& rng) {
    // knapping stone: three sharp knocks
    for (double at : {0.08, 0.52, 0.96}) {
        // A new pitch for each knock keeps the three from sounding like copies.
        const double f = rng.range(1700, 2100);
        strike(t, at, f, {1, 1.83, 2.97, 4.2}, 0.02, 0.5);
        t.burst(at, 0.05, 3000, 3, 0.4, rng, 0.0005);
        for (int i = 0; i < 4; ++i)
            t.burst(at + rng.range(0.02, 0.12), 0.01, rng.range(3000, 6000), 2, 0.08, rng, 0.001);
    }
    t.normalize(0.7);
    t.fade_ends(0.002, 0.1);
}

void cooking(Track& t, Rng& rng) {
    OnePole hp(3000);
    t.event(0, 3, [&](double s) {
        // The product of the two sines stays within -1 and 1, so the sizzle wavers between 0.2 and
        // 1 without falling silent.
        const double sizzle = 0.6 + 0.4 * std::sin(2 * kPi * 0.7 * s) * std::sin(2 * kPi * 1.9 * s);
        return 0.25 * sizzle * hp.hp(rng.noise());
    });
    for (int i = 0; i < 160; ++i)
        t.burst(rng.range(0, 2.95), rng.range(0.003, 0.008), rng.range(2500, 7000), 1.5, rng.range(0.08, 0.25), rng,
                0.0005);
    for (int i = 0; i < 18; ++i)
        t.tone(rng.range(0.1, 2.8), 0.05, rng.range(250, 500), rng.range(500, 900), rng.range(0.08, 0.16));
    t.normalize(0.6);
    t.fade_ends(0.15, 0.3);
}

void smelt(Track& t, Rng& rng) {
    double brown = 0;
    OnePole lp(500);
    t.event(0, 3, [&](double s) {
        // A running sum of noise gives the deep roar. The factor 0.996 keeps pulling it back to
        // zero; without it the sum would drift away.
        brown = (brown + rng.noise() * 0.06) * 0.996;
        // The roar peaks at 1.2 s and is gone by 2.4 s. The min holds it at zero from there, where
        // the sine would otherwise turn negative.
        const double swell = std::sin(kPi * std::min(1.0, s / 2.4)) * (0.8 + 0.2 * std::sin(2 * kPi * 2.2 * s));
        return 1.4 * swell * lp.lp(brown);
    });
    rustle(t, rng, 0.2, 1.6, 900, 0.6, 0.25, 5);
    // The metal clank comes as the roar dies away and rings for 0.48 s, which ends before the 3 s
    // are up.
    strike(t, 2.25, 520, {1, 2.58, 4.25, 6.9}, 0.12, 0.45);
    t.normalize(0.7);
    t.fade_ends(0.05, 0.2);
}

void sleep(Track& t, Rng&) {
    // A C major chord played from the top down. Nothing here is random, so the generator is left
    // unnamed.
    const double notes[] = {1046.5, 784.0, 659.3};
    for (int i = 0; i < 3; ++i) strike(t, 0.02 + i * 0.33, notes[i], {1, 2.76, 5.4}, 0.35, 0.35);
    t.normalize(0.45);
    t.fade_ends(0.002, 0.4);
}

}  // namespace

// The seconds given here must cover the last event in each function, so a longer sound needs a
// larger number.
SOUNDS(register_actions) {
    add("Assets/Sounds/eat.ogg", 1.2, eat);
    add("Assets/Sounds/drink.ogg", 1.3, drink);
    add("Assets/Sounds/bag.ogg", 0.8, bag);
    add("Assets/Sounds/click.ogg", 0.12, click);
    add("Assets/Sounds/map.ogg", 1.0, map);
    add("Assets/Sounds/craft.ogg", 1.4, craft);
    add("Assets/Sounds/cooking.ogg", 3, cooking);
    add("Assets/Sounds/smelt.ogg", 3, smelt);
    add("Assets/Sounds/sleep.ogg", 2, sleep);
}
