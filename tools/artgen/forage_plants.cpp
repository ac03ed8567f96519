// The plants and herbs in the world, as a player meets them standing on the ground: each is drawn by
// its own small function from shared pieces (stems, leaves, flower heads), 160 x 160 with its foot at
// the bottom.
#include "icons.h"

using namespace art;

namespace {

constexpr int kSize = 160;
// The ground line. y grows downwards, so the top of a plant is kBase minus its height, and 8 of
// the 160 units stay free below for the shadow.
constexpr float kBase = 152;

const Color kStem = rgb(0x5f8a3a);
const Color kGreen = rgb(0x5f9a3a);

// Drawn before the plant itself, because later shapes cover earlier ones and the shadow has to
// stay underneath.
void foot(Svg& s, float w = 56) { shadow(s, 80, kBase + 2, w, 6); }

// The middle point is pushed sideways by a tenth of the horizontal run, so a slanted stem bows a
// little while a vertical one stays straight. From (70, 152) to (35, 55) it moves from x 52.5 to
// 49.
void stalk(Svg& s, Pt a, Pt b, float w, Color c = kStem) {
    tube(s, {a, lerp(a, b, 0.5f) + Pt{(b.x - a.x) * 0.1f, 0}, b}, w, c, 2);
}

// A leaf with its foot at p pointing along deg (0 to the right, -90 up).
void blade(Svg& s, Pt p, float len, float deg, Color c, float width = 0.4f, bool veins = false) {
    // leaf_shape wants the centre of the leaf, so the foot is moved half a length along deg. A
    // leaf of 46 at -160 from (80, 132) is centred near (58, 124).
    const Pt centre = p + polar(len * 0.5f, deg);
    leaf_shape(s, centre, len, deg, c, veins, width);
}

// A long, thin leaf from p: a curved strap (grasses, cattail, asparagus fronds).
void strap(Svg& s, Pt p, float len, float lean, float w, Color c) {
    // Here lean is the sideways shift of the tip in units, not an angle, and len is the height of
    // the tip above p.
    const Pt tip = p + Pt{lean, -len};
    Path path;
    // Both edges have their control points at under a third of the lean but over half the height,
    // so the strap climbs steeply first and bends over near the tip. It is 2 * w wide at the foot
    // and closes to a point.
    path.M(p.x - w, p.y)
        .Q(p.x + lean * 0.3f - w * 0.5f, p.y - len * 0.6f, tip.x, tip.y)
        .Q(p.x + lean * 0.3f + w * 0.5f, p.y - len * 0.55f, p.x + w, p.y)
        .Z();
    s.path(path, body(s, c, 2, 0.2f, 0.15f));
}

// A spiky rosette (aloe, agave): thick pointed leaves fanned from the foot.
void rosette(Svg& s, Color c, int n, float len, float w, float spread, bool teeth) {
    foot(s, 64);
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < n; ++i) {
            // Runs from -0.5 for the leftmost leaf to 0.5 for the rightmost, so n must be at least
            // 2 or this divides by zero. With n = 9 and a spread of 150 the leaves point from -165
            // to -15 degrees, 18.75 apart.
            const float f = float(i) / (n - 1) - 0.5f;
            if ((std::abs(f) < 0.25f) != (pass == 1)) continue;  // the upright middle leaves in front
            const float deg = -90 + f * spread;
            // The outermost leaves get three quarters of the full length: 82.5 where the upright
            // one has 110.
            const float l = len * (1 - std::abs(f) * 0.5f);
            // The leaf is drawn pointing up from the origin, so an upright one (deg = -90) needs
            // no rotation; hence the added 90.
            Group g(s, Xf().T(80, kBase - 4).R(deg + 90));
            Path p;
            p.M(-w, 0).Q(-w * 0.8f, -l * 0.6f, 0, -l).Q(w * 0.8f, -l * 0.6f, w, 0).Z();
            s.path(p, body(s, pass ? lighten(c, 0.08f) : darken(c, 0.08f), 2.5f));
            s.path(Path().M(-w * 0.3f, -4).Q(-w * 0.3f, -l * 0.5f, 0, -l * 0.92f), shine(2, 0.35f));
            if (teeth)
                for (int k = 1; k < 6; ++k) {
                    // Teeth sit at one to five sevenths of the length. x shrinks with the taper
                    // and stays a little inside the curved edge, so the base of each tooth
                    // overlaps the leaf and its tip pokes out.
                    const float y = -l * k / 7.0f, x = w * (1 - k / 7.0f) * 0.95f;
                    for (float sg : {-1.0f, 1.0f})
                        s.path(Path().M(sg * x, y).L(sg * (x + 4), y - 3).L(sg * x, y - 5), fill(outline_of(c)));
                }
        }
}

