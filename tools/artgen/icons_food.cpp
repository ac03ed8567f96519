// Food icons that are not berries, mushrooms or fish: wild plants, meat and cooked dishes.
// The agave leaf is also the material "Agave Leaf".
#include "icons.h"

using namespace art;

namespace {

// Default colour of sprig() and of valerian's flower stalks. Changing it recolours watercress,
// amaranth, deadnettle and valerian, while rosemary and dandelion pass stem colours of their own.
const Color kStem = rgb(0x5f8a34);

void sprig(Svg& s, const std::vector<Pt>& pts, float w, Color c = kStem) { tube(s, pts, w, c, 2); }

// ---- plants

void asparagus(Svg& s) {
    shadow(s, 64, 112, 40, 7);
    const Color g = rgb(0x7aa83a);
    for (int i = 0; i < 5; ++i) {
        // The spears spread from the middle one: i = 0 gives x = 40, top = 30, lean = -10, and i =
        // 2 is upright and tallest with top = 14. A fifth of the lean is applied at the foot, so
        // the feet spread less than the tips.
        const float x = 40 + i * 12.0f, top = 14 + std::abs(i - 2) * 8.0f, lean = (i - 2) * 5.0f;
        Path p;
        p.M(x - 5 + lean * 0.2f, 110)
            .L(x - 4 + lean, top + 12)
            .Q(x + lean, top - 4, x + 4 + lean, top + 12)
            .L(x + 5 + lean * 0.2f, 110)
            .Z();
        s.path(p, body(s, g, 2.5f, 0.2f, 0.2f));
        // The purple cap repeats the tip curve of the spear above, so both edges coincide. A
        // change to the tip has to be made in both paths.
        s.path(Path()
                   .M(x - 4 + lean, top + 12)
                   .Q(x + lean, top - 4, x + 4 + lean, top + 12)
                   .Q(x + lean, top + 16, x - 4 + lean, top + 12)
                   .Z(),
               fill(rgb(0x8a5a8a)));
        for (int k = 0; k < 3; ++k) {
            // xx follows the leaning centre line, with the lean fading to zero at y = 110. For i =
            // 0, k = 0: y = 58, the factor is 1 - 28/80 = 0.65, and the mark sits at x = 40 - 6.5
            // = 33.5.
            const float y = top + 28 + k * 18, xx = x + lean * (1 - (y - top) / (110 - top));
            s.path(Path().M(xx - 3, y + 4).L(xx, y - 3).L(xx + 3, y + 4), stroke(rgb(0x5a7a2a), 1.6f));
        }
    }
    // Drawn after the loop so that the tie lies across the spears instead of behind them.
    s.rect(32, 80, 64, 9, body(s, rgb(0xcdb48a), 2), 3);
}

void watercress(Svg& s) {
    shadow(s, 64, 112, 40, 7);
    const Color leaf = rgb(0x4f9a3a);
    Rng r(4);
    for (int k = 0; k < 4; ++k) {
        const float x0 = 52 + k * 8.0f, lean = (k - 1.5f) * 18;
        const Pt top{x0 + lean, 24.0f + (k % 2) * 10};
        sprig(s, {{x0, 110}, {x0 + lean * 0.4f, 70}, top}, 3.5f);
        for (int i = 0; i < 4; ++i) {
            // Leaf pairs start at the tip and go down to 0.66 of the way to the root, which leaves
            // the lower stem bare.
            const Pt p = lerp(top, {x0, 110}, i * 0.22f);
            for (float sg : {-1.0f, 1.0f}) {
                const Pt c = p + Pt{sg * 10, 2};
                // The radius drops by one per pair. With jitter no lower than -1 the smallest leaf
                // is 7 - 1 - 3 = 3, so more pairs would need a gentler step to keep the radius
                // positive.
                s.circle(c.x, c.y, 7 + r.range(-1, 1.5f) - i, body(s, leaf, 2));
                s.circle(c.x - 2, c.y - 2, 2, fill(pal::white, 0.35f));
            }
        }
        s.circle(top.x, top.y - 4, 8, body(s, lighten(leaf, 0.1f), 2));
    }
}

void cattail(Svg& s) {
    const Color blade = rgb(0x6a9a3a);
    s.path(Path().M(30, 112).Q(28, 60, 12, 20).Q(36, 56, 40, 112).Z(), body(s, blade, 2));
    s.path(Path().M(84, 112).Q(96, 70, 116, 40).Q(100, 76, 94, 112).Z(), body(s, blade, 2));
    // The second reed stands 22 to the right and 22 * 0.6 = 13.2 lower, so the two heads do not
    // line up.
    for (float dx : {0.0f, 22.0f}) {
        const float x = 54 + dx, top = 12 + dx * 0.6f;
        // A light line of width 3 over a dark one of width 6 leaves a rim of 1.5 on both sides.
        // The brown head comes afterwards and hides the stem behind it.
        s.line(x, top, x, 112, stroke(outline_of(blade), 6));
        s.line(x, top, x, 112, stroke(rgb(0x8aa850), 3));
        s.path(capsule({x, top + 16}, {x, top + 56}, 9, 9), body(s, rgb(0x7a4a28), 2.5f));
        s.line(x - 3, top + 18, x - 3, top + 54, shine(2.5f, 0.35f));
    }
}

void acorn(Svg& s) {
    shadow(s, 64, 108, 44, 8);
    leaf_shape(s, {70, 50}, 80, -25, rgb(0x6a8a34), true, 0.3f);
    acorn_at(s, {44, 74}, 1.2f, -15);
    acorn_at(s, {84, 80}, 1.1f, 20);
}

void rosemary(Svg& s) {
    const Color needle = rgb(0x5a7a5a);
    for (int k = 0; k < 3; ++k) {
        const float a = -20 + k * 20.0f;
        // The origin moves to the foot of the sprig, so the twig is drawn as if upright, with
        // negative y pointing up. The transform holds while g is in scope, and the needle groups
        // nest inside it.
        Group g(s, Xf().T(64, 112).R(a));
        sprig(s, {{0, 0}, {2, -50}, {0, -96}}, 3.5f, rgb(0x7a6a44));
        for (int i = 0; i < 11; ++i) {
            const float y = -14 - i * 7.5f;
            for (float sg : {-1.0f, 1.0f}) {
                // The needles open 55 degrees from the twig at the bottom and 35 at the top (i =
                // 10). The sign of sg mirrors them to the other side.
                Group n(s, Xf().T(0, y).R(sg * (55 - i * 2.0f)));
                s.path(Path().M(0, 0).Q(3, -8, 0, -16).Q(-3, -8, 0, 0).Z(), body(s, needle, 1.3f));
            }
        }
        s.circle(0, -97, 3, fill(rgb(0x9a8ad8)));
    }
}

void agave(Svg& s) {
    const Color c = rgb(0x6a9a8a);
    shadow(s, 64, 110, 44, 7);
    // The order is the stacking order: the outermost leaves come first and the upright one last,
    // so that it covers the bases of the others.
    const float angs[] = {-62, 62, -40, 40, -18, 18, 0};
    for (float a : angs) {
        Group g(s, Xf().T(64, 108).R(a));
        // Leaves that lean further are shorter: 92 for the upright one, 61 at 62 degrees.
        const float len = 92 - std::abs(a) * 0.5f;
        Path p;
        p.M(-9, 0).C(-10, -len * 0.5f, -4, -len * 0.85f, 0, -len).C(4, -len * 0.85f, 10, -len * 0.5f, 9, 0).Z();
        s.path(p, body(s, a == 0 ? lighten(c, 0.08f) : c, 2.5f, 0.25f, 0.2f));
        for (int i = 1; i < 6; ++i) {
            // w shrinks with the leaf so the thorns keep near its edge, from 7.8 at i = 1 to 3 at
            // i = 5. The loop ends about three quarters of the way up, before the leaf comes to
            // its point.
            const float y = -len * i / 6.5f, w = 9 - i * 1.2f;
            for (float sg : {-1.0f, 1.0f})
                s.path(Path().M(sg * w, y).L(sg * (w + 3), y - 3).L(sg * (w - 1), y - 4), fill(rgb(0x7a4a2a)));
        }
        s.line(0, -4, 0, -len * 0.8f, stroke(lighten(c, 0.3f), 1.6f, 0.6f));
        s.path(Path().M(-1.5f, -len + 2).L(0, -len - 6).L(1.5f, -len + 2), fill(rgb(0x5a3a22)));
    }
}

void amaranth(Svg& s) {
    const Color plume = rgb(0xb03a6a);
    sprig(s, {{62, 112}, {64, 70}, {60, 40}}, 4);
    leaf_shape(s, {44, 82}, 44, 200, rgb(0x5a8a34), true);
    leaf_shape(s, {84, 72}, 44, -20, rgb(0x5a8a34), true);
    Rng r(9);
    for (int k = 0; k < 3; ++k) {
        const float dx = (k - 1) * 18.0f;
        std::vector<Pt> pts = {{60, 44}, {60 + dx * 0.6f, 26}, {64 + dx, 16}, {68 + dx * 1.5f, 28 + k * 6.0f}};
        const Path p = Path().smooth(pts, false);
        // Stroking the same curve at 17 and then at 13 gives the plume an outline 2 wide on both
        // sides.
        s.path(p, stroke(outline_of(plume), 17));
        s.path(p, stroke(plume, 13));
        for (int i = 0; i < 16; ++i) {
            // i % 3 picks one of the three stretches between the four points, so i % 3 + 1 never
            // passes the last index. Adding or removing points in pts means changing the 3 as
            // well.
            const Pt q = lerp(pts[size_t(i % 3)], pts[size_t(i % 3 + 1)], r.uni()) + Pt{r.range(-4, 4), r.range(-4, 4)};
            s.circle(q.x, q.y, 2.4f, fill(lighten(plume, 0.3f), 0.8f));
        }
    }
}

// Draws a jagged leaf along +x from its base, then places it with the group. The outline runs out
// along one edge and back along the other. For len = 80 and i = 3, x is about 34.3 and w about
// 16.3, giving a notch at (30.3, -8.9) and a tooth at (34.3, -18.7).
void toothed_leaf(Svg& s, Pt base, float len, float deg, Color c) {
    Group g(s, Xf().T(base.x, base.y).R(deg));
    std::vector<Pt> pts = {{0, 0}};
    for (int i = 1; i <= 6; ++i) {
        const float x = len * i / 7.0f, w = len * 0.17f * std::sin(kPi * i / 7.0f) + 3;
        pts.push_back({x - len * 0.05f, -w * 0.55f});
        pts.push_back({x, -w * 1.15f});
    }
    pts.push_back({len, 0});
    // The way back counts down and pushes the tooth before the notch, the reverse of the first
    // loop. With the same order as above the outline would cross itself.
    for (int i = 6; i >= 1; --i) {
        const float x = len * i / 7.0f, w = len * 0.17f * std::sin(kPi * i / 7.0f) + 3;
        pts.push_back({x, w * 1.15f});
        pts.push_back({x - len * 0.05f, w * 0.55f});
    }
    s.polygon(pts, body(s, c, 2.2f, 0.25f, 0.2f));
    s.line(0, 0, len * 0.95f, 0, stroke(lighten(c, 0.35f), 2));
}

void dandelion(Svg& s) {
    const Color c = rgb(0x5a9a3a);
    toothed_leaf(s, {64, 110}, 62, -155, c);
    toothed_leaf(s, {64, 110}, 64, -25, c);
    toothed_leaf(s, {64, 110}, 80, -115, lighten(c, 0.08f));
    sprig(s, {{64, 108}, {70, 60}, {80, 36}}, 3.5f, rgb(0x8aa850));
    // 16 petals at 22.5 degrees make one full turn, so the two numbers must change together. The
    // disc drawn after the loop hides the point where the petals meet.
    for (int i = 0; i < 16; ++i) {
        Group g(s, Xf().T(82, 30).R(i * 22.5f));
        s.path(Path().M(0, 0).L(-2.5f, -14).Q(0, -17, 2.5f, -14).Z(), body(s, rgb(0xf6c81e), 1.2f));
    }
    s.circle(82, 30, 6, fill(rgb(0xf0a81e)));
}

void deadnettle(Svg& s) {
    const Color leaf = rgb(0x6a8a4a), top = rgb(0x8a5a8a);
    sprig(s, {{64, 114}, {64, 30}}, 4);
    for (int i = 0; i < 4; ++i) {
        const float y = 100 - i * 20.0f, len = 40 - i * 6.0f;
        // Dividing by 3.0f runs the blend from pure leaf green at i = 0 to the full top colour at
        // i = 3. An integer 3 would give 0 for the first three tiers.
        const Color c = mix(leaf, top, i / 3.0f);
        for (float sg : {-1.0f, 1.0f}) {
            // The leaf is tilted up first and mirrored second, so the left leaf is an exact
            // reflection of the right one and also points up.
            Group g(s, Xf().T(64, y).S(sg, 1).R(-20));
            Path p;
            p.M(0, 0)
                .C(len * 0.3f, -len * 0.5f, len * 0.9f, -len * 0.3f, len, 0)
                .C(len * 0.8f, len * 0.3f, len * 0.3f, len * 0.3f, 0, 0)
                .Z();
            s.path(p, body(s, c, 2, 0.2f, 0.2f));
            for (int k = 1; k < 4; ++k)
                s.line(len * k / 4, -len * 0.2f, len * k / 4 + 2, len * 0.18f, stroke(darken(c, 0.25f), 1.2f, 0.6f));
        }
    }
    for (int i = 0; i < 6; ++i) {
        // The remainder picks one of three columns and the integer division one of two rows: i = 4
        // lands at (64, 36).
        const Pt p{52 + (i % 3) * 12.0f, 26 + (i / 3) * 10.0f};
        s.path(Path().M(p.x, p.y).Q(p.x - 2, p.y - 12, p.x + 6, p.y - 10).Q(p.x + 4, p.y - 4, p.x, p.y).Z(),
               body(s, rgb(0xd080c8), 1.5f));
    }
}

void valerian(Svg& s) {
    const Color leaf = rgb(0x5a8a3a);
    sprig(s, {{64, 114}, {62, 70}, {64, 28}}, 4);
    for (int i = 0; i < 5; ++i) {
        const float y = 100 - i * 14.0f;
        for (float sg : {-1.0f, 1.0f})
            leaf_shape(s, {64 + sg * 18, y - 4}, 30 - i * 2.0f, sg > 0 ? -15 : 195, leaf, false, 0.35f);
    }
    Rng r(6);
    // The stalks get a loop of their own so that no stalk is painted over a flower.
    for (int i = 0; i < 22; ++i) {
        const Pt p{64 + r.range(-20, 20), 22 + r.range(-10, 8)};
        s.line(64, 32, p.x, p.y, stroke(kStem, 1.2f));
    }
    // Restarting from the same seed replays the same points, which puts a flower on the end of
    // each stalk. Both loops must draw the same numbers in the same order. An extra r call in one
    // of them would pull flowers and stalks apart.
    r = Rng(6);
    for (int i = 0; i < 22; ++i) {
        const Pt p{64 + r.range(-20, 20), 22 + r.range(-10, 8)};
        s.circle(p.x, p.y, 3.2f, body(s, i % 3 ? rgb(0xf4d8e8) : rgb(0xf0b8d0), 1));
    }
}

void aloe(Svg& s) {
    const Color c = rgb(0x6aa060);
    shadow(s, 64, 112, 44, 7);
    const float angs[] = {-55, 55, -30, 30, -8, 10};
    for (float a : angs) {
        Group g(s, Xf().T(64, 110).R(a));
        const float len = 90 - std::abs(a) * 0.4f;
        Path p;
        p.M(-12, 0).C(-12, -len * 0.5f, -5, -len * 0.85f, 0, -len).C(5, -len * 0.85f, 12, -len * 0.5f, 12, 0).Z();
        s.path(p, body(s, c, 2.5f, 0.25f, 0.2f));
        // Adding 100 keeps the seed positive, since converting a negative float to an unsigned
        // type is undefined. The angles here give seeds from 45 to 155, a different one for each
        // leaf.
        Rng r(uint64_t(a + 100));
        for (int i = 0; i < 7; ++i)
            s.ellipse(r.range(-5, 5), -len * r.range(0.15f, 0.7f), 2.2f, 1.2f, fill(rgb(0xe8f4d8), 0.85f));
        for (int i = 1; i < 7; ++i) {
            const float y = -len * i / 8.0f, w = 12 - i * 1.4f;
            for (float sg : {-1.0f, 1.0f})
                s.path(Path().M(sg * w, y).L(sg * (w + 2.5f), y - 2).L(sg * (w - 0.5f), y - 3.5f), fill(rgb(0xd8e8b0)));
        }
    }
}

// ---- meat

void marbling(Svg& s, Pt c, float r, uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 5; ++i) {
        // Streaks start within 0.6 r sideways and 0.4 r up or down of c and run 14 further right.
        // Nothing here clips them to the meat, so c and r have to be chosen to keep them on it.
        const Pt a = c + Pt{rng.range(-r, r) * 0.6f, rng.range(-r, r) * 0.4f};
        s.path(Path().M(a).Q(a.x + 8, a.y - 4, a.x + 14, a.y + 2), stroke(rgb(0xf6d8d0), 2, 0.8f));
    }
}

