// Scenery pieces (scenery.h).
#include "scenery.h"

#include <algorithm>
#include <array>

namespace art {

// Whole periods make the line meet itself at the wrap: from x = 0 to x = w_ the sine's argument
// grows by 2 pi times `periods`. `phase` is in radians. Returning the ridge itself lets calls be
// chained.
Ridge& Ridge::wave(int periods, float amp, float phase) {
    waves_.push_back({float(periods), amp, phase});
    return *this;
}
Ridge& Ridge::peak(float x, float half, float height, float sharp) {
    peaks_.push_back({x, half, height, sharp});
    return *this;
}
Ridge& Ridge::mesa(float x0, float x1, float side, float height) {
    mesas_.push_back({x0, x1, side, height});
    return *this;
}

// The waves add up, but of the peaks and mesas the highest at x wins, so overlapping ones merge
// into one skyline and don't pile up.
float Ridge::operator()(float x) const {
    float y = base_;
    for (const auto& w : waves_) y += w[1] * std::sin(2 * kPi * w[0] * x / w_ + w[2]);
    float rise = 0;
    for (const Peak& p : peaks_) {
        // distance round the wrap
        float d = std::fmod(std::abs(x - p.x), w_);
        // The shorter way round counts: with a width of 2048, a peak at 2000 and x = 50, d is
        // 1950, then min(1950, 98) = 98, so the peak's right flank goes on at the left edge.
        d = std::min(d, w_ - d);
        // Outside `half` the base 1 - d / half would be negative, and pow of that with a
        // fractional exponent is NaN. The test also keeps a `half` of 0 from being divided by.
        if (d < p.half) rise = std::max(rise, p.h * std::pow(1 - d / p.half, p.sharp));
    }
    for (const Mesa& m : mesas_) {
        // A mesa is tried in three places, one width apart, so one that crosses an edge also shows
        // at the other.
        for (float shift : {-w_, 0.0f, w_}) {
            const float a = m.x0 + shift, b = m.x1 + shift;
            // k is 1 on the flat top and falls evenly to 0 across each side. With `side` 0 neither
            // slope test can hold, so the division isn't reached.
            float k = 0;
            if (x >= a && x <= b)
                k = 1;
            else if (x < a && x > a - m.side)
                k = 1 - (a - x) / m.side;
            else if (x > b && x < b + m.side)
                k = 1 - (x - b) / m.side;
            // The power 0.6 makes the sides steep at the foot and gentler towards the top: halfway
            // along the slope, k = 0.5 gives 0.66 of the height.
            rise = std::max(rise, m.h * std::pow(std::max(0.0f, k), 0.6f));
        }
    }
    return y - rise;
}

std::vector<Pt> ridge_area(const Ridge& r, float bottom, float step) {
    std::vector<Pt> pts;
    // Starting and ending two steps outside the picture keeps the outline's upright ends out of
    // sight. `step` must be above 0 or the loop wouldn't end. With width 2048 and step 6, x runs
    // from -12 to 2058, and the two bottom corners then close the shape from right to left.
    for (float x = -step * 2; x <= r.width() + step * 2; x += step) pts.push_back({x, r(x)});
    pts.push_back({r.width() + step * 2, bottom});
    pts.push_back({-step * 2, bottom});
    return pts;
}

void wrapped(float x, float half, float width, const std::function<void(float)>& draw) {
    for (float shift : {-width, 0.0f, width}) {
        const float xx = x + shift;
        // For width 1000, x = 980 and half = 50 the copies stand at -20, 980 and 1980: the first
        // two overlap the picture and are drawn, the third isn't. As `draw` can run more than
        // once, random values picked inside it would make the copies differ.
        if (xx + half >= 0 && xx - half <= width) draw(xx);
    }
}

static Style scenery_style(Svg& s, Color c, float outline) {
    Style st = Style().f(s.vgrad(lighten(c, 0.12f), darken(c, 0.12f)));
    if (outline > 0) st.s(outline_of(c), outline);
    return st;
}

void pine(Svg& s, float x, float base, float h, Color c, float outline, uint64_t seed) {
    Rng rng(seed);
    const float w = h * rng.range(0.36f, 0.44f);
    if (outline > 0)
        s.rect(x - h * 0.03f, base - h * 0.2f, h * 0.06f, h * 0.22f, scenery_style(s, rgb(0x5a3a24), outline * 0.8f));
    // tiers from the bottom up, each a drooping triangle with a jagged edge
    const int tiers = 4;
    // Going upwards lets each tier cover the top of the one below: the first spans 0.12 h to 0.45
    // h above the base, the second 0.295 h to 0.5875 h.
    for (int i = 0; i < tiers; ++i) {
        const float t0 = float(i) / tiers;
        const float yb = base - h * (0.12f + t0 * 0.7f), yt = base - h * (0.45f + t0 * 0.55f);
        const float half = w * (1 - t0 * 0.72f) * 0.5f;
        Path p;
        p.M(x, yt)
            .Q(x - half * 0.5f, yb - (yb - yt) * 0.45f, x - half, yb)
            .L(x - half * 0.55f, yb - h * 0.03f)
            .L(x - half * 0.25f, yb + h * 0.01f)
            .L(x, yb - h * 0.025f)
            .L(x + half * 0.3f, yb + h * 0.012f)
            .L(x + half * 0.6f, yb - h * 0.02f)
            .L(x + half, yb)
            .Q(x + half * 0.5f, yb - (yb - yt) * 0.45f, x, yt)
            .Z();
        s.path(p, scenery_style(s, c, outline));
        // the shaded half
        s.path(Path()
                   .M(x, yt)
                   .Q(x + half * 0.5f, yb - (yb - yt) * 0.45f, x + half, yb)
                   .L(x + half * 0.6f, yb - h * 0.02f)
                   .L(x + half * 0.3f, yb + h * 0.012f)
                   .L(x, yb - h * 0.025f)
                   .Z(),
               fill(darken(c, 0.2f), 0.55f));
    }
}

void broadleaf(Svg& s, float x, float base, float h, Color c, float outline, uint64_t seed) {
    Rng rng(seed);
    const Color bark = mix(rgb(0x5a3a24), c, outline > 0 ? 0.15f : 0.6f);
    Path trunk;
    trunk.M(x - h * 0.05f, base)
        .Q(x - h * 0.03f, base - h * 0.3f, x - h * 0.025f, base - h * 0.55f)
        .L(x + h * 0.025f, base - h * 0.55f)
        .Q(x + h * 0.03f, base - h * 0.3f, x + h * 0.05f, base)
        .Z();
    s.path(trunk, scenery_style(s, bark, outline));
    if (outline > 0) {
        s.path(Path().M(x, base - h * 0.42f).Q(x + h * 0.08f, base - h * 0.5f, x + h * 0.14f, base - h * 0.62f),
               stroke(outline_of(bark), h * 0.035f));
        s.path(Path().M(x, base - h * 0.42f).Q(x + h * 0.08f, base - h * 0.5f, x + h * 0.14f, base - h * 0.62f),
               stroke(bark, h * 0.02f));
    }
    // the crown: overlapping round clumps, darker behind, lit on top
    const float cy = base - h * 0.66f, rw = h * 0.34f;
    const int n = 6;
    for (int i = 0; i < n; ++i) {
        // 180 to 360 degrees in steps of 36: with y pointing down, that's the upper half of a
        // ring.
        const float a = 180 + 180.0f * i / (n - 1);
        Pt p = polar(rw * 0.7f, a);
        const float r = rw * rng.range(0.45f, 0.6f);
        s.path(blob({x + p.x, cy + p.y * 0.75f + rw * 0.25f}, r, 8, 0.12f, rng.next()),
               scenery_style(s, darken(c, 0.12f), outline));
    }
    s.path(blob({x, cy}, rw * 0.72f, 10, 0.12f, rng.next(), 1.15f), scenery_style(s, c, outline));
    s.path(blob({x - rw * 0.25f, cy - rw * 0.3f}, rw * 0.35f, 8, 0.15f, rng.next()), fill(lighten(c, 0.15f), 0.8f));
}

// A birch: a slim white trunk with dark marks and a light, airy crown.
void birch(Svg& s, float x, float base, float h, Color c, float outline, uint64_t seed) {
    Rng rng(seed);
    const Color bark = mix(rgb(0xeee8da), c, outline > 0 ? 0.05f : 0.55f);
    const float w = h * 0.028f;
    s.path(Path().M(x - w, base).L(x - w * 0.6f, base - h * 0.8f).L(x + w * 0.6f, base - h * 0.8f).L(x + w, base).Z(),
           Style().f(bark).s(outline > 0 ? outline_of(bark) : bark, outline));
    // The marks take numbers from rng, so with one seed an outlined birch gets a different crown
    // from one without an outline.
    if (outline > 0)
        for (int i = 0; i < 5; ++i) {
            const float y = base - h * rng.range(0.08f, 0.6f);
            s.line(x - w * 0.8f, y, x + w * rng.range(-0.2f, 0.6f), y - 2, stroke(rgb(0x2a2420), h * 0.012f));
        }
    const float cy = base - h * 0.7f, rw = h * 0.22f;
    for (int i = 0; i < 5; ++i) {
        const Pt p{rng.range(-rw, rw), rng.range(-rw * 1.3f, rw * 0.6f)};
        s.path(blob({x + p.x, cy + p.y}, rw * rng.range(0.45f, 0.6f), 8, 0.18f, rng.next()),
               scenery_style(s, i % 2 ? c : darken(c, 0.1f), outline));
    }
    s.path(blob({x - rw * 0.3f, cy - rw * 0.8f}, rw * 0.3f, 7, 0.2f, rng.next()), fill(lighten(c, 0.18f), 0.8f));
}

// A fern: fronds fanning out from the ground.
void fern(Svg& s, float x, float base, float h, Color c) {
    for (int i = -2; i <= 2; ++i) {
        // Each frond is drawn upright from (0, 0); the group turns it by -48 to 48 degrees and
        // moves its root to (x, base).
        Group g(s, Xf().T(x, base).R(i * 24.0f));
        s.path(Path().M(-3, 0).Q(-h * 0.18f, -h * 0.6f, 0, -h).Q(h * 0.18f, -h * 0.6f, 3, 0).Z(),
               fill(i % 2 ? c : lighten(c, 0.1f)));
    }
}

void bush(Svg& s, float x, float base, float r, Color c, float outline, uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 3; ++i) {
        const float dx = (i - 1) * r * 0.6f, rr = r * (i == 1 ? 0.8f : 0.6f);
        s.path(blob({x + dx, base - rr * 0.8f}, rr, 8, 0.15f, rng.next(), 1.1f),
               scenery_style(s, i == 1 ? c : darken(c, 0.1f), outline));
    }
    s.path(blob({x - r * 0.15f, base - r * 0.95f}, r * 0.3f, 7, 0.2f, rng.next()), fill(lighten(c, 0.15f), 0.7f));
}