// A round head of tiny flowers.
void flower_head(Svg& s, Pt c, float r, Color col, int n, uint64_t seed) {
    Rng rng(seed);
    s.circle(c.x, c.y, r, fill(darken(col, 0.25f), 0.6f));
    for (int i = 0; i < n; ++i) {
        // The square root spreads the flowers evenly over the disc; a plain uniform radius would
        // crowd them in the middle. Each flower has a radius of 0.3 r, so the head can reach 1.3 r
        // from c.
        const Pt p = c + polar(r * std::sqrt(rng.uni()), rng.range(0, 360));
        s.circle(p.x, p.y, r * 0.3f, Style().f(lighten(col, rng.range(0, 0.25f))).s(darken(col, 0.35f), 1));
    }
}

void amaranth(Svg& s) {
    foot(s);
    stalk(s, {80, kBase}, {80, 40}, 6);
    for (int i = 0; i < 4; ++i) {
        // Leaves sit 24 apart at y 132, 108, 84 and 60, alternating left and right and shrinking
        // from 46 to 28 towards the top.
        const float y = kBase - 20 - i * 24.0f;
        blade(s, {80, y}, 46 - i * 6, i % 2 ? -20.0f : -160.0f, kGreen, 0.45f, true);
    }
    // the crimson plume, drooping
    Path plume;
    // Starts beside the stem's top, arches over it and hangs down to (104, 74). Drawn after the
    // stalk, so it hides the cut end at y 40.
    plume.M(74, 44).C(64, 20, 90, 6, 96, 16).C(104, 30, 112, 60, 104, 74).C(98, 56, 92, 44, 86, 46).Z();
    s.path(plume, body(s, rgb(0xb0204a), 2.5f));
    for (int i = 0; i < 9; ++i) s.circle(80 + i * 2.6f, 26 + i * 5.0f, 3, fill(rgb(0xe05078), 0.8f));
}

void asparagus(Svg& s) {
    foot(s, 40);
    const Color spear = rgb(0x6aa03a), tip = rgb(0x7a4a8a);
    for (int i = 0; i < 5; ++i) {
        // The heights repeat as 70, 92, 114, 70, 92 so the bunch looks uneven, and the lean runs
        // from -8 to 8 so the spears spread from the middle one.
        const float x = 50 + i * 15.0f, h = 70 + (i % 3) * 22.0f, lean = (i - 2) * 4.0f;
        s.path(capsule({x, kBase}, {x + lean, kBase - h}, 5, 4), body(s, spear, 2));
        // The bud starts 4 below the end of the spear, which hides the join between the two
        // colours.
        s.path(Path().M(x + lean - 6, kBase - h + 4).Q(x + lean, kBase - h - 14, x + lean + 6, kBase - h + 4).Z(),
               body(s, tip, 2));
        for (int k = 1; k < 4; ++k) {
            // Scales are placed at a quarter, half and three quarters of the leaning axis, so they
            // follow the tilt of the spear.
            const Pt p = lerp(Pt{x, kBase}, Pt{x + lean, kBase - h}, k / 4.0f);
            s.path(Path().M(p.x - 4, p.y).L(p.x, p.y - 6).L(p.x + 4, p.y), stroke(tip, 1.6f));
        }
    }
}

