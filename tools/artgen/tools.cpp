// Tools: the held pictures "Assets/Player/tools/*.png" (96 x 96, grip at (48, 60), handle down, head
// up), their item icons (the same drawing turned and enlarged), the torch flame frames, the water
// ripple, and the icons of the other tools and weapons (pot, flask, arrows, net).
#include <algorithm>

#include "art.h"
#include "icons.h"

using namespace art;

namespace {

// A new kind needs a case in draw_tool, or its pictures stay empty, and one in hull, or it's
// fitted as if it filled the whole held picture.
enum class Kind { Axe, Pickaxe, Knife, Spade, Rod, Bow, Torch };
enum class Metal { Stone, Iron, Steel, Wood };

Color head_color(Metal m) {
    switch (m) {
        case Metal::Stone:
            return rgb(0x7f858a);
        case Metal::Iron:
            return rgb(0x7b848d);
        case Metal::Steel:
            return rgb(0xaec3d6);
        case Metal::Wood:
            return pal::wood;
    }
    return pal::stone;
}

// Cord wound round the handle at y (stone tools are lashed).
void lashing(Svg& s, float y, float w, int turns) {
    const Color c = rgb(0xcdb48a);
    // The turns are 4.2 apart and their dark strokes 4.6 wide, so neighbours touch and the cord
    // looks tight. Five turns from y = -50 end at -33.2.
    for (int i = 0; i < turns; ++i) {
        const float yy = y + i * 4.2f;
        s.path(Path().M(-w, yy + 1.5f).L(w, yy - 1.5f), stroke(outline_of(c), 4.6f));
        s.path(Path().M(-w, yy + 1.5f).L(w, yy - 1.5f), stroke(c, 2.6f));
    }
}

// The tools are drawn about the grip at (0, 0) with up negative, so `bottom` is the larger y. The
// light line runs left of the middle and the dark one right of it, which makes the pole look
// round.
void handle(Svg& s, float bottom, float top, float w, Color c = pal::wood) {
    s.path(capsule({0, bottom}, {0, top}, w * 0.55f, w * 0.5f), body(s, c, 2.5f, 0.2f, 0.15f));
    s.line(-w * 0.2f, bottom - 3, -w * 0.2f, top + 3, stroke(lighten(c, 0.35f), w * 0.22f, 0.6f));
    s.line(w * 0.2f, bottom - 8, w * 0.15f, top + 10, stroke(darken(c, 0.25f), 1.1f, 0.6f));
}

// A grip wrapped in leather for the metal tools.
void grip_wrap(Svg& s, float y0, float y1, float w) {
    const Color c = rgb(0x6e4a2c);
    s.rect(-w * 0.6f, y0, w * 1.2f, y1 - y0, body(s, c, 2), 2);
    // Slanted seams every 4: from y0 = 10 to y1 = 30 they start at 13, 17, 21 and 25, as 29 is no
    // longer below y1 - 1.
    for (float y = y0 + 3; y < y1 - 1; y += 4) s.line(-w * 0.6f, y, w * 0.6f, y - 2, stroke(darken(c, 0.3f), 1.2f));
}

// The handle comes first so that the head covers its top. The stone head then gets a facet, a
// light edge and the cord over it, while a metal one gets a bright edge, a socket and a leather
// grip.
void axe(Svg& s, Metal m) {
    const Color c = head_color(m);
    handle(s, 34, -56, 7);
    if (m == Metal::Stone) {
        // a knapped stone wedge lashed to the handle top, edge forward (+x)
        Path p;
        p.M(-4, -58).L(14, -62).C(24, -62, 30, -52, 30, -42).C(30, -32, 24, -26, 14, -26).L(-4, -32).Z();
        s.path(p, body(s, c, 2.5f, 0.3f, 0.2f));
        s.path(Path().M(14, -60).C(22, -58, 27, -50, 27, -42).L(16, -44).Z(), fill(lighten(c, 0.3f), 0.8f));
        s.path(Path().M(29, -52).C(31, -44, 30, -36, 27, -30), stroke(lighten(c, 0.5f), 1.8f));
        lashing(s, -50, 5, 5);
    } else {
        Path p;
        p.M(-5, -58)
            .L(8, -58)
            .C(14, -64, 26, -70, 34, -68)
            .C(38, -56, 38, -34, 34, -22)
            .C(26, -24, 14, -30, 8, -38)
            .L(-5, -38)
            .Z();
        s.path(p, body(s, c, 2.5f, 0.3f, 0.25f));
        s.path(Path().M(34, -68).C(38, -56, 38, -34, 34, -22).L(29, -25).C(32, -38, 32, -54, 29, -64).Z(),
               fill(lighten(c, m == Metal::Steel ? 0.6f : 0.4f)));
        // The socket hides the place where head and handle meet, so it must be drawn after both.
        s.rect(-6, -60, 12, 24, body(s, darken(c, 0.15f), 2.5f), 2);
        s.circle(0, -48, 2, fill(lighten(c, 0.5f)));
        if (m == Metal::Steel) s.line(12, -52, 24, -60, shine(2, 0.8f));
        grip_wrap(s, 10, 30, 7);
    }
}

void pickaxe(Svg& s, Metal m) {
    const Color c = head_color(m);
    handle(s, 34, -52, 7);
    Path p;
    if (m == Metal::Stone) {
        // a long stone point lashed across the top
        p.M(-34, -42)
            .C(-22, -56, 0, -60, 10, -58)
            .C(22, -58, 34, -52, 38, -40)
            .C(26, -46, 14, -48, 8, -46)
            .C(-6, -46, -22, -46, -34, -42)
            .Z();
        s.path(p, body(s, c, 2.5f, 0.3f, 0.2f));
        s.path(Path().M(-28, -45).C(-16, -54, 6, -57, 20, -54), stroke(lighten(c, 0.4f), 2));
        lashing(s, -54, 5, 4);
    } else {
        p.M(-38, -36)
            .C(-28, -54, -8, -62, 0, -62)
            .C(8, -62, 28, -54, 38, -36)
            .C(26, -46, 12, -50, 0, -50)
            .C(-12, -50, -26, -46, -38, -36)
            .Z();
        s.path(p, body(s, c, 2.5f, 0.35f, 0.25f));
        s.path(Path().M(-32, -42).C(-20, -54, -6, -58, 0, -58).C(8, -58, 20, -54, 32, -42),
               stroke(lighten(c, 0.5f), 2));
        s.rect(-6, -64, 12, 18, body(s, darken(c, 0.15f), 2.5f), 2);
        grip_wrap(s, 10, 30, 7);
    }
}

void knife(Svg& s, Metal m) {
    const Color c = head_color(m);
    if (m == Metal::Stone) {
        // a knapped flint blade: jagged edges and flake facets
        handle(s, 16, -8, 8);
        // The flint has its own darker grey, so changing the stone's colour in head_color leaves
        // the stone knife as it is.
        const Color f = rgb(0x6d6f78);
        const std::vector<Pt> out = {{-5, -8}, {-7, -20}, {-5, -30}, {-6, -40}, {-2, -50}, {4, -58},
                                     {8, -48}, {7, -38},  {9, -28},  {7, -18},  {7, -8}};
        s.polygon(out, body(s, f, 2.5f, 0.3f, 0.2f));
        s.polygon({{-5, -30}, {-6, -40}, {-2, -50}, {2, -36}}, fill(lighten(f, 0.3f)));
        s.polygon({{4, -58}, {8, -48}, {7, -38}, {2, -36}, {-2, -50}}, fill(lighten(f, 0.15f)));
        s.polygon({{-7, -20}, {-5, -30}, {2, -36}, {7, -18}, {1, -14}}, fill(darken(f, 0.1f)));
        // The facets reach the border and cover the inner half of its line, so the outline is
        // drawn once more over them.
        s.polygon(out, Style().s(outline_of(f), 2.5f));
        lashing(s, -12, 6, 3);
    } else {
        handle(s, 16, -6, 9, pal::wood_dark);
        s.circle(0, 2, 1.6f, fill(lighten(c, 0.4f)));
        s.circle(0, 10, 1.6f, fill(lighten(c, 0.4f)));
        Path p;
        p.M(-5, -10).L(-5, -40).C(-3, -52, 2, -58, 6, -62).C(10, -50, 10, -30, 7, -10).Z();
        s.path(p, body(s, c, 2.5f, 0.35f, 0.2f));
        s.path(Path().M(6, -60).C(9, -48, 9, -30, 6, -12).L(3, -12).C(5, -30, 5, -46, 4, -56).Z(),
               fill(lighten(c, 0.55f)));
        s.rect(-9, -12, 18, 5, body(s, darken(c, 0.2f), 2), 2);
    }
}

void spade(Svg& s, Metal m) {
    // The metal changes the blade's colour alone; shape, lashing and crossbar stay the same.
    const Color c = head_color(m);
    handle(s, 34, -30, 7);
    Path p;
    p.M(-15, -30).L(15, -30).C(17, -44, 12, -56, 0, -64).C(-12, -56, -17, -44, -15, -30).Z();
    s.path(p, body(s, c, 2.5f, 0.3f, 0.2f));
    s.path(Path().M(-10, -34).C(-12, -44, -8, -52, 0, -58), stroke(lighten(c, 0.4f), 2));
    s.polygon({{-2, -30}, {6, -46}, {10, -32}}, fill(darken(c, 0.15f), 0.7f));
    lashing(s, -30, 5, 3);
    s.rect(-12, 26, 24, 7, body(s, pal::wood_dark, 2), 3);
}

void rod(Svg& s) {
    const Color c = rgb(0x9c7040);
    // the rod, tapering towards its tip up and forward
    s.path(Path().M(-3, 34).L(3, 34).Q(6, -20, 26, -60).L(24, -61).Q(2, -20, -3, 34).Z(), body(s, c, 2, 0.2f, 0.1f));
    s.rect(-5, 4, 10, 26, body(s, rgb(0x5e3c22), 2), 3);
    // a wooden line spool
    s.circle(7, 14, 6, body(s, pal::wood_light, 2));
    s.circle(7, 14, 2, fill(pal::wood_dark));
    // the line: from the tip down, with a red and white float
    s.path(Path().M(25, -60).Q(32, -30, 30, -4), stroke(rgb(0xf0f0f0), 1.2f, 0.9f));
    s.circle(30, -14, 4.5f, body(s, rgb(0xe04030), 1.5f));
    // The arc runs between x = 30 - 4.5 and 30 + 4.5 on the float's middle line, so its numbers
    // must change together with the centre and radius of the circle above.
    s.path(Path().M(25.5f, -14).A(4.5f, 4.5f, 0, 0, 0, 34.5f, -14).Z(), fill(pal::white));
    s.path(Path().M(30, -4).L(30, 2).Q(30, 6, 27, 5), stroke(rgb(0x707a84), 1.4f));
}

void bow(Svg& s) {
    const Color c = rgb(0x8a5a2e);
    Path limb;
    // The limb stays an open path, as closing it would add a straight line from tip to tip. It's
    // stroked 9, 5 and 1.5 wide for outline, wood and highlight.
    limb.M(-16, -34).C(-2, -24, 8, -12, 8, 0).C(8, 12, -2, 24, -16, 34);
    s.path(Path().M(-16, -34).L(-16, 34), stroke(rgb(0xeee2c4), 1.5f));
    s.path(limb, stroke(outline_of(c), 9));
    s.path(limb, stroke(c, 5));
    s.path(limb, Style().s(lighten(c, 0.35f), 1.5f, 0.7f));
    s.rect(3, -8, 9, 16, body(s, rgb(0x4e3420), 2), 3);
    for (float y : {-34.0f, 34.0f}) s.circle(-16, y, 2.5f, fill(outline_of(c)));
}

void torch(Svg& s) {
    handle(s, 32, -30, 8);
    const Color wrap = rgb(0x8c6a44);
    s.path(Path().M(-9, -30).L(9, -30).L(11, -46).C(6, -50, -6, -50, -11, -46).Z(), body(s, wrap, 2.5f));
    for (int i = 0; i < 4; ++i) s.line(-10, -32 - i * 4, 10, -34 - i * 4, stroke(darken(wrap, 0.3f), 1.5f));
    s.ellipse(0, -47, 10, 3.5f, fill(rgb(0x3a2a20)));
    s.ellipse(0, -47, 6, 2, fill(rgb(0xff8a2a)));
}

// The tool is drawn about the origin of the caller's group, so the caller decides its place, size
// and turn. Rod, bow and torch take no metal.
void draw_tool(Svg& s, Kind k, Metal m) {
    switch (k) {
        case Kind::Axe:
            axe(s, m);
            break;
        case Kind::Pickaxe:
            pickaxe(s, m);
            break;
        case Kind::Knife:
            knife(s, m);
            break;
        case Kind::Spade:
            spade(s, m);
            break;
        case Kind::Rod:
            rod(s);
            break;
        case Kind::Bow:
            bow(s);
            break;
        case Kind::Torch:
            torch(s);
            break;
    }
}

// The outermost points of each drawing about its grip, to fit it into the held picture and the icon.
std::vector<Pt> hull(Kind k) {
    // These points are set by hand and must be kept in step with the drawings: a part that sticks
    // out past them may be cut off at the picture's edge. The torch's points leave out the flame,
    // which the icon adds itself.
    switch (k) {
        case Kind::Axe:
            return {{-8, -70}, {38, -70}, {38, -22}, {-6, 35}, {6, 35}};
        case Kind::Pickaxe:
            return {{-39, -36}, {39, -36}, {0, -65}, {-4, 35}, {4, 35}};
        case Kind::Knife:
            return {{-10, -12}, {10, -12}, {6, -63}, {-6, -50}, {-5, 18}, {5, 18}};
        case Kind::Spade:
            return {{-17, -30}, {17, -30}, {0, -65}, {-12, 35}, {12, 35}};
        case Kind::Rod:
            return {{-6, 35}, {6, 35}, {26, -62}, {35, -14}};
        case Kind::Bow:
            return {{-18, -36}, {-18, 36}, {12, -8}, {12, 8}};
        case Kind::Torch:
            return {{-12, -50}, {12, -50}, {-6, 33}, {6, 33}};
    }
    // The whole held picture as seen from the grip: 96 x 96 with the grip at (48, 60).
    return {{-48, -60}, {48, 36}};
}

struct ToolRow {
    const char* held;  // file under Assets/Player/tools/
    const char* icon;  // path of the item icon
    Kind kind;
    Metal metal;
    float icon_turn;  // degrees, clockwise
};

const ToolRow kTools[] = {
    {"StonePickaxe.png", "Assets/items/icon_StonePickaxe.png", Kind::Pickaxe, Metal::Stone, 40},
    {"StoneAxe.png", "Assets/items/icon_StoneAxe.png", Kind::Axe, Metal::Stone, 35},
    {"StoneKnife.png", "Assets/items/icon_StoneKnife.png", Kind::Knife, Metal::Stone, 40},
    {"StoneSpade.png", "Assets/items/icon_StoneSpade.png", Kind::Spade, Metal::Stone, 35},
    {"FishingRod.png", "Assets/items/icon_fishingrod.png", Kind::Rod, Metal::Wood, 30},
    {"IronAxe.png", "Assets/items/icon_iron_axe.png", Kind::Axe, Metal::Iron, 35},
    {"IronPickaxe.png", "Assets/items/icon_iron_pickaxe.png", Kind::Pickaxe, Metal::Iron, 40},
    {"IronKnife.png", "Assets/items/icon_iron_knife.png", Kind::Knife, Metal::Iron, 40},
    {"SteelAxe.png", "Assets/items/icon_steel_axe.png", Kind::Axe, Metal::Steel, 35},
    {"SteelPickaxe.png", "Assets/items/icon_steel_pickaxe.png", Kind::Pickaxe, Metal::Steel, 40},
    {"SteelKnife.png", "Assets/items/icon_steel_knife.png", Kind::Knife, Metal::Steel, 40},
    {"Bow.png", "Assets/items/icon_HardWoodenBow.png", Kind::Bow, Metal::Wood, 40},
    {"torch.png", "Assets/items/Icon_torch.png", Kind::Torch, Metal::Wood, 30},
};

// ---- the flame of the torch: four frames of one flickering flame, base at the bottom centre

void flame(Svg& s, int frame) {
    // A quarter turn per frame brings the sway and the bulge full circle after the four frames.
    const float ph = frame * kPi / 2;
    s.circle(24, 44, 22, Style().f(s.radial(0.5f, 0.5f, 0.5f, {{0, pal::fire, 0.45f}, {1, pal::fire, 0}})));
    struct Layer {
        Color c;
        float w, h, sway;
    };
    const Layer layers[] = {{rgb(0xe8551c), 18, 58, 5}, {rgb(0xf99a2a), 13, 44, 4}, {rgb(0xffe27a), 8, 28, 2.5f}};
    int i = 0;
    for (const Layer& l : layers) {
        // `i` shifts each layer's swing by one radian so that they don't move in step. In frame 0
        // the outer tip is at x = 24 and y = 64 - 58 - 3 = 3; as the cosine can't pass 1, that's
        // also the highest it gets.
        const float tipx = 24 + std::sin(ph + i) * l.sway, tipy = 64 - l.h - std::cos(ph * 1.5f + i) * 3;
        const float bulge = 1 + 0.08f * std::sin(ph + 1.3f * i);
        Path p;
        p.M(24, 63)
            .C(24 - l.w * 1.1f * bulge, 62, 24 - l.w * bulge, 64 - l.h * 0.45f, tipx - 2, tipy + l.h * 0.25f)
            .Q(tipx, tipy + 4, tipx, tipy)
            .Q(tipx + 1, tipy + 4, tipx + 3, tipy + l.h * 0.3f)
            .C(24 + l.w * bulge, 64 - l.h * 0.4f, 24 + l.w * 1.1f * bulge, 62, 24, 63)
            .Z();
        s.path(p, Style().f(s.vgrad(lighten(l.c, 0.2f), l.c), 0.95f));
        ++i;
    }
    // a spark that rises frame by frame
    const float sy = 20 - frame * 5, sx = 24 + ((frame % 2) ? 8 : -7);
    s.circle(sx, sy, 1.6f, fill(rgb(0xffd070), 0.9f));
}

void ripple(Svg& s) {
    for (int i = 0; i < 4; ++i) {
        // The rings get smaller, thinner and fainter inwards: their sizes are 1, 0.76, 0.52 and
        // 0.28 of 74 x 15.
        const float k = 1 - i * 0.24f;
        s.ellipse(80, 22, 74 * k, 15 * k, stroke(rgb(0xe8f6ff), 3 - i * 0.4f, 0.75f - i * 0.12f));
    }
    s.ellipse(80, 22, 70, 13, fill(rgb(0xbfe4f5), 0.18f));
    s.path(Path().M(30, 16).Q(50, 8, 72, 9), shine(2, 0.6f));
}

// ---- icons of the other tools and weapons

void pot(Svg& s) {
    const Color c = rgb(0x59606a);
    shadow(s, 64, 108, 48, 8);
    s.path(Path().M(28, 44).C(10, 40, 10, 62, 26, 62), stroke(outline_of(c), 7));
    s.path(Path().M(100, 44).C(118, 40, 118, 62, 102, 62), stroke(outline_of(c), 7));
    Path p;
    p.M(20, 46).L(108, 46).C(108, 80, 100, 104, 64, 104).C(28, 104, 20, 80, 20, 46).Z();
    // The body is drawn over the inner ends of the two handles, and the rim after it over the
    // straight top edge.
    s.path(p, Style()
                  .f(s.linear(0, 0, 1, 0, {{0, darken(c, 0.2f)}, {0.3f, lighten(c, 0.3f)}, {1, darken(c, 0.35f)}}))
                  .s(outline_of(c), 3.5f));
    s.ellipse(64, 46, 46, 10, body(s, darken(c, 0.4f), 3.5f));
    s.ellipse(64, 48, 40, 7, fill(rgb(0x2a2e33)));
    s.path(Path().M(32, 58).C(32, 78, 38, 92, 50, 98), shine(4, 0.45f));
    s.path(Path().M(40, 28).C(44, 16, 52, 14, 56, 6), stroke(pal::white, 3, 0.35f));
    s.path(Path().M(70, 30).C(74, 20, 84, 18, 86, 8), stroke(pal::white, 3, 0.3f));
}

void iconflask(Svg& s) { flask(s, {64, 70}, 1.12f, rgb(0x4aa0c8), 0.6f); }

void arrow(Svg& s, bool iron) {
    // The arrow is drawn lying along y = 64 with its point to the right, then turned about (64,
    // 64) so that it points up and right: the iron tip at (124, 64) comes to about (106, 22).
    Group g(s, Xf().R(-45, 64, 64));
    const Color shaft = pal::wood_light;
    s.path(capsule({14, 64}, {100, 64}, 3.5f, 3.5f), body(s, shaft, 2.5f));
    // fletching
    for (float sg : {-1.0f, 1.0f}) {
        Path f;
        f.M(12, 64).L(6, 64 + sg * 14).L(30, 64 + sg * 12).L(38, 64).Z();
        s.path(f, body(s, iron ? rgb(0xd8d2c8) : rgb(0xc8503a), 2.5f));
    }
    if (iron) {
        s.polygon({{124, 64}, {98, 52}, {104, 64}, {98, 76}}, body(s, rgb(0x8c959e), 3, 0.35f, 0.2f));
        s.line(100, 56, 120, 63, shine(1.5f, 0.7f));
    } else {
        s.polygon({{122, 64}, {100, 57}, {102, 64}, {100, 71}}, body(s, pal::wood, 2.5f));
    }
    s.line(96, 61, 96, 67, stroke(rgb(0xcdb48a), 3));
}

void woodarrow(Svg& s) { arrow(s, false); }
void ironarrow(Svg& s) { arrow(s, true); }

void net(Svg& s) {
    const Color rope = rgb(0xd9c79a);
    // a hoop on a short handle, with a sagging mesh
    {
        // `handle` draws about x = 0. The group moves it to the middle and ends with the block,
        // since the rest uses the icon's own coordinates.
        Group g(s, Xf().T(64, 0));
        handle(s, 122, 76, 8);
    }
    s.ellipse(64, 44, 40, 32, stroke(outline_of(pal::wood), 9));
    s.ellipse(64, 44, 40, 32, stroke(pal::wood_light, 5));
    for (int i = -3; i <= 3; ++i) {
        const float x = 64 + i * 11;
        s.path(Path().M(x, 14 + std::abs(i) * 2.5f).Q(x + i * 2, 60, 64 + i * 5, 96), stroke(rope, 1.6f));
    }
    for (int j = 0; j < 5; ++j) {
        // The rows shrink from 38 to 14 on each side as the bag narrows. The curve's control point
        // is 8 lower than its ends, so each row sags by 4 in the middle.
        const float y = 24 + j * 14, half = 38 - j * 6;
        s.path(Path().M(64 - half, y).Q(64, y + 8, 64 + half, y), stroke(rope, 1.6f));
    }
    s.path(Path().M(26, 52).Q(40, 96, 64, 98).Q(88, 96, 102, 52), stroke(darken(rope, 0.3f), 2));
    s.path(Path().M(32, 30).Q(40, 16, 58, 13), shine(2, 0.6f));
}

const IconRow kOtherIcons[] = {
    {"Assets/items/icon_pot.png", pot},
    {"Assets/items/icon_flask.png", iconflask},
    {"Assets/items/icon_WoodArrow.png", woodarrow},
    {"Assets/items/icon_IronArrow.png", ironarrow},
    {"Assets/items/Icone_fishing_net.png", net},
};

}  // namespace