// Shared by raw and cooked cuts. meat colours the inside, while cooked picks the rim colour and
// either grill bars or marbling, so a caller has to pass a matching pair.
void steak(Svg& s, Color meat, bool cooked) {
    shadow(s, 64, 104, 48, 9);
    Path p;
    p.M(22, 56)
        .C(20, 34, 50, 22, 74, 26)
        .C(100, 30, 114, 48, 108, 70)
        .C(102, 94, 74, 104, 50, 98)
        .C(30, 94, 24, 78, 22, 56)
        .Z();
    s.path(p, body(s, cooked ? rgb(0xf0d8b0) : rgb(0xf4e6dc), 3.5f));
    // A smaller copy of the outline. The band left uncovered around it shows the first shape and
    // reads as the fat rim.
    Path inner;
    inner.M(30, 58)
        .C(28, 40, 52, 30, 72, 33)
        .C(94, 36, 104, 50, 100, 68)
        .C(96, 86, 74, 94, 54, 90)
        .C(38, 88, 32, 76, 30, 58)
        .Z();
    s.path(inner, Style().f(s.radial(0.45f, 0.35f, 0.7f, {{0, lighten(meat, 0.2f)}, {1, darken(meat, 0.2f)}})));
    if (cooked) {
        for (int i = 0; i < 4; ++i) s.line(38 + i * 16.0f, 36, 30 + i * 16.0f, 88, stroke(rgb(0x3a2214), 4, 0.75f));
        s.path(Path().M(40, 44).C(56, 36, 76, 36, 90, 44), shine(3, 0.3f));
    } else {
        marbling(s, {66, 62}, 30, 3);
        s.path(Path().M(40, 44).C(56, 36, 76, 36, 90, 44), shine(3, 0.45f));
    }
    // the bone
    s.path(Path().M(58, 60).C(58, 52, 72, 50, 74, 58).C(76, 66, 62, 70, 58, 60).Z(), body(s, rgb(0xf4ecd8), 2));
}