void cattail(Svg& s) {
    foot(s, 44);
    // The leaves fan from a lean of -27 to 27 with the fourth upright. They come before the heads,
    // which therefore stand in front.
    for (int i = 0; i < 7; ++i)
        strap(s, {58 + i * 7.0f, kBase}, 110 + (i % 3) * 18.0f, (i - 3) * 9.0f, 4,
              i % 2 ? kGreen : darken(kGreen, 0.1f));
    for (auto [x, top] : {std::pair{70.0f, 14.0f}, std::pair{92.0f, 28.0f}}) {
        s.line(x, kBase, x, top, stroke(rgb(0x7a8a4a), 3));
        s.path(capsule({x, top + 14}, {x, top + 56}, 7, 7), body(s, rgb(0x7a4a26), 2.5f));
        s.line(x, top, x, top + 10, stroke(rgb(0x8a7a4a), 2));
    }
}

void dandelion(Svg& s) {
    foot(s);
    const Color leaf = rgb(0x5a9a3a);
    for (int i = 0; i < 7; ++i) {
        // Seven leaves from -170 to -8 degrees in steps of 27, a fan over the upper half of the
        // circle. The leaf itself is drawn along the x axis.
        Group g(s, Xf().T(80, kBase - 4).R(-170 + i * 27.0f));
        Path p;  // a toothed leaf
        p.M(0, -4);
        // Out along one edge, with teeth at 9 from the midrib and notches at 3. The second loop
        // counts k down to come back along the other edge; counting up there would make the
        // outline cross itself.
        for (int k = 1; k <= 4; ++k) p.L(k * 11.0f - 5, -9).L(k * 11.0f, -3);
        p.L(50, 0);
        for (int k = 4; k >= 1; --k) p.L(k * 11.0f, 3).L(k * 11.0f - 5, 9);
        p.L(0, 4).Z();
        s.path(p, body(s, leaf, 2));
    }
    for (auto [x, top, open] : {std::tuple{64.0f, 62.0f, true}, std::tuple{96.0f, 50.0f, false}}) {
        s.path(Path().M(80, kBase - 6).Q(x, kBase - 40, x, top), stroke(rgb(0x8aa04a), 3));
        if (open) {
            // Sixteen petals at 22.5 degrees close the full circle.
            for (int k = 0; k < 16; ++k) {
                Group g(s, Xf().T(x, top).R(k * 22.5f));
                s.path(Path().M(0, 0).L(16, -3).L(17, 0).L(16, 3).Z(), body(s, rgb(0xf8d020), 1.2f));
            }
            s.circle(x, top, 6, fill(rgb(0xe8a010)));
        } else {
            // a seed clock
            s.circle(x, top, 16, Style().f(pal::white, 0.55f).s(rgb(0xb8b8b0), 1.5f));
            for (int k = 0; k < 14; ++k)
                s.line(x, top, x + polar(15, k * 25.7f).x, top + polar(15, k * 25.7f).y, stroke(rgb(0xd0d0c8), 1));
            s.circle(x, top, 3, fill(rgb(0x8a7a5a)));
        }
    }
}

void white_button(Svg& s) {
    foot(s, 50);
    const Color cap = rgb(0xf4f0e8);
    // The biggest mushroom comes last so that it stands in front of the two at its sides.
    for (auto [x, r] : {std::pair{56.0f, 20.0f}, std::pair{104.0f, 18.0f}, std::pair{80.0f, 26.0f}}) {
        // The stem is 1.5 r tall but the cap's rim lies at 1.3 r, so the cap, drawn next, covers
        // the stem's top. With r = 26 the stem ends at y 113 and the rim is at about 118.
        s.rect(x - r * 0.35f, kBase - r * 1.5f, r * 0.7f, r * 1.5f, body(s, rgb(0xece6d8), 2.5f), 4);
        s.path(Path()
                   .M(x - r, kBase - r * 1.3f)
                   .Q(x - r, kBase - r * 2.9f, x, kBase - r * 2.9f)
                   .Q(x + r, kBase - r * 2.9f, x + r, kBase - r * 1.3f)
                   .Z(),
               body(s, cap, 2.5f, 0.1f, 0.18f));
        s.path(Path().M(x - r * 0.6f, kBase - r * 2.0f).Q(x - r * 0.4f, kBase - r * 2.6f, x, kBase - r * 2.7f),
               shine(3, 0.7f));
    }
    for (int i = 0; i < 5; ++i) s.ellipse(44 + i * 18.0f, kBase, 10, 4, fill(rgb(0x7a5a3a), 0.8f));
}