ART_PICTURES(register_tools) {
    for (const ToolRow& t : kTools) {
        // The drawing runs after this loop, so the captured reference must still hold then: `t`
        // refers to a row of kTools, which lives as long as the program.
        add(std::string("Assets/Player/tools/") + t.held, 96, 96, [&t](Svg& s) {
            // shrink only what would leave the picture (58 up, 34 down, 46 aside from the grip)
            float k = 1;
            // Starting at 1, k can shrink a tool but not enlarge it. For the axe the top decides:
            // 58 / 70 = 0.83, against 34 / 35 at the bottom and 46 / 38 aside. A coordinate of 0,
            // such as x in the pickaxe's top point, gives infinity, which min passes over.
            for (Pt p : hull(t.kind)) k = std::min({k, p.y < 0 ? 58 / -p.y : 34 / p.y, 46 / std::abs(p.x)});
            // The scaling is about the grip, so the grip stays at (48, 60) whatever k is.
            Group g(s, Xf().T(48, 60).S(k));
            draw_tool(s, t.kind, t.metal);
        });
        add(t.icon, kIcon, kIcon, [&t](Svg& s) {
            // turn the drawing, then scale and centre its turned extent into the middle 108 pixels
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            const float c = std::cos(t.icon_turn * kPi / 180), sn = std::sin(t.icon_turn * kPi / 180);
            std::vector<Pt> pts = hull(t.kind);
            if (t.kind == Kind::Torch) pts.insert(pts.end(), {{-12, -78}, {12, -78}});  // the icon shows it lit
            for (Pt p : pts) {
                // A clockwise turn with y pointing down, matching R below: at 40 degrees (0, -65)
                // goes to about (42, -50), up and right.
                const float x = p.x * c - p.y * sn, y = p.x * sn + p.y * c;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
            // The tighter side decides, and here k may also enlarge. The bow turned by 40 degrees
            // is about 51 wide and 55 high, so k = 108 / 55.2 = 1.96 and it becomes about 100 x
            // 108.
            const float k = std::min(108 / (x1 - x0), 108 / (y1 - y0));
            // The turn is applied to the drawing first and the move last: the middle of the extent
            // was measured after the turn, so it's scaled by k and then brought to (64, 64).
            Group g(s, Xf().T(64 - (x0 + x1) / 2 * k, 64 - (y0 + y1) / 2 * k).S(k).R(t.icon_turn));
            draw_tool(s, t.kind, t.metal);
            if (t.kind == Kind::Torch) {
                // Half of the 48 x 64 flame is 24 x 32, so it covers x -12 to 12 and y -78 to -46,
                // and its foot stands on the torch's top. The two points added to `pts` above must
                // match this box. Being inside the tool's group, the flame turns and grows with
                // the torch.
                Group f(s, Xf().T(-12, -78).S(0.5f));
                flame(s, 0);
            }
        });
    }
    // The files count from 1 and the frames from 0. `f` is captured by value, as the loop variable
    // is gone by the time the picture is drawn.
    for (int f = 1; f <= 4; ++f)
        add("Assets/Player/tools/flame" + std::to_string(f) + ".png", 48, 64, [f](Svg& s) { flame(s, f - 1); });
    add("Assets/Player/water_ripple.png", 160, 40, ripple);
    add_icons(kOtherIcons);
}
