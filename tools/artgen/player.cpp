// The player's jointed figure (SCENES.md "The player's figure"): ten body parts, seen from the side and
// facing right, in the `Naked` folder and in the six garment folders, all with the same file names,
// sizes and pivots, so a garment replaces a part in place.
//
// No seam may show when a part turns under the one above it. Every joint is a circle about the pivot:
// the upper part ends in a full round cap of the joint's radius, outlined, and the lower part starts
// with a filled cap of the same radius whose outline is left open, so its side lines meet the upper
// part's cap wherever the joint turns and the two read as one limb.
#include "player.h"

#include <initializer_list>

#include "garment.h"

using namespace art;

namespace {

enum class Part { Hip, Chest, Neck, Head, UpperArm, LowerArm, Hand, UpperLeg, LowerLeg, Foot };

constexpr float kLine = 2.5f;  // outline width of the figure
constexpr float kUnit = 4.0f;  // stitch, tuft and leaf size on the figure

// A limb: from its pivot joint straight down `len` to the next joint, radius `ra` at the top and
// `rb` at the bottom; the picture is the capsule with room for the outline.
struct Limb {
    float len, ra, rb;
    float cx() const { return ra + 2; }
    float top() const { return ra + 2; }
    int w() const { return int(std::ceil(2 * ra + 4)); }
    int h() const { return int(std::ceil(top() + len + rb + 2)); }
};
// Lengths match the node positions of SCENES.md; radii give a sturdy, outdoorsy build.
constexpr Limb kUpperArm{46, 11, 9};
constexpr Limb kLowerArm{42, 9, 7};
constexpr Limb kUpperLeg{54, 13, 10.5f};
constexpr Limb kLowerLeg{50, 10.5f, 7.5f};

struct PartDrawing {
    Part part;
    const char* file;
    int w, h;
};
// Sizes and pivots stand in SCENES.md; each drawing below notes its pivot.
const PartDrawing kParts[] = {
    {Part::Hip, "hip.png", 60, 36},
    {Part::Chest, "chest.png", 68, 90},
    {Part::Neck, "neck.png", 24, 20},
    {Part::Head, "head.png", 60, 66},
    {Part::UpperArm, "upper_arm.png", kUpperArm.w(), kUpperArm.h()},
    {Part::LowerArm, "lower_arm.png", kLowerArm.w(), kLowerArm.h()},
    {Part::Hand, "hand.png", 24, 26},
    {Part::UpperLeg, "upper_leg.png", kUpperLeg.w(), kUpperLeg.h()},
    {Part::LowerLeg, "lower_leg.png", kLowerLeg.w(), kLowerLeg.h()},
    {Part::Foot, "foot.png", 46, 24},
};

struct Folder {
    const char* name;
    Dress dress;
    std::vector<Part> parts;
};
const Folder kFolders[] = {
    {"Naked",
     Dress::Naked,
     {Part::Hip, Part::Chest, Part::Neck, Part::Head, Part::UpperArm, Part::LowerArm, Part::Hand, Part::UpperLeg,
      Part::LowerLeg, Part::Foot}},
    {"HideJacket", Dress::Hide, {Part::Hip, Part::Chest, Part::Neck, Part::Head, Part::UpperArm, Part::LowerArm}},
    {"FurJacket", Dress::Fur, {Part::Hip, Part::Chest, Part::Neck, Part::Head, Part::UpperArm, Part::LowerArm}},
    {"LeafCoat",
     Dress::Leaf,
     {Part::Hip, Part::Chest, Part::Neck, Part::Head, Part::UpperArm, Part::LowerArm, Part::Hand}},
    {"Hide_trousers", Dress::Hide, {Part::UpperLeg, Part::LowerLeg, Part::Foot}},
    {"FurLegs", Dress::Fur, {Part::UpperLeg, Part::LowerLeg, Part::Foot}},
    {"leaf_trousers", Dress::Leaf, {Part::UpperLeg, Part::LowerLeg, Part::Foot}},
};

const Color kSkin = rgb(0xe3a77f);
const Color kSkinLine = rgb(0x6a3a22);
const Color kHair = rgb(0x5a3620);
const Color kShorts = rgb(0x4f6f4a);  // worn canvas shorts, olive
const Color kFurTrim = rgb(0xd8cbb4);

Fabric fabric_of(Dress d) { return d == Dress::Hide ? Fabric::Hide : d == Dress::Fur ? Fabric::Fur : Fabric::Leaf; }
Color fabric_colour(Dress d) {
    return d == Dress::Hide ? pal::leather : d == Dress::Fur ? pal::fur : d == Dress::Leaf ? pal::leaf : kSkin;
}

// Light from the upper left: the limb's back edge is lit, its front edge in shade.
std::string limb_paint(Svg& s, Color c) {
    return s.linear(0, 0, 1, 0, {{0, lighten(c, 0.12f)}, {0.45f, c}, {1, darken(c, 0.2f)}});
}

// Points around the arc of radius r about c from angle a0 to a1 (degrees, y down), `n` steps.
void arc_pts(std::vector<Pt>& out, Pt c, float r, float a0, float a1, int n = 10) {
    for (int i = 0; i <= n; ++i) out.push_back(c + polar(r, a0 + (a1 - a0) * float(i) / float(n)));
}

// The limb's filled shape: the open top cap (a little inside the joint's radius, so the upper
// part's outline stays whole), the sides and the round bottom cap.
std::vector<Pt> limb_fill(const Limb& l, bool closed_top) {
    const Pt a{l.cx(), l.top()}, b{l.cx(), l.top() + l.len};
    std::vector<Pt> pts;
    arc_pts(pts, b, l.rb, 0, 180);
    arc_pts(pts, a, closed_top ? l.ra : l.ra - kLine * 0.5f, 180, 360);
    return pts;
}

// The limb's outline: both sides and the bottom cap; the top is outlined only where `closed_top`.
Path limb_outline(const Limb& l, bool closed_top) {
    const Pt a{l.cx(), l.top()}, b{l.cx(), l.top() + l.len};
    std::vector<Pt> pts;
    if (closed_top) arc_pts(pts, a, l.ra, 270, 180, 6);
    pts.push_back({a.x - l.ra, a.y});
    arc_pts(pts, b, l.rb, 180, 0, 12);
    pts.push_back({a.x + l.ra, a.y});
    if (closed_top) arc_pts(pts, a, l.ra, 0, -90, 6);
    return Path().poly(pts, false);
}

// A limb in skin or in a garment's fabric, with its outline.
void limb(Svg& s, const Limb& l, Dress d, uint64_t seed, bool closed_top = false) {
    const std::vector<Pt> shape = limb_fill(l, closed_top);
    if (d == Dress::Naked)
        s.path(Path().poly(shape), fill(kSkin).f(limb_paint(s, kSkin)));
    else
        fabric(s, shape, fabric_of(d), kUnit, seed, 0, false);
    s.path(limb_outline(l, closed_top), stroke(d == Dress::Naked ? kSkinLine : outline_of(fabric_colour(d)), kLine));
}

// A soft lit stripe down the back of a bare limb.
void limb_shine(Svg& s, const Limb& l, float from, float to) {
    const float x = l.cx() - l.ra * 0.5f;
    s.path(Path().M(x, l.top() + l.len * from).L(x + (l.ra - l.rb) * 0.4f, l.top() + l.len * to),
           stroke(pal::white, 2.2f, 0.28f));
}

// A band across a limb at height y (a cuff, a hem, a wrap), from one side to the other.
void band(Svg& s, const Limb& l, float y, float h, Color c) {
    const float t0 = (y - l.top()) / l.len, t1 = (y + h - l.top()) / l.len;
    const float r0 = l.ra + (l.rb - l.ra) * t0, r1 = l.ra + (l.rb - l.ra) * t1;
    const float x = l.cx();
    s.path(Path()
               .M(x - r0 - 0.5f, y)
               .Q(x, y + 3, x + r0 + 0.5f, y)
               .L(x + r1 + 0.5f, y + h)
               .Q(x, y + h + 3, x - r1 - 0.5f, y + h)
               .Z(),
           body(s, c, kLine * 0.7f, 0.15f, 0.15f));
}

// ---- the parts

// hip.png 60 x 36, pivot (30, 10); the legs hang at (26, 14) and (34, 14), under this picture.
void hip(Svg& s, Dress d) {
    if (d == Dress::Naked) {
        // the seat of the shorts, with a rope belt
        Path p;
        p.M(14, 4).L(47, 4).C(52, 4, 54, 14, 52, 22).L(49, 33).L(12, 33).C(7, 26, 7, 10, 14, 4).Z();
        s.path(p, body(s, kShorts, kLine, 0.15f, 0.2f));
        s.path(Path().M(13, 5).L(48, 5).L(48.5f, 11).L(12, 11).Z(), body(s, rgb(0xb89a62), kLine * 0.7f));
        for (float x = 16; x < 46; x += 5) s.line(x, 6, x + 2.5f, 10, stroke(rgb(0x7a6038), 1.1f, 0.8f));
        s.path(Path().M(38, 11).L(40, 24), stroke(darken(kShorts, 0.3f), 1.4f, 0.8f));
        s.path(Path().M(16, 14).Q(24, 20, 32, 18), stroke(darken(kShorts, 0.25f), 1.3f, 0.6f));
        return;
    }
    // the jacket's lower part, belted at the waist (hip_texture, over the chest)
    const std::vector<Pt> skirt = {{11, 1}, {50, 1}, {55, 16}, {56, 33}, {6, 33}, {6, 14}};
    fabric(s, skirt, fabric_of(d), kUnit, 11, kLine, false);
    const Color belt = d == Dress::Leaf ? rgb(0x8a7a3a) : rgb(0x5a3a22);
    s.rect(8, 2, 45, 7, body(s, belt, kLine * 0.7f), 2);
    s.rect(40, 0.5f, 9, 10, Style().f(rgb(0xc8a050)).s(outline_of(belt), 1.6f), 2);
    s.line(44.5f, 3, 44.5f, 8, stroke(outline_of(belt), 1.4f));
}

// chest.png 68 x 90, pivot (34, 88), the hip joint at the bottom centre; neck at (34, 10), shoulders
// at (34, 16). A broad chest in profile: the back on the left, the chest pushed forward.
std::vector<Pt> torso(float g) {
    return {{29, 4 - g},  {42, 4 - g},  {53 + g, 10}, {60 + g, 22}, {61 + g, 35}, {57 + g, 48},
            {54 + g, 61}, {55 + g, 75}, {52 + g, 86}, {34, 89 + g}, {16 - g, 86}, {12 - g, 72},
            {9 - g, 56},  {7 - g, 38},  {9 - g, 21},  {17 - g, 9}};
}

void chest(Svg& s, Dress d) {
    if (d == Dress::Naked) {
        s.path(Path().smooth(torso(0), true, 0.55f),
               Style()
                   .f(s.linear(0, 0, 1, 0, {{0, lighten(kSkin, 0.05f)}, {0.5f, kSkin}, {1, darken(kSkin, 0.16f)}}))
                   .s(kSkinLine, kLine));
        // chest, ribs and belly, and the lit ridge of the back
        s.path(Path().M(59, 38).Q(52, 46, 42, 44), stroke(darken(kSkin, 0.3f), 1.6f, 0.7f));
        s.path(Path().M(50, 56).Q(46, 58, 47, 62), stroke(darken(kSkin, 0.3f), 1.3f, 0.6f));
        s.path(Path().M(52, 70).Q(47, 74, 50, 80), stroke(darken(kSkin, 0.25f), 1.3f, 0.5f));
        s.path(Path().M(15, 16).Q(11, 44, 17, 78), stroke(pal::white, 3, 0.22f));
        return;
    }
    fabric(s, torso(1), fabric_of(d), kUnit, 21, kLine);
    if (d == Dress::Hide) {
        // laced front and a shoulder seam
        stitches(s, {{50, 14}, {57, 40}, {52, 86}}, kUnit);
        for (int i = 0; i < 4; ++i) {
            const float y = 24 + i * 13.0f;
            s.line(48, y, 55, y + 4, stroke(rgb(0x5a3a20), 1.8f));
        }
        stitches(s, {{22, 12}, {34, 8}, {46, 12}}, kUnit);
    } else if (d == Dress::Fur) {
        // a pale fur collar round the neck
        s.path(Path().smooth({{20, 2}, {44, 0}, {54, 10}, {46, 18}, {30, 16}, {16, 10}}, true, 0.6f),
               body(s, kFurTrim, kLine));
        for (int i = 0; i < 5; ++i)
            s.path(Path().M(22 + i * 6.0f, 5).Q(24 + i * 6.0f, 9, 22 + i * 6.0f, 13),
                   stroke(darken(kFurTrim, 0.25f), 1.2f, 0.8f));
    } else {
        // a vine tie down the front
        s.path(Path().M(52, 12).Q(58, 44, 51, 86), stroke(rgb(0xb6a25a), 2, 0.9f));
    }
}

// neck.png 24 x 20, pivot (12, 19) on the chest; the head sits at (12, 7). Its lower end runs into
// the chest and its top under the jaw, so only its sides are outlined.
void neck(Svg& s, Dress d) {
    s.rect(4, -1, 16, 22, fill(kSkin).f(limb_paint(s, kSkin)));
    s.line(4, 0, 4, 18, stroke(kSkinLine, kLine));
    s.line(20, 0, 20, 17, stroke(kSkinLine, kLine));
    s.rect(5, 0, 14, 5, fill(darken(kSkin, 0.25f), 0.5f));
    if (d == Dress::Naked) return;
    if (d == Dress::Fur) {
        s.path(Path().smooth({{0, 20}, {1, 11}, {7, 8}, {17, 8}, {23, 11}, {24, 20}}, true, 0.6f),
               body(s, kFurTrim, kLine));
        return;
    }
    fabric(s, {{1, 20}, {2, 12}, {12, 10}, {22, 12}, {23, 20}}, fabric_of(d), kUnit * 0.8f, 31, kLine, false);
}

enum class Hat { None, Band, Fur, Leaf };

// head.png 60 x 66, pivot (28, 62) on the neck's top. A weathered survivor in profile: a strong jaw
// with a short beard, a straight nose, a determined brow and thick, swept-back hair.
void head(Svg& s, Hat hat) {
    // skull, face and jaw
    Path h;
    h.M(26, 63)
        .C(16, 63, 8, 56, 6, 44)
        .C(3, 28, 10, 8, 30, 7)
        .C(44, 6, 51, 15, 51, 24)
        .C(51, 28, 56, 33, 55, 37)
        .C(55, 39, 52, 40, 52, 41)
        .C(53, 44, 52, 47, 50, 48)
        .C(51, 52, 49, 58, 44, 61)
        .C(39, 64, 32, 63, 26, 63)
        .Z();
    s.path(h, Style()
                  .f(s.linear(0, 0, 1, 0, {{0, darken(kSkin, 0.1f)}, {0.6f, lighten(kSkin, 0.06f)}, {1, kSkin}}))
                  .s(kSkinLine, kLine));
    // the short beard along the jaw and round the chin, with the mouth in it
    Path beard;
    beard.M(24, 50)
        .C(28, 56, 36, 55, 42, 49)
        .C(46, 47, 50, 46, 51, 48)
        .C(51, 55, 48, 60, 43, 62)
        .C(36, 65, 28, 64, 22, 60)
        .C(20, 57, 21, 52, 24, 50)
        .Z();
    s.path(beard, body(s, kHair, kLine * 0.8f, 0.15f, 0.2f));
    s.path(Path().M(43, 50).Q(47, 51, 50, 49), stroke(rgb(0x3a1e12), 1.6f));
    for (int i = 0; i < 5; ++i)
        s.line(27 + i * 4.5f, 56 + (i % 2), 28 + i * 4.5f, 60, stroke(lighten(kHair, 0.25f), 1, 0.6f));
    // nose
    s.path(Path().M(51, 26).C(55, 32, 57, 36, 54, 38).Q(52, 39, 50, 38), stroke(kSkinLine, 1.6f));
    // ear
    s.path(Path().M(24, 30).C(18, 29, 17, 40, 24, 42).C(27, 41, 28, 34, 24, 30).Z(),
           body(s, darken(kSkin, 0.04f), kLine * 0.8f));
    s.path(Path().M(23, 33).Q(21, 36, 24, 39), stroke(darken(kSkin, 0.35f), 1.2f));
    // eye with its white, and a heavy brow
    s.path(Path().M(40, 27).Q(44, 24, 48, 27).Q(44, 30, 40, 27).Z(), fill(rgb(0xfaf4ea)).s(kSkinLine, 1.2f));
    s.circle(45, 27, 2.4f, fill(rgb(0x3a2a1a)));
    s.circle(45.8f, 26.2f, 0.8f, fill(pal::white));
    s.path(Path().M(38, 22).Q(44, 18, 51, 21), stroke(darken(kHair, 0.2f), 3));
    s.ellipse(46, 39, 4, 2.5f, fill(rgb(0xd9786a), 0.35f));

    // hair: full over the top, swept back past the ear
    if (hat != Hat::Fur) {
        Path hair;
        hair.M(50, 18)
            .C(48, 6, 32, -1, 18, 4)
            .C(6, 9, 1, 24, 5, 46)
            .C(9, 44, 12, 38, 14, 32)
            .C(17, 24, 22, 20, 30, 19)
            .C(38, 18, 44, 21, 50, 18)
            .Z();
        s.path(hair, body(s, kHair, kLine, 0.22f, 0.22f));
        // tousled locks on top, a lock over the brow and strands swept back
        for (int i = 0; i < 4; ++i) {
            const float x = 14 + i * 8.0f;
            s.path(Path().M(x - 5, 8 - i * 0.4f).Q(x + 1, -2, x + 7, 5 + i * 0.3f).Z(),
                   body(s, kHair, kLine * 0.7f, 0.22f, 0.2f));
        }
        s.path(Path().M(42, 12).Q(53, 11, 52, 21).Q(47, 16, 41, 17).Z(), body(s, kHair, kLine * 0.7f));
        for (int i = 0; i < 3; ++i)
            s.path(Path().M(36 - i * 8.0f, 14 + i * 2.0f).Q(24 - i * 6.0f, 16 + i * 4.0f, 12 - i * 3.0f, 28 + i * 5.0f),
                   stroke(darken(kHair, 0.3f), 1.3f, 0.7f));
        s.path(Path().M(16, 10).C(24, 4, 36, 4, 44, 9), shine(2, 0.35f));
    }

    switch (hat) {
        case Hat::None:
            break;
        case Hat::Band: {
            // a leather headband with a feather
            s.path(Path().M(8, 24).C(20, 16, 38, 15, 51, 18).L(51, 23).C(38, 20, 20, 21, 9, 30).Z(),
                   body(s, pal::leather, kLine));
            stitches(s, {{13, 24}, {30, 19}, {48, 20}}, 3);
            Group g(s, Xf().T(10, 26).R(-35));
            s.path(Path().M(0, 0).C(-5, -9, -4, -21, 0, -25).C(4, -21, 5, -9, 0, 0).Z(), body(s, rgb(0xf1ece2), 1.3f));
            s.line(0, 0, 0, -24, stroke(rgb(0x8a7a66), 1));
            break;
        }
        case Hat::Fur: {
            // a trapper's fur hat with an ear flap
            fabric(s, {{4, 28}, {4, 12}, {16, 2}, {34, 0}, {50, 6}, {53, 19}, {36, 17}, {16, 19}}, Fabric::Fur, kUnit,
                   41, kLine);
            fabric(s, {{15, 22}, {31, 19}, {31, 42}, {23, 48}, {15, 42}}, Fabric::Fur, kUnit * 0.8f, 42, kLine);
            s.path(Path().smooth({{8, 24}, {28, 17}, {53, 19}, {53, 24}, {28, 22}, {8, 29}}, true, 0.5f),
                   body(s, kFurTrim, kLine));
            break;
        }
        case Hat::Leaf: {
            // a wreath of leaves round the head
            for (int i = 0; i < 8; ++i) {
                const Pt c{9 + i * 5.8f, 22 - std::sin(i / 7.0f * kPi) * 5};
                Group g(s, Xf().T(c.x, c.y).R(-60 + i * 16.0f));
                s.path(Path().M(0, 0).C(5, -3, 5, -10, 0, -14).C(-5, -10, -5, -3, 0, 0).Z(),
                       body(s, i % 2 ? pal::leaf : lighten(pal::leaf, 0.15f), 1.3f));
            }
            break;
        }
    }
}

// upper_arm.png, pivot at the shoulder; the elbow kUpperArm.len below it. Its round top shows the
// shoulder over the chest, so that cap is outlined.
void upper_arm(Svg& s, Dress d) {
    const Limb& l = kUpperArm;
    limb(s, l, d, 51, true);
    if (d == Dress::Naked) {
        limb_shine(s, l, 0.1f, 0.8f);
        s.path(Path().M(l.cx() + 4, l.top() + 10).Q(l.cx() + 7, l.top() + 22, l.cx() + 5, l.top() + 32),
               stroke(darken(kSkin, 0.25f), 1.3f, 0.6f));
    } else if (d == Dress::Hide) {
        stitches(s, {{l.cx() + 5, l.top() - 4}, {l.cx() + 4, l.top() + l.len}}, kUnit);
    }
}

// lower_arm.png, pivot at the elbow; the wrist kLowerArm.len below it.
void lower_arm(Svg& s, Dress d) {
    const Limb& l = kLowerArm;
    if (d == Dress::Naked) {
        limb(s, l, d, 61);
        limb_shine(s, l, 0.15f, 0.85f);
        return;
    }
    // the sleeve ends in a cuff above the bare wrist
    limb(s, l, Dress::Naked, 61);
    const Limb sleeve{l.len - 8, l.ra, l.rb + 1};
    const std::vector<Pt> shape = limb_fill(sleeve, false);
    fabric(s, shape, fabric_of(d), kUnit, 62, 0, false);
    s.path(limb_outline(sleeve, false), stroke(outline_of(fabric_colour(d)), kLine));
    const Color cuff = d == Dress::Fur ? kFurTrim : d == Dress::Hide ? pal::leather_dark : pal::leaf_dark;
    band(s, l, l.top() + l.len - 13, 6, cuff);
}

// hand.png 24 x 26, pivot (12, 8) at the wrist: a strong fist, thumb forward, knuckles to the front.
void hand(Svg& s, Dress d) {
    const Color c = d == Dress::Leaf ? pal::leaf : kSkin;
    const Color line = d == Dress::Leaf ? outline_of(c) : kSkinLine;
    Path p;
    p.M(5, 6)
        .L(18, 5)
        .C(22, 6, 23, 12, 22, 17)
        .C(22, 22, 18, 25, 12, 25)
        .C(6, 25, 3, 21, 3, 15)
        .C(3, 10, 3, 7, 5, 6)
        .Z();
    s.path(p, fill(c).f(limb_paint(s, c)));
    s.path(
        Path().M(5, 6).C(3, 7, 3, 10, 3, 15).C(3, 21, 6, 25, 12, 25).C(18, 25, 22, 22, 22, 17).C(23, 12, 22, 6, 18, 5),
        stroke(line, kLine));
    // the wrist under the cuff: filled over the forearm's end, no line across it
    s.rect(5, 0, 14, 8, fill(c));
    // fingers curled round the grip, and the thumb over them
    for (int i = 0; i < 3; ++i)
        s.path(Path().M(4, 12 + i * 4.0f).Q(8, 13 + i * 4.0f, 11, 12 + i * 4.0f), stroke(darken(c, 0.35f), 1.3f));
    s.path(Path().M(14, 8).C(22, 9, 23, 16, 17, 17).C(14, 17, 13, 13, 14, 8).Z(),
           Style().f(lighten(c, 0.06f)).s(line, 1.5f));
    if (d == Dress::Leaf) s.line(5, 7, 18, 22, stroke(pal::leaf_dark, 1.2f, 0.8f));
}

// upper_leg.png, pivot at the hip joint; the knee kUpperLeg.len below it. Its top is hidden under
// the hip picture.
void upper_leg(Svg& s, Dress d) {
    const Limb& l = kUpperLeg;
    limb(s, l, d, 71, true);
    if (d == Dress::Naked) {
        limb_shine(s, l, 0.45f, 0.9f);
        // the shorts' leg over the top of the thigh, cut off above the knee
        const float y = l.top() + 24;
        Path shorts;
        shorts.M(l.cx() - l.ra - 1.5f, l.top() - 4)
            .C(l.cx() - l.ra, -2, l.cx() + l.ra, -2, l.cx() + l.ra + 1.5f, l.top() - 4)
            .L(l.cx() + l.ra + 1.5f, y + 2)
            .Q(l.cx(), y + 6, l.cx() - l.ra - 1.5f, y)
            .Z();
        s.path(shorts, body(s, kShorts, kLine, 0.15f, 0.2f));
        s.path(Path().M(l.cx() - l.ra, y - 3).Q(l.cx(), y + 1, l.cx() + l.ra, y - 1),
               stroke(darken(kShorts, 0.3f), 1.4f, 0.8f));
        return;
    }
    if (d == Dress::Hide) stitches(s, {{l.cx() + 6, l.top() - 6}, {l.cx() + 5, l.top() + l.len + 4}}, kUnit);
    if (d == Dress::Leaf) band(s, l, l.top() + l.len - 6, 5, rgb(0x8a7a3a));
}

// lower_leg.png, pivot at the knee; the ankle kLowerLeg.len below it.
void lower_leg(Svg& s, Dress d) {
    const Limb& l = kLowerLeg;
    limb(s, l, d, 81);
    if (d == Dress::Naked) {
        limb_shine(s, l, 0.1f, 0.7f);
        // the calf
        s.path(Path().M(l.cx() - l.ra + 2, l.top() + 8).Q(l.cx() - l.ra, l.top() + 22, l.cx() - 3, l.top() + 34),
               stroke(darken(kSkin, 0.2f), 1.4f, 0.45f));
        return;
    }
    if (d == Dress::Hide) {
        stitches(s, {{l.cx() + 4.5f, l.top() - 2}, {l.cx() + 3.5f, l.top() + l.len}}, kUnit);
        // criss-cross thongs binding the leggings
        for (int i = 0; i < 3; ++i) {
            const float y = l.top() + 14 + i * 11.0f;
            s.line(l.cx() - 8, y, l.cx() + 8, y + 6, stroke(pal::leather_dark, 1.8f));
            s.line(l.cx() - 8, y + 6, l.cx() + 8, y, stroke(pal::leather_dark, 1.8f));
        }
    }
    if (d == Dress::Fur) band(s, l, l.top() + l.len - 12, 7, kFurTrim);
}

// foot.png 46 x 24, pivot (14, 10) at the ankle; the sole on y 21, toes to +x, the heel at x 4.
void foot(Svg& s, Dress d) {
    // the ankle's round top is filled over the shin's end and not outlined
    if (d == Dress::Naked) {
        Path p;
        p.M(6.5f, 10)
            .C(6.5f, 4, 21.5f, 4, 21.5f, 10)
            .C(24, 13, 32, 13, 38, 14)
            .C(44, 15, 45, 21, 41, 21.5f)
            .L(6, 21.5f)
            .C(3, 21.5f, 3, 14, 6.5f, 10)
            .Z();
        s.path(p, fill(kSkin).f(s.vgrad(lighten(kSkin, 0.06f), darken(kSkin, 0.12f))));
        s.path(Path()
                   .M(6.5f, 10)
                   .C(3, 14, 3, 21.5f, 6, 21.5f)
                   .L(41, 21.5f)
                   .C(45, 21, 44, 15, 38, 14)
                   .C(32, 13, 24, 13, 21.5f, 10),
               stroke(kSkinLine, kLine));
        for (int i = 0; i < 3; ++i) s.line(35 + i * 3.0f, 18, 35 + i * 3.0f, 21, stroke(darken(kSkin, 0.35f), 1));
        s.circle(14, 13, 2, fill(darken(kSkin, 0.2f), 0.5f));
        return;
    }
    // a wrapped boot, a little bigger than the foot, on a leather sole
    const std::vector<Pt> boot = {{5, 10}, {6, 3}, {22, 3}, {24, 10}, {38, 12}, {45, 16}, {45, 20}, {4, 20}, {3, 14}};
    fabric(s, boot, fabric_of(d), kUnit * 0.85f, 91, 0, d != Dress::Hide);
    s.path(Path().M(6, 3).C(3, 8, 3, 16, 4, 20).L(45, 20).C(46, 16, 43, 13, 38, 12).C(30, 10, 26, 10, 23, 5),
           stroke(outline_of(fabric_colour(d)), kLine));
    s.rect(2.5f, 18.5f, 43, 4.5f, body(s, rgb(0x4a3020), 1.3f), 2);
    const Color cord = d == Dress::Leaf ? rgb(0xb6a25a) : rgb(0x5a3a22);
    s.path(Path().M(4, 8).Q(13, 12, 23, 7), stroke(cord, 1.8f));
    s.path(Path().M(4, 13).Q(16, 17, 29, 11), stroke(cord, 1.8f));
}

void draw_part(Svg& s, Part p, Dress d) {
    switch (p) {
        case Part::Hip:
            hip(s, d);
            break;
        case Part::Chest:
            chest(s, d);
            break;
        case Part::Neck:
            neck(s, d);
            break;
        case Part::Head:
            head(s, d == Dress::Hide   ? Hat::Band
                    : d == Dress::Fur  ? Hat::Fur
                    : d == Dress::Leaf ? Hat::Leaf
                                       : Hat::None);
            break;
        case Part::UpperArm:
            upper_arm(s, d);
            break;
        case Part::LowerArm:
            lower_arm(s, d);
            break;
        case Part::Hand:
            hand(s, d);
            break;
        case Part::UpperLeg:
            upper_leg(s, d);
            break;
        case Part::LowerLeg:
            lower_leg(s, d);
            break;
        case Part::Foot:
            foot(s, d);
            break;
    }
}

// Where each picture's joint (its pivot) lies in it.
Pt pivot_of(Part p) {
    switch (p) {
        case Part::Hip:
            return {30, 10};
        case Part::Chest:
            return {34, 88};
        case Part::Neck:
            return {12, 19};
        case Part::Head:
            return {28, 62};
        case Part::UpperArm:
            return {kUpperArm.cx(), kUpperArm.top()};
        case Part::LowerArm:
            return {kLowerArm.cx(), kLowerArm.top()};
        case Part::Hand:
            return {12, 8};
        case Part::UpperLeg:
            return {kUpperLeg.cx(), kUpperLeg.top()};
        case Part::LowerLeg:
            return {kLowerLeg.cx(), kLowerLeg.top()};
        case Part::Foot:
            return {14, 10};
    }
    return {};
}

}  // namespace