void purple_dead_nettle(Svg& s) {
    foot(s);
    for (int st = 0; st < 3; ++st) {
        const float x = 56 + st * 24.0f, top = 50 + (st % 2) * 20.0f;
        stalk(s, {x, kBase}, {x, top}, 4, rgb(0x7a5a6a));
        for (int k = 0; k < 4; ++k) {
            // The spacing follows the height of the stem: 23 for a top at 50, 18 for a top at 70.
            // All stems carry four pairs of leaves, the lowest at y 136.
            const float y = kBase - 16 - k * (kBase - top - 10) / 4;
            const Color c = mix(kGreen, rgb(0x8a4a7a), k / 3.0f);  // the top leaves turn purple
            for (float side : {-1.0f, 1.0f}) blade(s, {x, y}, 26 - k * 3, side > 0 ? -15.0f : -165.0f, c, 0.6f, true);
        }
        for (int k = 0; k < 4; ++k) s.ellipse(x - 6 + k * 4, top - 2 - (k % 2) * 4, 3, 6, body(s, rgb(0xd070c0), 1));
    }
}

void rosemary(Svg& s) {
    foot(s);
    const Color wood = rgb(0x7a6048), needle = rgb(0x4a6a4a);
    for (int st = 0; st < 5; ++st) {
        const float f = st / 4.0f - 0.5f;
        // The feet span only 20 units but the tops 90, so the sprigs fan out. The middle one
        // reaches y 30 and the outer ones y 55, which rounds the bush.
        const Pt a{80 + f * 20, kBase}, b{80 + f * 90, 30 + std::abs(f) * 50};
        stalk(s, a, b, 4, wood);
        for (int k = 2; k < 14; ++k) {
            const Pt p = lerp(a, b, k / 14.0f);
            // Needles point 55 degrees to either side of upright, and f * 30 tilts the pair with
            // the sprig, by 15 degrees on the outermost.
            for (float side : {-1.0f, 1.0f})
                s.path(capsule(p, p + polar(12, -90 + side * 55 + f * 30), 2, 1.5f),
                       Style().f(needle).s(darken(needle, 0.3f), 1));
        }
        s.circle(b.x, b.y - 2, 4, Style().f(rgb(0xa8b8f0)).s(rgb(0x5a6aa0), 1.2f));
    }
}

void valerian(Svg& s) {
    foot(s);
    for (auto [x, top] : {std::pair{64.0f, 30.0f}, std::pair{94.0f, 44.0f}}) {
        stalk(s, {x, kBase}, {x, top}, 4);
        for (int k = 0; k < 3; ++k) {
            const float y = kBase - 20 - k * 30.0f;
            for (float side : {-1.0f, 1.0f})
                for (int l = 0; l < 3; ++l)  // pinnate leaves: leaflets along a rib
                    blade(s, {x + side * (4 + l * 8.0f), y - l * 3}, 16, side > 0 ? -30.0f : -150.0f, kGreen, 0.35f);
        }
        // Seeding with x (64 and 94) gives the two heads different arrangements that stay the same
        // on every run.
        flower_head(s, {x, top - 6}, 14, rgb(0xf4d8e8), 16, uint64_t(x));
    }
}

void watercress(Svg& s) {
    s.ellipse(80, kBase, 64, 8, fill(rgb(0x4a7aa0), 0.55f));  // the wet ground it grows in
    s.ellipse(80, kBase - 2, 50, 4, fill(pal::white, 0.25f));
    Rng rng(5);
    for (int i = 0; i < 26; ++i) {
        const Pt p{rng.range(36, 124), rng.range(kBase - 70, kBase - 10)};
        s.circle(p.x, p.y, rng.range(7, 10), body(s, mix(rgb(0x3f8a3a), rgb(0x6ab04a), rng.uni()), 2));
    }
    for (int i = 0; i < 5; ++i)
        flower_head(s, {50 + i * 15.0f, kBase - 74 - (i % 2) * 8.0f}, 5, pal::white, 4, uint64_t(i));
}

