// The UI kit: panels, button, slot, tab, bars and the HUD's small indicator icons.
#include "art.h"
#include "kit.h"

using namespace art;

namespace {

// Wood grain: wavy lines along a rectangle.
void grain(Svg& s, float x, float y, float w, float h, Color c, uint64_t seed, bool vertical = false) {
    // Each caller passes its own seed, so strips that lie side by side do not show the same waves.
    Rng rng(seed);
    // About one line for every 7 units across the grain, with both borders left out. A strip 38
    // high gives n = 5 and so four lines; below 14 nothing is drawn.
    const int n = int((vertical ? w : h) / 7);
    for (int i = 1; i < n; ++i) {
        const float t = float(i) / n + rng.range(-0.02f, 0.02f);
        Path p;
        if (vertical) {
            // Both ends stay on xx and only the two control points wander by up to 3, so the line
            // bends without leaning. The ends stop 2 short of the strip.
            const float xx = x + w * t;
            p.M(xx, y + 2).C(xx + rng.range(-3, 3), y + h * 0.3f, xx + rng.range(-3, 3), y + h * 0.7f, xx, y + h - 2);
        } else {
            const float yy = y + h * t;
            p.M(x + 2, yy).C(x + w * 0.3f, yy + rng.range(-3, 3), x + w * 0.7f, yy + rng.range(-3, 3), x + w - 2, yy);
        }
        s.path(p, stroke(darken(c, 0.22f), 1.4f, 0.45f));
    }
}

// The highlight sits left of and above the middle, so the head looks round and lit from the upper
// left.
void nail(Svg& s, float x, float y, float r) {
    s.circle(x, y, r,
             Style().f(s.radial(0.35f, 0.3f, 0.7f, {{0, rgb(0xe8e4dc)}, {1, rgb(0x6a6660)}})).s(rgb(0x2e2a26), 1.5f));
}

}  // namespace

// Paints from back to front: shadow, board, grain, parchment, blots, nails. All positions follow
// from W, H and the frame width b. The blot ranges below stay in order only while W is above 208
// and H above 188.
void art::wooden_panel(Svg& s, float W, float H) {
    const float b = 44;
    const Color wood = rgb(0x8a5a32);
    // The shadow reaches down to H - 2 while the board ends at H - 6, so it shows as a strip
    // underneath.
    s.rect(4, 6, W - 8, H - 8, fill(pal::black, 0.3f), 34);
    s.rect(0, 0, W - 4, H - 6, Style().f(s.vgrad(lighten(wood, 0.1f), darken(wood, 0.15f))).s(outline_of(wood), 5), 32);
    grain(s, 10, 6, W - 24, b - 6, wood, 1);
    grain(s, 10, H - b - 6, W - 24, b - 6, wood, 2);
    // The side strips start at b and fill only the height between the top and bottom strips, so
    // the two directions of grain do not cross.
    grain(s, 6, b, b - 6, H - 2 * b - 6, wood, 3, true);
    grain(s, W - b - 4, b, b - 6, H - 2 * b - 6, wood, 4, true);
    // the parchment
    const Color paper = rgb(0xf0dfb4);
    // The board ends at W - 4 and H - 6, and the extra 4 and 6 taken off here allow for that. The
    // frame is therefore b wide on all four sides.
    s.rect(b, b, W - 2 * b - 4, H - 2 * b - 6,
           Style()
               .f(s.radial(0.5f, 0.45f, 0.75f, {{0, lighten(paper, 0.25f)}, {0.75f, paper}, {1, darken(paper, 0.15f)}}))
               .s(rgb(0x5a3a1e), 3),
           10);
    Rng rng(7);
    for (int i = 0; i < 14; ++i) {
        // Centres keep 60 or more from the left and right frame and 50 or more from the top, so
        // the stains gather on the paper and not on the wood.
        const Pt c{rng.range(b + 60, W - b - 60), rng.range(b + 50, H - b - 50)};
        s.path(blob(c, rng.range(18, 50), 9, 0.25f, rng.next(), 1.4f), fill(darken(paper, 0.08f), 0.25f));
    }
    // A thin dark strip under the top edge makes the parchment look set into the frame.
    s.rect(b + 4, b + 4, W - 2 * b - 12, 6, fill(darken(paper, 0.25f), 0.35f), 3);
    // 22 is half of b, which centres the nails in the frame. On the far sides it is counted from
    // the board's edge: (W - 4) - 22 = W - 26 and (H - 6) - 22 = H - 28.
    for (Pt p : std::vector<Pt>{{22, 22}, {W - 26, 22}, {22, H - 28}, {W - 26, H - 28}}) nail(s, p.x, p.y, 9);
}

