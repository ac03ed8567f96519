// Area backdrops: forest, mountain and rocky mountain, each in three depths (far, mid, near), 2048 x 1080,
// transparent above each layer's horizon and tileable left to right; and the three ground strips
// (1024 x 260, the top edge the walking line).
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

void forest(Svg& s, Depth d) {
    Rng rng(d == Depth::Far ? 11 : d == Depth::Mid ? 12 : 13);
    const float ow = outline_w(d);
    const Color hill = hazed(d == Depth::Near ? rgb(0x3e6e36) : rgb(0x4f7e44), d, kForestHaze);
    const Color pinec = hazed(rgb(0x2f5a3a), d, kForestHaze), leafc = hazed(rgb(0x4f8a3a), d, kForestHaze);
    if (d == Depth::Far) {
        Ridge r(W, 600);
        r.wave(2, 40, 0.5f).wave(5, 18, 2.0f).wave(11, 6, 1.0f);
        for (float x = 0; x < W; x += rng.range(14, 26)) {
            const float h = rng.range(40, 78);
            wrapped(x, h, W, [&](float xx) { pine(s, xx, r(xx) + 12, h, darken(hill, 0.08f), 0, uint64_t(x)); });
        }
        land(s, r, hill);
        return;
    }
    if (d == Depth::Mid) {
        Ridge r(W, 700);
        r.wave(3, 30, 1.2f).wave(7, 12, 0.3f);
        for (float x = 0; x < W; x += rng.range(30, 50)) {
            const float h = rng.range(110, 190);
            const bool conifer = rng.chance(0.6f);
            wrapped(x, h * 0.4f, W, [&](float xx) {
                if (conifer)
                    pine(s, xx, r(xx) + 16, h, pinec, ow, uint64_t(x));
                else
                    broadleaf(s, xx, r(xx) + 16, h * 0.9f, leafc, ow, uint64_t(x));
            });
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
    r.wave(2, 22, 2.2f).wave(5, 10, 0.7f);
    // tall trees behind the crest, then the ground, then bushes and a few trees in front
    for (float x = 40; x < W; x += rng.range(150, 230)) {
        const float h = rng.range(300, 430);
        const bool conifer = rng.chance(0.5f);
        wrapped(x, h * 0.4f, W, [&](float xx) {
            if (conifer)
                pine(s, xx, r(xx) + 20, h, pinec, ow, uint64_t(x));
            else
                broadleaf(s, xx, r(xx) + 20, h * 0.85f, leafc, ow, uint64_t(x));
        });
    }
    land(s, r, hill);
    rim(s, r, hill, ow);
    for (float x = 0; x < W; x += rng.range(70, 140)) {
        const float size = rng.range(26, 44);
        wrapped(x, 50, W, [&](float xx) { bush(s, xx, r(xx) + 30, size, rgb(0x4a7e38), ow, uint64_t(x * 3)); });
    }
    for (float x = 0; x < W; x += rng.range(24, 50)) {
        const float h = rng.range(14, 26);
        wrapped(x, 20, W, [&](float xx) { grass_tuft(s, xx, r(xx) + 4, h, rgb(0x5a8e3a), uint64_t(x)); });
    }
    for (float x = 300; x < W; x += 700)
        wrapped(x, 30, W, [&](float xx) { boulder(s, xx, r(xx) + 48, 22, rgb(0x8a8a80), ow, uint64_t(x)); });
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

void mountain(Svg& s, Depth d) {
    Rng rng(d == Depth::Far ? 21 : d == Depth::Mid ? 22 : 23);
    const float ow = outline_w(d);
    if (d == Depth::Far) {
        const Color rock = hazed(rgb(0x6e7f9c), d, kMountainHaze);
        Ridge r(W, 690);
        r.wave(3, 16, 0.4f).wave(9, 6, 1.7f).wave(31, 9, 0.3f).wave(57, 6, 1.1f).wave(97, 3, 2.2f);
        const std::vector<Pt> peaks = {{150, 380}, {520, 320}, {760, 420}, {1120, 300}, {1420, 440}, {1760, 340}};
        const float heights[] = {330, 250, 400, 260, 420, 300};
        for (size_t i = 0; i < peaks.size(); ++i) r.peak(peaks[i].x, peaks[i].y, heights[i], 1.05f);
        land(s, r, rock, 0.05f);
        peak_shade(s, r, peaks, rock);
        snow_caps(s, r, 470);
        return;
    }
    if (d == Depth::Mid) {
        const Color rock = hazed(rgb(0x5e6d84), d, kMountainHaze);
        Ridge r(W, 760);
        r.wave(4, 14, 1.1f).wave(13, 5, 0.2f).wave(37, 8, 0.9f).wave(61, 5, 2.4f).wave(103, 2.5f, 0.5f);
        const std::vector<Pt> peaks = {{300, 300}, {820, 360}, {1300, 280}, {1720, 340}};
        const float heights[] = {240, 300, 210, 270};
        for (size_t i = 0; i < peaks.size(); ++i) r.peak(peaks[i].x, peaks[i].y, heights[i], 1.1f);
        land(s, r, rock, 0.05f);
        peak_shade(s, r, peaks, rock);
        snow_caps(s, r, 540);
        rim(s, r, rock, ow);
        // a dark band of pines at the mountains' feet
        Ridge tree_line(W, 800);
        tree_line.wave(5, 10, 0.8f);
        const Color pinec = hazed(rgb(0x2f4f3e), d, kMountainHaze);
        for (float x = 0; x < W; x += rng.range(14, 26)) {
            const float h = rng.range(60, 110);
            wrapped(x, h * 0.4f, W, [&](float xx) { pine(s, xx, tree_line(xx) + 10, h, pinec, 0, uint64_t(x)); });
        }
        land(s, tree_line, darken(pinec, 0.05f));
        return;
    }
    // near: green alpine meadows with pines, boulders and flowers
    const Color meadow = rgb(0x7aa24a);
    Ridge r(W, 800);
    r.wave(2, 34, 0.9f).wave(6, 12, 2.5f);
    for (float x = 60; x < W; x += rng.range(220, 380)) {
        const float h = rng.range(240, 360);
        wrapped(x, h * 0.4f, W, [&](float xx) { pine(s, xx, r(xx) + 20, h, rgb(0x2f5a40), ow, uint64_t(x)); });
    }
    land(s, r, meadow);
    rim(s, r, meadow, ow);
    for (float x = 120; x < W; x += rng.range(260, 420)) {
        const float size = rng.range(22, 40);
        wrapped(x, 60, W, [&](float xx) { boulder(s, xx, r(xx) + 40, size, rgb(0x9a9ca4), ow, uint64_t(x)); });
    }
    for (float x = 0; x < W; x += rng.range(20, 40)) {
        const float h = rng.range(12, 22);
        wrapped(x, 20, W, [&](float xx) { grass_tuft(s, xx, r(xx) + 4, h, rgb(0x6a9a3e), uint64_t(x)); });
    }
    const Color flowers[] = {rgb(0xffffff), rgb(0xf4d03a), rgb(0xb08ae0), rgb(0xf08ab0)};
    for (int i = 0; i < 160; ++i) {
        const float x = rng.range(0, W), dy = rng.range(10, 140), size = rng.range(2.5f, 4.5f);
        const Color c = flowers[i % 4];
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

void rocky(Svg& s, Depth d) {
    Rng rng(d == Depth::Far ? 31 : d == Depth::Mid ? 32 : 33);
    const float ow = outline_w(d);
    if (d == Depth::Far) {
        const Color rock = hazed(rgb(0xc07850), d, kRockyHaze);
        Ridge r(W, 700);
        r.wave(3, 10, 0.3f)
            .mesa(80, 420, 60, 170)
            .mesa(700, 860, 50, 230)
            .mesa(1150, 1500, 70, 150)
            .mesa(1720, 1860, 40, 260);
        land(s, r, rock, 0.04f);
        strata(s, r, 440, 700, 26, rock);
        return;
    }
    if (d == Depth::Mid) {
        const Color rock = hazed(rgb(0xb0583a), d, kRockyHaze);
        Ridge r(W, 780);
        r.wave(4, 10, 1.4f)
            .mesa(200, 360, 40, 250)
            .mesa(900, 1180, 60, 190)
            .mesa(1600, 1680, 30, 300)
            .peak(560, 90, 280, 0.6f)
            .peak(1400, 70, 230, 0.6f);
        land(s, r, rock, 0.04f);
        strata(s, r, 480, 780, 22, rock);
        // shadowed right sides of the buttes
        for (Pt b : std::vector<Pt>{{360, 60}, {1180, 80}, {1680, 40}, {600, 60}, {1430, 50}})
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
    const Color ground = rgb(0xc28a4e);
    Ridge r(W, 800);
    r.wave(2, 26, 2.8f).wave(7, 10, 1.1f).peak(700, 160, 60, 1.5f).peak(1600, 200, 80, 1.5f);
    for (float x = 400; x < W; x += 820)
        wrapped(x, 140, W, [&](float xx) {
            // a dead, twisted tree
            const Color wood = rgb(0x7a6250);
            const float b = r(xx) + 10;
            tube(s, {{xx, b}, {xx + 8, b - 120}, {xx - 10, b - 220}, {xx - 30, b - 270}}, 18, wood, ow);
            tube(s, {{xx + 4, b - 150}, {xx + 50, b - 200}, {xx + 70, b - 250}}, 10, wood, ow);
            tube(s, {{xx - 6, b - 200}, {xx - 60, b - 230}}, 8, wood, ow);
        });
    land(s, r, ground);
    strata(s, r, 820, 1080, 40, ground);
    rim(s, r, ground, ow);
    for (float x = 100; x < W; x += rng.range(180, 320)) {
        const float dy = rng.range(20, 60), size = rng.range(20, 44);
        wrapped(x, 60, W, [&](float xx) { boulder(s, xx, r(xx) + dy, size, rgb(0xa8583a), ow, uint64_t(x)); });
    }
    for (float x = 40; x < W; x += rng.range(90, 170)) {
        const float dy = rng.range(10, 50), size = rng.range(16, 26);
        wrapped(x, 40, W, [&](float xx) { bush(s, xx, r(xx) + dy, size, rgb(0x8a9a6a), ow, uint64_t(x * 7)); });
    }
    // spiky agaves
    for (float x = 230; x < W; x += rng.range(300, 500))
        wrapped(x, 40, W, [&](float xx) {
            const float b = r(xx) + 30;
            for (int i = -3; i <= 3; ++i) {
                Group g(s, Xf().T(xx, b).R(i * 20.0f));
                s.path(Path().M(-5, 0).Q(-4, -30, 0, -54 + std::abs(i) * 8.0f).Q(4, -30, 5, 0).Z(),
                       Style().f(s.vgrad(rgb(0x8ab0a0), rgb(0x5a8a7a))).s(rgb(0x2f4a40), 2));
            }
        });
}

void draw_layer(Svg& s, int kind, Depth d) {
    if (kind == 0)
        forest(s, d);
    else if (kind == 1)
        mountain(s, d);
    else
        rocky(s, d);
}

// ---- ground strips: 1024 x 260, walking line at the top

constexpr float GW = 1024, GH = 260;

void ground(Svg& s, int kind) {
    Rng rng(40 + kind);
    const Color body_c = kind == 0 ? rgb(0x6b4a30) : kind == 1 ? rgb(0x75685c) : rgb(0xa55a36);
    const Color top_c = kind == 0 ? rgb(0x5e9a38) : kind == 1 ? rgb(0x86b04c) : rgb(0xd8a660);
    s.rect(0, 8, GW, GH - 8, Style().f(s.vgrad(body_c, darken(body_c, 0.35f))));
    // stones and roots in the body
    for (int i = 0; i < 40; ++i) {
        const float x = rng.range(0, GW), y = rng.range(50, GH - 10), r = rng.range(5, 16);
        const Color c =
            kind == 2 ? darken(body_c, rng.range(0.05f, 0.25f)) : mix(rgb(0x8a8680), body_c, rng.range(0.1f, 0.5f));
        wrapped(x, r * 1.5f, GW, [&](float xx) {
            s.ellipse(xx, y, r * 1.4f, r,
                      Style().f(s.vgrad(lighten(c, 0.15f), darken(c, 0.15f))).s(darken(c, 0.4f), 1.5f));
        });
    }
    if (kind == 0)
        for (int i = 0; i < 8; ++i) {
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
}

const char* const kKinds[] = {"forest", "mountain", "rocky"};
const char* const kDepths[] = {"far", "mid", "near"};

}  // namespace

ART_PICTURES(register_backgrounds) {
    for (int k = 0; k < 3; ++k) {
        for (int d = 0; d < 3; ++d)
            add(std::string("Assets/Backgrounds/") + kKinds[k] + "_" + kDepths[d] + ".png", int(W), int(H),
                [k, d](Svg& s) { draw_layer(s, k, Depth(d)); });
        add(std::string("Assets/Backgrounds/ground_") + kKinds[k] + ".png", int(GW), int(GH),
            [k](Svg& s) { ground(s, k); });
    }
}
