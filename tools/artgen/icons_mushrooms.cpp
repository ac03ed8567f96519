// The 21 mushroom icons: one drawing function, one row of shape and colour per species.
// A row says the cap's form and size, the stem's, their colours and marks, and how many grow together.
#include <algorithm>

#include "icons.h"

using namespace art;

namespace {

enum class Cap {
    Dome,    // rounded cap
    Flat,    // wide, flattened cap
    Cone,    // pointed (liberty cap)
    Funnel,  // trumpet, open on top (chanterelle, black trumpet)
    Ball,    // no stem to speak of (puffball)
    Morel,   // honeycombed cone
    Shelf,   // fan-shaped shelves (oyster)
    Bun,     // fat bun on a bulbous stem (porcini)
};

// Bits to be joined with |, so a new mark needs an unused power of two. stem() reads kRing, kVolva
// and kNet, cap() the others. Some need a matching cap: kGills shows on Dome, Bun and Flat,
// kRidges on Funnel.
enum Mark : unsigned {
    kPlain = 0,
    kSpots = 1,     // white warts (fly agaric)
    kScales = 2,    // brown scales (parasol)
    kFlecks = 4,    // pale cracks (shiitake)
    kRing = 8,      // a ring on the stem
    kVolva = 16,    // a cup at the stem's foot (death cap)
    kSpines = 32,   // spines under the cap (hedgehog)
    kGills = 64,    // gills show under the cap
    kRidges = 128,  // ridges down the funnel
    kNet = 256,     // a net on the stem (porcini)
};

// The rows of kShrooms fill this by position, so reordering fields means reordering all of them.
// The path also seeds the random marks in cap().
struct Shroom {
    const char* path;
    Cap cap;
    uint32_t cap_color, stem_color, under_color;
    unsigned marks;
    // cap_w is the full width, which cap() halves. A stem_h of 0 leaves the stem out, along with
    // its ring, volva and net.
    float cap_w, cap_h, stem_w, stem_h;  // pixels, for one mushroom of the group
    int count;                           // how many grow together
    float spread;                        // degrees between them
};

// Draws around x = 0 with y growing downwards, so top_y is less than base_y. The marks go over the
// outline, and the shine goes last, over the marks.
void stem(Svg& s, const Shroom& m, float base_y, float top_y) {
    const Color c = rgb(m.stem_color);
    const float w = m.stem_w;
    Path p;
    // stem_w is nominal here: at 44 the top is 39.6 wide and the bulb about 61 halfway along its
    // curve. The other stems run from 0.8 of stem_w at the top to the full width at the foot.
    if (m.cap == Cap::Bun) {
        p.M(-w * 0.45f, top_y)
            .C(-w * 0.9f, top_y + (base_y - top_y) * 0.5f, -w * 0.8f, base_y, 0, base_y)
            .C(w * 0.8f, base_y, w * 0.9f, top_y + (base_y - top_y) * 0.5f, w * 0.45f, top_y)
            .Z();
    } else {
        p.M(-w * 0.4f, top_y)
            .C(-w * 0.45f, top_y + (base_y - top_y) * 0.6f, -w * 0.6f, base_y - 2, -w * 0.5f, base_y)
            .L(w * 0.5f, base_y)
            .C(w * 0.6f, base_y - 2, w * 0.45f, top_y + (base_y - top_y) * 0.6f, w * 0.4f, top_y)
            .Z();
    }
    s.path(p, Style()
                  .f(s.linear(0, 0, 1, 0, {{0, darken(c, 0.12f)}, {0.35f, lighten(c, 0.2f)}, {1, darken(c, 0.2f)}}))
                  .s(outline_of(c), 2.5f));
    if (m.marks & kNet)
        for (int i = 0; i < 5; ++i) {
            // Places the five arcs at 25% to 85% of the way down: on a stem 52 tall, from 39 to
            // 7.8 above the foot.
            const float y = top_y + (base_y - top_y) * (0.25f + i * 0.15f);
            s.path(Path().M(-w * 0.5f, y).Q(0, y + 4, w * 0.5f, y), stroke(darken(c, 0.25f), 1.2f, 0.6f));
        }
    if (m.marks & kRing) {
        const float y = top_y + (base_y - top_y) * 0.22f;
        s.path(Path().M(-w * 0.9f, y + 5).Q(0, y - 3, w * 0.9f, y + 5).Q(0, y + 10, -w * 0.9f, y + 5).Z(),
               body(s, lighten(c, 0.1f), 2));
    }
    // The cup is a fixed 16 pixels high whatever the stem's height, and is painted after the stem
    // so that it hides the foot.
    if (m.marks & kVolva)
        s.path(Path()
                   .M(-w * 1.1f, base_y)
                   .C(-w * 1.2f, base_y - 14, -w * 0.4f, base_y - 12, -w * 0.3f, base_y - 16)
                   .L(w * 0.3f, base_y - 16)
                   .C(w * 0.4f, base_y - 12, w * 1.2f, base_y - 14, w * 1.1f, base_y)
                   .Z(),
               body(s, rgb(0xeae4d2), 2));
    // The floor of 1.5 keeps the shine visible on thin stems: a width of 5 would give only 0.6.
    // The line stops 4 pixels short of both ends, so it needs a stem taller than 8.
    s.line(-w * 0.15f, top_y + 4, -w * 0.2f, base_y - 4, shine(std::max(1.5f, w * 0.12f), 0.35f));
}

// y is the level the cap is built around: the rim of a dome, but the middle of a funnel. The
// underside is painted first, then the cap over it, then the marks.
void cap(Svg& s, const Shroom& m, float y) {
    const Color c = rgb(m.cap_color), u = rgb(m.under_color);
    const float w = m.cap_w / 2, h = m.cap_h;
    const float ow = std::max(2.0f, m.cap_w / 28);
    Path p;
    switch (m.cap) {
        case Cap::Dome:
        case Cap::Bun:
            // The cap painted next hides all but the lower edge of this ellipse. With h = 32 the
            // ellipse reaches 6.4 below y and the cap's edge 2.9, so about 3.5 pixels of gills
            // show in the middle.
            if (m.marks & (kGills | kSpines)) s.ellipse(0, y, w * 0.95f, h * 0.2f, body(s, u, ow));
            // A cubic rises to three quarters of its control height, so 1.25h gives a dome about
            // 0.94h tall.
            p.M(-w, y)
                .C(-w, y - h * 1.25f, w, y - h * 1.25f, w, y)
                .C(w * 0.5f, y + h * 0.12f, -w * 0.5f, y + h * 0.12f, -w, y)
                .Z();
            break;
        case Cap::Flat:
            // Deeper than under a dome, so more gills show: with h = 30 the ellipse reaches 11.5
            // below y, the cap's edge only 2.25.
            if (m.marks & kGills) s.ellipse(0, y + 1, w * 0.95f, h * 0.35f, body(s, u, ow));
            p.M(-w, y).C(-w * 0.9f, y - h, w * 0.9f, y - h, w, y).Q(0, y + h * 0.15f, -w, y).Z();
            break;
        case Cap::Cone:
            p.M(-w, y)
                .C(-w * 0.8f, y - h * 0.6f, -w * 0.2f, y - h * 0.9f, 0, y - h)
                .C(w * 0.2f, y - h * 0.9f, w * 0.8f, y - h * 0.6f, w, y)
                .Q(0, y + h * 0.12f, -w, y)
                .Z();
            break;
        case Cap::Funnel:
            // Runs from the lip at 0.6h above y to a narrow foot 0.6h below it, which overlaps the
            // stem's top.
            p.M(-w * 0.25f, y + h * 0.6f)
                .C(-w * 0.6f, y, -w * 1.1f, y - h * 0.3f, -w, y - h * 0.6f)
                .C(-w * 0.6f, y - h * 0.4f, -w * 0.3f, y - h * 0.75f, 0, y - h * 0.55f)
                .C(w * 0.3f, y - h * 0.75f, w * 0.6f, y - h * 0.4f, w, y - h * 0.6f)
                .C(w * 1.1f, y - h * 0.3f, w * 0.6f, y, w * 0.25f, y + h * 0.6f)
                .Z();
            break;
        case Cap::Ball:
            p.M(-w, y - h * 0.4f)
                .C(-w, y - h * 1.3f, w, y - h * 1.3f, w, y - h * 0.4f)
                .C(w, y + h * 0.3f, -w, y + h * 0.3f, -w, y - h * 0.4f)
                .Z();
            break;
        case Cap::Morel:
            p.M(-w, y)
                .C(-w * 1.05f, y - h * 0.6f, -w * 0.4f, y - h * 1.05f, 0, y - h)
                .C(w * 0.4f, y - h * 1.05f, w * 1.05f, y - h * 0.6f, w, y)
                .Q(0, y + h * 0.1f, -w, y)
                .Z();
            break;
        case Cap::Shelf:
            p.M(-w * 0.2f, y + h * 0.3f)
                .C(-w * 1.2f, y + h * 0.1f, -w * 1.1f, y - h, 0, y - h)
                .C(w * 1.1f, y - h, w * 1.2f, y + h * 0.1f, w * 0.2f, y + h * 0.3f)
                .Z();
            break;
    }
    s.path(p, Style()
                  .f(s.radial(0.4f, 0.25f, 0.8f, {{0, lighten(c, 0.3f)}, {0.6f, c}, {1, darken(c, 0.25f)}}))
                  .s(outline_of(c), ow));

    // Reseeded on every call, so all caps of a group carry the same pattern. Spots, scales and
    // flecks share this sequence, so adding one mark to a row also moves those drawn after it, and
    // changing the path changes the seed.
    Rng rng(hash(m.path));
    if (m.cap == Cap::Funnel) {
        // The mouth's upper edge follows the cap's lip and its lower edge dips below it, so the
        // dark fill reads as the hollow inside.
        s.path(Path()
                   .M(-w * 0.95f, y - h * 0.6f)
                   .C(-w * 0.6f, y - h * 0.4f, -w * 0.3f, y - h * 0.75f, 0, y - h * 0.55f)
                   .C(w * 0.3f, y - h * 0.75f, w * 0.6f, y - h * 0.4f, w * 0.95f, y - h * 0.6f)
                   .Q(0, y - h * 0.2f, -w * 0.95f, y - h * 0.6f)
                   .Z(),
               fill(darken(c, 0.3f)));
        if (m.marks & kRidges)
            for (int i = -2; i <= 2; ++i)
                s.line(i * w * 0.22f, y - h * 0.3f, i * w * 0.08f, y + h * 0.5f, stroke(darken(c, 0.2f), 1.4f, 0.7f));
    }
    if (m.cap == Cap::Morel) {
        for (int row = 0; row < 4; ++row)
            for (int i = -2; i <= 2; ++i) {
                // Rows climb by 0.22h while the permitted half-width shrinks from 0.85w to 0.31w,
                // following the taper of the cap.
                const float yy = y - h * 0.18f - row * h * 0.22f, half = w * (0.85f - row * 0.18f);
                // Odd rows shift by half a step, which staggers the pits like a honeycomb.
                const float xx = i * w * 0.34f + (row % 2) * w * 0.17f;
                // Drops pits that would fall outside the outline, leaving 5, 4, 3 and 2 from the
                // bottom row up.
                if (std::abs(xx) > half) continue;
                s.ellipse(xx, yy, w * 0.12f, h * 0.08f, fill(darken(c, 0.45f)));
            }
    }
    if (m.cap == Cap::Shelf)
        for (int i = 0; i < 7; ++i)
            s.path(Path()
                       .M(0, y + h * 0.25f)
                       .Q(-w * 0.6f + i * w * 0.2f, y - h * 0.2f, -w * 0.95f + i * w * 0.32f, y - h * 0.55f),
                   stroke(darken(c, 0.25f), 1.3f, 0.7f));
    if (m.marks & kSpots)
        for (int i = 0; i < 7; ++i) {
            const float a = rng.range(-0.85f, 0.85f), t = rng.range(0.3f, 0.85f);
            // The factor in a lowers marks towards the sides to follow the dome. With a = 0.8 and
            // t = 0.5 it is 0.68, so the wart sits at 0.34h instead of 0.5h.
            s.ellipse(a * w * 0.9f, y - h * t * (1 - a * a * 0.5f), w * 0.09f, w * 0.07f, body(s, rgb(0xfaf4e4), 1));
        }
    if (m.marks & kScales)
        for (int i = 0; i < 12; ++i) {
            // t stops at 0.7 because a flat cap peaks at 0.75h; a larger value could put scales
            // above its edge.
            const float a = rng.range(-0.8f, 0.8f), t = rng.range(0.15f, 0.7f);
            const Pt q{a * w, y - h * t * (1 - a * a * 0.6f)};
            s.path(Path().M(q.x - 3, q.y).L(q.x, q.y - 3).L(q.x + 3, q.y).Z(), fill(darken(c, 0.45f)));
        }
    if (m.marks & kFlecks)
        for (int i = 0; i < 10; ++i) {
            const float a = rng.range(-0.8f, 0.8f), t = rng.range(0.2f, 0.8f);
            const Pt q{a * w, y - h * t * (1 - a * a * 0.5f)};
            s.line(q.x - 3, q.y, q.x + 2, q.y - 1, stroke(rgb(0xf2e6d0), 1.6f, 0.9f));
        }
    // Painted after the cap so that its lower edge does not cover them. Eleven lines span 0.8w to
    // either side.
    if (m.marks & kSpines)
        for (int i = -5; i <= 5; ++i) s.line(i * w * 0.16f, y + 1, i * w * 0.16f, y + 5, stroke(darken(u, 0.2f), 1.6f));
    if (m.cap == Cap::Cone) s.circle(0, y - h * 0.92f, w * 0.12f, fill(darken(c, 0.3f)));
    // a highlight on the cap
    if (m.cap != Cap::Funnel && m.cap != Cap::Morel)
        s.path(Path().M(-w * 0.6f, y - h * 0.45f).Q(-w * 0.4f, y - h * 0.85f, 0, y - h * 0.9f),
               shine(std::max(2.0f, w * 0.1f), 0.45f));
}

void one(Svg& s, const Shroom& m) {
    const float base = 0, top = -m.stem_h;
    if (m.stem_h > 0) stem(s, m, base, top);
    // The cap comes after the stem to hide its top, and sits 2 pixels low so no gap opens. A
    // funnel's foot ends at half of cap_h below the stem's top, so it stays above the ground only
    // while cap_h is under twice stem_h.
    cap(s, m, top + (m.cap == Cap::Funnel ? -m.cap_h * 0.1f : 2));
}

void draw_shroom(Svg& s, const Shroom& m) {
    const float base_y = 108;
    shadow(s, 64, base_y + 2, 46, 8);
    // moss at the foot
    const Color moss = rgb(0x6a8a3a);
    // Centres run from 34 to 94, evenly about x = 64, and the 18-pixel clumps overlap at steps of
    // 12. They are painted before the group, so the stems stand in front.
    for (int i = 0; i < 6; ++i) s.ellipse(34 + i * 12.0f, base_y + 1, 9, 4, body(s, moss, 1.5f));
    // the group: the tallest in the middle and behind, smaller ones turned outwards in front
    struct Place {
        float dx, turn, k;
    };
    std::vector<Place> places;
    // Later places are painted in front, so a pair lists the large one first. With a spread of 22
    // it leans 11 degrees one way and the small one 22 the other.
    if (m.count == 1)
        places = {{0, 0, 1}};
    else if (m.count == 2)
        places = {{10, m.spread * 0.5f, 1}, {-20, -m.spread, 0.72f}};
    else {
        // f runs from -0.5 to 0.5. Five with a spread of 14 stand at -22, -11, 0, 11 and 22,
        // turned -14 to 14 degrees, with scales 0.75, 0.875, 1, 0.875 and 0.75.
        for (int i = 0; i < m.count; ++i) {
            const float f = m.count == 1 ? 0 : float(i) / float(m.count - 1) - 0.5f;
            places.push_back({f * 44, f * m.spread * 2, 1 - std::abs(f) * 0.5f});
        }
        // Largest first puts the smaller ones in front. The stable sort keeps equal sizes in
        // left-to-right order, so overlaps do not depend on the library.
        std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.k > b.k; });
    }
    for (const Place& p : places) {
        // The foot is the local origin, so turning and scaling leave it planted on base_y.
        Group g(s, Xf().T(64 + p.dx, base_y).R(p.turn).S(p.k));
        one(s, m);
    }
}