namespace {

// Gives wooden_panel the plain signature that the kUi table needs. The size must agree with the
// panel row there.
void panel(Svg& s) { wooden_panel(s, 1200, 800); }

void panel_dark(Svg& s) {
    s.rect(2, 2, 596, 296, Style().f(s.vgrad(rgb(0x24262a), rgb(0x101114)), 0.82f).s(rgb(0xd8d0c0), 3, 0.5f), 28);
    s.rect(10, 10, 580, 8, fill(pal::white, 0.06f), 4);
}

// The shadow lies 6 lower than the face, and the light band above with the dark line below makes
// the face look raised.
void button(Svg& s) {
    const Color wood = rgb(0xa8703e);
    s.rect(4, 8, 372, 100, fill(pal::black, 0.35f), 26);
    s.rect(2, 2, 372, 100, Style().f(s.vgrad(lighten(wood, 0.18f), darken(wood, 0.22f))).s(outline_of(wood), 4), 24);
    grain(s, 14, 8, 348, 88, wood, 9);
    s.rect(12, 8, 352, 16, fill(pal::white, 0.18f), 8);
    s.path(Path().M(26, 96).L(350, 96), stroke(darken(wood, 0.4f), 3, 0.5f));
    // The face spans 2 to 374, so both nails sit 22 in from its ends, at half its height.
    nail(s, 24, 52, 7);
    nail(s, 352, 52, 7);
}

// The round close button of the detail panels (96 x 96): a wooden disc with a carved cross.
void button_close(Svg& s) {
    const Color wood = rgb(0xa8703e);
    s.circle(49, 52, 44, fill(pal::black, 0.35f));
    s.circle(47, 47, 44, Style().f(s.vgrad(lighten(wood, 0.18f), darken(wood, 0.22f))).s(outline_of(wood), 4));
    // The grain is not clipped to the disc, so its square has to fit inside. It is centred on 47,
    // and its corners lie about 43.8 from there, just within the radius of 44.
    grain(s, 16, 16, 62, 62, wood, 12);
    s.circle(47, 47, 34, Style().s(darken(wood, 0.35f), 2.5f, 0.6f));
    s.path(Path().M(18, 34).Q(26, 12, 52, 9), stroke(pal::white, 5, 0.25f));
    // Each pass draws one whole bar, dark stroke first and cream on top, which leaves a dark rim
    // of 2.5 on either side. The second bar lies over the first where they cross.
    for (const auto& [a, b] : {std::pair{Pt{31, 31}, Pt{63, 63}}, std::pair{Pt{63, 31}, Pt{31, 63}}}) {
        s.line(a, b, stroke(rgb(0x3a2414), 14));
        s.line(a, b, stroke(pal::cream, 9));
    }
}

// The board behind the health and energy lines (360 x 96), light text over dark wood.
void plank(Svg& s) {
    const Color wood = rgb(0x6e4526);
    s.rect(4, 7, 354, 87, fill(pal::black, 0.3f), 18);
    s.rect(2, 2, 352, 86, Style().f(s.vgrad(lighten(wood, 0.12f), darken(wood, 0.2f))).s(outline_of(wood), 4), 16);
    grain(s, 12, 6, 330, 78, wood, 13);
    s.rect(10, 7, 336, 10, fill(pal::white, 0.12f), 5);
    // Both nails are at the right end, each 18 in from the top or bottom edge of the face.
    nail(s, 338, 20, 6);
    nail(s, 338, 70, 6);
}

void slot(Svg& s) {
    const Color frame = rgb(0x7a5a3a);
    s.rect(2, 2, 116, 116, Style().f(s.vgrad(lighten(frame, 0.2f), darken(frame, 0.2f))).s(outline_of(frame), 3), 18);
    s.rect(10, 10, 100, 100,
           Style().f(s.radial(0.5f, 0.4f, 0.7f, {{0, rgb(0x4a3a2c)}, {1, rgb(0x2a2018)}})).s(rgb(0x1e160e), 2), 12);
    // Light on the lower right of the well and, next, on the upper left of the frame makes the
    // well look sunken and the frame raised.
    s.path(Path().M(14, 108).L(106, 108).L(106, 16), stroke(pal::white, 2, 0.12f));
    s.path(Path().M(8, 24).Q(8, 8, 24, 8).L(96, 8), stroke(pal::white, 3, 0.25f));
}

void tab(Svg& s) {
    const Color leather = rgb(0x9a6a3e);
    Path p;
    // The sides run straight down to the picture's lower edge at 80, so only the upper corners are
    // round and the tab can stand flush on something below it.
    p.M(2, 80).L(2, 26).Q(2, 4, 24, 4).L(196, 4).Q(218, 4, 218, 26).L(218, 80).Z();
    s.path(p, Style().f(s.vgrad(lighten(leather, 0.2f), darken(leather, 0.15f))).s(outline_of(leather), 4));
    // The seam is left open at the bottom, so no stitches run along that edge. Butt caps keep each
    // dash at 9 and each gap at 7; round caps would eat into the gaps.
    s.path(Path().M(12, 80).L(12, 28).Q(12, 14, 26, 14).L(194, 14).Q(208, 14, 208, 28).L(208, 80),
           Style().s(rgb(0xf1dcb0), 2).dashes("9 7").caps("butt"));
    s.rect(14, 8, 192, 10, fill(pal::white, 0.18f), 5);
}

void clock(Svg& s) {
    s.circle(32, 33, 29, Style().f(s.vgrad(rgb(0xb0804a), rgb(0x6a4424))).s(rgb(0x2e1e10), 3));
    s.circle(32, 33, 22,
             Style().f(s.radial(0.45f, 0.4f, 0.7f, {{0, rgb(0xfffaf0)}, {1, rgb(0xe8dcc0)}})).s(rgb(0x5a4030), 2));
    for (int i = 0; i < 12; ++i) {
        // Ticks stand 30 degrees apart. When i is 0, 3, 6 or 9 the remainder is zero, and the tick
        // is longer (14 to 18) and thicker.
        const Pt a = Pt{32, 33} + polar(18, i * 30.0f), b = Pt{32, 33} + polar(i % 3 ? 16 : 14, i * 30.0f);
        s.line(a, b, stroke(rgb(0x3a2a1e), i % 3 ? 1.4f : 2.4f));
    }
    // The long hand points straight up and the short one to the lower right, which reads as about
    // four o'clock.
    s.line(32, 33, 32, 19, stroke(rgb(0x2a1e14), 3));
    s.line(32, 33, 42, 38, stroke(rgb(0x2a1e14), 2.5f));
    s.circle(32, 33, 2.5f, fill(rgb(0xc83a2a)));
    s.path(Path().M(14, 24).Q(18, 14, 28, 12), shine(2, 0.6f));
}

void thermometer(Svg& s) {
    s.path(capsule({24, 10}, {24, 42}, 9, 9), Style().f(rgb(0xf4f4f0)).s(rgb(0x3a3a44), 3));
    s.circle(24, 50, 12,
             Style().f(s.radial(0.4f, 0.35f, 0.7f, {{0, rgb(0xff7a6a)}, {1, rgb(0xb01a1a)}})).s(rgb(0x3a1a1a), 3));
    // Drawn after the bulb and down to its centre, so the red runs over the bulb's outline and
    // joins the two.
    s.rect(21, 20, 6, 30, fill(rgb(0xd8282a)), 3);
    for (int i = 0; i < 4; ++i) s.line(29, 14 + i * 7.0f, 33, 14 + i * 7.0f, stroke(rgb(0x3a3a44), 1.6f));
    s.line(20, 12, 20, 36, shine(2, 0.6f));
    s.circle(20, 46, 3, fill(pal::white, 0.6f));
}

void icon_hunger(Svg& s) {
    // a roast drumstick
    Group g(s, Xf().T(30, 36).R(-40));
    // Shapes from here on use the group's own axes, with the bone lying along x. The group, which
    // lasts until the function ends, tilts and places them together.
    s.path(capsule({0, 0}, {26, 0}, 4, 4), body(s, rgb(0xf4ecd8), 2));
    s.circle(28, -4, 5, body(s, rgb(0xf4ecd8), 2));
    s.circle(28, 4, 5, body(s, rgb(0xf4ecd8), 2));
    Path m;
    m.M(10, -7).C(4, -20, -24, -20, -24, 0).C(-24, 20, 4, 20, 10, 7).Q(13, 0, 10, -7).Z();
    // The meat comes after the bone so that it hides the bone's inner end.
    s.path(m, body(s, rgb(0xb8642a), 2.5f));
    s.path(Path().M(-16, -8).C(-8, -14, 0, -12, 6, -8), shine(2.5f, 0.45f));
}

void icon_thirst(Svg& s) {
    Path d;
    // The two halves mirror each other about x = 32, so a change to one side needs the same change
    // on the other.
    d.M(32, 4)
        .C(40, 18, 54, 30, 54, 42)
        .C(54, 54, 44, 62, 32, 62)
        .C(20, 62, 10, 54, 10, 42)
        .C(10, 30, 24, 18, 32, 4)
        .Z();
    s.path(d, Style().f(s.radial(0.4f, 0.45f, 0.7f, {{0, rgb(0x8ad4ff)}, {1, rgb(0x1a6ab8)}})).s(rgb(0x0e3050), 3));
    s.path(Path().M(20, 40).C(20, 48, 24, 54, 30, 56), shine(3, 0.7f));
}

void icon_bodytemp(Svg& s) {
    // a figure's head and shoulders radiating warmth
    s.path(Path().M(8, 62).C(8, 44, 20, 38, 32, 38).C(44, 38, 56, 44, 56, 62).Z(), body(s, rgb(0xe8803a), 2.5f));
    s.circle(32, 26, 12, body(s, rgb(0xe8803a), 2.5f));
    // The control points lie 4 to the left and then 4 to the right, so each wave swings about 2
    // either way.
    for (float x : {12.0f, 52.0f})
        s.path(Path().M(x, 30).Q(x - 4, 22, x, 16).Q(x + 4, 10, x, 4), stroke(rgb(0xf8b040), 3));
    s.path(Path().M(24, 22).Q(26, 16, 32, 15), shine(2, 0.6f));
}

void bar_back(Svg& s) {
    s.rect(1, 1, 298, 34, Style().f(s.vgrad(rgb(0x141210), rgb(0x2e2a26)), 0.9f).s(rgb(0xd8ccb4), 2.5f, 0.8f), 17);
    s.rect(6, 5, 288, 7, fill(pal::black, 0.35f), 4);
}

void bar_fill(Svg& s) {
    // Inset by 2 more than bar_back on a canvas of the same size, with the corner radius cut from
    // 17 to 15 to match. Laid over it, the fill leaves an even rim. White to grey gives it no hue
    // of its own.
    s.rect(3, 3, 294, 30, Style().f(s.vgrad(rgb(0xffffff), rgb(0xd4d4d4))), 15);
    s.rect(10, 7, 280, 7, fill(pal::white, 0.8f), 4);
}

// The draw functions use fixed coordinates and never ask for the canvas size, so w and h must be
// changed together with the drawing.
struct UiRow {
    const char* path;
    int w, h;
    void (*draw)(Svg&);
};
const UiRow kUi[] = {
    {"Assets/UI/panel.png", 1200, 800, panel},
    {"Assets/UI/panel_dark.png", 600, 300, panel_dark},
    {"Assets/UI/button.png", 380, 110, button},
    {"Assets/UI/button_close.png", 96, 96, button_close},
    {"Assets/UI/plank.png", 360, 96, plank},
    {"Assets/UI/slot.png", 120, 120, slot},
    {"Assets/UI/tab.png", 220, 80, tab},
    {"Assets/UI/clock.png", 64, 64, clock},
    {"Assets/UI/thermometer.png", 48, 64, thermometer},
    {"Assets/UI/icon_hunger.png", 64, 64, icon_hunger},
    {"Assets/UI/icon_thirst.png", 64, 64, icon_thirst},
    {"Assets/UI/icon_bodytemp.png", 64, 64, icon_bodytemp},
    {"Assets/UI/bar_back.png", 300, 36, bar_back},
    {"Assets/UI/bar_fill.png", 300, 36, bar_fill},
};

}  // namespace

ART_PICTURES(register_ui) {
    for (const UiRow& r : kUi) add(r.path, r.w, r.h, r.draw);
}