void boulder(Svg& s, float x, float base, float r, Color c, float outline, uint64_t seed) {
    Rng rng(seed);
    std::vector<Pt> pts;
    for (int i = 0; i < 8; ++i) {
        const float a = 180 + i * (180.0f / 7);
        Pt p = polar(r * rng.range(0.75f, 1.05f), a);
        // The points run from the left over the top to the right, and min(0, ...) keeps them from
        // dipping under `base`, so the boulder sits flat. The facets below pick them by index and
        // rely on there being eight.
        pts.push_back({x + p.x * 1.3f, base + std::min(0.0f, p.y * 0.85f)});
    }
    s.path(Path().smooth(pts, true, 0.5f), scenery_style(s, c, outline));
    s.path(Path().smooth({pts[1], pts[2], pts[3], {x, base - r * 0.35f}}, true, 0.4f), fill(lighten(c, 0.2f), 0.6f));
    s.path(Path().smooth({pts[5], pts[6], pts[7], {x + r * 0.8f, base}, {x + r * 0.2f, base - r * 0.2f}}, true, 0.4f),
           fill(darken(c, 0.18f), 0.5f));
}

void grass_tuft(Svg& s, float x, float base, float h, Color c, uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 5; ++i) {
        const float dx = (i - 2) * h * 0.12f, lean = rng.range(-0.4f, 0.4f) * h, hh = h * rng.range(0.6f, 1.0f);
        Path p;
        p.M(x + dx - h * 0.06f, base)
            .Q(x + dx + lean * 0.3f, base - hh * 0.6f, x + dx + lean, base - hh)
            .Q(x + dx + lean * 0.3f + h * 0.04f, base - hh * 0.5f, x + dx + h * 0.06f, base)
            .Z();
        s.path(p, fill(i % 2 ? c : lighten(c, 0.12f)));
    }
}

}  // namespace art