// Colours: cap, stem, gills or spines.
const Shroom kShrooms[] = {
    {"Assets/items/icon_mushroom.png", Cap::Dome, 0xb07a4a, 0xefe2c8, 0xd8c4a0, kPlain, 70, 34, 22, 44, 2, 22},
    {"Assets/items/icon_mushroom2.png", Cap::Dome, 0xd8281e, 0xf4eedc, 0xf0e8d0, kSpots | kRing, 78, 36, 18, 52, 1, 0},
    {"Assets/items/mushrooms/icon_browncap_mushroom.png", Cap::Dome, 0x7a5030, 0xe8dcc0, 0xc8b490, kGills, 74, 32, 18,
     50, 1, 0},
    {"Assets/items/mushrooms/chanterella.png", Cap::Funnel, 0xf2a62a, 0xf0b040, 0xe89a20, kRidges, 74, 46, 20, 30, 2,
     24},
    {"Assets/items/mushrooms/icon_giantpuffball_mushroom.png", Cap::Ball, 0xf2eee2, 0xe8e2d0, 0xe0dac8, kPlain, 96, 74,
     0, 0, 1, 0},
    {"Assets/items/mushrooms/icon_meadow_mushroom.png", Cap::Dome, 0xf4f0e6, 0xf4efe4, 0xd89a8a, kGills | kRing, 78, 30,
     18, 44, 1, 0},
    {"Assets/items/mushrooms/icon_deathcap.png", Cap::Dome, 0xa8b070, 0xf2f0e4, 0xf2f0e4, kRing | kVolva | kGills, 74,
     28, 16, 56, 1, 0},
    {"Assets/items/mushrooms/icon_criminimushroom.png", Cap::Dome, 0x8a5a3a, 0xf0e6d4, 0xa88a6a, kPlain, 66, 36, 26, 30,
     3, 14},
    {"Assets/items/mushrooms/icon_FalseParasol_mushroom.png", Cap::Flat, 0xeee6d4, 0xeee6d8, 0xc8d0a0,
     kScales | kRing | kGills, 100, 24, 12, 70, 1, 0},
    {"Assets/items/mushrooms/Icon_libertycap.png", Cap::Cone, 0xc89a50, 0xe0cc9a, 0xa88a50, kPlain, 30, 40, 7, 52, 3,
     16},
    {"Assets/items/mushrooms/icon_portobella_mushroom.png", Cap::Flat, 0x6a4a30, 0xe6dccc, 0x3a2a20, kGills, 100, 30,
     28, 34, 1, 0},
    {"Assets/items/mushrooms/icon_Shiitakemushroom.png", Cap::Dome, 0x8a5230, 0xf0e4cc, 0xe8dcc0, kFlecks | kGills, 78,
     30, 16, 40, 2, 20},
    {"Assets/items/mushrooms/icon_sulfurtuft.png", Cap::Dome, 0xe8c830, 0xf0e090, 0x8a9a40, kGills, 40, 20, 9, 50, 5,
     14},
    {"Assets/items/mushrooms/icon_oyster_mushroom.png", Cap::Shelf, 0xa89c90, 0xe8e4dc, 0xe8e4dc, kPlain, 72, 34, 14,
     20, 3, 18},
    {"Assets/items/mushrooms/icon_enoki_mushroom.png", Cap::Dome, 0xf4eedc, 0xf6f0e0, 0xf0e8d0, kPlain, 14, 9, 5, 80, 7,
     8},
    {"Assets/items/mushrooms/icon_kingtrumpet_mushroom.png", Cap::Flat, 0xa07a50, 0xf4eee0, 0xe8dcc4, kPlain, 40, 16,
     28, 66, 2, 14},
    {"Assets/items/mushrooms/icon_blacktrumpet_mushroom.png", Cap::Funnel, 0x3a3436, 0x4a4446, 0x2a2628, kRidges, 66,
     58, 14, 30, 2, 22},
    {"Assets/items/mushrooms/icon_hedgehog_mushroom.png", Cap::Dome, 0xe8b070, 0xf2e4cc, 0xf0d8b0, kSpines, 80, 26, 22,
     40, 1, 0},
    {"Assets/items/mushrooms/icon_morel_mushroom.png", Cap::Morel, 0xa8804a, 0xf0e4cc, 0xe8dcc0, kPlain, 40, 54, 24, 36,
     2, 18},
    {"Assets/items/mushrooms/icon__porcini_mushroom.png", Cap::Bun, 0x8a5026, 0xe8dcb8, 0xd8c890, kNet, 80, 34, 44, 52,
     1, 0},
    {"Assets/items/mushrooms/icon_beech_mushroom.png", Cap::Dome, 0x9a7450, 0xf2ecdc, 0xe8dcc4, kPlain, 22, 12, 7, 60,
     6, 10},
};

}  // namespace

// The path must match a row exactly; for an unknown one nothing is drawn.
void art::mushroom_icon(Svg& s, const std::string& path) {
    for (const Shroom& m : kShrooms)
        if (path == m.path) draw_shroom(s, m);
}

ART_PICTURES(register_mushrooms) {
    // The lambda keeps a reference to the row, which holds because kShrooms has static storage. A
    // local table, or a loop variable held by value, would leave it dangling.
    for (const Shroom& m : kShrooms) add(m.path, kIcon, kIcon, [&m](Svg& s) { draw_shroom(s, m); });
}