// Drawn around its own origin with the bone along +x, then scaled by k, turned and moved to c.
// With c = (56, 66), k = 1.2 and turn = -30 the knob ends up near (104, 38), at the upper right.
void drumstick(Svg& s, Pt c, float k, float turn, Color meat, bool cooked) {
    Group g(s, Xf().T(c.x, c.y).R(turn).S(k));
    // bone out to the right with a knob
    s.path(capsule({0, 0}, {44, 0}, 5, 5), body(s, rgb(0xf4ecd8), 2.5f));
    s.circle(46, -5, 6, body(s, rgb(0xf4ecd8), 2.5f));
    s.circle(46, 5, 6, body(s, rgb(0xf4ecd8), 2.5f));
    Path m;
    // The meat reaches x = 20 and is painted after the bone, so it hides the bone's inner end and
    // the bone appears to come out of it.
    m.M(18, -8).C(8, -26, -36, -24, -36, 0).C(-36, 24, 8, 26, 18, 8).Q(22, 0, 18, -8).Z();
    s.path(m, Style()
                  .f(s.radial(0.4f, 0.35f, 0.75f, {{0, lighten(meat, 0.25f)}, {1, darken(meat, 0.2f)}}))
                  .s(outline_of(meat), 3));
    if (cooked) {
        s.path(Path().M(-26, -10).C(-14, -18, 0, -16, 10, -10), shine(3, 0.35f));
        for (int i = 0; i < 3; ++i)
            s.path(Path().M(-24 + i * 12.0f, -14).Q(-20 + i * 12.0f, 0, -24 + i * 12.0f, 14),
                   stroke(darken(meat, 0.35f), 2, 0.6f));
    } else {
        s.path(Path().M(-26, -10).C(-14, -18, 0, -16, 10, -10), shine(3, 0.5f));
        marbling(s, {-12, 4}, 14, 7);
    }
}

