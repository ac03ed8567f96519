// Icons of the material table: 128 x 128, transparent, the object filling ~80%.
#include "art.h"
#include "icons.h"

using namespace art;

namespace {

// The rings and the crack scale with r, so they stay inside the face at other sizes. For r = 20
// the rings are 14.4, 9.6 and 5, and the crack ends about 17.5 from the centre.
void log_end(Svg& s, Pt c, float r) {
    s.circle(c.x, c.y, r, body(s, rgb(0xe2b77a), 3, 0.2f, 0.1f));
    for (float k : {0.72f, 0.48f, 0.25f}) s.circle(c.x, c.y, r * k, stroke(rgb(0xb0804a), 1.8f, 0.8f));
    s.line(c.x + r * 0.15f, c.y - r * 0.1f, c.x + r * 0.75f, c.y - r * 0.45f, stroke(rgb(0x8a5a30), 1.6f));
}

void wood(Svg& s) {
    const Pt back{22, -16};
    // The centres are about 40 apart, twice the radius of 20, so the round ends just touch and
    // look stacked. A new radius needs new centres.
    const Pt ends[3] = {{58, 56}, {38, 90}, {79, 90}};
    for (Pt c : ends) {
        s.path(capsule(c, c + back, 20, 20), body(s, pal::wood, 3.5f));
        s.path(Path().M(c.x - 8, c.y - 16).L(c.x + back.x - 6, c.y + back.y - 16),
               stroke(darken(pal::wood, 0.3f), 2, 0.6f));
    }
    // The ends wait until the three trunks are painted. The lower left trunk runs back to (60, 74)
    // and would otherwise cover much of the upper log's face at (58, 56).
    for (Pt c : ends) log_end(s, c, 20);
}

void bark(Svg& s) {
    Path p;
    p.M(22, 40)
        .C(40, 22, 86, 18, 108, 30)
        .C(112, 52, 110, 80, 102, 100)
        .C(80, 110, 44, 112, 24, 100)
        .C(16, 80, 16, 58, 22, 40)
        .Z();
    s.path(p, body(s, rgb(0x7b5436), 3.5f));
    // A lighter inner face, smaller than the outline, leaves a dark edge around it that gives the
    // piece its thickness.
    s.path(Path()
               .M(30, 46)
               .C(50, 34, 84, 30, 100, 38)
               .C(102, 56, 100, 78, 94, 92)
               .C(72, 100, 48, 100, 32, 92)
               .C(26, 76, 26, 60, 30, 46)
               .Z(),
           flat(s, rgb(0xb4875a)));
    Rng r(7);
    for (int i = 0; i < 7; ++i) {
        const float x = 38 + i * 9 + r.range(-2, 2);
        s.path(Path().M(x, 42 + r.range(0, 6)).C(x + 3, 58, x - 2, 76, x + 1, 92 - r.range(0, 6)),
               stroke(rgb(0x7a5232), 2.2f, 0.8f));
    }
    s.path(Path().M(28, 44).C(46, 30, 80, 26, 102, 34), shine(2.5f, 0.35f));
}

void stick(Svg& s) {
    tube(s, {{18, 108}, {50, 78}, {80, 50}, {110, 18}}, 9, pal::wood, 3);
    // The twig starts close to the main stick's centre line, so no gap shows at the fork. The leaf
    // is drawn next and hides the twig's upper end.
    tube(s, {{64, 64}, {72, 40}, {70, 24}}, 6, pal::wood, 2.5f);
    s.path(Path().M(70, 26).C(58, 8, 86, 6, 82, 24).C(78, 30, 72, 30, 70, 26).Z(), body(s, pal::leaf, 2.5f));
    // The vector type is spelled out because a range-for cannot deduce a type from nested braces
    // alone. The temporary lives until the loop ends.
    for (Pt k : std::vector<Pt>{{36, 92}, {92, 36}}) s.circle(k.x, k.y, 2.5f, fill(darken(pal::wood, 0.45f)));
}

void tinder(Svg& s) {
    shadow(s, 64, 104, 46, 10);
    Rng r(11);
    const Color dry[3] = {rgb(0xd8b25e), rgb(0xc09040), rgb(0xe6c77a)};
    for (int i = 0; i < 34; ++i) {
        const float a = r.range(0, 360), rr = r.range(10, 38);
        const Pt c{64 + std::cos(a) * rr * 1.1f, 76 + std::sin(a) * rr * 0.5f};
        const float len = r.range(20, 40), ang = r.range(-30, 30);
        Pt d = polar(len, ang + (i % 2 ? 0 : 180));
        // The strand is centred on c with its ends at c - d/2 and c + d/2. A control point 10
        // above the centre lifts the middle by 5.
        s.path(Path().M(c - d * 0.5f).Q(c.x, c.y - 10, (c + d * 0.5f).x, (c + d * 0.5f).y),
               stroke(dry[i % 3], 3, 0.95f));
    }
    s.path(blob({64, 78}, 30, 9, 0.15f, 3, 1.45f), Style().s(rgb(0x8a6328), 3).f(rgb(0x9c7434), 0.35f));
    // y grows downwards, so angles from 180 to 360 place these strands along the upper half of the
    // nest. They continue the random sequence of the first loop, so changing the number of draws
    // there moves them too.
    for (int i = 0; i < 16; ++i) {
        const float a = r.range(180, 360), rr = r.range(18, 34);
        const Pt c{64 + std::cos(a * kPi / 180) * rr * 1.4f, 74 + std::sin(a * kPi / 180) * rr * 0.7f};
        s.path(Path().M(c.x - 9, c.y + 3).Q(c.x, c.y - 6, c.x + 9, c.y + 2), stroke(dry[(i + 1) % 3], 2.5f));
    }
    // Painted last so that the ember glows on top of the strands instead of being hidden by them.
    s.circle(64, 74, 8,
             Style().f(s.radial(0.5f, 0.5f, 0.5f, {{0, rgb(0xfff3a0)}, {0.5f, rgb(0xff9a2a)}, {1, rgb(0xff6a00), 0}})));
}

void stone(Svg& s) {
    shadow(s, 64, 104, 46, 9);
    rock(s, {64, 70}, 40, pal::stone, 21);
}

void sharpstone(Svg& s) {
    const Color c = rgb(0x6f7a86);
    std::vector<Pt> out = {{64, 10}, {92, 46}, {100, 86}, {76, 116}, {46, 112}, {30, 78}, {40, 40}};
    s.polygon(out, body(s, c, 3.5f, 0.3f, 0.25f));
    // The facets reuse corners of out plus two inner points, (70, 56) and (58, 84). A moved corner
    // has to be moved in each facet that uses it, or gaps appear. Areas without a facet keep the
    // base shading.
    s.polygon({{64, 10}, {70, 56}, {40, 40}}, fill(lighten(c, 0.35f)));
    s.polygon({{64, 10}, {92, 46}, {70, 56}}, fill(lighten(c, 0.15f)));
    s.polygon({{70, 56}, {100, 86}, {76, 116}, {58, 84}}, fill(darken(c, 0.15f)));
    s.polygon({{40, 40}, {70, 56}, {58, 84}, {30, 78}}, fill(lighten(c, 0.05f)));
    // The facets cover the inner half of the first outline, so the contour is stroked once more on
    // top.
    s.polygon(out, Style().s(outline_of(c), 3.5f));
    s.line(62, 18, 44, 42, shine(2.5f, 0.7f));
}

void ironore(Svg& s) {
    shadow(s, 64, 104, 46, 9);
    rock(s, {64, 70}, 40, rgb(0x6e6258), 8);
    Rng r(5);
    for (Pt p : std::vector<Pt>{{48, 56}, {78, 62}, {60, 84}, {86, 86}, {40, 80}}) {
        const float rad = r.range(6, 10);
        // The seed comes from the position, so the spots get different shapes: (48, 56) gives 392
        // and (78, 62) gives 608. Moving a spot therefore changes its shape as well.
        s.path(blob(p, rad, 6, 0.25f, uint64_t(p.x * 7 + p.y)), body(s, rgb(0xc0582a), 2, 0.3f, 0.1f));
        // Offset and radius are both 0.3 of rad, which keeps the highlight inside its spot. For
        // rad = 10 it sits 3 left and 3 up with radius 3.
        s.circle(p.x - rad * 0.3f, p.y - rad * 0.3f, rad * 0.3f, fill(rgb(0xf0a070), 0.8f));
    }
}

void coal(Svg& s) {
    shadow(s, 64, 106, 46, 9);
    struct Lump {
        Pt c;
        float r;
    };
    // The top lump comes last so that it rests on the other two. The seeds are the x values 44, 84
    // and 64, so two lumps with the same whole x would share a seed.
    for (Lump l : {Lump{{44, 80}, 24}, Lump{{84, 82}, 22}, Lump{{64, 52}, 26}}) coal_lump(s, l.c, l.r, uint64_t(l.c.x));
}

void leaf(Svg& s) { leaf_shape(s, {64, 64}, 104, -40, pal::leaf, true); }

void grass(Svg& s) {
    shadow(s, 64, 110, 40, 7);
    Rng r(3);
    const Color cs[3] = {rgb(0x6f9e38), rgb(0x8cbc4c), rgb(0x5a8a2e)};
    for (int i = 0; i < 11; ++i) {
        // The ranges keep the tips on the 128-wide canvas: the first blade can reach x = 34 - 2 -
        // 26 = 6 and the last x = 94 + 2 + 26 = 122.
        const float x = 34 + i * 6 + r.range(-2, 2), top = r.range(14, 40), lean = r.range(-26, 26);
        const Color c = cs[i % 3];
        Path p;
        p.M(x - 5, 108).Q(x - 2 + lean * 0.3f, 70, x + lean, top).Q(x + 3 + lean * 0.3f, 72, x + 5, 108).Z();
        s.path(p, body(s, c, 2, 0.25f, 0.2f));
    }
}

void grassthread(Svg& s) {
    // A skein of twisted grass: loops around a centre, then a loose end.
    const Color c = rgb(0x9fae4e);
    s.ellipse(64, 66, 42, 34, body(s, darken(c, 0.1f), 3));
    for (int i = 0; i < 9; ++i) {
        // k runs from 0 to 1 as the loops shrink from 40 x 32 to 14 x 12. The radii fall by at
        // most 3.25 per step, less than the stroke width of 4, so neighbouring loops leave no gap.
        const float k = float(i) / 8;
        s.ellipse(64, 66, 40 - k * 26, 32 - k * 20, stroke(i % 2 ? lighten(c, 0.2f) : darken(c, 0.12f), 4));
    }
    s.ellipse(64, 66, 12, 10, fill(darken(c, 0.45f)));
    // The loose end starts inside the skein's rim, so it looks attached.
    tube(s, {{96, 86}, {108, 100}, {100, 112}, {112, 118}}, 4, c, 2);
}

// Draws a bar in one base colour: the front keeps it, the side is darker and the top lighter, as
// if lit from above. The iron and steel icons differ in c, and steel adds a sparkle.
void ingot(Svg& s, Color c) {
    shadow(s, 64, 100, 52, 10);
    // The three faces meet at (50, 68) and share their edges. Change a shared corner in each list
    // that holds it, or the block comes apart.
    const std::vector<Pt> top = {{30, 50}, {88, 40}, {108, 56}, {50, 68}};
    const std::vector<Pt> front = {{50, 68}, {108, 56}, {104, 80}, {52, 94}};
    const std::vector<Pt> side = {{30, 50}, {50, 68}, {52, 94}, {24, 74}};
    s.polygon(front, body(s, c, 3.5f, 0.05f, 0.25f));
    s.polygon(side, body(s, darken(c, 0.2f), 3.5f, 0.05f, 0.2f));
    s.polygon(top, body(s, lighten(c, 0.3f), 3.5f, 0.2f, 0.05f));
    s.line(40, 52, 84, 44, shine(3, 0.7f));
    s.line(58, 74, 98, 65, shine(2, 0.35f));
}

void ironingot(Svg& s) { ingot(s, rgb(0x7d8791)); }
void steelingot(Svg& s) {
    ingot(s, rgb(0xa9c2d8));
    // A four-pointed star around (73, 37): long points 11 away alternate with inner corners 3 away
    // on both axes.
    s.path(Path().M(70, 34).L(73, 26).L(76, 34).L(84, 37).L(76, 40).L(73, 48).L(70, 40).L(62, 37).Z(),
           fill(pal::white, 0.9f));
}

void hide_shape(Svg& s, Color c, Color spot) {
    Path p;
    p.M(64, 16)
        .C(76, 14, 84, 22, 94, 20)
        .C(104, 26, 98, 36, 108, 44)
        .C(118, 60, 104, 70, 110, 84)
        .C(114, 98, 100, 104, 94, 112)
        .C(80, 116, 72, 108, 64, 114)
        .C(56, 108, 48, 116, 34, 112)
        .C(28, 104, 14, 98, 18, 84)
        .C(24, 70, 10, 60, 20, 44)
        .C(30, 36, 24, 26, 34, 20)
        .C(44, 22, 52, 14, 64, 16)
        .Z();
    s.path(p, body(s, c, 3.5f));
    s.path(blob({64, 64}, 30, 9, 0.1f, 4, 0.8f), flat(s, spot));
    // The three streaks are 14 apart at the top and 15 at the bottom, so they spread a little
    // towards the lower edge.
    for (int i = 0; i < 3; ++i) s.line(50 + i * 14, 40, 48 + i * 15, 90, stroke(darken(c, 0.2f), 1.5f, 0.5f));
}

void animalhide(Svg& s) { hide_shape(s, rgb(0xc08a56), rgb(0xd6a672)); }

// Builds a wavy centre line of 13 points and strokes it several times at different widths. w is
// the body width, segs gives segs - 1 rings, and seed shifts the wave, so the two worms bend
// differently.
void worm(Svg& s, Color c, float w, int segs, uint64_t seed) {
    std::vector<Pt> pts;
    Rng r(seed);
    const float ph = r.range(0, 6);
    for (int i = 0; i <= 12; ++i) {
        const float t = float(i) / 12;
        // x runs from 16 to 112 and the swing grows from 11 at the tail to 22 at the head, so the
        // centre line stays between y = 44 and 88.
        pts.push_back({16 + t * 96, 66 + std::sin(t * 7 + ph) * 22 * (0.5f + t * 0.5f)});
    }
    const Path p = Path().smooth(pts, false);
    // The wider stroke goes first and leaves an outline of 3 on both sides of the body.
    s.path(p, stroke(outline_of(c), w + 6));
    s.path(p, stroke(c, w));
    // segment rings along the body, and a saddle band
    for (int i = 1; i < segs; ++i) {
        const float t = float(i) / float(segs);
        // t * 12 is the position along the 12 stretches: the whole part picks the stretch, the
        // fraction the place in it. For segs = 16 and i = 5 it is 3.75, three quarters of the way
        // from pts[3] to pts[4]. t stays below 1, so k is normally at most 11, and the min guards
        // the upper index.
        const size_t k = size_t(t * 12);
        const Pt a = pts[k], b = pts[std::min<size_t>(k + 1, 12)];
        const Pt m = lerp(a, b, t * 12 - float(k));
        Pt d = b - a;
        const float len = std::hypot(d.x, d.y);
        // The direction turned by 90 degrees and scaled to 0.45 w, so a ring is 0.9 w long and
        // stays within the body. len cannot be zero, because neighbouring points are 8 apart in x.
        const Pt n{-d.y / len * w * 0.45f, d.x / len * w * 0.45f};
        s.line(m - n, m + n, stroke(darken(c, 0.25f), 1.4f, 0.7f));
    }
    // The band is drawn after the rings and covers those between pts[3] and pts[5].
    s.path(Path().smooth({pts[3], pts[4], pts[5]}, false), stroke(darken(c, 0.18f), w * 0.9f));
    {
        // The highlight is the same curve moved up by 0.22 w, about 2.9 for w = 13. The inner
        // block ends the shift, so the head below is drawn at its true place.
        Group g(s, Xf().T(-1, -w * 0.22f));
        s.path(p, stroke(lighten(c, 0.45f), w * 0.22f, 0.6f));
    }
    s.circle(pts.back().x, pts.back().y, w * 0.18f, fill(darken(c, 0.4f)));
}

void iconworm(Svg& s) { worm(s, rgb(0xe89a9a), 13, 16, 2); }
void nightcrawler(Svg& s) { worm(s, rgb(0xa8555a), 16, 24, 9); }

void fly(Svg& s) {
    for (float sgn : {-1.0f, 1.0f}) {
        // The wing is first moved out to the side, then swung about (64, 60). This puts the
        // centres near (30, 60) and (98, 60). The body is drawn later and covers the inner ends.
        Group g(s, Xf().T(64, 60).R(sgn * 28).T(sgn * 30, -16));
        s.ellipse(0, 0, 30, 14, Style().f(rgb(0xdff2ff), 0.7f).s(rgb(0x7d9bb0), 2.5f));
        s.line(-20 * sgn, 4, 22 * sgn, -2, stroke(rgb(0x7d9bb0), 1.2f, 0.8f));
    }
    s.ellipse(64, 80, 16, 24, body(s, rgb(0x3c4a3a), 3));
    for (int i = 0; i < 3; ++i) s.line(50, 76 + i * 9, 78, 76 + i * 9, stroke(rgb(0x5d7a4a), 2, 0.8f));
    s.circle(64, 52, 14, body(s, rgb(0x2f3a30), 3));
    for (float sgn : {-1.0f, 1.0f}) {
        s.circle(64 + sgn * 9, 48, 7, body(s, rgb(0xb3322c), 2));
        s.circle(64 + sgn * 9 - 2, 46, 2, fill(pal::white, 0.8f));
        // The .0f literals matter: inside the points' braces a plain int expression such as 72 + i
        // * 9 would be a narrowing conversion and would not compile.
        for (int i = 0; i < 3; ++i)
            s.polyline(
                {{64 + sgn * 14, 72.0f + i * 9}, {64 + sgn * 28, 74.0f + i * 12}, {64 + sgn * 32, 84.0f + i * 12}},
                stroke(rgb(0x2b2b2b), 2.5f));
    }
}

void leach(Svg& s) {
    const Color c = rgb(0x4a4a30);
    Path p;
    p.M(18, 74)
        .C(20, 56, 48, 48, 70, 54)
        .C(92, 60, 104, 50, 112, 60)
        .C(118, 70, 108, 84, 92, 84)
        .C(70, 86, 50, 94, 32, 90)
        .C(22, 88, 16, 82, 18, 74)
        .Z();
    s.path(p, body(s, c, 3.5f, 0.25f, 0.2f));
    for (int i = 0; i < 9; ++i) {
        const float x = 30 + i * 9;
        // The ribs from i = 5 on, at x = 75 and beyond, start 2 higher than the earlier ones.
        s.path(Path().M(x, 58 + (i > 4 ? -2 : 0)).Q(x + 3, 72, x, 88), stroke(darken(c, 0.3f), 1.6f, 0.6f));
    }
    s.path(Path().M(24, 70).C(40, 56, 64, 56, 84, 62), stroke(rgb(0xc6a94a), 3, 0.7f));
    s.path(Path().M(30, 64).C(46, 54, 66, 54, 80, 58), shine(2, 0.5f));
    s.circle(24, 78, 5, fill(darken(c, 0.5f)));
}

void clay(Svg& s) {
    shadow(s, 64, 106, 48, 9);
    const Color c = rgb(0xc46e44);
    Path p;
    p.M(20, 64)
        .C(20, 44, 44, 30, 66, 32)
        .C(92, 32, 110, 46, 108, 66)
        .C(108, 90, 92, 104, 64, 104)
        .C(38, 104, 20, 88, 20, 64)
        .Z();
    s.path(p, body(s, c, 3.5f, 0.25f, 0.2f));
    s.path(Path().M(36, 50).C(50, 38, 74, 36, 90, 44), shine(4, 0.4f));
    // thumb prints and a cut face
    s.ellipse(50, 60, 9, 6, fill(darken(c, 0.18f), 0.8f));
    s.ellipse(76, 56, 8, 5, fill(darken(c, 0.18f), 0.8f));
    // The shaded lower face ends at y = 103, just inside the lump's bottom edge at 104, so it
    // leaves the outline visible. Reshaping the lump means adjusting this path too.
    s.path(Path().M(26, 76).C(44, 86, 84, 88, 104, 74).C(100, 92, 88, 102, 64, 103).C(40, 102, 28, 92, 26, 76).Z(),
           fill(darken(c, 0.15f), 0.7f));
}

void mud(Svg& s) {
    const Color c = rgb(0x6a4a2e);
    Path p;
    p.M(14, 86)
        .C(12, 70, 30, 72, 34, 62)
        .C(36, 46, 56, 40, 68, 48)
        .C(80, 40, 100, 46, 98, 62)
        .C(112, 66, 118, 80, 110, 92)
        .C(96, 104, 32, 106, 14, 86)
        .Z();
    s.path(p, body(s, c, 3.5f, 0.2f, 0.2f));
    s.ellipse(56, 66, 14, 9, fill(darken(c, 0.2f)));
    s.ellipse(84, 78, 10, 6, fill(darken(c, 0.2f)));
    s.path(Path().M(40, 62).C(46, 52, 58, 48, 66, 52), shine(3, 0.45f));
    s.circle(90, 60, 3, fill(pal::white, 0.5f));
    s.circle(30, 82, 2.5f, fill(pal::white, 0.4f));
}

void string_coil(Svg& s) {
    const Color c = rgb(0xe2d2a6);
    // A wooden spool wound with cord.
    s.rect(34, 18, 60, 14, body(s, pal::wood, 3), 6);
    s.rect(34, 96, 60, 14, body(s, pal::wood, 3), 6);
    // The cord overlaps both wooden ends by 2, so no gap shows between them. It is drawn after
    // them and lies on top.
    s.rect(40, 30, 48, 68, body(s, c, 3, 0.2f, 0.2f), 4);
    for (int i = 0; i < 11; ++i) {
        const float y = 34 + i * 6;
        // The turns are 6 apart and end 2 lower on the right than on the left, which makes them
        // look wound instead of ruled.
        s.path(Path().M(41, y).Q(64, y + 5, 87, y + 2), stroke(darken(c, 0.22f), 1.6f, 0.8f));
    }
    tube(s, {{88, 70}, {104, 78}, {100, 96}, {114, 108}}, 3.5f, c, 1.8f);
    s.line(46, 34, 46, 94, shine(3, 0.4f));
}

void hook(Svg& s) {
    const Color c = rgb(0x9aa4ae);
    Path p;
    p.M(70, 14).L(70, 78).C(70, 104, 40, 108, 36, 84).L(34, 74);
    // The dark stroke of 13 under the metal one of 7 leaves an outline of 3 on both sides. Both
    // use the same p, so a new bend needs one edit.
    s.path(p, stroke(outline_of(c), 13));
    s.path(p, Style().s(s.linear(0, 0, 1, 0, {{0, lighten(c, 0.4f)}, {1, darken(c, 0.2f)}}), 7));
    // The barb covers the end of the bent wire at (34, 74). If the path's end moves, move the
    // triangle with it.
    s.polygon({{28, 82}, {34, 64}, {42, 80}}, body(s, c, 2.5f));
    s.circle(70, 16, 9, Style().s(outline_of(c), 9));
    s.circle(70, 16, 9, stroke(lighten(c, 0.2f), 4));
    s.line(67, 30, 67, 76, shine(2, 0.6f));
}

void feather(Svg& s) {
    const Color c = rgb(0xf1ece2);
    // The feather is drawn upright and turned 35 degrees about the canvas centre, so the
    // coordinates below are those before the turn.
    Group g(s, Xf().R(35, 64, 64));
    Path vane;
    vane.M(64, 10).C(84, 26, 86, 70, 70, 100).L(62, 104).C(44, 80, 42, 30, 64, 10).Z();
    s.path(vane, body(s, c, 3, 0.1f, 0.15f));
    for (int i = 0; i < 8; ++i) {
        const float y = 24 + i * 9;
        // The term adds 0, 1, 2, 3, 3, 2, 1, 0 to a reach of 14, so the barbs are longest in the
        // middle, where the vane is wide. The next line mirrors this about x = 64.
        s.line(64, y + 4, 78 + (i < 4 ? i : 7 - i), y - 4, stroke(rgb(0xc9bfae), 1.4f));
        s.line(64, y + 4, 50 - (i < 4 ? i : 7 - i), y - 4, stroke(rgb(0xc9bfae), 1.4f));
    }
    s.path(Path().M(47, 64).L(42, 70).L(50, 72).Z(), fill(rgb(0xd9d0c0)));
    // The quill follows the barbs to cover the place where they meet, and runs on to y = 118,
    // beyond the vane's end at 104.
    s.path(Path().M(64, 12).C(66, 50, 66, 80, 64, 118), stroke(rgb(0x8a7a66), 3));
    s.path(Path().M(58, 22).C(52, 40, 52, 60, 56, 80), shine(2, 0.6f));
}

void fur(Svg& s) { fur_patch(s, {64, 66}, 46, 40, pal::fur, 17); }

void arrowhead(Svg& s) {
    const Color c = rgb(0x8e979f);
    Group g(s, Xf().R(45, 64, 64));
    s.rect(58, 84, 12, 32, body(s, pal::wood_dark, 3), 3);
    // The head overlaps the shaft between y = 84 and 90, so the joint is hidden.
    s.polygon({{64, 8}, {94, 76}, {76, 70}, {70, 90}, {58, 90}, {52, 70}, {34, 76}}, body(s, c, 3.5f, 0.3f, 0.2f));
    // Darkens the half to the right of the centre line x = 64, which makes a ridge appear. It
    // reuses the head's right-hand corners, so keep the two lists in step.
    s.polygon({{64, 8}, {64, 88}, {70, 90}, {76, 70}, {94, 76}}, fill(darken(c, 0.15f), 0.8f));
    s.line(62, 18, 50, 62, shine(2.5f, 0.6f));
}

void agavethorn(Svg& s) {
    const Color c = rgb(0x7a4a2a);
    Group g(s, Xf().R(40, 64, 64));
    Path p;
    p.M(64, 6).C(70, 40, 76, 80, 80, 106).C(72, 118, 56, 118, 48, 106).C(52, 80, 58, 40, 64, 6).Z();
    s.path(p, body(s, c, 3.5f, 0.35f, 0.15f));
    // The green base follows the thorn's lower curve and is painted over it.
    s.path(Path().M(50, 104).C(58, 96, 72, 96, 78, 104).C(72, 120, 56, 120, 50, 104).Z(), fill(rgb(0x7f9a62)));
    s.path(Path().M(62, 20).C(60, 50, 58, 76, 56, 98), shine(2.5f, 0.5f));
}

// A row takes a function whose sole parameter is the Svg. Helpers with more parameters, such as
// ingot() and worm(), therefore need a small wrapper like ironingot() or iconworm(). The agave
// thorn goes to a different folder from the other rows.
const IconRow kMaterials[] = {
    {"Assets/Materials and items/icon_wood.png", wood},
    {"Assets/Materials and items/icon_bark.png", bark},
    {"Assets/Materials and items/icon_stick.png", stick},
    {"Assets/Materials and items/icon_tinder.png", tinder},
    {"Assets/Materials and items/icon_stone.png", stone},
    {"Assets/Materials and items/icon_sharpstone.png", sharpstone},
    {"Assets/Materials and items/icon_ironore.png", ironore},
    {"Assets/Materials and items/icon_coal.png", coal},
    {"Assets/Materials and items/icon_leaf.png", leaf},
    {"Assets/Materials and items/icon_grass.png", grass},
    {"Assets/Materials and items/icon_grassthread.png", grassthread},
    {"Assets/Materials and items/icon_ironingot.png", ironingot},
    {"Assets/Materials and items/icon_steelingot.png", steelingot},
    {"Assets/Materials and items/icon_animalhide.png", animalhide},
    {"Assets/Materials and items/icon_worm.png", iconworm},
    {"Assets/Materials and items/icon_fly.png", fly},
    {"Assets/Materials and items/icon_leach.png", leach},
    {"Assets/Materials and items/icon_clay.png", clay},
    {"Assets/Materials and items/icon_mud.png", mud},
    {"Assets/Materials and items/icon_string.png", string_coil},
    {"Assets/Materials and items/icon_hook.png", hook},
    {"Assets/Materials and items/icon_feather.png", feather},
    {"Assets/Materials and items/icon_fur.png", fur},
    {"Assets/Materials and items/icon_arrowhead.png", arrowhead},
    {"Assets/items/Icon_agavethorn.png", agavethorn},
    {"Assets/Materials and items/nightcrawler_earthworm.png", nightcrawler},
};

}  // namespace

ART_PICTURES(register_materials) { add_icons(kMaterials); }
