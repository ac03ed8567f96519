// Area furniture and the travel map: a firefly's glow, a cave mouth and the chamber inside, the map
// of the fourteen areas and the pin that marks where the player is.
#include <cmath>

#include "scenery.h"

using namespace art;

namespace {

void firefly(Svg& s) {
    const float c = s.width() / 2.0f;
    // The glow fades to zero opacity exactly at the edge of the circle, so no rim shows against
    // the night behind it.
    s.circle(c, c, c, Style().f(s.radial(0.5f, 0.5f, 0.5f, {{0, rgb(0xf4ffa0), 0.9f}, {0.3f, rgb(0xd8f060), 0.45f},
                                                              {1, rgb(0xb0e040), 0}})));
    s.circle(c, c, c * 0.16f, fill(rgb(0xffffe0)));
}

const Color kRock = rgb(0x7d746a);

// A rock arch around a dark opening; the foot of the picture is the ground line.
void cave_mouth(Svg& s) {
    // The arch is laid out in fractions of the width and height, so it follows the size given at
    // registration; line widths and the shadows' drop are fixed.
    const float w = float(s.width()), h = float(s.height());
    s.path(blob({w * 0.5f, h * 0.62f}, h * 0.5f, 14, 0.12f, 5, 1.25f), body(s, kRock, 4));
    s.path(blob({w * 0.32f, h * 0.78f}, h * 0.26f, 9, 0.15f, 8, 1.2f), body(s, darken(kRock, 0.08f), 3));
    s.path(blob({w * 0.72f, h * 0.8f}, h * 0.22f, 9, 0.15f, 9, 1.3f), body(s, lighten(kRock, 0.06f), 3));
    // the opening: dark, darker inside
    Path hole;
    // The opening stands on the bottom edge between 0.3 and 0.7 of the width. A curve with both
    // controls at 0.45 h peaks at about 0.59 h, so at a height of 440 the crown is near y 259.
    hole.M(w * 0.3f, h).C(w * 0.3f, h * 0.45f, w * 0.7f, h * 0.45f, w * 0.7f, h).Z();
    s.path(hole, Style().f(s.linear(0, 0, 0, 1, {{0, rgb(0x2a231e)}, {1, rgb(0x0e0b09)}})).s(outline_of(kRock), 4));
    s.path(Path().M(w * 0.33f, h * 0.7f).Q(w * 0.5f, h * 0.4f, w * 0.67f, h * 0.7f), shine(4, 0.2f));
    for (float x : {0.15f, 0.85f}) shadow(s, w * x, h - 6, w * 0.1f, 8);
}

// The chamber: rough walls, hanging rock and a floor at the ground line, tileable left to right.
void cave_inside(Svg& s) {
    const float w = float(s.width()), h = float(s.height());
    // An absolute height, unlike the mouth's fractions: at the registered height of 1080 it leaves
    // 220 units of floor. Changing the picture's height does not move it.
    const float floor_y = 860;
    s.rect(0, 0, w, h, Style().f(s.vgrad(rgb(0x2b2420), rgb(0x181410))));
    Rng rng(hash("cave"));
    for (int i = 0; i < 26; ++i) {
        const float x = rng.range(0, w), y = rng.range(120, floor_y - 120), r = rng.range(40, 120);
        wrapped(x, r * 1.4f, w, [&](float xx) {
            // Shapes must be drawn at xx, not x, for the wrapping to work. The blob's seed comes
            // from i rather than from rng, so a copy at the other side has the same outline.
            s.path(blob({xx, y}, r, 9, 0.2f, uint64_t(i) + 40, 1.4f), flat(s, rgb(0x3a312a), 0.1f, 0.1f));
        });
    }
    Ridge ceiling(w, 90);
    ceiling.wave(3, 30, 0.5f).wave(9, 14, 1.4f);
    std::vector<Pt> top;
    // The samples run 12 past both sides, and the two points added below lie above the top edge,
    // so the outline shows only along the lower side of the ceiling.
    for (float x = -12; x <= w + 12; x += 8) top.push_back({x, ceiling(x)});
    top.push_back({w + 12, -10});
    top.push_back({-12, -10});
    s.polygon(top, body(s, rgb(0x4a4038), 3));
    for (float x = 30; x < w; x += rng.range(70, 150)) {
        const float len = rng.range(50, 150), half = rng.range(10, 22);
        // The root starts 4 above the ceiling's edge, so the hanging rock overlaps it and no gap
        // shows where the edge slopes.
        const float y0 = ceiling(x) - 4;
        wrapped(x, half, w, [&](float xx) {
            s.polygon({{xx - half, y0}, {xx + half, y0}, {xx + rng.range(-3, 3), y0 + len}}, body(s, rgb(0x5a4e44), 2.5f));
        });
    }
    Ridge ground(w, floor_y);
    ground.wave(4, 6, 0.3f).wave(11, 3, 1.7f);
    // The ground comes after the walls and hanging rock and covers whatever reaches below it. Its
    // lower edge lies 4 outside the picture to keep the outline out of sight.
    s.polygon(ridge_area(ground, h + 4), body(s, rgb(0x54483c), 3));
    for (float x = 60; x < w; x += rng.range(120, 260)) {
        const float r = rng.range(14, 30);
        wrapped(x, r * 1.5f, w, [&](float xx) { boulder(s, xx, ground(xx) + 10, r, rgb(0x6a5f55), 2.5f, uint64_t(x)); });
    }
}

// Where the map's area buttons stand (centre of the picture at 0, 0), matching the map scene.
struct Place {
    // Offsets in picture units with y growing downwards, so -320 is near the top of the map. They
    // are not scaled: resizing the map leaves them as they are.
    float x, y;
    int kind;  // 0 forest, 1 mountains, 2 rocky
};
const Place kPlaces[] = {{100, 250, 0},  {320, 180, 0},  {-110, 120, 0}, {10, 40, 0},    {540, 250, 0},
                         {470, 0, 1},    {330, -170, 1}, {90, -160, 1},  {-60, -320, 1}, {-320, 190, 2},
                         {-470, 280, 2}, {-580, 120, 2}, {-520, -50, 2}, {-560, -220, 2}};

void map(Svg& s) {
    const float w = float(s.width()), h = float(s.height());
    const Color paper = rgb(0xe9dbb8), ink = rgb(0x6a5238);
    s.rect(6, 6, w - 12, h - 12, Style().f(s.radial(0.5f, 0.5f, 0.75f, {{0, lighten(paper, 0.1f)}, {1, darken(paper, 0.12f)}})).s(ink, 5), 18);
    s.rect(26, 26, w - 52, h - 52, stroke(ink, 2, 0.6f), 10);
    const float cx = w / 2, cy = h / 2;
    Rng rng(hash("map"));
    // a river winding down from the mountains
    s.path(Path().smooth({{cx + 160, 40}, {cx + 210, cy - 240}, {cx + 150, cy - 60}, {cx + 230, cy + 100},
                          {cx + 180, h - 40}}, false),
           stroke(rgb(0x6a9ac0), 10, 0.8f));
    for (const Place& p : kPlaces) {
        // The extra 60 puts the scenery below the button's own spot. On the 1500 x 920 map the
        // place (100, 250) gets its drawings around (850, 770).
        const float x = cx + p.x, y = cy + p.y + 60;
        for (int i = 0; i < 5; ++i) {
            const float dx = rng.range(-110, 110), dy = rng.range(-24, 40);
            if (p.kind == 0) {
                const float th = rng.range(26, 40);
                s.polygon({{x + dx, y + dy - th}, {x + dx - th * 0.4f, y + dy}, {x + dx + th * 0.4f, y + dy}},
                          Style().f(rgb(0x5f8a4a), 0.85f).s(rgb(0x3f5e32), 2));
            } else if (p.kind == 1) {
                const float mh = rng.range(40, 64);
                s.polygon({{x + dx, y + dy - mh}, {x + dx - mh * 0.8f, y + dy}, {x + dx + mh * 0.8f, y + dy}},
                          Style().f(rgb(0x9aa0a8), 0.85f).s(rgb(0x5e636a), 2));
                // The snow ends 0.3 of the height below the peak, where the slope is 0.24 mh wide
                // to each side. Using 0.25 covers the slopes fully: for mh = 50 that is 12.5
                // against 12.
                s.polygon({{x + dx, y + dy - mh}, {x + dx - mh * 0.25f, y + dy - mh * 0.7f},
                           {x + dx + mh * 0.25f, y + dy - mh * 0.7f}},
                          fill(pal::white, 0.9f));
            } else {
                const float mw = rng.range(30, 50), mh = rng.range(22, 36);
                s.polygon({{x + dx - mw, y + dy}, {x + dx - mw * 0.7f, y + dy - mh}, {x + dx + mw * 0.7f, y + dy - mh},
                           {x + dx + mw, y + dy}},
                          Style().f(rgb(0xc07a56), 0.85f).s(rgb(0x8a4e34), 2));
            }
        }
    }
    // a compass in the corner
    const Pt c{w - 110, h - 110};
    s.circle(c.x, c.y, 52, Style().f(paper).s(ink, 3));
    // The whole needle is drawn in ink first; the red triangle then covers its upper half, which
    // points north.
    s.polygon({{c.x, c.y - 48}, {c.x - 12, c.y}, {c.x, c.y + 48}, {c.x + 12, c.y}}, Style().f(ink).s(ink, 2));
    s.polygon({{c.x, c.y - 48}, {c.x - 12, c.y}, {c.x + 12, c.y}}, fill(rgb(0xb8452e)));
}

// A red pin whose point is at the bottom centre.
void pin(Svg& s) {
    const float w = float(s.width()), h = float(s.height());
    shadow(s, w / 2, h - 3, w * 0.22f, 3);
    Path p;
    // The point stays 2 above the bottom so the outline fits. The last control shares x = 0.05 w
    // with the end point, so the side arrives vertically and runs into the arc without a corner.
    p.M(w / 2, h - 2).C(w * 0.15f, h * 0.55f, w * 0.05f, h * 0.42f, w * 0.05f, w * 0.45f);
    // The ends are 0.9 w apart, twice the radius, so this is a half circle over the top. On the 48
    // x 64 pin the head has radius 21.6 around (24, 21.6), where the white dot also sits.
    p.A(w * 0.45f, w * 0.45f, 0, true, true, w * 0.95f, w * 0.45f);
    p.C(w * 0.95f, h * 0.42f, w * 0.85f, h * 0.55f, w / 2, h - 2).Z();
    s.path(p, body(s, rgb(0xd8402c), 3));
    s.circle(w / 2, w * 0.45f, w * 0.16f, fill(pal::white, 0.9f));
}

}  // namespace

ART_PICTURES(register_furniture) {
    add("Assets/World/firefly.png", 48, 48, firefly);
    add("Assets/World/cave_mouth.png", 520, 440, cave_mouth);
    add("Assets/World/cave_inside.png", 1280, 1080, cave_inside);
    add("Assets/UI/map.png", 1500, 920, map);
    add("Assets/UI/map_indicator.png", 48, 64, pin);
}
