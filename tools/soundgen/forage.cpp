// The sound of picking something up by hand: leaves and stems rustling while the player gathers, with
// two soft snaps of stalks breaking (1.6 s, about the length of a pick).
#include <algorithm>

#include "sound.h"

using namespace snd;

namespace {

void pickup(Track& t, Rng& rng) {
    // rustling: band-passed noise under a bumpy envelope of handfuls
    std::vector<std::pair<double, double>> grabs;
    for (int i = 0; i < 14; ++i) grabs.push_back({rng.range(0.02, 1.45), rng.range(0.35, 1.0)});
    Biquad leaves(2600, 0.6), body(700, 0.8);
    t.event(0, 1.6, [&](double s) {
        double env = 0;
        for (auto& g : grabs) env += g.second * std::exp(-std::pow((s - g.first) / 0.05, 2));
        const double n = rng.noise();
        return std::min(1.0, env) * (0.55 * leaves.run(n) + 0.3 * body.run(n));
    });
    // two stalks snapping
    for (double at : {0.45, 1.05}) {
        t.burst(at, 0.02, 3200, 2, 0.5, rng, 0.0005);
        t.burst(at + 0.004, 0.05, 900, 1.5, 0.25, rng, 0.001);
    }
    t.normalize(0.6);
    t.fade_ends(0.01, 0.12);
}

}  // namespace

SOUNDS(register_forage) { add("Assets/Sounds/pickup.ogg", 1.6, pickup); }