void art::standing_figure(Svg& s, const Pose& pose, const std::function<std::optional<Dress>(Piece)>& dress_of) {
    // A joint of the chain: the node's place in its parent and its turn.
    struct Joint {
        Pt at;
        float turn;
    };
    auto draw = [&](Piece piece, Part part, std::initializer_list<Joint> chain) {
        const std::optional<Dress> d = dress_of(piece);
        if (!d) return;
        Xf xf;
        xf.T(0, -119);  // the hip above the feet
        for (const Joint& j : chain) xf.T(j.at.x, j.at.y).R(j.turn);
        const Pt pivot = pivot_of(part);
        xf.T(-pivot.x, -pivot.y);
        Group g(s, xf);
        draw_part(s, part, *d);
    };
    const Joint shoulder_near{{0, -72}, pose.near_arm}, shoulder_far{{0, -72}, pose.far_arm};
    const Joint elbow_near{{0, 46}, pose.near_forearm}, elbow_far{{0, 46}, pose.far_forearm};
    const Joint hip_near{{4, 4}, pose.near_leg}, hip_far{{-4, 4}, pose.far_leg};
    const Joint knee_near{{0, 54}, pose.near_shin}, knee_far{{0, 54}, pose.far_shin};
    {
        // The far limbs, as the game tints them.
        Tint far(rgb(0xd6cbc2));
        draw(Piece::FarUpperArm, Part::UpperArm, {shoulder_far});
        draw(Piece::FarLowerArm, Part::LowerArm, {shoulder_far, elbow_far});
        draw(Piece::FarHand, Part::Hand, {shoulder_far, elbow_far, {{0, 42}, pose.far_hand}});
        draw(Piece::FarUpperLeg, Part::UpperLeg, {hip_far});
        draw(Piece::FarLowerLeg, Part::LowerLeg, {hip_far, knee_far});
        draw(Piece::FarFoot, Part::Foot, {hip_far, knee_far, {{0, 50}, pose.far_foot}});
    }
    draw(Piece::NearUpperLeg, Part::UpperLeg, {hip_near});
    draw(Piece::NearLowerLeg, Part::LowerLeg, {hip_near, knee_near});
    draw(Piece::NearFoot, Part::Foot, {hip_near, knee_near, {{0, 50}, pose.near_foot}});
    draw(Piece::Seat, Part::Hip, {});
    draw(Piece::Chest, Part::Chest, {});
    draw(Piece::JacketHip, Part::Hip, {});
    draw(Piece::Neck, Part::Neck, {{{0, -78}, 0}});
    draw(Piece::Head, Part::Head, {{{0, -78}, 0}, {{0, -12}, 0}});
    draw(Piece::NearUpperArm, Part::UpperArm, {shoulder_near});
    draw(Piece::NearLowerArm, Part::LowerArm, {shoulder_near, elbow_near});
    draw(Piece::NearHand, Part::Hand, {shoulder_near, elbow_near, {{0, 42}, pose.near_hand}});
}

ART_PICTURES(register_player) {
    for (const Folder& f : kFolders)
        for (Part part : f.parts)
            for (const PartDrawing& drawing : kParts)
                if (drawing.part == part) {
                    const Dress d = f.dress;
                    add(std::string("Assets/Player/") + f.name + "/" + drawing.file, drawing.w, drawing.h,
                        [part, d](Svg& s) { draw_part(s, part, d); });
                }
}
