// Digging and mining: the spade cutting into soil and the earth falling off it, looped for as long
// as a dig lasts (one cut per crouch of the player's pick-up pose, 1.5 s); and the pickaxe on rock,
// five ringing strikes in step with the mining swing, 0.8 s apart.
#include "sound.h"

using namespace snd;

namespace {

// Soil thrown off the blade: a patter of small dull grains.
void soil(Track& t, Rng& rng, double start, double len, int grains) {
    for (int i = 0; i < grains; ++i)
        t.burst(start + rng.range(0, len), rng.range(0.01, 0.04), rng.range(300, 1200), 1.2, rng.range(0.1, 0.3), rng,
                0.002);
}

void dig(Track& t, Rng& rng) {
    // the blade going in: a gritty scrape that ends in a thud
    t.burst(0.3, 0.16, 1800, 0.7, 0.35, rng, 0.03);
    t.burst(0.44, 0.1, 180, 0.9, 0.9, rng, 0.004);
    t.tone(0.44, 0.12, 110, 70, 0.5, 0.003);
    soil(t, rng, 0.7, 0.45, 26);
    t.normalize(0.6);
}

void pickaxe(Track& t, Rng& rng) {
    for (int i = 0; i < 5; ++i) {
        const double at = 0.65 + i * 0.8, f = rng.range(1500, 1800);
        // iron on stone: a sharp click, a short inharmonic ring, chips falling after it
        t.burst(at, 0.02, 4200, 2.5, 0.6, rng, 0.0004);
        for (double ratio : {1.0, 2.32, 3.7}) t.tone(at, 0.25, f * ratio, f * ratio * 0.99, 0.35 / ratio, 0.0008);
        t.burst(at, 0.08, 500, 1, 0.5, rng, 0.002);
        for (int k = 0; k < 6; ++k)
            t.burst(at + rng.range(0.06, 0.3), 0.012, rng.range(2500, 5500), 2, rng.range(0.05, 0.15), rng, 0.001);
    }
    t.normalize(0.7);
    t.fade_ends(0.002, 0.1);
}

}  // namespace

SOUNDS(register_dig_and_mine) {
    add_loop("Assets/Sounds/dig.ogg", 1.5, dig);
    add("Assets/Sounds/pickaxe.ogg", 4.5, pickaxe);
}
