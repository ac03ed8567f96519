// Scenery pieces for wide, horizontally tileable pictures (backdrops, ground strips, the menu scene):
// periodic ridge lines, wrap-around placement, and trees, bushes and rocks.
#pragma once

#include <array>
#include <functional>

#include "art.h"

namespace art {

// A periodic height line over a width W: a base plus sines with whole periods over W, plus peaks.
class Ridge {
public:
    Ridge(float width, float base) : w_(width), base_(base) {}
    Ridge& wave(int periods, float amp, float phase);
    // A peak centred at x, `half` wide, `height` high; `sharp` > 1 makes it pointed.
    Ridge& peak(float x, float half, float height, float sharp = 1.3f);
    // A flat-topped mesa between x0 and x1 (with sloped sides `side` wide), `height` high.
    Ridge& mesa(float x0, float x1, float side, float height);
    float operator()(float x) const;  // y of the line at x (smaller is higher)
    float width() const { return w_; }

private:
    struct Peak {
        float x, half, h, sharp;
    };
    struct Mesa {
        float x0, x1, side, h;
    };
    float w_, base_;
    std::vector<std::array<float, 3>> waves_;
    std::vector<Peak> peaks_;
    std::vector<Mesa> mesas_;
};

// The closed outline from the ridge down to `bottom`, one point every `step`, a little past both edges.
std::vector<Pt> ridge_area(const Ridge& r, float bottom, float step = 6);

// Calls draw(x) for x and its copies one width to the left and right that show within the picture,
// so an object of half width `half` near an edge also appears at the other edge.
void wrapped(float x, float half, float width, const std::function<void(float)>& draw);

// Trees and plants; (x, base) is the foot of the trunk, h the height. `outline` 0 for far haze.
void pine(Svg& s, float x, float base, float h, Color c, float outline, uint64_t seed);
void broadleaf(Svg& s, float x, float base, float h, Color c, float outline, uint64_t seed);
void birch(Svg& s, float x, float base, float h, Color c, float outline, uint64_t seed);
void bush(Svg& s, float x, float base, float r, Color c, float outline, uint64_t seed);
void boulder(Svg& s, float x, float base, float r, Color c, float outline, uint64_t seed);
void grass_tuft(Svg& s, float x, float base, float h, Color c, uint64_t seed);
void fern(Svg& s, float x, float base, float h, Color c);

}  // namespace art
