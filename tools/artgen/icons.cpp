// Shared pieces of the item icons (icons.h).
#include "icons.h"

namespace art {

// Paints small natural objects and a flask in layers, base shape first and light, shade and detail
// over it, so the order of the calls is the order of painting. Rock, fur and coal get their
// irregular shapes from a generator that each call seeds afresh; an extra draw from it shifts the
// random values used after it. Leaf, acorn and flask are fixed shapes laid out around the origin,
// which a Group held for the rest of the function moves into place.
void rock(Svg& s, Pt c, float r, Color base, uint64_t seed) {
    Rng rng(seed);
    std::vector<Pt> pts;
    for (int i = 0; i < 9; ++i) {
        // Corners sit 40 degrees apart and stray by at most 8, so two neighbours stay at least 24
        // degrees apart and keep their order. The facets below rely on this: points 0 to 2 lie
        // near 200, 240 and 280 degrees, across the top, and points 4 to 6 near 0, 40 and 80, at
        // the lower right.
        const float a = 200 + i * 40 + rng.range(-8, 8);
        const float rr = r * rng.range(0.85f, 1.05f);
        Pt p = polar(rr, a);
        pts.push_back({c.x + p.x * 1.2f, c.y + p.y * (p.y > 0 ? 0.8f : 0.95f)});
    }
    const Path out = Path().smooth(pts, true, 0.55f);
    s.path(out, body(s, base, 3.5f, 0.28f, 0.22f));
    // facets: a lit top face and a shaded lower right
    s.path(Path().smooth({pts[0], pts[1], pts[2], {c.x + r * 0.2f, c.y - r * 0.1f}, {c.x - r * 0.5f, c.y}}, true, 0.4f),
           fill(lighten(base, 0.25f), 0.7f));
    s.path(Path().smooth({pts[4], pts[5], pts[6], {c.x + r * 0.1f, c.y + r * 0.35f}}, true, 0.4f),
           fill(darken(base, 0.2f), 0.6f));
    s.path(
        Path().M(c.x - r * 0.7f, c.y - r * 0.35f).Q(c.x - r * 0.3f, c.y - r * 0.85f, c.x + r * 0.25f, c.y - r * 0.8f),
        shine(3, 0.5f));
    for (int i = 0; i < 4; ++i) {
        // Braces fix the order of the two draws, x before y, so a seed gives the same specks.
        const Pt p = c + Pt{rng.range(-r * 0.7f, r * 0.7f), rng.range(-r * 0.2f, r * 0.5f)};
        s.circle(p.x, p.y, rng.range(1.2f, 2.2f), fill(darken(base, 0.35f), 0.6f));
    }
}

void leaf_shape(Svg& s, Pt c, float len, float deg, Color base, bool veins, float width) {
    Group g(s, Xf().T(c.x, c.y).R(deg));
    // The leaf runs from -h to h along x. w places the control points, not the edge: the curve
    // reaches about 0.73 of it, so len 100 and width 0.4 bulge some 29 to each side.
    const float h = len * 0.5f, w = len * width;
    Path p;
    p.M(-h, 0)
        .C(-h * 0.4f, -w * 1.05f, h * 0.45f, -w * 0.9f, h, 0)
        .C(h * 0.45f, w * 0.9f, -h * 0.4f, w * 1.05f, -h, 0)
        .Z();
    s.path(p, body(s, base, 3, 0.25f, 0.2f));
    // Reuses the upper edge of the outline exactly, so the lit half meets the rim without a sliver
    // between.
    s.path(Path().M(-h, 0).C(-h * 0.4f, -w * 1.05f, h * 0.45f, -w * 0.9f, h, 0).Q(0, -w * 0.1f, -h, 0).Z(),
           fill(lighten(base, 0.18f), 0.6f));
    s.line(-h * 1.15f, 0, h * 0.85f, 0, stroke(darken(base, 0.3f), 2.2f));
    if (veins)
        for (int i = 1; i <= 3; ++i) {
            // For len 100 the veins leave the midrib at x = -30, -10 and 10, each mirrored by sg.
            const float x = -h + i * len / 5.0f;
            for (float sg : {-1.0f, 1.0f})
                s.path(Path().M(x, 0).Q(x + len * 0.08f, sg * w * 0.35f, x + len * 0.16f, sg * w * 0.62f),
                       stroke(darken(base, 0.22f), 1.4f, 0.8f));
        }
}

void fur_patch(Svg& s, Pt c, float rx, float ry, Color base, uint64_t seed) {
    Rng rng(seed);
    // the pelt: a shaggy outline of tufts
    std::vector<Pt> pts;
    // Must stay even: long and short points alternate, and an odd count would put two short ones
    // side by side where the outline closes.
    const int n = 26;
    for (int i = 0; i < n; ++i) {
        const float a = i * 360.0f / n;
        const float rr = (i % 2 ? 1.0f : 0.86f) * rng.range(0.95f, 1.05f);
        Pt p = polar(rr, a);
        pts.push_back({c.x + p.x * rx, c.y + p.y * ry});
    }
    s.path(Path().smooth(pts, true, 0.6f), body(s, base, 3.5f, 0.25f, 0.25f));
    for (int i = 0; i < 40; ++i) {
        // The square root spreads the hairs evenly over the area instead of crowding them at the
        // centre. The factor 0.8 keeps their roots inside the shortest notch, 0.86 * 0.95 = 0.817.
        const float a = rng.range(0, 360), rr = std::sqrt(rng.uni()) * 0.8f;
        Pt p = polar(rr, a);
        const Pt q{c.x + p.x * rx, c.y + p.y * ry};
        const float ang = rng.range(60, 120);
        const Pt d = polar(rng.range(7, 12), ang);
        const Color col = i % 3 == 0 ? lighten(base, 0.3f) : darken(base, 0.22f);
        s.path(Path().M(q).Q(q.x + d.x * 0.2f + 3, q.y + d.y * 0.5f, q.x + d.x, q.y + d.y), stroke(col, 2.2f, 0.85f));
    }
}

void acorn_at(Svg& s, Pt c, float k, float turn) {
    Group g(s, Xf().T(c.x, c.y).R(turn).S(k));
    s.path(Path().M(-14, -4).C(-16, 16, -6, 28, 0, 30).C(6, 28, 16, 16, 14, -4).Z(), body(s, rgb(0xb8843e), 2.5f));
    s.path(Path().M(-8, 2).C(-8, 14, -4, 22, 0, 24), shine(2.5f, 0.45f));
    const Color cup = rgb(0x8a6a44);
    // Painted after the nut to hide its straight top edge.
    s.path(Path().M(-17, -2).C(-18, -16, 18, -16, 17, -2).Q(0, 4, -17, -2).Z(), body(s, cup, 2.5f));
    for (int i = -2; i <= 2; ++i) s.line(i * 6.0f - 2, -10, i * 6.0f + 2, -4, stroke(darken(cup, 0.3f), 1.4f));
    s.line(0, -12, 3, -20, stroke(outline_of(cup), 4));
}

void coal_lump(Svg& s, Pt c, float r, uint64_t seed) {
    Rng rng(seed);
    const int n = rng.irange(6, 8);
    const float turn = rng.range(0, 360);
    std::vector<Pt> pts;
    for (int i = 0; i < n; ++i) {
        // With 8 corners the step is 45 degrees and the jitter at most 14 each way, so the corners
        // keep their order around the lump.
        const Pt p = polar(r * rng.range(0.72f, 1.12f), turn + float(i) * 360.0f / float(n) + rng.range(-14, 14));
        pts.push_back({c.x + p.x * 1.12f, c.y + p.y * 0.88f});
    }
    s.polygon(pts, body(s, rgb(0x2c2d33), 3, 0.25f, 0.2f));
    // the facets turned to the light (upper left) shine, the one turned away stays dark
    auto facing = [&](float deg) {
        size_t best = 0;
        float off = 360;
        for (size_t i = 0; i < pts.size(); ++i) {
            const Pt d = pts[i] - c;
            const float a = std::atan2(d.y, d.x) * 180 / kPi;
            // remainder() wraps the difference into -180 to 180: a corner at -140 is 5 degrees
            // from 225, not 365.
            const float diff = std::abs(std::remainder(a - deg, 360.0f));
            if (diff < off) off = diff, best = i;
        }
        return best;
    };
    // The random turn leaves no fixed corner facing the light, so it is searched for. Adding the
    // size before subtracting 1 keeps the unsigned index from wrapping below zero.
    const size_t lit = facing(225), next = (lit + 1) % pts.size(), prev = (lit + pts.size() - 1) % pts.size();
    const Pt inner = c + Pt{-r * 0.12f, -r * 0.12f};
    s.polygon({pts[prev], pts[lit], inner}, fill(rgb(0x4c505a), 0.9f));
    s.polygon({pts[lit], pts[next], inner}, fill(rgb(0x6a6f7c), 0.9f));
    const size_t dark = facing(45);
    s.polygon({pts[dark], pts[(dark + 1) % pts.size()], c}, fill(rgb(0x17181c), 0.7f));
    s.line(lerp(pts[lit], inner, 0.3f), lerp(pts[next], inner, 0.3f), shine(2, 0.7f));
}

void flask(Svg& s, Pt c, float k, Color liquid, float level) {
    Group g(s, Xf().T(c.x, c.y).S(k));
    const Color glass = rgb(0xcfe6ea);
    // round-bellied bottle: neck from y -46 to -14, belly radius 30 around (0, 14)
    Path bottle;
    bottle.M(-9, -44)
        .L(-9, -16)
        .C(-30, -10, -36, 10, -32, 24)
        .C(-26, 46, 26, 46, 32, 24)
        .C(36, 10, 30, -10, 9, -16)
        .L(9, -44)
        .Z();
    s.path(bottle, Style().f(glass, 0.55f).s(rgb(0x4f6e78), 3.5f));
    if (level > 0) {
        // y grows downwards, so a fuller flask has a smaller y: level 0.5 puts the surface at 13,
        // level 1 at -14.
        const float y = 40 - level * 54;
        Path liq;
        liq.M(-31, y)
            .C(-20, y + 3, 20, y - 3, 31, y)
            .C(35, 14, 34, 22, 30, 28)
            .C(24, 44, -24, 44, -30, 28)
            .C(-34, 22, -35, 14, -31, y)
            .Z();
        s.path(liq, body(s, liquid, 0, 0.25f, 0.2f));
        s.path(Path().M(-31, y).C(-20, y + 3, 20, y - 3, 31, y), stroke(lighten(liquid, 0.45f), 2.5f, 0.8f));
    }
    // The outline is stroked again because the liquid was painted over its inner edge.
    s.path(bottle, Style().s(rgb(0x4f6e78), 3.5f));
    s.rect(-12, -54, 24, 14, body(s, rgb(0xb58a5a), 3), 3);
    s.path(Path().M(-22, 0).C(-26, 12, -22, 26, -14, 32), shine(4, 0.6f));
    s.line(-4, -40, -4, -20, shine(2.5f, 0.5f));
}

}  // namespace art
