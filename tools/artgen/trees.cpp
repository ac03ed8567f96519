// The twelve trees the player fells, their name plate and lock sign, and the felling and barking
// buttons. Every tree is 480 x 760 with the foot of its trunk at (240, 745); each kind reads by its
// silhouette first: the fir's full cone, the spruce's hanging curtains, the hemlock's nodding tip,
// the pines' clumps on a tall trunk, the juniper's low twisted bush, the bristlecone's bare
// contortions, the blue spruce's silver tiers, the snow on the snowy fir.
#include <algorithm>

#include "kit.h"

using namespace art;

namespace {

// Tree painters share this frame. Measures are canvas units with y growing downwards, so a smaller
// y is higher up the tree. The trunk helpers, the ground shadow and the tier centres hang on kX
// and kFoot, while clump and stem positions are written out as plain numbers and would not follow
// if those two changed.
constexpr float kW = 480, kH = 760, kX = 240, kFoot = 745;

// ---- pieces

// A trunk from the foot up to `top`, `base_w` wide at the foot and `top_w` at the top, leaning by
// `lean` at the top; bark lines along it.
void trunk(Svg& s, float top, float base_w, float top_w, Color c, float lean = 0, float sway = 0) {
    // The point m is the control point of the side curves, not a point on them, so the middle of
    // the trunk moves by only about half of sway. The foot and the top stay where they are.
    const Pt a{kX, kFoot}, b{kX + lean, top};
    const Pt m{kX + lean * 0.5f + sway, (kFoot + top) / 2};
    Path p;
    // The outline starts at 0.75 of base_w on either side of the centre and pulls in to half of
    // base_w 30 units higher, which gives the root flare. From there each side is one curve to the
    // top, its control point set out by half the mean of the two widths.
    p.M(a.x - base_w * 0.75f, a.y + 4)
        .Q(a.x - base_w * 0.45f, a.y - 14, a.x - base_w * 0.5f, a.y - 30)
        .Q(m.x - (base_w + top_w) * 0.25f, m.y, b.x - top_w / 2, b.y)
        .L(b.x + top_w / 2, b.y)
        .Q(m.x + (base_w + top_w) * 0.25f, m.y, a.x + base_w * 0.5f, a.y - 30)
        .Q(a.x + base_w * 0.45f, a.y - 14, a.x + base_w * 0.75f, a.y + 4)
        .Z();
    s.path(p, body(s, c, 3));
    // Each k is a fraction of the trunk's width. It is applied to base_w, to the mean width and to
    // top_w in turn, so the lines close up with the trunk as it narrows. The sides follow the same
    // scheme with k at 0.5, so a k beyond that would leave the trunk.
    for (float k : {-0.22f, 0.05f, 0.28f}) {
        Path line;
        line.M(a.x + base_w * k, a.y - 20).Q(m.x + (base_w + top_w) * k * 0.5f, m.y, b.x + top_w * k, b.y + 20);
        s.path(line, stroke(darken(c, 0.35f), 2, 0.5f));
    }
    s.path(Path().M(a.x - base_w * 0.32f, a.y - 40).Q(m.x - base_w * 0.2f, m.y, b.x - top_w * 0.2f, b.y + 30),
           shine(3, 0.25f));
}

// A soft shadow on the ground at the foot.
void foot_shadow(Svg& s, float rx) { shadow(s, kX, kFoot + 2, rx, 14, 0.3f); }

// The settings of one tiered tree, read by conifer(). The tree functions fill it with designated
// initialisers, which must keep the order of declaration, so reordering fields here breaks those
// calls.
struct Conifer {
    Color leaf;
    float width;   // of the lowest tier
    float top;     // y of the tip
    float bottom;  // y where the lowest tier's tips hang
    // Must be at least 2, because a tier's height is found by dividing by tiers - 1.
    int tiers;
    float droop;          // how far the tier tips hang below the tier's line
    // The exponent on the narrowing factor. Half way up, that factor is 0.56: a taper of 0.6 keeps
    // about 0.71 of the width there, while 1.15 leaves about 0.51.
    float taper = 1;      // > 1 narrows the upper tiers faster
    bool fringe = false;  // curtains hanging from the branches (spruce)
    bool snow = false;
    bool nod = false;  // the leader bends over (hemlock)
    Color cone = rgb(0x7a4a26);
    // Zero leaves the cone loop idle, and cone and cone_len then have no effect.
    int cones = 0;
    float cone_len = 18;
    // Starts the tree's random sequence. Jitter, teeth, fringe and cones draw from it in turn, so
    // an added or removed draw changes the shapes that come after it.
    uint64_t seed = 1;
};

// One tier: a wide drooping triangle from its apex, its lower edge a row of needle teeth.
Path tier_path(float cx, float apex, float line, float half, float droop, Rng& rng) {
    Path p;
    // One tooth for each 22 units of half width, but at least five so that narrow top tiers still
    // look ragged. A half width of 200 gives 9 teeth, which the loop below draws as 18 points.
    const int teeth = std::max(5, int(half / 22));
    p.M(cx, apex);
    p.C(cx - half * 0.35f, apex + (line - apex) * 0.45f, cx - half * 0.8f, line - droop * 0.2f, cx - half,
        line + droop);
    // Walks the lower edge from the left tip to the right one, where the closing curve takes over.
    // Odd points are pulled up by 10 to 18 and even ones hang up to 6 lower, which makes the
    // zigzag. Each point takes one random draw.
    for (int i = 1; i <= teeth * 2; ++i) {
        const float t = float(i) / (teeth * 2);
        const float x = cx - half + 2 * half * t;
        const float arc = std::sin(t * kPi);  // the middle of the edge rides higher
        // At the tips arc is 0 and the edge lies at line + droop. In the middle arc is 1 and it
        // lies at line - 0.4 * droop. With a droop of 44 the middle therefore rides about 62 units
        // above the tips, before the teeth are added.
        const float y = line + droop * (1 - arc) - arc * droop * 0.4f + (i % 2 ? -rng.range(10, 18) : rng.range(0, 6));
        p.L(x, y);
    }
    p.C(cx + half * 0.8f, line - droop * 0.2f, cx + half * 0.35f, apex + (line - apex) * 0.45f, cx, apex);
    p.Z();
    return p;
}

// Paints from back to front: shadow, trunk, tiers from the lowest up, the bent leader, then the
// cones. Each tier overlaps the one below it, so the order of the loop matters. The trunk goes in
// first and the tiers cover most of it.
void conifer(Svg& s, const Conifer& c) {
    Rng rng(c.seed);
    foot_shadow(s, c.width * 0.42f);
    trunk(s, c.top + 60, 30, 8, rgb(0x6e4428));
    const float span = c.bottom - c.top;
    for (int i = 0; i < c.tiers; ++i) {
        const float t = float(i) / (c.tiers - 1);  // 0 the lowest tier, 1 the top one
        // The power of 0.9 makes the gaps between tiers shrink upwards. With bottom 640, top 30
        // and 8 tiers, line runs from 640 to about 115, with a first step of about 91 units and a
        // last one of about 68.
        const float line = c.bottom - span * std::pow(t, 0.9f) * 0.86f;
        const float apex = line - span * (0.26f - 0.08f * t);
        // The floor of 24 keeps the top tiers from shrinking to a sliver. A width of 330 with
        // taper 1.15 would otherwise end at about 14.
        const float half = std::max(24.0f, c.width / 2 * std::pow(1 - t * 0.88f, c.taper));
        // The sideways jitter fades to nothing at the top, so the highest tier sits exactly over
        // kX, where the nodding leader also starts.
        const float cx = kX + rng.range(-6, 6) * (1 - t);
        // Lower tiers are darker: the lowest goes half way to the darkened leaf colour, and the
        // top one keeps the plain colour.
        const Color shade = mix(c.leaf, darken(c.leaf, 0.25f), 0.5f * (1 - t));
        if (c.fringe) {
            // curtains of branchlets hanging below the tier
            for (int k = 0; k < int(half / 14); ++k) {
                const float x = cx - half * 0.85f + k * 28 + rng.range(-4, 4);
                const float top_y = line + c.droop * 0.3f - 10, len = rng.range(26, 48);
                s.path(Path().M(x, top_y).Q(x + 3, top_y + len * 0.6f, x - 1, top_y + len),
                       stroke(darken(shade, 0.3f), 7));
            }
        }
        s.path(tier_path(cx, apex, line, half, c.droop, rng), body(s, shade, 3, 0.18f, 0.25f));
        // the shaded right half, inside the tier's edge
        s.path(Path()
                   .M(cx, apex)
                   .C(cx + half * 0.35f, apex + (line - apex) * 0.45f, cx + half * 0.8f, line - c.droop * 0.2f,
                      cx + half * 0.96f, line + c.droop * 0.9f)
                   .Q(cx + half * 0.6f, line - 16, cx + half * 0.1f, line - 14)
                   .Q(cx + 4, apex + (line - apex) * 0.5f, cx, apex)
                   .Z(),
               fill(darken(shade, 0.35f), 0.3f));
        s.path(Path().M(cx - 4, apex + 12).Q(cx - half * 0.4f, apex + (line - apex) * 0.5f, cx - half * 0.8f, line),
               shine(3, 0.22f));
        // The cap stops short of both tips, and its lower edge rises towards the middle, so green
        // needles show beneath it. It belongs inside the tier loop, where the next tier up can
        // cover its top.
        if (c.snow) {
            Path cap;
            cap.M(cx, apex - 2)
                .C(cx - half * 0.3f, apex + (line - apex) * 0.35f, cx - half * 0.7f, line - c.droop * 0.1f,
                   cx - half * 0.92f, line + c.droop * 0.6f)
                .Q(cx - half * 0.6f, line - 6, cx - half * 0.2f, apex + (line - apex) * 0.7f)
                .Q(cx, apex + (line - apex) * 0.55f, cx + half * 0.25f, apex + (line - apex) * 0.72f)
                .Q(cx + half * 0.55f, line - 4, cx + half * 0.85f, line + c.droop * 0.5f)
                .C(cx + half * 0.6f, line - c.droop * 0.2f, cx + half * 0.3f, apex + (line - apex) * 0.35f, cx,
                   apex - 2)
                .Z();
            s.path(cap, Style().f(s.vgrad(pal::white, rgb(0xdfe8f0))).s(rgb(0x8a9aaa), 2));
        }
    }
    if (c.nod) {
        // the hemlock's leader nods over to one side
        s.path(Path().M(kX, c.top + 24).Q(kX + 4, c.top - 14, kX + 30, c.top - 4), stroke(outline_of(c.leaf), 12));
        s.path(Path().M(kX, c.top + 24).Q(kX + 4, c.top - 14, kX + 30, c.top - 4), stroke(c.leaf, 7));
    }
    for (int i = 0; i < c.cones; ++i) {
        // hanging from the tips of the middle tiers
        const int tier = 1 + i % std::max(1, c.tiers - 3);
        const float t = float(tier) / (c.tiers - 1);
        // Here line and half repeat the formulas of the tier loop. Change both places together, or
        // the cones will float free of their tiers.
        const float line = c.bottom - span * std::pow(t, 0.9f) * 0.86f;
        const float half = std::max(24.0f, c.width / 2 * std::pow(1 - t * 0.88f, c.taper));
        // Even cones go left and odd ones right, at 0.35 to 0.7 of the half width, which keeps
        // them clear of the trunk line and inside the tips.
        const float x = kX + (i % 2 ? 1 : -1) * half * rng.range(0.35f, 0.7f);
        const float y = line + c.droop * 0.5f;
        s.line(x, y - 6, x, y, stroke(darken(c.cone, 0.3f), 2));
        s.ellipse(x, y + c.cone_len * 0.5f, c.cone_len * 0.3f, c.cone_len * 0.5f, body(s, c.cone, 2));
        s.line(x - 3, y + c.cone_len * 0.35f, x + 3, y + c.cone_len * 0.55f, stroke(darken(c.cone, 0.3f), 1.5f));
    }
}

// A pine's clump of needles around c: a cushion whose rim is a row of needle tufts, darker below.
void clump(Svg& s, Pt c, float rx, float ry, Color leaf, Rng& rng) {
    // The number of bumps is rounded to a whole number so that the wavy rim meets itself after a
    // full turn. An rx of 130 gives 12 bumps, and small clumps get at least 7.
    const float phase = rng.range(0, 360), bumps = std::max(7.0f, std::round(rx / 11));
    // Returns a function from angle to radius that waves 10 percent either side of k. The inner
    // lambda copies what it uses, because k is gone once rim returns.
    auto rim = [&](float k) {
        return [=](float deg) { return k * (1 + 0.1f * std::sin((deg * bumps + phase) * kPi / 180)); };
    };
    // The size goes in as ry together with the ratio rx / ry, so ry must not be zero. This dark
    // copy sits lower by 0.3 of ry and is drawn first, so that just its lower rim shows.
    s.path(radial_shape({c.x, c.y + ry * 0.3f}, 64, rim(ry), rx / ry, 1, 0.9f), fill(darken(leaf, 0.45f), 0.4f));
    s.path(radial_shape(c, 64, rim(ry), rx / ry, 1, 0.9f), body(s, darken(leaf, 0.1f), 3, 0.15f, 0.3f));
    // a lighter upper layer of tufts
    s.path(radial_shape({c.x - rx * 0.06f, c.y - ry * 0.22f}, 48, rim(ry * 0.62f), rx / ry * 1.1f, 1, 0.9f),
           flat(s, lighten(leaf, 0.08f)));
    for (int i = 0; i < int(rx / 3.5f); ++i) {
        // With y pointing down, angles from -175 to 0 lie on the upper half, so these tufts
        // bristle along the top and sides. They start at 0.92 of the radius, which roots them
        // inside the cushion.
        const float a = rng.range(-175, 0);
        const float ca = std::cos(a * kPi / 180), sa = std::sin(a * kPi / 180);
        const Pt p = c + Pt{ca * rx * 0.92f, sa * ry * 0.92f};
        s.line(p, p + Pt{ca * 14, sa * 14 - 3}, stroke(darken(leaf, 0.25f), 2.4f, 0.9f));
    }
    for (int i = 0; i < int(rx / 5); ++i) {
        const Pt p = c + Pt{rng.range(-0.7f, 0.7f) * rx, rng.range(-0.6f, 0.3f) * ry};
        s.line(p, p + Pt{rng.range(-6, 6), -10}, stroke(lighten(leaf, 0.22f), 1.8f, 0.7f));
    }
    s.path(Path()
               .M(c.x - rx * 0.6f, c.y - ry * 0.3f)
               .Q(c.x - rx * 0.3f, c.y - ry * 0.8f, c.x + rx * 0.1f, c.y - ry * 0.75f),
           shine(3, 0.3f));
}

// A branch from the trunk out to a clump.
void bough(Svg& s, Pt from, Pt to, float w, Color bark) {
    // Lifts the control point by 12 percent of the sideways reach, so long boughs arch more than
    // short ones.
    const Pt mid = lerp(from, to, 0.5f) + Pt{0, -std::abs(to.x - from.x) * 0.12f};
    s.path(Path().M(from).Q(mid.x, mid.y, to.x, to.y), stroke(outline_of(bark), w + 5));
    s.path(Path().M(from).Q(mid.x, mid.y, to.x, to.y), stroke(bark, w));
}

// A centre and two radii. The pines and the bristlecone hand these to clump(), while the juniper
// uses them for its own blobs.
struct Clump {
    float x, y, rx, ry;
};

// The settings of one pine, read by pine_tree(). As with Conifer, initialisers must keep the order
// of declaration. The field upper_bark counts only when bicolour is set.
struct Pine {
    Color bark, leaf;
    float top;  // where the trunk ends
    float base_w, top_w;
    float lean = 0, sway = 0;
    std::vector<Clump> clumps;  // drawn in order, boughs first
    bool plates = false;        // the ponderosa's orange bark plates
    Color upper_bark = {};      // the Scots pine's orange upper trunk
    bool bicolour = false;
    uint64_t seed = 1;
};

// Layers the picture as trunk, bark details, boughs and then needles. The plates take random draws
// before the clumps do, so turning them on or off also changes the tufts.
void pine_tree(Svg& s, const Pine& p) {
    Rng rng(p.seed);
    foot_shadow(s, 120);
    trunk(s, p.top, p.base_w, p.top_w, p.bark, p.lean, p.sway);
    if (p.bicolour) {
        // the upper trunk glows orange where the old bark has peeled
        const float mid = (kFoot + p.top) * 0.5f;
        Path up;
        up.M(kX + p.lean * 0.5f - p.base_w * 0.34f, mid)
            .Q(kX + p.lean * 0.75f - p.top_w, (mid + p.top) / 2, kX + p.lean - p.top_w / 2, p.top)
            .L(kX + p.lean + p.top_w / 2, p.top)
            .Q(kX + p.lean * 0.75f + p.top_w, (mid + p.top) / 2, kX + p.lean * 0.5f + p.base_w * 0.34f, mid)
            .Z();
        s.path(up, body(s, p.upper_bark, 2));
    }
    if (p.plates) {
        for (int i = 0; i < 18; ++i) {
            // Here t is the height along the trunk above the root flare. The width is interpolated
            // with it, so the plates close in as the trunk narrows: for the ponderosa, t = 0.8
            // gives y = 279 and a width of 26.4.
            const float t = rng.range(0.05f, 0.8f);
            const float y = kFoot - 30 - t * (kFoot - 30 - p.top);
            const float w = p.base_w + (p.top_w - p.base_w) * t;
            const float x = kX + p.lean * t + rng.range(-0.3f, 0.3f) * w;
            s.path(blob({x, y}, rng.range(7, 11), 6, 0.25f, rng.next(), 1.6f),
                   Style().f(rgb(0xd8884a)).s(rgb(0x4a2a14), 2));
        }
    }
    // Boughs get a loop of their own so that none is painted across a finished clump.
    for (const Clump& c : p.clumps) {
        // The clamp puts a clump above the trunk's end at t = 1, so it takes the full lean. The
        // bough joins 30 below the clump's centre, but at least 10 below the trunk's end. For the
        // Scots pine's clump at (150, 330), t is about 0.72 and the bough leaves from about
        // (251.5, 360).
        const float t = std::clamp((kFoot - c.y) / (kFoot - p.top), 0.0f, 1.0f);
        const Pt on_trunk{kX + p.lean * t, std::max(c.y + 30, p.top + 10)};
        // Clumps within 30 units of the trunk line sit on the trunk and need no bough, like the
        // Scots pine's crown at (240, 130), which is 16 away.
        if (std::abs(c.x - on_trunk.x) > 30) bough(s, on_trunk, {c.x, c.y + c.ry * 0.4f}, 9, p.bark);
    }
    for (const Clump& c : p.clumps) clump(s, {c.x, c.y}, c.rx, c.ry, p.leaf, rng);
}

// ---- the kinds

void douglas_fir(Svg& s) {
    conifer(s, {.leaf = rgb(0x2f5e36),
                .width = 400,
                .top = 30,
                .bottom = 640,
                .tiers = 8,
                .droop = 26,
                .cone = rgb(0x8a5a30),
                .cones = 7,
                .seed = 11});
}

// A taper above 1 and the hanging fringe give the narrow, curtained outline.
void norway_spruce(Svg& s) {
    conifer(s, {.leaf = rgb(0x26503a),
                .width = 330,
                .top = 18,
                .bottom = 660,
                .tiers = 10,
                .droop = 34,
                .taper = 1.15f,
                .fringe = true,
                .cone = rgb(0x7a4a2a),
                .cones = 5,
                .cone_len = 34,
                .seed = 12});
}

// The largest droop of the tiered trees bends the tiers well down at their ends.
void western_hemlock(Svg& s) {
    conifer(s, {.leaf = rgb(0x4a7a3c),
                .width = 380,
                .top = 50,
                .bottom = 650,
                .tiers = 9,
                .droop = 44,
                .nod = true,
                .cone = rgb(0x9a6a3a),
                .cones = 9,
                .cone_len = 12,
                .seed = 13});
}

void snowy_fir(Svg& s) {
    conifer(s, {.leaf = rgb(0x2c5450),
                .width = 360,
                .top = 30,
                .bottom = 650,
                .tiers = 8,
                .droop = 22,
                .snow = true,
                .seed = 14});
}

// A narrow spire: with taper below 1 the upper tiers lose little width, so the sides stay steep.
void subalpine_fir(Svg& s) {
    conifer(s, {.leaf = rgb(0x34605a),
                .width = 200,
                .top = 12,
                .bottom = 670,
                .tiers = 12,
                .droop = 14,
                .taper = 0.6f,
                .cone = rgb(0x4a3a6a),
                .cones = 6,
                .cone_len = 16,
                .seed = 15});
}

// The small droop keeps the tiers nearly level, so they read as separate shelves.
void blue_spruce(Svg& s) {
    conifer(s, {.leaf = rgb(0x7a9cb4),
                .width = 390,
                .top = 40,
                .bottom = 650,
                .tiers = 9,
                .droop = 8,
                .cone = rgb(0xa07a4a),
                .cones = 4,
                .cone_len = 26,
                .seed = 16});
}

void scots_pine(Svg& s) {
    pine_tree(s, {.bark = rgb(0x6a4a34),
                  .leaf = rgb(0x4a7264),
                  .top = 170,
                  .base_w = 40,
                  .top_w = 16,
                  .lean = 16,
                  .clumps = {{150, 330, 96, 44},
                             {340, 310, 100, 46},
                             {120, 230, 92, 44},
                             {350, 200, 96, 46},
                             {240, 130, 130, 62},
                             {250, 250, 110, 50},
                             {190, 410, 60, 28}},
                  .upper_bark = rgb(0xd0783e),
                  .bicolour = true,
                  .seed = 21});
}

void limber_pine(Svg& s) {
    pine_tree(s, {.bark = rgb(0x6e5a4a),
                  .leaf = rgb(0x4e7a5a),
                  .top = 190,
                  .base_w = 38,
                  .top_w = 14,
                  .lean = -24,
                  .sway = 30,
                  .clumps = {{110, 340, 80, 42},
                             {370, 310, 84, 42},
                             {140, 220, 92, 46},
                             {330, 190, 96, 48},
                             {220, 120, 110, 54},
                             {270, 420, 66, 32}},
                  .seed = 22});
}

// With no lean, the trunk line stays at x = 240. The first clump covers the trunk's end, and the
// others are 40 to 50 units to either side, so each gets a bough.
void lodgepole_pine(Svg& s) {
    pine_tree(s, {.bark = rgb(0x7a5a3e),
                  .leaf = rgb(0x3e6a4c),
                  .top = 60,
                  .base_w = 28,
                  .top_w = 10,
                  .clumps = {{240, 70, 56, 50},
                             {196, 150, 68, 34},
                             {288, 190, 70, 34},
                             {192, 240, 66, 32},
                             {290, 290, 62, 30},
                             {200, 340, 56, 28},
                             {280, 390, 48, 24}},
                  .seed = 23});
}

// The two clumps at x = 240 get no bough. The last one is drawn in front of the others and hides
// the upper trunk between them.
void ponderosa_pine(Svg& s) {
    pine_tree(s, {.bark = rgb(0x8a5a34),
                  .leaf = rgb(0x5a7a44),
                  .top = 170,
                  .base_w = 52,
                  .top_w = 20,
                  .clumps = {{120, 310, 96, 46},
                             {360, 290, 100, 48},
                             {160, 200, 104, 50},
                             {330, 180, 104, 50},
                             {240, 110, 124, 58},
                             {240, 250, 90, 44}},
                  .plates = true,
                  .seed = 24});
}

void juniper(Svg& s) {
    Rng rng(25);
    const Color bark = rgb(0x8a7a6a), leaf = rgb(0x5a7e70);
    foot_shadow(s, 170);
    // several twisted stems from one foot, under a low, broad and ragged crown
    for (const auto& stem : std::vector<std::vector<Pt>>{{{240, 745}, {214, 680}, {150, 620}, {110, 560}},
                                                         {{240, 745}, {270, 670}, {340, 610}, {380, 550}},
                                                         {{240, 745}, {234, 660}, {256, 580}, {236, 480}}}) {
        tube(s, stem, 24, bark, 3);
    }
    const std::vector<Clump> blobs = {{110, 540, 90, 64}, {370, 530, 92, 64}, {240, 440, 130, 84}, {170, 600, 80, 44},
                                      {320, 600, 80, 44}, {250, 330, 96, 66}, {150, 420, 70, 50},  {350, 420, 70, 50}};
    // Each blob paints its own shadow just before itself, so the shadow falls on blobs already
    // drawn. The order of the list is the stacking order.
    for (const Clump& c : blobs) {
        s.path(blob({c.x, c.y + c.ry * 0.2f}, c.ry, 14, 0.3f, rng.next(), c.rx / c.ry, 0.8f),
               fill(darken(leaf, 0.45f), 0.4f));
        s.path(blob({c.x, c.y}, c.ry, 14, 0.3f, rng.next(), c.rx / c.ry, 0.8f), body(s, leaf, 3, 0.2f, 0.28f));
        s.path(Path()
                   .M(c.x - c.rx * 0.6f, c.y - c.ry * 0.1f)
                   .Q(c.x - c.rx * 0.3f, c.y - c.ry * 0.7f, c.x, c.y - c.ry * 0.75f),
               shine(3, 0.25f));
    }
    // the dusty blue berries
    for (int i = 0; i < 34; ++i) {
        // Deals the berries round the blobs in turn: 34 over 8 gives the first two blobs five each
        // and the rest four. The ranges of 0.7 and 0.6 keep even the extreme corners within the
        // blob's ellipse.
        const Clump& c = blobs[size_t(i) % blobs.size()];
        const Pt p{c.x + rng.range(-0.7f, 0.7f) * c.rx, c.y + rng.range(-0.6f, 0.6f) * c.ry};
        s.circle(p.x, p.y, 6, Style().f(rgb(0x8aa0d0)).s(rgb(0x34406a), 1.5f));
        s.circle(p.x - 2, p.y - 2, 2, fill(pal::white, 0.7f));
    }
}

void bristlecone_pine(Svg& s) {
    Rng rng(26);
    const Color wood = rgb(0xb8aa96), bark = rgb(0x6a4a32), leaf = rgb(0x3e5e48);
    foot_shadow(s, 140);
    // a gnarled trunk, half of it bare silver wood twisted by the wind
    tube(s, {{240, 745}, {212, 640}, {266, 540}, {210, 430}, {250, 330}}, 70, wood, 3);
    // A narrower strip of living bark is laid over the bare wood, so it must come after the trunk.
    // The branches that follow start close to the trunk's own points; move them together.
    tube(s, {{252, 740}, {236, 650}, {274, 560}, {232, 460}}, 26, bark, 2);
    tube(s, {{250, 340}, {310, 270}, {390, 240}}, 28, wood, 3);
    tube(s, {{222, 430}, {150, 390}, {90, 300}}, 24, wood, 3);
    tube(s, {{250, 340}, {226, 240}, {250, 140}}, 24, wood, 3);
    for (int i = 0; i < 7; ++i) {
        Path grain;
        const float x = 226 + i * 6.0f;
        grain.M(x, 730).Q(x - 20, 620, x + 18, 530).Q(x - 18, 440, x + 8, 340);
        s.path(grain, stroke(darken(wood, 0.3f), 1.6f, 0.5f));
    }
    // bottlebrush tufts along the branch tips
    for (const Clump& c : std::vector<Clump>{{390, 224, 70, 30},
                                             {86, 286, 68, 30},
                                             {252, 126, 62, 34},
                                             {320, 256, 52, 24},
                                             {150, 366, 52, 24},
                                             {190, 190, 46, 22}}) {
        clump(s, {c.x, c.y}, c.rx, c.ry, leaf, rng);
    }
}

// ---- plate, lock and buttons

void nameplate(Svg& s) {
    const Color wood = rgb(0x5a3a22);
    s.rect(6, 10, 328, 86, fill(pal::black, 0.3f), 16);
    // The plate is inset by 2, half its outline's width, so the left edge of the stroke just
    // touches the canvas. The shadow before it is the same rectangle shifted by 4 and 6.
    s.rect(2, 4, 328, 86, Style().f(s.vgrad(lighten(wood, 0.12f), darken(wood, 0.2f))).s(outline_of(wood), 4), 16);
    Rng rng(31);
    for (int i = 1; i < 6; ++i) {
        const float y = 4 + i * 14.0f + rng.range(-2, 2);
        s.path(Path().M(14, y).C(100, y + rng.range(-3, 3), 220, y + rng.range(-3, 3), 318, y),
               stroke(darken(wood, 0.3f), 1.4f, 0.5f));
    }
    s.rect(10, 9, 312, 8, fill(pal::white, 0.12f), 4);
    // The studs are 18 in from either end of the plate and half way down it.
    for (float x : {20.0f, 312.0f})
        s.circle(
            x, 47, 6,
            Style().f(s.radial(0.35f, 0.3f, 0.7f, {{0, rgb(0xe8e4dc)}, {1, rgb(0x6a6660)}})).s(rgb(0x2e2a26), 1.5f));
}

void padlock(Svg& s) {
    // The shackle is stroked 20 wide and then 12, leaving a dark rim of 4. Its ends stop at y =
    // 64, and the body drawn later starts at 60 and covers them.
    s.path(Path().M(32, 64).L(32, 42).C(32, 10, 88, 10, 88, 42).L(88, 64), stroke(rgb(0x2e3034), 20));
    s.path(Path().M(32, 64).L(32, 42).C(32, 10, 88, 10, 88, 42).L(88, 64), stroke(rgb(0xb8c0c8), 12));
    s.path(Path().M(38, 56).L(38, 42).C(38, 22, 60, 16, 70, 22), shine(4, 0.6f));
    s.rect(14, 60, 92, 72, Style().f(s.vgrad(rgb(0xf0c050), rgb(0xb07820))).s(rgb(0x4a3010), 4), 14);
    s.rect(22, 66, 76, 12, fill(pal::white, 0.3f), 6);
    s.circle(60, 92, 10, fill(rgb(0x3a2410)));
    s.polygon({{55, 96}, {65, 96}, {68, 118}, {52, 118}}, fill(rgb(0x3a2410)));
}

void fell_button(Svg& s) {
    button_disc(s, 160);
    // The axe is drawn upright and tilted as a whole about the middle of the button. The disc
    // comes before the group, so it is not turned.
    Group g(s, Xf().R(-35, 80, 80));
    s.rect(74, 40, 13, 92, button_face(s, 4), 6);  // the handle
    Path head;
    head.M(84, 38).L(116, 28).C(128, 44, 128, 70, 116, 86).L(84, 70).Z();
    s.path(head, button_face(s, 4.5f));
    s.path(Path().M(116, 32).C(124, 46, 124, 68, 116, 82), stroke(rgb(0x9a9a9a), 3));
}

void bark_button(Svg& s) {
    button_disc(s, 160);
    // a knife lifting a curling strip of bark
    s.path(Path().M(36, 112).C(60, 100, 96, 96, 116, 70).C(122, 84, 112, 102, 96, 110).C(80, 118, 56, 120, 36, 112).Z(),
           Style().f(rgb(0xc8c8c8)).s(rgb(0x45464a), 4));
    for (float x : {56.0f, 74.0f, 92.0f}) s.line(x, 108, x + 8, 100, stroke(rgb(0x45464a), 2.5f));
    // Just the knife is turned. The bark strip and its marks are drawn before this group and keep
    // their own coordinates.
    Group g(s, Xf().R(-40, 80, 80));
    s.rect(40, 72, 38, 16, button_face(s, 4), 6);
    s.path(Path().M(78, 72).L(128, 74).Q(136, 80, 126, 86).L(78, 88).Z(), button_face(s, 4));
}

struct TreeRow {
    const char* path;
    void (*draw)(Svg&);
};
// A new tree needs a row here as well as its function, since registration walks this table.
const TreeRow kTrees[] = {
    {"Assets/World/trees/douglas_fir.png", douglas_fir},
    {"Assets/World/trees/norway_spruce.png", norway_spruce},
    {"Assets/World/trees/western_hemlock.png", western_hemlock},
    {"Assets/World/trees/scots_pine.png", scots_pine},
    {"Assets/World/trees/limber_pine.png", limber_pine},
    {"Assets/World/trees/lodgepole_pine.png", lodgepole_pine},
    {"Assets/World/trees/snowy_fir.png", snowy_fir},
    {"Assets/World/trees/ponderosa_pine.png", ponderosa_pine},
    {"Assets/World/trees/rocky_mountain_juniper.png", juniper},
    {"Assets/World/trees/subalpine_fir.png", subalpine_fir},
    {"Assets/World/trees/blue_spruce.png", blue_spruce},
    {"Assets/World/trees/bristlecone_pine.png", bristlecone_pine},
};

}  // namespace

ART_PICTURES(register_trees) {
    // Trees share one canvas size. The other pictures have their own, which must match the
    // coordinates written in their functions.
    for (const TreeRow& t : kTrees) add(t.path, int(kW), int(kH), t.draw);
    add("Assets/World/trees/nameplate.png", 340, 100, nameplate);
    add("Assets/World/locked.png", 120, 140, padlock);
    add("Assets/Buttons/fell.png", 160, 160, fell_button);
    add("Assets/Buttons/bark.png", 160, 160, bark_button);
}
