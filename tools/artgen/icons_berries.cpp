// The berry icons: one drawing function, one row of shape and colour per species.
#include "icons.h"

using namespace art;

namespace {

// The form picks the drawing function in draw_berry, and that function decides how a row's count
// and size are read.
enum class Form {
    Pile,       // loose round berries in a heap, on a leaf
    Strand,     // berries hanging along a curved stem (currants)
    Aggregate,  // one big berry made of drupelets (raspberry)
    Umbel,      // tiny berries on stems spreading from one point (elderberry)
    Capsule,    // a red berry in an opened orange husk (bittersweet)
    Oval,       // elongated berries on a twig (miracle berry)
};

// Rows are filled by position, so a new field must go in at the same place in every row. The path
// does double duty: it names the picture, and its hash seeds the jitter in pile and umbel. The
// three flags are read in one_berry alone, so they have no effect on Aggregate and Oval rows.
struct Berry {
    const char* path;
    Form form;
    uint32_t color, shine, leaf;
    // Total berries for Pile, Strand and Oval, but berries per stem for Umbel. Aggregate takes 1
    // as a single fruit and other values as a pair. Capsule draws three fruits whatever the count
    // says.
    int count;
    float size;   // berry radius
    bool crown;   // the star-shaped crown of blueberries and huckleberries
    bool bloom;   // a dusty, matte surface
    bool glassy;  // translucent (currants)
};

// Paints from the bottom up: shaded ball, dusty veil, inner glow, crown, highlight. The outline is
// 0.16 of the radius but at least 1.5 pixels, so an elderberry of radius 4.8 gets 1.5 rather than
// 0.77.
void one_berry(Svg& s, Pt c, float r, const Berry& b) {
    const Color col = rgb(b.color), sh = rgb(b.shine);
    s.circle(c.x, c.y, r,
             Style()
                 .f(s.radial(0.35f, 0.3f, 0.75f,
                             {{0, lighten(col, b.glassy ? 0.45f : 0.25f)}, {0.55f, col}, {1, darken(col, 0.3f)}}))
                 .s(outline_of(col), std::max(1.5f, r * 0.16f)));
    // The veil stops at 0.9 r, just inside the outline, so the dark rim keeps its full strength.
    if (b.bloom) s.circle(c.x, c.y, r * 0.9f, fill(rgb(0xc8d4ea), 0.25f));
    if (b.glassy) s.circle(c.x + r * 0.15f, c.y + r * 0.2f, r * 0.45f, fill(lighten(col, 0.3f), 0.5f));
    if (b.crown) {
        const Pt k{c.x + r * 0.3f, c.y - r * 0.35f};
        for (int i = 0; i < 5; ++i) {
            const Pt d = polar(r * 0.28f, i * 72.0f - 90);
            s.line(k, k + d, stroke(darken(col, 0.45f), std::max(1.2f, r * 0.12f)));
        }
        s.circle(k.x, k.y, r * 0.12f, fill(darken(col, 0.5f)));
    }
    // The highlight comes last so the bloom can't dull it. It sits upper left, clear of the crown
    // at upper right.
    s.circle(c.x - r * 0.35f, c.y - r * 0.38f, r * 0.22f, fill(sh, 0.85f));
}

void berry_leaf(Svg& s, Pt c, float len, float deg, const Berry& b) { leaf_shape(s, c, len, deg, rgb(b.leaf), true); }

// Collects all the berry centres first and paints them afterwards, because the painting order is
// the reverse of the order in which the heap is built.
void pile(Svg& s, const Berry& b) {
    berry_leaf(s, {50, 58}, 62, -150, b);
    berry_leaf(s, {84, 56}, 56, -30, b);
    shadow(s, 64, 104, 44, 8);
    // a heap: a bottom row and smaller rows above, drawn from the back
    Rng rng(hash(b.path));
    std::vector<Pt> spots;
    const float r = b.size;
    int row = 0;
    for (int left = b.count; left > 0; ++row) {
        // Rows shrink from four berries: 8 gives 4, 3, 1 and 10 gives 4, 3, 2, 1. The lower limit
        // of 1 matters above ten berries: without it a fifth row would hold none, left would stop
        // falling and the loop would not end.
        const int n = std::min(left, std::max(1, 4 - row));
        // Subtracting (n - 1) / 2 centres each row on x = 64: four berries sit at -1.5, -0.5, 0.5
        // and 1.5 steps. Steps of 1.75 r across and 1.45 r up are less than a diameter, so
        // neighbours overlap.
        for (int i = 0; i < n; ++i)
            spots.push_back({64 + (i - (n - 1) / 2.0f) * r * 1.75f + rng.range(-2, 2),
                             96 - r - row * r * 1.45f + rng.range(-2, 2)});
        left -= n;
    }
    // The top row was added last, so walking backwards paints it first and lets the lower rows
    // cover it.
    for (auto it = spots.rbegin(); it != spots.rend(); ++it) one_berry(s, *it, r, b);
}

void strand(Svg& s, const Berry& b) {
    berry_leaf(s, {40, 34}, 54, -160, b);
    const Color stem = rgb(0x6a7a3a);
    s.path(Path().M(38, 18).C(60, 22, 86, 40, 96, 70), stroke(outline_of(stem), 6));
    s.path(Path().M(38, 18).C(60, 22, 86, 40, 96, 70), stroke(stem, 3));
    for (int i = 0; i < b.count; ++i) {
        // Spreads the berries evenly from t = 0.12 to t = 1; with 7 berries the middle one has t =
        // 0.56. The count must be at least 2, as count - 1 is the divisor.
        const float t = 0.12f + 0.88f * i / float(b.count - 1);
        // A parabola that shares both end points with the stem's curve, (38, 18) and (96, 70), and
        // runs close to it in between.
        const Pt a{38 + 58 * t, 18 + 52 * t * t};
        // Even berries hang 0.9 of a radius to the left and odd ones 0.7 to the right, so they
        // alternate along the stem.
        const Pt c = a + Pt{-b.size * 0.9f + (i % 2) * b.size * 1.6f, b.size * 1.5f};
        s.line(a, c, stroke(stem, 2));
        one_berry(s, c, b.size * (1 - 0.15f * t), b);
    }
}

void aggregate(Svg& s, const Berry& b) {
    const Color col = rgb(b.color);
    shadow(s, 64, 110, 38, 7);
    berry_leaf(s, {38, 30}, 50, -140, b);
    berry_leaf(s, {90, 30}, 50, -40, b);
    // one big berry, or a pair of squatter ones
    struct Place {
        Pt c;
        float k, sy;
    };
    const std::vector<Place> places = b.count == 1
                                          ? std::vector<Place>{{{64, 68}, 1, 1}}
                                          : std::vector<Place>{{{44, 76}, 0.62f, 0.8f}, {{84, 66}, 0.62f, 0.8f}};
    for (const Place& pl : places) {
        const float R = b.size;
        // Everything below is drawn around the origin in units of R, and this group places and
        // scales it. A paired fruit is 0.62 wide and 0.62 * 0.8, about 0.5, high.
        Group g(s, Xf().T(pl.c.x, pl.c.y).S(pl.k, pl.k * pl.sy));
        s.path(Path()
                   .M(-R, -R * 0.3f)
                   .C(-R, -R * 1.1f, R, -R * 1.1f, R, -R * 0.3f)
                   .C(R, R * 0.8f, R * 0.3f, R * 1.2f, 0, R * 1.2f)
                   .C(-R * 0.3f, R * 1.2f, -R, R * 0.8f, -R, -R * 0.3f)
                   .Z(),
               body(s, darken(col, 0.15f), 3));
        const float d = R * 0.27f;
        for (int row = 0; row < 7; ++row)
            for (int i = -3; i <= 3; ++i) {
                // Rows lie 0.36 R apart, so row 4 is at 0.84 R and still drawn, while rows 5 and 6
                // fall past the 0.85 R limit.
                const float y = -R * 0.62f + row * d * 1.35f;
                // The half width allowed is 0.95 R for the first three rows, then 0.75 R and 0.55
                // R, following the taper of the fruit. Together with the skip test below, the rows
                // hold 3, 4, 3, 2 and 1 drupelets.
                const float half = R * (row < 3 ? 0.95f : 0.95f - (row - 2) * 0.2f);
                if (y > R * 0.85f) continue;
                // Odd rows move by about half a step, so their drupelets sit in the gaps of the
                // row above.
                const float x = i * d * 1.55f + (row % 2) * d * 0.75f;
                if (std::abs(x) > half - d * 0.5f) continue;
                s.circle(x, y, d,
                         Style()
                             .f(s.radial(0.35f, 0.3f, 0.7f, {{0, lighten(col, 0.35f)}, {1, darken(col, 0.15f)}}))
                             .s(darken(col, 0.4f), 1));
                s.circle(x - d * 0.35f, y - d * 0.35f, d * 0.28f, fill(rgb(b.shine), 0.8f));
            }
        // the green calyx on top
        const Color leaf = rgb(b.leaf);
        for (int i = 0; i < 5; ++i) {
            Group k(s, Xf().T(0, -R * 0.82f).R(-70 + i * 35));
            s.path(Path().M(0, 0).Q(4, -6, 0, -16).Q(-4, -6, 0, 0).Z(), body(s, leaf, 1.5f));
        }
        s.path(Path().M(0, -R * 0.9f).Q(2, -R * 1.3f, 6, -R * 1.55f), stroke(outline_of(leaf), 5));
        s.path(Path().M(0, -R * 0.9f).Q(2, -R * 1.3f, 6, -R * 1.55f), stroke(leaf, 2.5f));
    }
}

void umbel(Svg& s, const Berry& b) {
    const Color stem = rgb(0x9a3a4a);
    berry_leaf(s, {30, 34}, 50, -160, b);
    berry_leaf(s, {98, 34}, 50, -20, b);
    const Pt top{64, 16};
    Rng rng(hash(b.path));
    s.path(Path().M(62, 4).L(top), stroke(stem, 3.5f));
    // stems fan out and down, each ending in a bunch of tiny berries
    std::vector<std::pair<Pt, Pt>> twigs;
    for (int i = 0; i < 5; ++i) {
        // The five stems end at x = 28 to 100, the middle one lowest at y = 52 and the outer ones
        // at 40.
        const Pt e{28 + i * 18.0f, 52 - std::abs(i - 2) * 6.0f};
        // Twigs are stored rather than drawn at once, so that every twig is down before the first
        // berry and none crosses a fruit. A count of 6 makes 30 berries.
        for (int k = 0; k < b.count; ++k) twigs.push_back({e, e + Pt{rng.range(-11, 11), rng.range(4, 30)}});
        s.line(top, e, stroke(stem, 2.5f));
    }
    for (auto& t : twigs) s.line(t.first, t.second, stroke(stem, 1.4f));
    for (auto& t : twigs) one_berry(s, t.second, b.size, b);
}

void capsule_berry(Svg& s, const Berry& b) {
    const Color husk = rgb(0xf0a030);
    const Color twig = rgb(0x7a5a3a);
    s.path(Path().M(14, 30).C(40, 30, 80, 40, 116, 24), stroke(outline_of(twig), 7));
    s.path(Path().M(14, 30).C(40, 30, 80, 40, 116, 24), stroke(twig, 4));
    const Pt at[3] = {{36, 70}, {66, 84}, {96, 64}};
    for (int i = 0; i < 3; ++i) {
        const Pt c = at[i];
        s.line(c.x, c.y - 10, c.x + (i - 1) * 4.0f, 32, stroke(twig, 2.5f));
        // three husk petals folded back, then the berry
        for (int k = 0; k < 3; ++k) {
            // The petals point along -150, -90 and -30 degrees, a fan above the fruit. The berry
            // is painted afterwards and hides where they meet.
            Group g(s, Xf().T(c.x, c.y - 4).R(-150 + k * 60.0f));
            s.path(Path().M(0, 0).Q(12, -6, 22, 0).Q(12, 6, 0, 0).Z(), body(s, husk, 2));
        }
        one_berry(s, c, b.size, b);
    }
}

void oval(Svg& s, const Berry& b) {
    const Color twig = rgb(0x6a5236);
    s.path(Path().M(14, 96).C(40, 80, 80, 60, 116, 22), stroke(outline_of(twig), 7));
    s.path(Path().M(14, 96).C(40, 80, 80, 60, 116, 22), stroke(twig, 4));
    berry_leaf(s, {96, 62}, 50, 20, b);
    berry_leaf(s, {34, 56}, 50, -110, b);
    const Color col = rgb(b.color);
    for (int i = 0; i < b.count; ++i) {
        // Centres climb along the twig: (40, 80), (64, 62), (88, 44). The steps are fixed, so a
        // fifth berry would be centred at x = 136, beyond the 128 pixel picture.
        const Pt c{40.0f + i * 24, 80.0f - i * 18};
        Group g(s, Xf().T(c.x, c.y).R(-35 + i * 15.0f));
        s.ellipse(0, 8, b.size * 0.65f, b.size,
                  Style()
                      .f(s.radial(0.35f, 0.3f, 0.75f, {{0, lighten(col, 0.3f)}, {1, darken(col, 0.25f)}}))
                      .s(outline_of(col), 2));
        s.ellipse(-b.size * 0.2f, 8 - b.size * 0.45f, b.size * 0.15f, b.size * 0.3f, fill(rgb(b.shine), 0.8f));
        // The stalk starts exactly at the top of the ellipse, which is centred at y = 8 with half
        // height size, and rises 6 pixels.
        s.line(0, -b.size + 8, 0, -b.size + 2, stroke(twig, 2.5f));
    }
}

void draw_berry(Svg& s, const Berry& b) {
    switch (b.form) {
        case Form::Pile:
            pile(s, b);
            break;
        case Form::Strand:
            strand(s, b);
            break;
        case Form::Aggregate:
            aggregate(s, b);
            break;
        case Form::Umbel:
            umbel(s, b);
            break;
        case Form::Capsule:
            capsule_berry(s, b);
            break;
        case Form::Oval:
            oval(s, b);
            break;
    }
}

// Colours: berry, highlight, leaf.
const Berry kBerries[] = {
    {"Assets/items/berries/icon_blueberry.png", Form::Pile, 0x3b4f9a, 0xb8c8f0, 0x4f8a3a, 8, 13, true, true, false},
    {"Assets/items/berries/icon_Rasberry.png", Form::Aggregate, 0xd83a55, 0xffc0c8, 0x4f8a3a, 1, 34, false, false,
     false},
    {"Assets/items/berries/icon_BlackCurrant.png", Form::Strand, 0x2a2036, 0x9a8ab8, 0x4f8a3a, 7, 11.5f, false, false,
     false},
    {"Assets/items/berries/icon_redCurrant.png", Form::Strand, 0xe0282e, 0xffd0d0, 0x4f8a3a, 8, 10.5f, false, false,
     true},
    {"Assets/items/WaxCurrant.png", Form::Strand, 0xf06a3a, 0xffe0c0, 0x6a8a3a, 6, 12, false, false, true},
    {"Assets/items/berries/american_bittersweet_berry.png", Form::Capsule, 0xd8301e, 0xffc8a0, 0x4f8a3a, 3, 11, false,
     false, false},
    {"Assets/items/berries/bog_cranberry.png", Form::Pile, 0xb01a2a, 0xff9aa0, 0x5a7a3a, 7, 14, false, false, false},
    {"Assets/items/berries/cotoneaster_berry.png", Form::Pile, 0xe8402a, 0xffc0a0, 0x3f6a2a, 9, 10, true, false, false},
    {"Assets/items/berries/elderberry.png", Form::Umbel, 0x2e1a3a, 0xa080c0, 0x4f8a3a, 6, 4.8f, false, false, false},
    {"Assets/items/berries/holly_berry.png", Form::Pile, 0xd8101e, 0xffb0b0, 0x2a6a2a, 3, 15, false, false, false},
    {"Assets/items/berries/huckleberry.png", Form::Pile, 0x5a2a5e, 0xd0a0e0, 0x5a8a3a, 10, 10, true, false, false},
    {"Assets/items/berries/miracle_berry.png", Form::Oval, 0xd02a2a, 0xffc0c0, 0x3f7a2a, 3, 12, false, false, false},
    {"Assets/items/berries/oregon_grape.png", Form::Strand, 0x3a4a8a, 0xb0c0ff, 0x3a6a4a, 9, 10.5f, false, true, false},
    {"Assets/items/berries/salmonberry.png", Form::Aggregate, 0xf08a3a, 0xffe0b0, 0x4f8a3a, 1, 32, false, false, false},
    {"Assets/items/berries/thimble_berry.png", Form::Aggregate, 0xc0283a, 0xffb0b8, 0x5a9a3a, 2, 34, false, false,
     false},
};

}  // namespace

// Compares the path's text exactly, including upper and lower case. The loop doesn't stop at a
// match, so paths must be unique or two berries would be drawn on top of each other.
void art::berry_icon(Svg& s, const std::string& path) {
    for (const Berry& b : kBerries)
        if (path == b.path) draw_berry(s, b);
}

// The lambda keeps a reference to a row of the constant table, not to the loop variable's own
// storage, so it stays valid after this function returns.
ART_PICTURES(register_berries) {
    for (const Berry& b : kBerries) add(b.path, kIcon, kIcon, [&b](Svg& s) { draw_berry(s, b); });
}
