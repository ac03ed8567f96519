// Area backdrops: every one of the fourteen areas has its own three depths (far, mid, near), 2048 x 1080,
// transparent above each layer's horizon and tileable left to right, and its own ground strip (1024 x 260,
// the top edge the walking line). The areas of a kind share their palette and their shapes (forests stay
// forests); each area's row below sets its tree mix, its ridges, its ground details and its seed, so no
// two areas look alike.
#include <algorithm>

#include "scenery.h"

using namespace art;

namespace {

constexpr float W = 2048, H = 1080;
enum class Depth { Far, Mid, Near };

// Colours fade towards the sky's haze with distance.
Color hazed(Color c, Depth d, Color haze) {
    return mix(c, haze, d == Depth::Far ? 0.55f : d == Depth::Mid ? 0.25f : 0.0f);
}
float outline_w(Depth d) { return d == Depth::Far ? 0 : d == Depth::Mid ? 1.5f : 3; }

void land(Svg& s, const Ridge& r, Color c, float top_light = 0.08f) {
    s.polygon(ridge_area(r, H + 10),
              Style().f(s.linear(0, 0, 0, 1, {{0, lighten(c, top_light)}, {0.35f, c}, {1, darken(c, 0.18f)}})));
}
void rim(Svg& s, const Ridge& r, Color c, float w) {
    if (w <= 0) return;
    std::vector<Pt> pts;
    for (float x = -12; x <= W + 12; x += 6) pts.push_back({x, r(x)});
    s.polyline(pts, stroke(outline_of(c), w));
}

// A horizontal band y0..y1 of the area below the ridge (strata, snow lines).
std::vector<Pt> band_below(const Ridge& r, float y0, float y1) {
    std::vector<Pt> pts;
    for (float x = -12; x <= W + 12; x += 6) pts.push_back({x, std::max(r(x), y0)});
    for (float x = W + 12; x >= -12; x -= 6) pts.push_back({x, std::max(r(x), y1)});
    return pts;
}

// ---- forest

const Color kForestHaze = rgb(0xb8d4d8);

// One forest area's look.
struct ForestLook {
    int area;
    float conifers;  // share of conifers among the trees
    float birches;   // share of birches among the broadleaves
    float density;   // trees per stretch, 1 for the usual spacing
    Color leaves;    // the broadleaves' colour
    Color tint;      // mixed into hills and conifers by `tint_by`
    float tint_by;
    int boulders;  // boulders along the near crest
    float rock;    // their size, 1 for the usual
    int flowers;   // flowers in the near grass
    bool ferns;    // a fringe of ferns along the near crest
};
const ForestLook kForests[] = {
    // the first woods: a mixed forest
    {1, 0.5f, 0.0f, 1.0f, rgb(0x4f8a3a), rgb(0x4f7e44), 0.0f, 3, 1.0f, 0, false},
    // a dark spruce forest, close set, with ferns
    {2, 0.9f, 0.0f, 1.35f, rgb(0x3f7a3a), rgb(0x1f4a3a), 0.45f, 1, 1.0f, 0, true},
    // a light birch grove with flowers in the grass
    {3, 0.2f, 0.6f, 0.85f, rgb(0x7aa83e), rgb(0x8ab04a), 0.25f, 2, 1.0f, 90, false},
    // an autumn edge: oaks turning, a few pines
    {4, 0.4f, 0.3f, 1.0f, rgb(0xc0883a), rgb(0x8a7a3a), 0.2f, 4, 1.0f, 30, false},
    // an old forest of tall, widely spaced oaks and pines over big mossy rocks
    {5, 0.45f, 0.0f, 0.7f, rgb(0x3f7a5a), rgb(0x6a7a4a), 0.3f, 9, 1.6f, 0, true},
};

// A tree of the area's mix, chosen and shaped by `seed`, so the copy drawn across the wrap is the same tree.
void forest_tree(Svg& s, uint64_t seed, const ForestLook& f, float x, float base, float h, Color pinec, Color leafc,
                 float ow) {
    Rng rng(seed);
    if (rng.chance(f.conifers))
        pine(s, x, base, h, pinec, ow, seed);
    else if (rng.chance(f.birches))
        birch(s, x, base, h * 0.95f, lighten(leafc, 0.08f), ow, seed);
    else
        broadleaf(s, x, base, h * 0.88f, leafc, ow, seed);
}

void forest(Svg& s, Depth d, const ForestLook& f) {
    Rng rng(uint64_t(f.area) * 100 + uint64_t(d));
    const float ow = outline_w(d), phase = float(f.area) * 1.9f;
    const Color base_hill = mix(d == Depth::Near ? rgb(0x3e6e36) : rgb(0x4f7e44), f.tint, f.tint_by);
    const Color hill = hazed(base_hill, d, kForestHaze);
    const Color pinec = hazed(mix(rgb(0x2f5a3a), f.tint, f.tint_by * 0.6f), d, kForestHaze);
    const Color leafc = hazed(f.leaves, d, kForestHaze);
    const float gap = 1 / f.density;
    if (d == Depth::Far) {
        Ridge r(W, 600);
        r.wave(2, 40, 0.5f + phase).wave(5, 18, 2.0f + phase * 0.7f).wave(11, 6, 1.0f);
        for (float x = 0; x < W; x += rng.range(14, 26) * gap) {
            const float h = rng.range(40, 78);
            wrapped(x, h, W, [&](float xx) { pine(s, xx, r(xx) + 12, h, darken(hill, 0.08f), 0, uint64_t(x)); });
        }
        land(s, r, hill);
        return;
    }
    if (d == Depth::Mid) {
        Ridge r(W, 700);
        r.wave(3, 30, 1.2f + phase).wave(7, 12, 0.3f + phase * 1.3f);
        for (float x = 0; x < W; x += rng.range(30, 50) * gap) {
            const float h = rng.range(110, 190);
            const uint64_t seed = uint64_t(x) * 31 + uint64_t(f.area);
            wrapped(x, h * 0.4f, W, [&](float xx) { forest_tree(s, seed, f, xx, r(xx) + 16, h, pinec, leafc, ow); });
        }
        land(s, r, hill);
        rim(s, r, hill, ow);
        for (float x = 10; x < W; x += rng.range(60, 120)) {
            const float size = rng.range(18, 28);
            wrapped(x, 30, W, [&](float xx) { bush(s, xx, r(xx) + 26, size, darken(leafc, 0.05f), ow, uint64_t(x)); });
        }
        return;
    }
    Ridge r(W, 790);
    r.wave(2, 22, 2.2f + phase).wave(5, 10, 0.7f + phase * 0.5f);
    // tall trees behind the crest, then the ground, then bushes and a few trees in front
    for (float x = 40; x < W; x += rng.range(150, 230) * gap) {
        const float h = rng.range(300, 430) * std::min(1.25f, std::sqrt(gap));  // trees standing apart grow taller
        const uint64_t seed = uint64_t(x) * 31 + uint64_t(f.area);
        wrapped(x, h * 0.4f, W, [&](float xx) { forest_tree(s, seed, f, xx, r(xx) + 20, h, pinec, leafc, ow); });
    }
    land(s, r, hill);
    rim(s, r, hill, ow);
    const Color bushc = mix(rgb(0x4a7e38), f.tint, f.tint_by);
    for (float x = 0; x < W; x += rng.range(70, 140)) {
        const float size = rng.range(26, 44);
        wrapped(x, 50, W,
                [&](float xx) { bush(s, xx, r(xx) + 30, size, bushc, ow, uint64_t(x * 3) + uint64_t(f.area)); });
    }
    if (f.ferns)
        for (float x = 20; x < W; x += rng.range(40, 90)) {
            const float h = rng.range(26, 40);
            wrapped(x, h, W, [&](float xx) { fern(s, xx, r(xx) + 14, h, mix(rgb(0x5a9a3e), f.tint, 0.2f)); });
        }
    for (float x = 0; x < W; x += rng.range(24, 50)) {
        const float h = rng.range(14, 26);
        wrapped(x, 20, W, [&](float xx) { grass_tuft(s, xx, r(xx) + 4, h, rgb(0x5a8e3a), uint64_t(x)); });
    }
    for (int i = 0; i < f.boulders; ++i) {
        const float x = (float(i) + rng.range(0.1f, 0.9f)) * W / float(f.boulders), size = rng.range(16, 30) * f.rock;
        const Color stone = mix(rgb(0x8a8a80), rgb(0x5a7a3a), f.tint_by * 0.8f);  // mossier in greener woods
        wrapped(x, size * 1.5f, W, [&](float xx) { boulder(s, xx, r(xx) + 48, size, stone, ow, uint64_t(x)); });
    }
    const Color flowers[] = {rgb(0xffffff), rgb(0xf4d03a), rgb(0xe07a9a)};
    for (int i = 0; i < f.flowers; ++i) {
        const float x = rng.range(0, W), dy = rng.range(16, 120), size = rng.range(2.5f, 4);
        const Color c = flowers[i % 3];
        wrapped(x, 6, W, [&](float xx) { s.circle(xx, r(xx) + dy, size, Style().f(c).s(darken(c, 0.4f), 1)); });
    }
}

// ---- mountain

const Color kMountainHaze = rgb(0xc4d2e4);

void snow_caps(Svg& s, const Ridge& r, float line) {
    // where the ridge rises above the snow line, cover it down to a ragged edge
    std::vector<Pt> seg;
    auto flush = [&] {
        if (seg.size() > 2) {
            std::vector<Pt> poly = seg;
            // a ragged lower edge: a zigzag that dips further down the gullies
            int k = 0;
            for (auto it = seg.rbegin(); it != seg.rend(); ++it, ++k) {
                if (k % 3) continue;
                const float jag = (k / 3) % 2 ? 26 : 4;
                poly.push_back({it->x, std::max(it->y + 3, line + jag + 14 * std::sin(it->x * 0.031f))});
            }
            s.path(Path().poly(poly, true), Style().f(s.vgrad(rgb(0xffffff), rgb(0xdfe8f2))));
        }
        seg.clear();
    };
    for (float x = -12; x <= W + 12; x += 4) {
        const float y = r(x);
        if (y < line + 20 * std::sin(x * 0.031f))
            seg.push_back({x, y});
        else
            flush();
    }
    flush();
}

// The shaded right faces of peaks: a darker band following each slope.
void peak_shade(Svg& s, const Ridge& r, const std::vector<Pt>& peaks, Color c) {
    for (Pt p : peaks) {
        wrapped(p.x, p.y, W, [&](float px) {
            std::vector<Pt> pts = {{px, r(px)}};
            for (float x = px; x <= px + p.y * 0.9f; x += 6) pts.push_back({x, r(x)});
            pts.push_back({px + p.y * 0.2f, r(px) + p.y * 0.9f});
            s.polygon(pts, fill(darken(c, 0.25f), 0.45f));
        });
    }
}

// One mountain area's look.
struct MountainLook {
    int area;
    int peaks;     // peaks on the far range (the middle range has two fewer)
    float height;  // the peaks' height, 1 for the usual
    float snow;    // the snow line's height on the far range (smaller is higher)
    float pines;   // pines on the near meadow, 1 for the usual spacing
    Color meadow;  // the near meadow's green
    int flowers;   // flowers in the near meadow
    int boulders;  // boulders on the near meadow
};
const MountainLook kMountains[] = {
    // the first heights: a broad range and a flowering meadow
    {6, 6, 1.0f, 470, 1.0f, rgb(0x7aa24a), 160, 5},
    // a few tall peaks deep in snow, a sparse cool meadow
    {7, 4, 1.2f, 540, 0.7f, rgb(0x6e9a5a), 70, 4},
    // many lower peaks, a lush meadow thick with flowers and pines
    {8, 8, 0.85f, 430, 1.4f, rgb(0x86aa48), 240, 3},
    // high and stony: scattered pines, boulders everywhere
    {9, 5, 1.1f, 500, 0.55f, rgb(0x7a9a62), 40, 9},
};

// `n` peaks spread round the width, each with its own place, width and height.
std::vector<Pt> raise_peaks(Ridge& r, Rng& rng, int n, float half, float height) {
    std::vector<Pt> peaks;
    for (int i = 0; i < n; ++i) {
        const Pt p{(float(i) + rng.range(0.2f, 0.8f)) * W / float(n), half * rng.range(0.8f, 1.25f)};
        r.peak(p.x, p.y, height * rng.range(0.75f, 1.2f), rng.range(1.0f, 1.15f));
        peaks.push_back(p);
    }
    return peaks;
}

void mountain(Svg& s, Depth d, const MountainLook& m) {
    Rng rng(uint64_t(m.area) * 100 + uint64_t(d));
    const float ow = outline_w(d), phase = float(m.area) * 1.3f;
    if (d == Depth::Far) {
        const Color rock = hazed(rgb(0x6e7f9c), d, kMountainHaze);
        Ridge r(W, 690);
        r.wave(3, 16, 0.4f + phase).wave(9, 6, 1.7f).wave(31, 9, 0.3f + phase).wave(57, 6, 1.1f).wave(97, 3, 2.2f);
        const std::vector<Pt> peaks = raise_peaks(r, rng, m.peaks, 2200.0f / float(m.peaks + 1), 330 * m.height);
        land(s, r, rock, 0.05f);
        peak_shade(s, r, peaks, rock);
        snow_caps(s, r, m.snow);
        return;
    }
    if (d == Depth::Mid) {
        const Color rock = hazed(rgb(0x5e6d84), d, kMountainHaze);
        Ridge r(W, 760);
        r.wave(4, 14, 1.1f + phase).wave(13, 5, 0.2f).wave(37, 8, 0.9f + phase).wave(61, 5, 2.4f).wave(103, 2.5f, 0.5f);
        const int n = std::max(2, m.peaks - 2);
        const std::vector<Pt> peaks = raise_peaks(r, rng, n, 1400.0f / float(n + 1), 255 * m.height);
        land(s, r, rock, 0.05f);
        peak_shade(s, r, peaks, rock);
        snow_caps(s, r, m.snow + 70);
        rim(s, r, rock, ow);
        // a dark band of pines at the mountains' feet
        Ridge tree_line(W, 800);
        tree_line.wave(5, 10, 0.8f + phase);
        const Color pinec = hazed(rgb(0x2f4f3e), d, kMountainHaze);
        for (float x = 0; x < W; x += rng.range(14, 26) / m.pines) {
            const float h = rng.range(60, 110);
            wrapped(x, h * 0.4f, W, [&](float xx) { pine(s, xx, tree_line(xx) + 10, h, pinec, 0, uint64_t(x)); });
        }
        land(s, tree_line, darken(pinec, 0.05f));
        return;
    }
    // near: green alpine meadows with pines, boulders and flowers
    Ridge r(W, 800);
    r.wave(2, 34, 0.9f + phase).wave(6, 12, 2.5f + phase);
    for (float x = 60; x < W; x += rng.range(220, 380) / m.pines) {
        const float h = rng.range(240, 360);
        wrapped(x, h * 0.4f, W,
                [&](float xx) { pine(s, xx, r(xx) + 20, h, rgb(0x2f5a40), ow, uint64_t(x) + uint64_t(m.area)); });
    }
    land(s, r, m.meadow);
    rim(s, r, m.meadow, ow);
    for (int i = 0; i < m.boulders; ++i) {
        const float x = (float(i) + rng.range(0.1f, 0.9f)) * W / float(m.boulders), size = rng.range(22, 40);
        wrapped(x, 60, W, [&](float xx) { boulder(s, xx, r(xx) + 40, size, rgb(0x9a9ca4), ow, uint64_t(x)); });
    }
    for (float x = 0; x < W; x += rng.range(20, 40)) {
        const float h = rng.range(12, 22);
        wrapped(x, 20, W, [&](float xx) { grass_tuft(s, xx, r(xx) + 4, h, darken(m.meadow, 0.1f), uint64_t(x)); });
    }
    const Color flowers[] = {rgb(0xffffff), rgb(0xf4d03a), rgb(0xb08ae0), rgb(0xf08ab0)};
    for (int i = 0; i < m.flowers; ++i) {
        const float x = rng.range(0, W), dy = rng.range(10, 140), size = rng.range(2.5f, 4.5f);
        const Color c = flowers[(i + m.area) % 4];
        wrapped(x, 6, W, [&](float xx) { s.circle(xx, r(xx) + dy, size, Style().f(c).s(darken(c, 0.4f), 1)); });
    }
}

// ---- rocky mountain

const Color kRockyHaze = rgb(0xf0d2b4);

void strata(Svg& s, const Ridge& r, float from, float to, float step, Color c) {
    int i = 0;
    for (float y = from; y < to; y += step, ++i)
        s.polygon(band_below(r, y, y + step * 0.35f), fill(i % 2 ? lighten(c, 0.15f) : darken(c, 0.12f), 0.55f));
}

// One rocky mountain area's look.
struct RockyLook {
    int area;
    int mesas;       // flat-topped buttes on the far range
    float height;    // the buttes' height, 1 for the usual
    float strata;    // the rock bands' spacing, 1 for the usual
    int dead_trees;  // dead, twisted trees on the near slope
    int agaves;      // agaves on the near slope
    Color ground;    // the near slope's colour
};
const RockyLook kRockies[] = {
    // the first canyon: four buttes over an ochre slope
    {10, 4, 1.0f, 1.0f, 2, 5, rgb(0xc28a4e)},
    // tall red buttes, closely banded
    {11, 3, 1.25f, 0.75f, 1, 3, rgb(0xb8703e)},
    // a wide, low tableland, dead trees along it
    {12, 6, 0.75f, 1.2f, 4, 4, rgb(0xcc9a5a)},
    // a desert of agaves under a broken rim
    {13, 5, 1.0f, 0.9f, 1, 9, rgb(0xd09a60)},
    // the last heights: sheer buttes, bare rock
    {14, 3, 1.4f, 1.1f, 3, 2, rgb(0xa87048)},
};

// `n` buttes spread round the width; returns each one's right edge and height, for its shadow.
std::vector<Pt> raise_mesas(Ridge& r, Rng& rng, int n, float height) {
    std::vector<Pt> edges;
    for (int i = 0; i < n; ++i) {
        const float slot = W / float(n), x0 = (float(i) + rng.range(0.05f, 0.4f)) * slot;
        const float x1 = x0 + slot * rng.range(0.15f, 0.5f), h = height * rng.range(0.65f, 1.25f);
        r.mesa(x0, x1, rng.range(30, 70), h);
        edges.push_back({x1, h * 0.3f});
    }
    return edges;
}

void rocky(Svg& s, Depth d, const RockyLook& k) {
    Rng rng(uint64_t(k.area) * 100 + uint64_t(d));
    const float ow = outline_w(d), phase = float(k.area) * 0.9f;
    if (d == Depth::Far) {
        const Color rock = hazed(rgb(0xc07850), d, kRockyHaze);
        Ridge r(W, 700);
        r.wave(3, 10, 0.3f + phase);
        raise_mesas(r, rng, k.mesas, 200 * k.height);
        land(s, r, rock, 0.04f);
        strata(s, r, 440, 700, 26 * k.strata, rock);
        return;
    }
    if (d == Depth::Mid) {
        const Color rock = hazed(rgb(0xb0583a), d, kRockyHaze);
        Ridge r(W, 780);
        r.wave(4, 10, 1.4f + phase);
        std::vector<Pt> edges = raise_mesas(r, rng, std::max(2, k.mesas - 1), 230 * k.height);
        for (int i = 0; i < 2; ++i) {
            const float x = rng.range(0, W), h = rng.range(200, 290) * k.height;
            r.peak(x, rng.range(60, 90), h, 0.6f);
            edges.push_back({x, 50});
        }
        land(s, r, rock, 0.04f);
        strata(s, r, 480, 780, 22 * k.strata, rock);
        // shadowed right sides of the buttes
        for (Pt b : edges)
            wrapped(b.x, b.y, W, [&](float x) {
                std::vector<Pt> pts;
                for (float xx = x - b.y * 0.2f; xx <= x + b.y; xx += 5) pts.push_back({xx, r(xx)});
                pts.push_back({x + b.y, 800});
                pts.push_back({x - b.y * 0.2f, 800});
                s.polygon(pts, fill(darken(rock, 0.3f), 0.45f));
            });
        rim(s, r, rock, ow);
        const Color shrub = hazed(rgb(0x7a8a5a), d, kRockyHaze);
        for (float x = 0; x < W; x += rng.range(60, 140)) {
            const float dy = rng.range(10, 30), size = rng.range(10, 16);
            wrapped(x, 20, W, [&](float xx) { bush(s, xx, r(xx) + dy, size, shrub, ow, uint64_t(x)); });
        }
        return;
    }
    Ridge r(W, 800);
    r.wave(2, 26, 2.8f + phase).wave(7, 10, 1.1f + phase);
    r.peak(rng.range(0, W / 2), rng.range(120, 200), rng.range(50, 90), 1.5f);
    r.peak(rng.range(W / 2, W), rng.range(150, 220), rng.range(60, 100), 1.5f);
    for (int i = 0; i < k.dead_trees; ++i) {
        const float x = (float(i) + rng.range(0.2f, 0.8f)) * W / float(k.dead_trees), lean = rng.range(-1, 1);
        wrapped(x, 140, W, [&](float xx) {
            // a dead, twisted tree
            const Color wood = rgb(0x7a6250);
            const float b = r(xx) + 10, t = lean * 30;
            tube(s, {{xx, b}, {xx + 8, b - 120}, {xx - 10 + t * 0.5f, b - 220}, {xx - 30 + t, b - 270}}, 18, wood, ow);
            tube(s, {{xx + 4, b - 150}, {xx + 50, b - 200}, {xx + 70 + t, b - 250}}, 10, wood, ow);
            tube(s, {{xx - 6, b - 200}, {xx - 60, b - 230 - t}}, 8, wood, ow);
        });
    }
    land(s, r, k.ground);
    strata(s, r, 820, 1080, 40 * k.strata, k.ground);
    rim(s, r, k.ground, ow);
    for (float x = 100; x < W; x += rng.range(180, 320)) {
        const float dy = rng.range(20, 60), size = rng.range(20, 44);
        wrapped(x, 60, W, [&](float xx) { boulder(s, xx, r(xx) + dy, size, rgb(0xa8583a), ow, uint64_t(x)); });
    }
    for (float x = 40; x < W; x += rng.range(90, 170)) {
        const float dy = rng.range(10, 50), size = rng.range(16, 26);
        wrapped(x, 40, W, [&](float xx) { bush(s, xx, r(xx) + dy, size, rgb(0x8a9a6a), ow, uint64_t(x * 7)); });
    }
    // spiky agaves
    for (int a = 0; a < k.agaves; ++a) {
        const float x = (float(a) + rng.range(0.1f, 0.9f)) * W / float(k.agaves), size = rng.range(0.8f, 1.2f);
        wrapped(x, 40, W, [&](float xx) {
            const float b = r(xx) + 30;
            for (int i = -3; i <= 3; ++i) {
                Group g(s, Xf().T(xx, b).R(i * 20.0f).S(size, size));
                s.path(Path().M(-5, 0).Q(-4, -30, 0, -54 + std::abs(i) * 8.0f).Q(4, -30, 5, 0).Z(),
                       Style().f(s.vgrad(rgb(0x8ab0a0), rgb(0x5a8a7a))).s(rgb(0x2f4a40), 2));
            }
        });
    }
}

// ---- ground strips: 1024 x 260, walking line at the top

constexpr float GW = 1024, GH = 260;

// What lies on one area's ground: the grass or sand's colour, and a litter of small things over it.
struct GroundLook {
    Color top;
    Color litter[2];
    int litter_count;  // fallen leaves, needles, petals or pebbles over the top band
    int stones;        // stones in the earth below
};

void ground(Svg& s, int kind, int area, const GroundLook& look) {
    Rng rng(40 + uint64_t(area) * 13);
    const Color body_c = kind == 0 ? rgb(0x6b4a30) : kind == 1 ? rgb(0x75685c) : rgb(0xa55a36);
    const Color top_c = look.top;
    s.rect(0, 8, GW, GH - 8, Style().f(s.vgrad(body_c, darken(body_c, 0.35f))));
    // stones and roots in the body
    for (int i = 0; i < look.stones; ++i) {
        const float x = rng.range(0, GW), y = rng.range(50, GH - 10), r = rng.range(5, 16);
        const Color c =
            kind == 2 ? darken(body_c, rng.range(0.05f, 0.25f)) : mix(rgb(0x8a8680), body_c, rng.range(0.1f, 0.5f));
        wrapped(x, r * 1.5f, GW, [&](float xx) {
            s.ellipse(xx, y, r * 1.4f, r,
                      Style().f(s.vgrad(lighten(c, 0.15f), darken(c, 0.15f))).s(darken(c, 0.4f), 1.5f));
        });
    }
    if (kind == 0)
        for (int i = 0; i < 4 + area % 3 * 3; ++i) {
            const float x = rng.range(0, GW), len = rng.range(0, 40);
            wrapped(x, 80, GW, [&](float xx) {
                s.path(Path().M(xx, 30).C(xx + 20, 60, xx - 30, 90, xx + 10, 130 + len),
                       stroke(rgb(0x4a3020), 4, 0.7f));
            });
        }
    if (kind == 2)
        for (float y = 60; y < GH; y += 38) s.path(Path().M(0, y).L(GW, y), stroke(lighten(body_c, 0.12f), 6, 0.4f));
    // the top: a band with a wavy lower edge, periodic over the width
    std::vector<Pt> band;
    for (float x = 0; x <= GW; x += 8) band.push_back({x, 6 + 2 * std::sin(x * 2 * kPi / GW * 8)});
    for (float x = GW; x >= 0; x -= 8)
        band.push_back({x, 30 + 6 * std::sin(x * 2 * kPi / GW * 5 + 1) + 4 * std::sin(x * 2 * kPi / GW * 13)});
    s.polygon(band, Style().f(s.vgrad(lighten(top_c, 0.1f), darken(top_c, 0.1f))).s(outline_of(top_c), 2));
    if (kind == 2) {
        for (int i = 0; i < 70; ++i) {
            const float x = rng.range(0, GW), y = rng.range(12, 30), r = rng.range(2, 5);
            const Color c = rng.chance(0.5f) ? rgb(0xb07a4a) : rgb(0xe8c890);
            wrapped(x, r, GW, [&](float xx) { s.circle(xx, y, r, Style().f(c).s(rgb(0x6a4a2a), 1)); });
        }
    } else {
        for (float x = 0; x < GW; x += rng.range(5, 9)) {
            const float h = rng.range(6, 10), lean = rng.range(-3, 3);
            const Color c = rng.chance(0.5f) ? top_c : lighten(top_c, 0.15f);
            wrapped(x, 6, GW, [&](float xx) {
                s.path(Path()
                           .M(xx - 2.5f, 10)
                           .Q(xx + lean * 0.5f, 8 - h * 0.5f, xx + lean, 10 - h)
                           .Q(xx + 1, 8 - h * 0.4f, xx + 2.5f, 10)
                           .Z(),
                       fill(c));
            });
        }
        if (kind == 1)
            for (int i = 0; i < 30; ++i) {
                const float x = rng.range(0, GW), y = rng.range(8, 22);
                const Color c = i % 3 == 0 ? rgb(0xffffff) : i % 3 == 1 ? rgb(0xf4d03a) : rgb(0xb08ae0);
                wrapped(x, 4, GW, [&](float xx) { s.circle(xx, y, 2.6f, Style().f(c).s(darken(c, 0.4f), 0.8f)); });
            }
    }
    // the area's own litter over the grass: small leaves lying at angles
    for (int i = 0; i < look.litter_count; ++i) {
        const float x = rng.range(0, GW), y = rng.range(12, 34), a = rng.range(-60, 60), len = rng.range(4, 8);
        const Color c = look.litter[i % 2];
        wrapped(x, len, GW, [&](float xx) {
            Group g(s, Xf().T(xx, y).R(a));
            s.ellipse(0, 0, len, len * 0.45f, Style().f(c).s(darken(c, 0.4f), 0.8f));
        });
    }
}

const char* const kDepths[] = {"far", "mid", "near"};

// Adds one area's three layers and ground strip, "Assets/Backgrounds/area<N>_<depth>.png" and
// "Assets/Backgrounds/area<N>_ground.png".
void add_area(int area, const std::function<void(Svg&, Depth)>& layer, int kind, const GroundLook& look) {
    const std::string stem = "Assets/Backgrounds/area" + std::to_string(area) + "_";
    for (int d = 0; d < 3; ++d)
        add(stem + kDepths[d] + ".png", int(W), int(H), [layer, d](Svg& s) { layer(s, Depth(d)); });
    add(stem + "ground.png", int(GW), int(GH), [kind, area, look](Svg& s) { ground(s, kind, area, look); });
}

}  // namespace