const Color kRaw = rgb(0xd86a6a), kRawPale = rgb(0xe89a90), kCooked = rgb(0xa05a28);

void rawmeat(Svg& s) { steak(s, rgb(0xc8363a), false); }
void bearmeat(Svg& s) { steak(s, rgb(0x8a4a24), true); }
void rabbitmeat(Svg& s) {
    shadow(s, 64, 104, 46, 8);
    drumstick(s, {56, 66}, 1.2f, -30, kRawPale, false);
}
void cookedrabbit(Svg& s) {
    // Same position, scale and turn as rabbitmeat(), so the two icons differ just in colour and
    // surface marks. Move both together.
    shadow(s, 64, 104, 46, 8);
    drumstick(s, {56, 66}, 1.2f, -30, kCooked, true);
}
void squirrelmeat(Svg& s) {
    shadow(s, 64, 104, 46, 8);
    drumstick(s, {48, 56}, 0.85f, -40, kRaw, false);
    drumstick(s, {66, 84}, 0.85f, -15, kRaw, false);
}
void cookedsquirrel(Svg& s) {
    // two small roasted pieces on a skewer
    tube(s, {{12, 112}, {116, 16}}, 4, pal::wood_light, 2, false);
    // Both centres lie within about two units of the skewer's line, and the pieces are drawn over
    // it, so they look threaded. Their x values, 46 and 78, serve as seeds and give them different
    // outlines.
    for (Pt c : {Pt{46, 82}, Pt{78, 52}}) {
        s.path(blob(c, 20, 8, 0.15f, uint64_t(c.x)), body(s, kCooked, 3));
        s.path(Path().M(c.x - 12, c.y - 8).Q(c.x - 4, c.y - 16, c.x + 8, c.y - 14), shine(3, 0.35f));
        s.line(c.x - 10, c.y + 4, c.x + 10, c.y - 6, stroke(rgb(0x3a2214), 3, 0.6f));
    }
}

