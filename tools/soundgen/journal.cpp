// The journal: the book opening, a soft thump of its leather cover and then two pages turning.
#include "sound.h"

using namespace snd;

namespace {

// A page turning: a quick swell of airy paper noise with a crisp flick at its end.
void page(Track& t, Rng& rng, double at, double len, double gain) {
    Biquad bp(3200, 0.7);
    t.event(at, len, [&, len, gain](double s) {
        const double u = s / len, env = std::sin(3.14159265358979 * u) * std::sin(3.14159265358979 * u);
        return gain * env * bp.run(rng.noise());
    });
    t.burst(at + len * 0.85, 0.02, 5200, 2, gain * 0.6, rng, 0.001);
}

void open_book(Track& t, Rng& rng) {
    t.tone(0.0, 0.18, 150, 90, 0.7, 0.004);
    t.burst(0.0, 0.08, 420, 0.8, 0.5, rng, 0.002);
    page(t, rng, 0.16, 0.32, 0.55);
    page(t, rng, 0.42, 0.26, 0.4);
    t.normalize(0.6);
    t.fade_ends(0.002, 0.06);
}

}  // namespace

SOUNDS(register_journal_sounds) { add("Assets/Sounds/journal.ogg", 0.8, open_book); }