void wax_currant(Svg& s) {
    foot(s, 60);
    for (int st = 0; st < 4; ++st) {
        const float f = st / 3.0f - 0.5f;
        stalk(s, {80 + f * 16, kBase}, {80 + f * 100, 36 + std::abs(f) * 40}, 4, rgb(0x8a6a4a));
    }
    // One generator places the leaves and then the berries, so changing the number of leaves or
    // their draws also moves every berry.
    Rng rng(9);
    for (int i = 0; i < 16; ++i) {
        const Pt p{rng.range(34, 126), rng.range(40, 120)};
        s.circle(p.x, p.y, 11, body(s, mix(rgb(0x7a9a5a), rgb(0x9ab070), rng.uni()), 2));  // small round leaves
    }
    for (int i = 0; i < 12; ++i) {
        const Pt p{rng.range(40, 120), rng.range(56, 124)};
        s.circle(p.x, p.y, 6,
                 Style()
                     .f(s.radial(0.35f, 0.3f, 0.8f, {{0, rgb(0xffd0a0)}, {0.6f, rgb(0xf06a3a)}, {1, rgb(0xa03a1a)}}))
                     .s(rgb(0x7a2a10), 1.5f));
        s.circle(p.x - 2, p.y - 2, 1.6f, fill(pal::white, 0.8f));
    }
}

void aloe_vera(Svg& s) { rosette(s, rgb(0x7aa878), 9, 110, 11, 150, true); }

// Eleven leaves over 130 degrees stand 13 apart, against 18.75 for the aloe, so this rosette is
// denser and more upright.
void agave(Svg& s) { rosette(s, rgb(0x6a9aa8), 11, 118, 14, 130, true); }

void grass_patch(Svg& s) {
    foot(s, 60);
    Rng rng(3);
    const Color dry = rgb(0xc8b060);
    for (int i = 0; i < 22; ++i) {
        const float x = 36 + i * 4.0f + rng.range(-2, 2);
        strap(s, {x, kBase}, rng.range(50, 100), rng.range(-30, 30), 3, mix(dry, rgb(0x9aa048), rng.range(0, 0.4f)));
    }
    // The seed stalks come after the blades to stay visible. Each ear is centred 4 above the end
    // of its stalk and is 8 tall to either side, so the two overlap.
    for (int i = 0; i < 5; ++i) {
        const float x = 46 + i * 17.0f;
        s.path(Path().M(x, kBase - 60).Q(x + 6, kBase - 90, x + 10, kBase - 110), stroke(rgb(0xa89048), 2));
        s.ellipse(x + 10, kBase - 114, 3, 8, body(s, rgb(0xd8c078), 1.2f));
    }
}

void fly_agaric(Svg& s) {
    // A scale of 1.25 takes the icon's 128 units to the full 160, and the shift of 14 brings its
    // foot at y 108 down to 149, close to the ground line.
    Group g(s, Xf().T(0, 14).S(1.25f));
    mushroom_icon(s, "Assets/items/icon_mushroom2.png");
}

struct PlantRow {
    const char* file;
    void (*draw)(Svg&);
};
// The first column becomes the file name of the picture. A new plant needs a draw function and a
// row here; the registration below picks it up.
const PlantRow kPlants[] = {
    {"amaranth", amaranth},
    {"asparagus", asparagus},
    {"cattail", cattail},
    {"dandelion", dandelion},
    {"white_button", white_button},
    {"fly_agaric", fly_agaric},
    {"purple_dead_nettle", purple_dead_nettle},
    {"rosemary", rosemary},
    {"valerian", valerian},
    {"watercress", watercress},
    {"wax_currant", wax_currant},
    {"aloe_vera", aloe_vera},
    {"grass_patch", grass_patch},
    {"agave", agave},
};

}  // namespace

ART_PICTURES(register_plants) {
    for (const PlantRow& p : kPlants)
        add(std::string("Assets/Vegatation/plants/") + p.file + ".png", kSize, kSize, p.draw);
}