// ---- dishes

void jam(Svg& s) {
    shadow(s, 64, 112, 40, 7);
    const Color jamc = rgb(0x6a2060);
    s.path(Path().M(32, 40).L(96, 40).L(98, 100).Q(98, 110, 88, 110).L(40, 110).Q(30, 110, 30, 100).Z(),
           Style().f(rgb(0xd8eef0), 0.5f).s(rgb(0x4f6e78), 3));
    // The jam sits 3 to 4 units inside the glass and starts 12 below its top edge. The lid comes
    // later and covers most of that gap.
    s.path(Path().M(34, 52).L(94, 52).L(95, 100).Q(95, 107, 88, 107).L(40, 107).Q(33, 107, 33, 100).Z(),
           body(s, jamc, 0, 0.25f, 0.2f));
    s.rect(42, 66, 44, 24, body(s, rgb(0xf4e6c4), 2), 3);
    s.circle(64, 78, 7, body(s, rgb(0x3b4f9a), 1.5f));
    s.circle(58, 76, 4, body(s, rgb(0xd83a55), 1.2f));
    s.path(Path().M(38, 50).L(38, 100), shine(4, 0.5f));
    // cloth lid tied with string
    s.path(Path().M(24, 40).Q(30, 22, 64, 22).Q(98, 22, 104, 40).L(96, 48).Q(64, 42, 32, 48).Z(),
           body(s, rgb(0xd84a3a), 3));
    for (int i = 0; i < 4; ++i) s.line(36 + i * 18.0f, 26, 36 + i * 18.0f, 44, stroke(pal::white, 3, 0.6f));
    s.path(Path().M(30, 42).Q(64, 36, 98, 42), stroke(rgb(0xcdb48a), 3));
}

