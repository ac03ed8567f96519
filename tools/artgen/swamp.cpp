// The swamp and its fishing: the water behind the player and the near water over its feet, the
// shimmer, the splash of a catch, the bite float, the six baits on a hook, the swamp's buttons,
// and the two fish pictures the swamps name beside the catalogue's (the same species).
#include <algorithm>

#include "icons.h"
#include "kit.h"

using namespace art;

namespace {

const Color kWater = rgb(0x3c6a66), kDeep = rgb(0x22423f), kMud = rgb(0x6a5434), kReed = rgb(0x6a8a3a);

// Draws the picture registered at `path` (all are registered before any is drawn).
void draw_registered(Svg& s, const char* path) {
    // The first picture with this path is drawn into `s`, under whatever group is open there;
    // without a match `s` stays as it was. A picture must not reach its own path this way, or the
    // calls would never end.
    for (const Picture& p : pictures())
        if (p.path == path) {
            p.draw(s);
            return;
        }
}

void reed(Svg& s, float x, float base, float h, float lean, bool cattail) {
    const Pt top{x + lean, base - h};
    // The same curve twice, 7 wide in the dark colour and then 4 wide in green, leaves a dark edge
    // of 1.5 on each side. `lean` is how far the top stands aside from the foot.
    s.path(Path().M(x, base).Q(x + lean * 0.2f, base - h * 0.6f, top.x, top.y), stroke(outline_of(kReed), 7));
    s.path(Path().M(x, base).Q(x + lean * 0.2f, base - h * 0.6f, top.x, top.y), stroke(kReed, 4));
    if (cattail) {
        // The head sits 78% of the way along the straight line from foot to top and follows the
        // lean slightly.
        const Pt c = lerp({x, base}, top, 0.78f);
        s.path(capsule(c + Pt{lean * 0.06f, -16}, c + Pt{-lean * 0.02f, 10}, 7, 7), body(s, rgb(0x7a4a26), 2));
    }
}

void blade(Svg& s, float x, float base, float h, float lean) {
    Path p;
    p.M(x - 5, base).Q(x - 2, base - h * 0.6f, x + lean, base - h).Q(x + 4, base - h * 0.5f, x + 6, base).Z();
    s.path(p, body(s, kReed, 2));
}

void lily_pad(Svg& s, Pt c, float r, bool flower) {
    Path p;
    p.M(c.x, c.y).L(c.x + r * 0.9f, c.y - r * 0.18f).A(r, r * 0.4f, 0, true, true, c.x + r * 0.7f, c.y + r * 0.28f).Z();
    s.path(p, body(s, rgb(0x5a8a3a), 2));
    // The flower is sized in fixed pixels, whatever `r` is: five petals 5 apart, the outermost 4
    // higher than the middle one. The yellow centre comes last so that it lies over them.
    if (flower) {
        for (int i = 0; i < 5; ++i)
            s.ellipse(c.x - r * 0.2f + (i - 2) * 5.0f, c.y - 8 - std::abs(i - 2) * 2.0f, 5, 9,
                      Style().f(rgb(0xf4e4f0)).s(rgb(0x8a6a80), 1.5f));
        s.circle(c.x - r * 0.2f, c.y - 6, 4, fill(rgb(0xf0c840)));
    }
}

// The water behind the player, 1000 x 240, its surface across the ground line at y 150.
void swamp_back(Svg& s) {
    Rng rng(41);
    // the muddy rim, then the water in it
    s.path(blob({500, 176}, 66, 24, 0.06f, 3, 7.4f, 1), body(s, kMud, 3, 0.1f, 0.15f));
    s.path(blob({500, 178}, 56, 24, 0.04f, 4, 8.2f, 1),
           Style()
               .f(s.linear(0, 0, 0, 1, {{0, lighten(kWater, 0.15f)}, {0.4f, kWater}, {1, kDeep}}))
               .s(darken(kDeep, 0.3f), 3));
    // reflections of the sky
    for (int i = 0; i < 9; ++i) {
        // A streak ends at 860 + 90 = 950 at most, short of the picture's right edge at 1000.
        const float x = rng.range(120, 860), y = rng.range(150, 215), w = rng.range(30, 90);
        s.line(x, y, x + w, y, stroke(pal::white, 3, 0.25f));
    }
    // the far bank: reeds and cattails behind the water
    for (int i = 0; i < 34; ++i) {
        const float x = 70 + i * 26.0f + rng.range(-8, 8);
        // The squared sine lets the bank rise and fall about every six reeds. This height is 24 to
        // 110, the call adds 20, and the highest foot is at y 132, so the tallest top, at 132 -
        // 130 = 2, still fits in the picture.
        const float h = rng.range(40, 110) * (0.6f + 0.4f * std::sin(i * 0.5f) * std::sin(i * 0.5f));
        reed(s, x, 136 + rng.range(-4, 6), h + 20, rng.range(-14, 14), i % 5 == 2);
    }
    for (int i = 0; i < 14; ++i) blade(s, rng.range(60, 940), 140, rng.range(24, 46), rng.range(-12, 12));
    lily_pad(s, {300, 196}, 34, true);
    lily_pad(s, {640, 206}, 28, false);
    lily_pad(s, {760, 186}, 22, false);
}

// The near water drawn over the wading player's feet, 1000 x 120, the ground line at y 50.
void swamp_front(Svg& s) {
    Rng rng(42);
    Path band;
    band.M(90, 40)
        .C(250, 22, 750, 22, 910, 40)
        .C(930, 60, 900, 96, 860, 104)
        .L(140, 104)
        .C(100, 96, 70, 60, 90, 40)
        .Z();
    // The water is see-through, with opacity 0.8 at the top and 0.95 at the bottom, so what stands
    // behind it fades with depth.
    s.path(band, Style().f(s.linear(0, 0, 0, 1, {{0, lighten(kWater, 0.2f), 0.8f}, {1, kWater, 0.95f}})));
    s.path(Path().M(110, 38).C(260, 22, 740, 22, 890, 38), stroke(pal::white, 4, 0.55f));
    for (int i = 0; i < 8; ++i) {
        const float x = rng.range(150, 820), y = rng.range(48, 90), w = rng.range(40, 100);
        s.path(Path().M(x, y).Q(x + w / 2, y - 5, x + w, y), stroke(pal::white, 2.5f, 0.3f));
    }
    // the near bank: reeds at both ends, standing in the mud
    for (float side : {0.0f, 1.0f}) {
        // x0 is the left end of a bank, 20 or 880. The mud is centred 50 further on, and the seven
        // reeds stand about every 15 from x0 + 10 to x0 + 100. They're drawn after the water so
        // that they stand in front of it.
        const float x0 = side == 0 ? 20 : 880;
        s.path(blob({x0 + 50, 92}, 24, 10, 0.15f, rng.next(), 3.2f), body(s, kMud, 3));
        for (int i = 0; i < 7; ++i)
            reed(s, x0 + 10 + i * 15.0f + rng.range(-4, 4), 96, rng.range(40, 90), rng.range(-12, 12), i == 3);
    }
    lily_pad(s, {420, 72}, 26, false);
}

void shimmer(Svg& s) {
    Rng rng(43);
    for (int i = 0; i < 14; ++i) {
        const float x = rng.range(20, 640), y = rng.range(6, 34), w = rng.range(20, 60);
        s.path(capsule({x, y}, {x + w, y}, 2, 2), fill(pal::white, rng.range(0.4f, 0.9f)));
    }
}

void splash(Svg& s) {
    const Color foam = rgb(0xe8f4f4);
    for (int i = 0; i < 9; ++i) {
        // Nine jets fan from -160 to -20 degrees, where -90 is straight up, with lengths 50, 64
        // and 78 in turn. The fifth has angle -90 and length 64: from (100, 118) its tip is at
        // (100, 54) and its drop at (100, 46).
        const float a = -160 + i * 17.5f, len = 50 + (i % 3) * 14.0f;
        const Pt base{100 + std::cos(a * kPi / 180) * 30, 118};
        const Pt tip = base + polar(len, a);
        s.path(capsule(base, tip, 9, 4), Style().f(foam, 0.9f).s(rgb(0x5a8a8a), 2));
        s.circle(tip.x + std::cos(a * kPi / 180) * 12, tip.y - 8, 5, Style().f(foam).s(rgb(0x5a8a8a), 1.5f));
    }
    s.ellipse(100, 122, 70, 14, Style().f(foam, 0.85f).s(rgb(0x5a8a8a), 2));
}

void bobber(Svg& s) {
    s.ellipse(60, 86, 44, 12, stroke(rgb(0xc8eaf0), 3, 0.9f));
    s.ellipse(60, 86, 28, 7, stroke(rgb(0xc8eaf0), 2.5f, 0.8f));
    s.line(60, 6, 60, 30, stroke(rgb(0x3a3a3a), 3));
    // The red body reaches from y 26 to 84; the white lower half is laid over it and ends at the
    // same point, so the two outlines meet at the bottom.
    s.path(Path().M(60, 26).C(86, 26, 90, 60, 60, 84).C(30, 60, 34, 26, 60, 26).Z(),
           Style().f(s.vgrad(rgb(0xff5a4a), rgb(0xc0281e))).s(rgb(0x4a1010), 3));
    s.path(Path().M(36, 56).Q(60, 64, 84, 56).C(80, 72, 70, 80, 60, 84).C(50, 80, 40, 72, 36, 56).Z(),
           Style().f(rgb(0xf8f4ec)).s(rgb(0x4a1010), 2.5f));
    s.path(Path().M(46, 36).Q(50, 30, 58, 30), shine(3, 0.7f));
}

// A bait as it goes on the hook: the item shrunk a little, with a steel hook through it.
template <const char* Item>
void bait(Svg& s) {
    {
        // The block closes the group before the hook is drawn, so the shrinking applies to the
        // item alone. The item's point (64, 64) lands at about (60.5, 66.5).
        Group g(s, Xf().T(8, 14).S(0.82f));
        draw_registered(s, Item);
    }
    const Color steel = rgb(0xb8c4cc), ink = rgb(0x2e3438);
    const Path hook = Path().M(100, 8).L(100, 70).C(100, 96, 66, 96, 66, 76).L(72, 70);
    s.path(hook, stroke(ink, 8));
    s.path(hook, stroke(steel, 4));
    s.circle(100, 8, 5, Style().f(steel).s(ink, 2));
}
// A string literal can't be a template argument, but a named array can, so each path gets a
// constant. That makes bait<kWorm> an ordinary function of an Svg, as add() is given elsewhere,
// with the path built in.
constexpr char kWorm[] = "Assets/Materials and items/icon_worm.png";
constexpr char kNightcrawler[] = "Assets/Materials and items/nightcrawler_earthworm.png";
constexpr char kLeach[] = "Assets/Materials and items/icon_leach.png";
constexpr char kFly[] = "Assets/Materials and items/icon_fly.png";
constexpr char kMinnow[] = "Assets/items/fish/minnow.png";
constexpr char kSardine[] = "Assets/items/fish/sardine.png";
constexpr char kPike[] = "Assets/items/icon_pike.png";
constexpr char kCarp[] = "Assets/items/fish/carp.png";

// The original's drawing code runs again here, unchanged, so an edit to the original shows under
// both paths.
template <const char* Item>
void same_as(Svg& s) {
    draw_registered(s, Item);
}

void fish_button(Svg& s) {
    button_disc(s, 160);
    const Path rod = Path().M(40, 124).Q(70, 60, 124, 34);
    s.path(rod, stroke(rgb(0x45464a), 12));
    s.path(rod, stroke(rgb(0xf6f6f4), 6));
    s.path(Path().M(124, 34).L(116, 104), stroke(rgb(0x45464a), 2.5f));
    s.path(Path().M(116, 100).L(116, 112).Q(116, 122, 106, 120).L(104, 114), stroke(rgb(0x45464a), 4));
    s.circle(56, 104, 10, button_face(s, 4));  // the reel
}

void net_button(Svg& s) {
    button_disc(s, 160);
    button_limb(s, {{44, 130}, {78, 92}}, 8);  // the handle
    s.ellipse(100, 66, 32, 30, button_face(s, 5));
    for (int i = -2; i <= 2; ++i) {
        s.line(100 + i * 11.0f, 40, 100 + i * 11.0f, 92, stroke(rgb(0x45464a), 2));
        s.line(72, 66 + i * 10.0f, 128, 66 + i * 10.0f, stroke(rgb(0x45464a), 2));
    }
    // The ring is drawn again because the outer mesh lines cross it.
    s.ellipse(100, 66, 32, 30, stroke(rgb(0x45464a), 5));
}

void fill_button(Svg& s) {
    button_disc(s, 160);
    Path skin;
    skin.M(70, 70).C(44, 80, 42, 128, 80, 130).C(118, 132, 124, 92, 100, 72).Z();
    s.path(skin, button_face(s, 5));
    // The neck is drawn over the skin's top edge, and the drop ends at y 56, 4 above the neck.
    s.rect(72, 60, 20, 16, button_face(s, 4), 4);
    // a drop falling into the neck
    s.path(Path()
               .M(82, 18)
               .C(90, 30, 96, 36, 96, 44)
               .C(96, 52, 90, 56, 82, 56)
               .C(74, 56, 68, 52, 68, 44)
               .C(68, 36, 76, 30, 82, 18)
               .Z(),
           Style().f(rgb(0x8ad4ff)).s(rgb(0x45464a), 3));
}

void leeches_button(Svg& s) {
    button_disc(s, 160);
    // a leech curling over the water
    const Path body_line = Path().M(42, 92).C(56, 56, 92, 52, 104, 72).C(114, 88, 106, 108, 120, 112);
    s.path(body_line, stroke(rgb(0x45464a), 26));
    s.path(body_line, stroke(rgb(0xf6f6f4), 19));
    // The dots follow the body's bend: the first two at y 78, the third at 70, the last two at 80.
    for (int i = 0; i < 5; ++i)
        s.circle(54 + i * 13.0f, 78 - (i == 2 ? 8 : 0) + (i > 2 ? 2 : 0), 1.8f, fill(rgb(0x45464a)));
    s.path(Path().M(36, 124).Q(56, 116, 76, 124).Q(96, 132, 116, 124), stroke(rgb(0x8ad4ff), 5));
}

}  // namespace

