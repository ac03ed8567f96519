// Ambient loops and weather: day and night (30 s), rain (20 s), the fire's crackle (10 s), thunder.
#include "sound.h"

using namespace snd;

namespace {

// Wind: brown noise through a low-pass, swelling with slow waves whose periods divide the loop.
void wind(Track& t, Rng& rng, double gain, double cutoff) {
    const double len = t.seconds();
    double brown = 0;
    OnePole lp(cutoff);
    t.bed([&, len](double s) {
        // A leaky running sum: each sample adds a little noise, and 0.995 draws the total back
        // towards zero so that it cannot drift off.
        brown = (brown + rng.noise() * 0.05) * 0.995;
        // One and three whole waves fit into len, so the swell has the same value at the end as at
        // the start and the loop shows no step in loudness. It stays above zero, at 0.15 or more.
        const double swell = 0.6 + 0.3 * std::sin(2 * kPi * s / len) + 0.15 * std::sin(2 * kPi * 3 * s / len + 1);
        return gain * swell * lp.lp(brown);
    });
}

// One bird note: a sine sweeping f0 -> f1 with vibrato, shaped like a soft bump.
void chirp(Track& t, double start, double len, double f0, double f1, double gain, double vib = 0) {
    double phase = 0;
    t.event(start, len, [=, &phase](double s) mutable {
        // vib scales a wobble of 28 Hz; at 1 it reaches 3 percent of f0, about 69 Hz for a note at
        // 2300.
        const double u = s / len, f = f0 + (f1 - f0) * u + vib * std::sin(2 * kPi * 28 * s) * f0 * 0.03;
        // The phase is summed sample by sample because the pitch keeps changing. Working it out
        // from s and the current f would give the wrong sweep.
        phase += 2 * kPi * f / kRate;
        // The squared sine is zero at both ends, so notes start and stop without a click.
        const double env = std::pow(std::sin(kPi * u), 2);
        return gain * env * (std::sin(phase) + 0.15 * std::sin(2 * phase));
    });
}

void birdsong(Track& t, Rng& rng) {
    for (double at = 0.5; at < t.seconds(); at += rng.range(1.2, 2.6)) {
        const int kind = int(rng.uni() * 4);
        const double g = rng.range(0.06, 0.12);
        if (kind == 0) {  // a warbler's quick rising chirps
            const int n = 5 + int(rng.uni() * 5);
            const double base = rng.range(3800, 4600);
            // Notes last 0.055 s and start every 0.085 s, which leaves a short gap between them.
            for (int i = 0; i < n; ++i) chirp(t, at + i * 0.085, 0.055, base, base * 1.3, g);
        } else if (kind == 1) {  // a slow, falling whistle
            const double base = rng.range(2300, 2900);
            // The limit is drawn again on every pass, and the result is two or three notes.
            // Drawing it once before the loop would use up fewer random numbers and so alter all
            // that follows.
            for (int i = 0; i < 2 + int(rng.uni() * 2); ++i)
                chirp(t, at + i * 0.38, 0.28, base, base * 0.88, g * 0.9, 1);
        } else if (kind == 2) {  // a trill
            const double base = rng.range(3200, 3800);
            // Even notes rise by 6 percent and odd ones fall back, so the pitch zigzags without
            // jumps.
            for (int i = 0; i < 16; ++i)
                chirp(t, at + i * 0.035, 0.03, base * (i % 2 ? 1.06 : 1), base * (i % 2 ? 1 : 1.06), g * 0.7);
        } else {  // a dove's two low coos
            chirp(t, at, 0.32, 700, 640, g * 0.8);
            chirp(t, at + 0.45, 0.45, 680, 600, g * 0.8);
        }
    }
}

void day(Track& t, Rng& rng) {
    // Wind, leaves and birds draw from the same generator in turn, so changing or moving one layer
    // also changes the random choices of those after it.
    wind(t, rng, 0.9, 380);
    // leaves rustling in the gusts
    OnePole hp(2500);
    const double len = t.seconds();
    t.bed([&, len](double s) {
        // Cubing narrows the peaks: halfway up, 0.5 becomes 0.125. That gives two short gusts in
        // each loop with long lulls between them.
        const double gust = std::pow(0.5 + 0.5 * std::sin(2 * kPi * 2 * s / len + 0.4), 3);
        return 0.03 * gust * hp.hp(rng.noise());
    });
    birdsong(t, rng);
    t.normalize(0.55);
}

void cricket(Track& t, Rng& rng, double hz, double period, double gain) {
    // A random start and up to 5 percent of jitter in each period keep several crickets from
    // falling into step.
    for (double at = rng.range(0, period); at < t.seconds(); at += period * rng.range(0.95, 1.05)) {
        for (int p = 0; p < 3; ++p) {
            double phase = 0;
            // Three pulses make one chirp, each 0.014 s long with a pause of the same length after
            // it.
            t.event(at + p * 0.028, 0.014, [=, &phase](double s) mutable {
                phase += 2 * kPi * hz / kRate;
                return gain * std::sin(kPi * s / 0.014) * std::sin(phase);
            });
        }
    }
}

void hoot(Track& t, double start, double len, double gain) {
    double phase = 0;
    t.event(start, len, [=, &phase](double s) mutable {
        const double u = s / len, f = 390 - 30 * u;
        phase += 2 * kPi * f / kRate;
        // Rises over 0.05 s and falls over the last 0.12 s. A hoot must last longer than 0.17 s to
        // reach full level; the shortest used is 0.22.
        const double env = std::min(1.0, s / 0.05) * std::min(1.0, (len - s) / 0.12);
        return gain * env * (std::sin(phase) + 0.2 * std::sin(2 * phase));
    });
}

void night(Track& t, Rng& rng) {
    wind(t, rng, 0.35, 250);
    cricket(t, rng, 4300, 0.62, 0.05);
    cricket(t, rng, 4700, 0.81, 0.04);
    cricket(t, rng, 5100, 0.55, 0.03);
    // Each call is one long hoot, two short and one long. The second call ends at 23.45 s, inside
    // the 30 s loop.
    for (double at : {7.0, 21.5}) {
        hoot(t, at, 0.4, 0.22);
        hoot(t, at + 0.75, 0.22, 0.18);
        hoot(t, at + 1.05, 0.22, 0.18);
        hoot(t, at + 1.4, 0.55, 0.2);
    }
    t.normalize(0.5);
}

void rain(Track& t, Rng& rng) {
    Biquad hiss(2600, 0.5);
    OnePole body(700);
    // Hiss and low body each take their own noise sample, so they vary independently and sound
    // like two layers.
    t.bed([&](double) { return 0.35 * hiss.run(rng.noise()) + 0.25 * body.lp(rng.noise()); });
    // Over 20 s this makes 45 drops a second; the plops below come to about three a second.
    for (int i = 0; i < 900; ++i)
        t.burst(rng.range(0, t.seconds()), 0.02, rng.range(1800, 6500), 4, rng.range(0.05, 0.2), rng);
    for (int i = 0; i < 60; ++i)
        t.tone(rng.range(0, t.seconds()), 0.04, rng.range(700, 1300), rng.range(1300, 2000), rng.range(0.04, 0.1));
    t.normalize(0.5);
}

void thunder(Track& t, Rng& rng) {
    // the crack, then a long rolling rumble
    OnePole crack_hp(900);
    t.event(0.05, 0.35, [&](double s) { return 0.8 * std::exp(-s * 14) * crack_hp.hp(rng.noise()); });
    double brown = 0;
    // Two low-passes in a row cut the highs more steeply than one, leaving only the deep rumble.
    // The factor 6 below makes up for the level they take away.
    OnePole lp(140), lp2(90);
    // Each roll is a time in seconds and a height, and becomes a bell in the envelope below.
    const double rolls[4][2] = {{0.3, 1.0}, {0.9, 0.8}, {1.6, 0.9}, {2.5, 0.5}};
    t.event(0.0, 4.0, [&](double s) {
        brown = (brown + rng.noise() * 0.08) * 0.998;
        double env = 0;
        for (auto& r : rolls) env += r[1] * std::exp(-std::pow((s - r[0]) / 0.45, 2));
        // Fades in over 0.15 s and makes later rolls weaker. By 4 s the last bell has practically
        // vanished, so the rumble does not break off.
        env *= std::min(1.0, s / 0.15) * std::exp(-s * 0.35);
        return env * lp2.lp(lp.lp(brown)) * 6;
    });
    t.normalize(0.9);
    t.fade_ends(0.005, 0.4);
}

void fire(Track& t, Rng& rng) {
    double brown = 0;
    OnePole lp(320);
    const double len = t.seconds();
    t.bed([&, len](double s) {
        brown = (brown + rng.noise() * 0.05) * 0.996;
        // Three and seven whole waves fit into the loop, so the flicker also meets itself at the
        // seam. It stays between 0.4 and 1.
        const double flicker = 0.7 + 0.2 * std::sin(2 * kPi * 3 * s / len) + 0.1 * std::sin(2 * kPi * 7 * s / len + 2);
        return 1.2 * flicker * lp.lp(brown);
    });
    for (int i = 0; i < 420; ++i)
        t.burst(rng.range(0, len), rng.range(0.003, 0.01), rng.range(2000, 6000), 1.5, rng.range(0.05, 0.25), rng,
                0.0005);
    // Fewer, lower and louder than the crackles above: the odd pop of a log.
    for (int i = 0; i < 35; ++i)
        t.burst(rng.range(0, len), 0.04, rng.range(700, 1500), 2, rng.range(0.3, 0.6), rng, 0.001);
    t.normalize(0.6);
}

}  // namespace

// The four loops end without fade_ends, since a fade would be heard as a dip at each repeat.
// Thunder plays once and does fade.
SOUNDS(register_ambience) {
    add_loop("Assets/Sounds/daysounds.ogg", 30, day);
    add_loop("Assets/Sounds/nightsounds1.ogg", 30, night);
    add_loop("Assets/Sounds/rain.ogg", 20, rain);
    add("Assets/Sounds/thunder.ogg", 4, thunder);
    add_loop("Assets/Sounds/fire.ogg", 10, fire);
}
