// The loose things on the ground a player picks up: dead wood, a pile of leaves, a rock, a few
// sticks, feathers, fallen acorns and coal, 160 x 160 with their foot at the bottom, big and plain
// enough to tell apart at a glance.
#include "icons.h"

using namespace art;

namespace {

constexpr int kSize = 160;
constexpr float kBase = 152;
const Color kBark = rgb(0x7a5a3c);

// A branch from a to b with a cut, pale end at b.
void branch(Svg& s, Pt a, Pt b, float w, Color c) {
    tube(s, {a, lerp(a, b, 0.5f) + Pt{0, -w * 0.2f}, b}, w, c, 3, true);
    s.ellipse(b.x, b.y, w * 0.32f, w * 0.5f, body(s, rgb(0xd8b888), 2));
    s.ellipse(b.x, b.y, w * 0.14f, w * 0.24f, fill(rgb(0xa8804a)));
}

void dead_wood(Svg& s) {
    shadow(s, 80, kBase + 2, 70, 8);
    // a weathered log with a broken-off branch
    const Color grey = rgb(0x8a7a68);
    s.path(capsule({24, kBase - 20}, {136, kBase - 26}, 18, 16), body(s, grey, 3));
    for (int i = 0; i < 4; ++i)
        s.path(Path().M(34 + i * 24.0f, kBase - 30).Q(44 + i * 24.0f, kBase - 24, 40 + i * 24.0f, kBase - 14),
               stroke(darken(grey, 0.35f), 2));
    s.ellipse(136, kBase - 26, 10, 16, body(s, rgb(0xd8c098), 2.5f));
    for (float r : {4.0f, 8.0f}) s.ellipse(136, kBase - 26, r * 0.6f, r, stroke(rgb(0x9a7a50), 1.4f));
    branch(s, {70, kBase - 40}, {92, kBase - 74}, 9, grey);
    s.path(Path().M(30, kBase - 34).Q(80, kBase - 44, 128, kBase - 38), shine(3, 0.35f));
}

void leaves(Svg& s) {
    shadow(s, 80, kBase + 2, 66, 8);
    Rng rng(21);
    const Color tones[] = {rgb(0xc8782a), rgb(0xe0a830), rgb(0x9a5a2a), rgb(0xb84a2a), rgb(0x8a8a3a)};
    // a heap, drawn from the bottom layer up
    for (int layer = 0; layer < 4; ++layer)
        for (int i = 0; i < 9 - layer * 2; ++i) {
            const float half = 58 - layer * 12.0f;
            const Pt p{80 + rng.range(-half, half), kBase - 8 - layer * 12.0f + rng.range(-4, 4)};
            leaf_shape(s, p, rng.range(26, 34), rng.range(-40, 40) + (i % 2 ? 180 : 0), tones[rng.irange(0, 4)], true,
                       0.42f);
        }
}

void rock_pickup(Svg& s) {
    shadow(s, 80, kBase + 2, 52, 8);
    rock(s, {80, kBase - 30}, 38, rgb(0x8d8a86), 4);
    rock(s, {120, kBase - 12}, 14, rgb(0x7a7672), 8);
}

void sticks(Svg& s) {
    shadow(s, 80, kBase + 2, 66, 7);
    const Pt ends[][2] = {{{20, kBase - 10}, {140, kBase - 24}},
                          {{30, kBase - 30}, {132, kBase - 6}},
                          {{24, kBase - 18}, {128, kBase - 40}}};
    for (const auto& e : ends) {
        branch(s, e[0], e[1], 8, kBark);
        const Pt fork = lerp(e[0], e[1], 0.4f);
        s.path(Path().M(fork).L(fork.x + 12, fork.y - 16), stroke(outline_of(kBark), 6));
        s.path(Path().M(fork).L(fork.x + 12, fork.y - 16), stroke(kBark, 3));
    }
}

// A feather from the quill at `foot` to the tip, `len` long and turned by `deg` (0 upright), its
// shaft bending a little: a vane of `base` crossed by `nbars` chevrons of `bars`, white at the tip
// where `tipped`, its edge split at one place.
void feather_at(Svg& s, Pt foot, float len, float deg, Color base, Color bars, int nbars, bool tipped) {
    Group g(s, Xf().T(foot.x, foot.y).R(deg));
    const float quill = len * 0.16f, w = len * 0.15f, bend = len * 0.06f;
    auto shaft = [&](float t) { return Pt{bend * t * t, -quill - t * (len - quill)}; };
    // the trailing side of the vane is the wider, as on a flight feather
    auto edge = [&](float t, float side) {
        const float shape = std::sin(kPi * std::pow(t, 0.6f)) * (side > 0 ? 1.0f : 0.7f);
        return shaft(t) + Pt{side * w * shape, 0};
    };
    auto vane = [&](float t0, float t1, float inset) {
        std::vector<Pt> pts;
        for (int i = 0; i <= 8; ++i) {
            const float t = t0 + (t1 - t0) * float(i) / 8;
            pts.push_back(lerp(shaft(t), edge(t, -1), inset));
        }
        for (int i = 8; i >= 0; --i) {
            const float t = t0 + (t1 - t0) * float(i) / 8;
            pts.push_back(lerp(shaft(t), edge(t, 1), inset));
        }
        return pts;
    };
    s.path(Path().smooth(vane(0, 1, 1), true, 0.8f), body(s, base, 3, 0.2f, 0.15f));
    // the barbs lean towards the tip, so each bar is a chevron across the vane
    for (int b = 0; b < nbars; ++b) {
        const float t0 = 0.1f + float(b) * 0.72f / float(nbars), t1 = t0 + 0.34f / float(nbars);
        std::vector<Pt> band;
        for (const Pt& q : vane(t0, t1, 0.92f)) {
            const Pt mid = shaft(t0);
            band.push_back({q.x, q.y - std::abs(q.x - mid.x) * 0.4f});
        }
        s.path(Path().smooth(band, true, 0.4f), fill(bars, 0.9f));
    }
    if (tipped) s.path(Path().smooth(vane(0.86f, 1, 0.92f), true, 0.6f), fill(rgb(0xf6f2ea)));
    // a split in the trailing vane
    const Pt split = edge(0.5f, 1);
    s.path(Path().M(split).L(lerp(split, shaft(0.44f), 0.6f)), stroke(outline_of(base), 2.5f));
    // the quill, then the shaft thinning to the tip
    s.path(Path().M(0, 0).L(shaft(0)), stroke(outline_of(base), 5));
    s.path(Path().M(0, 0).L(shaft(0)), stroke(rgb(0xeee2c8), 2.5f));
    s.path(Path().smooth({shaft(0), shaft(0.5f), shaft(0.97f)}, false), stroke(rgb(0xeee2c8), 1.6f));
    s.path(Path().smooth({lerp(shaft(0.2f), edge(0.2f, -1), 0.6f), lerp(shaft(0.5f), edge(0.5f, -1), 0.7f),
                          lerp(shaft(0.8f), edge(0.8f, -1), 0.6f)},
                         false),
           shine(2.5f, 0.5f));
}

// A barred brown feather and a blue jay's, dropped on the forest floor.
void feathers(Svg& s) {
    shadow(s, 80, kBase + 2, 58, 7);
    feather_at(s, {58, kBase - 2}, 146, 16, rgb(0xb07a44), rgb(0x4e3220), 5, true);
    feather_at(s, {92, kBase}, 112, -42, rgb(0x3f7fd0), rgb(0x1c2430), 4, true);
}

// An oak leaf with rounded lobes, centre c, length len, turned by deg (0 points right).
void oak_leaf(Svg& s, Pt c, float len, float deg, Color base) {
    Group g(s, Xf().T(c.x, c.y).R(deg));
    const float h = len * 0.5f;
    constexpr int kLobes = 4, kSteps = 48;
    // the half-width at t (0 stalk, 1 tip): a blunt envelope notched between the lobes
    auto half = [&](float t, float phase) {
        const float env = std::sin(kPi * std::pow(t, 0.8f)) * len * 0.25f;
        return env * (0.6f + 0.4f * std::abs(std::sin(kPi * kLobes * t + phase)));
    };
    std::vector<Pt> pts;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = float(i) / kSteps;
        pts.push_back({-h + t * len, -half(t, 0)});
    }
    for (int i = kSteps; i >= 0; --i) {
        const float t = float(i) / kSteps;
        pts.push_back({-h + t * len, half(t, 0.6f)});
    }
    s.path(Path().smooth(pts, true, 0.7f), body(s, base, 3, 0.22f, 0.2f));
    s.line(-h * 1.12f, 0, h * 0.9f, 0, stroke(darken(base, 0.32f), 2.2f));
    // a vein from the midrib into each lobe
    for (int i = 0; i < kLobes; ++i) {
        const float t = (float(i) + 0.5f) / kLobes;
        for (float sg : {-1.0f, 1.0f}) {
            const float y = sg * half(t, sg < 0 ? 0 : 0.6f) * 0.7f;
            s.path(Path().M(-h + (t - 0.06f) * len, 0).L(-h + t * len, y), stroke(darken(base, 0.25f), 1.4f));
        }
    }
}