void bowl(Svg& s) {
    const Color wood = pal::wood;
    s.ellipse(64, 62, 46, 12, body(s, darken(wood, 0.3f), 3));
    // The front wall's upper edge dips to y = 69 in the middle and covers the lower part of the
    // dark opening. Food has to be drawn after bowl(), or the opening would be painted over it.
    s.path(Path().M(18, 62).C(18, 96, 40, 108, 64, 108).C(88, 108, 110, 96, 110, 62).Q(64, 76, 18, 62).Z(),
           body(s, wood, 3));
    s.path(Path().M(28, 72).C(32, 90, 44, 100, 56, 102), shine(3, 0.35f));
}

// Three wisps, 16 apart, rise 24 from y0. x0 is the leftmost one, not the middle: 46 gives 46, 62
// and 78.
void steam(Svg& s, float x0, float y0) {
    for (int i = 0; i < 3; ++i) {
        const float x = x0 + i * 16.0f;
        s.path(Path().M(x, y0).C(x - 6, y0 - 8, x + 6, y0 - 14, x, y0 - 24), stroke(pal::white, 3, 0.45f));
    }
}

void boiledacorns(Svg& s) {
    shadow(s, 64, 110, 48, 7);
    steam(s, 46, 36);
    bowl(s);
    const Pt at[] = {{42, 60}, {58, 56}, {74, 58}, {88, 62}, {50, 64}, {68, 64}, {82, 66}};
    for (Pt p : at) {
        s.ellipse(p.x, p.y, 8, 6, body(s, rgb(0xd8a860), 2));
        s.circle(p.x - 2, p.y - 2, 1.5f, fill(pal::white, 0.6f));
    }
}

