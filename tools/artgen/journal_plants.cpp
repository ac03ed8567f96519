// The journal's flowers (128 x 128) and trees (200 x 300): the flowering herbs of the food page and
// the six kinds of tree of the vegetation page, each told apart by its shape: the Douglas fir's full
// cone, the spruce's hanging skirts, the hemlock's nodding top, the pine's high crown on a bare
// trunk, the mountain tree's narrow spire and the snow-laden tree.
#include <string>

#include "icons.h"

using namespace art;

namespace {

// ---- flowers

void stem(Svg& s, const std::vector<Pt>& pts, Color c = rgb(0x4f8a3a)) { tube(s, pts, 4, c, 1.5f); }

void dandelion(Svg& s) {
    // toothed leaves at the foot, a yellow head and a seed clock
    for (float deg : {-160.0f, -20.0f, -120.0f, -60.0f})
        leaf_shape(s, {64 + 30 * std::cos(deg * kPi / 180), 112}, 44, deg, pal::leaf, true, 0.3f);
    stem(s, {{60, 112}, {56, 80}, {48, 46}});
    stem(s, {{68, 112}, {76, 76}, {88, 40}});
    for (int i = 0; i < 22; ++i) {
        const float a = i * 360.0f / 22;
        const Pt tip = Pt{48, 36} + polar(20, a);
        s.path(capsule({48, 36}, tip, 3, 4), Style().f(rgb(0xf6c81e)).s(rgb(0xa07a10), 1.2f));
    }
    s.circle(48, 36, 9, Style().f(rgb(0xf0a818)).s(rgb(0xa07a10), 1.5f));
    for (int i = 0; i < 20; ++i) {
        const Pt tip = Pt{90, 32} + polar(19, i * 18.0f);
        s.line(90, 32, tip.x, tip.y, stroke(rgb(0xd8d4c8), 1.2f));
        s.circle(tip.x, tip.y, 2.2f, fill(rgb(0xf6f4ee)));
    }
    s.circle(90, 32, 4, fill(rgb(0x9a8a60)));
}

void deadnettle(Svg& s) {
    // heart-shaped leaves up a square stem, purple-flushed towards the top, with pink-purple lipped flowers
    stem(s, {{64, 120}, {64, 30}}, rgb(0x6a5a3a));
    for (int i = 0; i < 4; ++i) {
        const float y = 108 - i * 22.0f, len = 34 - i * 5.0f;
        const Color c = mix(pal::leaf, rgb(0x8a3a7a), i / 3.0f);
        leaf_shape(s, {64 - len * 0.45f, y}, len, 195, c, true, 0.8f);
        leaf_shape(s, {64 + len * 0.45f, y}, len, -15, c, true, 0.8f);
    }
    for (Pt p : {Pt{52, 40}, Pt{76, 42}, Pt{58, 26}, Pt{72, 24}, Pt{64, 16}}) {
        s.path(capsule(p, p + Pt{0, -10}, 4, 6), Style().f(rgb(0xc860b8)).s(rgb(0x6a2a60), 1.5f));
        s.circle(p.x, p.y - 12, 3, fill(rgb(0xf0b0e8)));
    }
}

void valerian(Svg& s) {
    // a tall stem of paired leaves under a dome of tiny pale pink flowers
    stem(s, {{64, 124}, {62, 80}, {64, 40}});
    for (int i = 0; i < 3; ++i) {
        const float y = 112 - i * 24.0f;
        leaf_shape(s, {48, y}, 30, 200, pal::leaf, true, 0.3f);
        leaf_shape(s, {80, y}, 30, -20, pal::leaf, true, 0.3f);
    }
    for (float dx : {-22.0f, 0.0f, 22.0f}) stem(s, {{64, 44}, {64 + dx, 30}});
    Rng rng(21);
    for (int i = 0; i < 46; ++i) {
        const float a = rng.range(180, 360), r = rng.range(0, 30);
        const Pt p = Pt{64, 34} + Pt{std::cos(a * kPi / 180) * r, std::sin(a * kPi / 180) * r * 0.55f};
        s.circle(p.x, p.y, rng.range(2.6f, 3.6f), Style().f(rgb(0xf6d4e4)).s(rgb(0xb07090), 0.8f));
    }
}

void rosemary(Svg& s) {
    // a woody sprig with narrow needle leaves and small pale blue flowers
    tube(s, {{30, 116}, {60, 74}, {96, 18}}, 5, rgb(0x7a5a3a), 1.5f);
    for (int i = 0; i < 18; ++i) {
        const float t = 0.08f + i * 0.05f;
        const Pt c = lerp({30, 116}, {96, 18}, t);
        const float side = i % 2 ? 1.0f : -1.0f;
        leaf_shape(s, c + Pt{side * 10, 4}, 24, side > 0 ? -20.0f : 200.0f, rgb(0x4a6a4a), false, 0.18f);
    }
    for (float t : {0.3f, 0.5f, 0.7f, 0.86f}) {
        const Pt c = lerp({30, 116}, {96, 18}, t) + Pt{-10, -4};
        for (int k = 0; k < 4; ++k) {
            const Pt p = c + polar(4, k * 90.0f + 45);
            s.circle(p.x, p.y, 3.6f, Style().f(rgb(0xa8c0f0)).s(rgb(0x4a5a9a), 1));
        }
        s.circle(c.x, c.y, 1.8f, fill(pal::white));
    }
}

// ---- trees

const Color kBark = rgb(0x6a4428);

void trunk(Svg& s, float top, float w, Color c = kBark) {
    s.path(Path().M(100 - w, 292).L(100 - w * 0.6f, top).L(100 + w * 0.6f, top).L(100 + w, 292).Z(), body(s, c, 3));
}

// One tier of a conifer: a drooping triangle between y_top and y_bottom, `half` wide at its foot;
// `droop` bends the foot's tips down.
void tier(Svg& s, float y_top, float y_bottom, float half, Color c, float droop, float lean = 0) {
    const float x = 100 + lean;
    Path p;
    p.M(x, y_top)
        .Q(x - half * 0.45f, y_bottom - (y_bottom - y_top) * 0.5f, x - half, y_bottom + droop)
        .Q(x - half * 0.5f, y_bottom - 6, x, y_bottom)
        .Q(x + half * 0.5f, y_bottom - 6, x + half, y_bottom + droop)
        .Q(x + half * 0.45f, y_bottom - (y_bottom - y_top) * 0.5f, x, y_top)
        .Z();
    s.path(p, body(s, c, 3));
    s.path(Path()
               .M(x, y_top)
               .Q(x + half * 0.45f, y_bottom - (y_bottom - y_top) * 0.5f, x + half, y_bottom + droop)
               .Q(x + half * 0.5f, y_bottom - 6, x, y_bottom)
               .Z(),
           fill(darken(c, 0.25f), 0.45f));
}

void conifer(Svg& s, int tiers, float top, float bottom, float half, Color c, float droop, float narrow = 0.8f) {
    for (int i = 0; i < tiers; ++i) {
        const float t = float(i) / tiers;
        const float yb = bottom - (bottom - top) * t * 0.92f;
        const float yt = yb - (bottom - top) * 0.34f;
        tier(s, std::max(top, yt), yb, half * (1 - t * narrow), c, droop * (1 - t * 0.6f));
    }
}

void douglas_fir(Svg& s) {
    shadow(s, 100, 292, 70, 6);
    trunk(s, 230, 12, rgb(0x7a4a2a));
    conifer(s, 6, 14, 250, 84, rgb(0x3f6e34), 6);
}

void norway_spruce(Svg& s) {
    shadow(s, 100, 292, 60, 6);
    trunk(s, 240, 10);
    conifer(s, 8, 8, 262, 72, rgb(0x2e5a36), 18, 0.85f);
    // the hanging branchlets that make the spruce's skirts
    for (int i = 0; i < 8; ++i) {
        const float t = i / 7.0f, y = 250 - 220 * t, half = 70 * (1 - t * 0.8f);
        for (float side : {-1.0f, 1.0f})
            s.line(100 + side * half * 0.9f, y + 10, 100 + side * half * 0.85f, y + 26, stroke(rgb(0x1e4026), 3));
    }
}

void western_hemlock(Svg& s) {
    shadow(s, 100, 292, 66, 6);
    trunk(s, 236, 11);
    conifer(s, 6, 40, 252, 80, rgb(0x5a8a44), 12);
    // the nodding leader
    s.path(Path().M(100, 54).Q(104, 22, 124, 16), stroke(outline_of(rgb(0x5a8a44)), 9));
    s.path(Path().M(100, 54).Q(104, 22, 124, 16), stroke(rgb(0x5a8a44), 5));
}

void pine(Svg& s) {
    shadow(s, 100, 292, 50, 6);
    // a tall bare trunk, orange high up, with a flat, cloudy crown
    s.path(Path().M(92, 292).Q(96, 180, 98, 80).L(106, 80).Q(106, 180, 110, 292).Z(),
           Style().f(s.vgrad(rgb(0xc8783a), rgb(0x6a4428))).s(outline_of(kBark), 3));
    s.path(Path().M(100, 120).Q(80, 100, 62, 96), stroke(rgb(0x7a4a2a), 6));
    s.path(Path().M(102, 104).Q(124, 86, 144, 84), stroke(rgb(0x7a4a2a), 6));
    for (Pt c : {Pt{60, 84}, Pt{100, 60}, Pt{142, 74}, Pt{80, 50}, Pt{124, 46}, Pt{100, 34}})
        s.path(blob(c, 30, 10, 0.22f, hash("pine") + uint64_t(c.x), 1.5f), body(s, rgb(0x46703a), 3));
}

void rocky_mountain_tree(Svg& s) {
    shadow(s, 100, 292, 40, 6);
    trunk(s, 250, 8, rgb(0x5a4a3a));
    // a narrow spire of blue-green, ragged at the edges
    conifer(s, 9, 6, 266, 44, rgb(0x4e7a6a), 6, 0.7f);
}

void snow_tree(Svg& s) {
    shadow(s, 100, 292, 66, 6);
    trunk(s, 244, 10);
    const Color green = rgb(0x2e5a44);
    conifer(s, 6, 14, 256, 80, green, 10);
    // snow lying on each tier
    for (int i = 0; i < 6; ++i) {
        const float t = i / 6.0f, yb = 256 - 242 * t * 0.92f, half = 80 * (1 - t * 0.8f);
        s.path(Path()
                   .M(100 - half * 0.9f, yb + 4)
                   .Q(100 - half * 0.4f, yb - 18, 100, yb - 16)
                   .Q(100 + half * 0.4f, yb - 18, 100 + half * 0.9f, yb + 4)
                   .Q(100, yb - 4, 100 - half * 0.9f, yb + 4)
                   .Z(),
               Style().f(s.vgrad(pal::white, rgb(0xd8e4f0))).s(rgb(0x8aa0b8), 1.5f));
    }
    s.path(blob({100, 16}, 10, 8, 0.2f, 4), Style().f(pal::white).s(rgb(0x8aa0b8), 1.5f));
}

struct PlantRow {
    const char* path;
    int w, h;
    void (*draw)(Svg&);
};
const PlantRow kPlants[] = {
    {"Assets/UI/Journal/flowers/dandelion.png", 128, 128, dandelion},
    {"Assets/UI/Journal/flowers/deadnettle.png", 128, 128, deadnettle},
    {"Assets/UI/Journal/flowers/valerian.png", 128, 128, valerian},
    {"Assets/UI/Journal/flowers/rosemary.png", 128, 128, rosemary},
    {"Assets/UI/Journal/trees/douglas_fir.png", 200, 300, douglas_fir},
    {"Assets/UI/Journal/trees/norway_spruce.png", 200, 300, norway_spruce},
    {"Assets/UI/Journal/trees/western_hemlock.png", 200, 300, western_hemlock},
    {"Assets/UI/Journal/trees/pine.png", 200, 300, pine},
    {"Assets/UI/Journal/trees/rocky_mountain_tree.png", 200, 300, rocky_mountain_tree},
    {"Assets/UI/Journal/trees/snow_tree.png", 200, 300, snow_tree},
};

}  // namespace

ART_PICTURES(register_journal_plants) {
    for (const PlantRow& p : kPlants) add(p.path, p.w, p.h, p.draw);
}