ART_PICTURES(register_swamp) {
    // The drawing functions mostly work in fixed pixels, so a size here can't be changed without
    // redoing their numbers.
    add("Assets/World/swamp/swamp_back.png", 1000, 240, swamp_back);
    add("Assets/World/swamp/swamp_front.png", 1000, 120, swamp_front);
    add("Assets/World/swamp/shimmer.png", 680, 40, shimmer);
    add("Assets/World/swamp/splash.png", 200, 140, splash);
    add("Assets/World/swamp/bobber.png", 120, 120, bobber);
    const std::string baits = "Assets/Materials and items/Materials/";
    // A bait's constant has to match a registered path exactly; otherwise the hook would be drawn
    // alone.
    add(baits + "FishBait.png", kIcon, kIcon, bait<kWorm>);
    add(baits + "icon_nightcrawler.png", kIcon, kIcon, bait<kNightcrawler>);
    add(baits + "Leach.png", kIcon, kIcon, bait<kLeach>);
    add(baits + "Fly.png", kIcon, kIcon, bait<kFly>);
    add(baits + "minnow.png", kIcon, kIcon, bait<kMinnow>);
    add(baits + "sardine.png", kIcon, kIcon, bait<kSardine>);
    add("Assets/items/fish/northern_pike.png", kIcon, kIcon, same_as<kPike>);
    add("Assets/items/icon_carp.png", kIcon, kIcon, same_as<kCarp>);
    add("Assets/Buttons/fish.png", 160, 160, fish_button);
    add("Assets/Buttons/net.png", 160, 160, net_button);
    add("Assets/Buttons/fill.png", 160, 160, fill_button);
    add("Assets/Buttons/leeches.png", 160, 160, leeches_button);
}