void stirfry(Svg& s) {
    shadow(s, 64, 108, 50, 7);
    steam(s, 48, 40);
    const Color iron = rgb(0x3e4248);
    // The handle starts inside the pan's ellipse and is drawn first, so the pan covers the joint.
    tube(s, {{100, 64}, {124, 50}}, 7, pal::wood_dark, 2, false);
    s.ellipse(60, 70, 48, 20, body(s, iron, 3.5f));
    s.ellipse(60, 68, 40, 14, fill(rgb(0x2a2c30)));
    Rng r(12);
    const Color bits[] = {rgb(0x7aa83a), rgb(0xe8dcc0), rgb(0x8a5a3a), rgb(0xa8c860)};
    for (int i = 0; i < 18; ++i) {
        const Pt p{60 + r.range(-32, 32), 68 + r.range(-9, 9)};
        // Half a turn is enough, because a rectangle centred on the origin looks the same after
        // 180 degrees.
        Group g(s, Xf().T(p.x, p.y).R(r.range(0, 180)));
        s.rect(-6, -2.5f, 12, 5, body(s, bits[i % 4], 1.2f), 2);
    }
}

// Pairs an output path with the function that draws it. The functions are local to this file, so a
// new icon needs a row here to be drawn. Keep the mixed upper and lower case of the paths, which
// matters on case-sensitive file systems.
const IconRow kFood[] = {
    {"Assets/items/Icon_Asparagus.png", asparagus},
    {"Assets/items/icon_watercress.png", watercress},
    {"Assets/items/Icon_cattail.png", cattail},
    {"Assets/items/Icon_Acorn.png", acorn},
    {"Assets/items/Icon_RoseMary.png", rosemary},
    {"Assets/items/Icon_agave.png", agave},
    {"Assets/items/Icon_Amaranth.png", amaranth},
    {"Assets/items/Icon_dandelionleaf.png", dandelion},
    {"Assets/items/Icon_purpledeadnettle.png", deadnettle},
    {"Assets/items/Icon_ValerianLeaf.png", valerian},
    {"Assets/items/aloe_vera.png", aloe},
    {"Assets/items/Icon_RawMeat.png", rawmeat},
    {"Assets/items/icon_RabbitMeat.png", rabbitmeat},
    {"Assets/items/icon_SquirrelMeat.png", squirrelmeat},
    {"Assets/items/icon_cookedBearMeat.png", bearmeat},
    {"Assets/items/icon_cookedRabbitMeat.png", cookedrabbit},
    {"Assets/items/icon_cookedSquirrelMeat.png", cookedsquirrel},
    {"Assets/items/icon_Jam.png", jam},
    {"Assets/items/Icon_boiledacorns.png", boiledacorns},
    {"Assets/items/icon_Cattail_strifry.png", stirfry},
};

}  // namespace

ART_PICTURES(register_food) { add_icons(kFood); }