ART_PICTURES(register_backgrounds) {
    for (const ForestLook& f : kForests) {
        const Color litter[2] = {f.area == 4   ? rgb(0xd0642a)
                                 : f.area == 2 ? rgb(0x8a5a2a)
                                               : rgb(0x9aa83a),
                                 f.area == 3   ? rgb(0xf4e06a)
                                 : f.area == 4 ? rgb(0xe8b040)
                                               : rgb(0x6a8a2e)};
        add_area(
            f.area, [&f](Svg& s, Depth d) { forest(s, d, f); }, 0,
            {mix(rgb(0x5e9a38), f.tint, f.tint_by), {litter[0], litter[1]}, f.area == 1 ? 0 : 60, 30 + f.area * 4});
    }
    for (const MountainLook& m : kMountains)
        add_area(m.area, [&m](Svg& s, Depth d) { mountain(s, d, m); }, 1,
                 {lighten(m.meadow, 0.08f), {rgb(0x9a9ca4), rgb(0xc8c4b8)}, m.boulders * 8, 24 + m.area * 2});
    for (const RockyLook& k : kRockies)
        add_area(k.area, [&k](Svg& s, Depth d) { rocky(s, d, k); }, 2,
                 {lighten(k.ground, 0.25f), {darken(k.ground, 0.2f), rgb(0xe8d0a0)}, k.agaves * 6, 30 + k.area});
}