// Three acorns fallen in front of a brown oak leaf, standing in their cups.
void acorns(Svg& s) {
    shadow(s, 80, kBase + 2, 66, 8);
    oak_leaf(s, {94, kBase - 66}, 124, -32, rgb(0xc4642a));
    acorn_at(s, {80, kBase - 66}, 1.25f, 6);
    acorn_at(s, {48, kBase - 44}, 1.4f, -16);
    acorn_at(s, {110, kBase - 44}, 1.4f, 18);
}

// A heap of coal broken from a seam: black lumps with a blue-grey sheen, crumbs around the foot.
void coal_heap(Svg& s) {
    shadow(s, 80, kBase + 2, 66, 9);
    Rng rng(13);
    for (int i = 0; i < 7; ++i)
        s.path(blob({rng.range(18, 142), kBase - rng.range(2, 6)}, rng.range(3, 5), 5, 0.3f, uint64_t(i + 40)),
               body(s, rgb(0x2f3034), 2));
    const struct {
        Pt c;
        float r;
    } lumps[] = {{{44, kBase - 24}, 26},
                 {{116, kBase - 22}, 24},
                 {{80, kBase - 26}, 30},
                 {{62, kBase - 64}, 24},
                 {{100, kBase - 62}, 22}};
    for (const auto& l : lumps) coal_lump(s, l.c, l.r, uint64_t(l.c.x + l.c.y));
}

struct GroundRow {
    const char* file;
    void (*draw)(Svg&);
};
const GroundRow kGround[] = {
    {"deadwood", dead_wood}, {"leaves", leaves}, {"rock", rock_pickup}, {"sticks", sticks},
    {"feather", feathers},   {"acorns", acorns}, {"coal", coal_heap},
};

}  // namespace

ART_PICTURES(register_ground) {
    for (const GroundRow& g : kGround)
        add(std::string("Assets/Vegatation/ground/") + g.file + ".png", kSize, kSize, g.draw);
}
