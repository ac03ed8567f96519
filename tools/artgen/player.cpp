// The player's jointed figure (SCENES.md "The player's figure"): ten body parts, seen from the side and
// facing right, in the `Naked` folder and in the six garment folders, all with the same file names,
// sizes and pivots. Every part is rounded about its joints so it turns cleanly under its parent.
#include "garment.h"

using namespace art;

namespace {

enum class Part { Hip, Chest, Neck, Head, UpperArm, LowerArm, Hand, UpperLeg, LowerLeg, Foot };
enum class Dress { Naked, Hide, Fur, Leaf };

struct PartDrawing {
    Part part;
    const char* file;
    int w, h;
};
// Sizes from SCENES.md; the pivots are noted where each part is drawn.
const PartDrawing kParts[] = {
    {Part::Hip, "hip.png", 52, 30},
    {Part::Chest, "chest.png", 58, 80},
    {Part::Neck, "neck.png", 18, 14},
    {Part::Head, "head.png", 48, 56},
    {Part::UpperArm, "upper_arm.png", 18, 52},
    {Part::LowerArm, "lower_arm.png", 16, 46},
    {Part::Hand, "hand.png", 18, 20},
    {Part::UpperLeg, "upper_leg.png", 22, 60},
    {Part::LowerLeg, "lower_leg.png", 20, 56},
    {Part::Foot, "foot.png", 36, 16},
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

const Color kSkin = pal::skin;
const Color kShorts = rgb(0x4f6f8f);
const float kLine = 2;     // outline width of the figure
const float kUnit = 3.6f;  // stitch, tuft and leaf size on the figure

Fabric fabric_of(Dress d) { return d == Dress::Hide ? Fabric::Hide : d == Dress::Fur ? Fabric::Fur : Fabric::Leaf; }

// A capsule as a polygon, for fabrics (which need points to fill).
std::vector<Pt> capsule_pts(Pt a, Pt b, float ra, float rb, int n = 10) {
    const Pt d = b - a;
    const float base = std::atan2(d.y, d.x) * 180 / kPi;
    std::vector<Pt> pts;
    for (int i = 0; i <= n; ++i) pts.push_back(b + polar(rb, base - 90 + 180.0f * i / n));
    for (int i = 0; i <= n; ++i) pts.push_back(a + polar(ra, base + 90 + 180.0f * i / n));
    return pts;
}

void skin_limb(Svg& s, Pt a, Pt b, float ra, float rb) {
    s.path(capsule(a, b, ra, rb),
           Style()
               .f(s.linear(0, 0, 1, 0,
                           {{0, darken(kSkin, 0.08f)}, {0.6f, lighten(kSkin, 0.1f)}, {1, darken(kSkin, 0.12f)}}))
               .s(outline_of(kSkin), kLine));
}

void garment_limb(Svg& s, Pt a, Pt b, float ra, float rb, Dress d, uint64_t seed) {
    fabric(s, capsule_pts(a, b, ra, rb), fabric_of(d), kUnit, seed, kLine);
}

// ---- the parts

// hip.png 52 x 30, pivot (26, 8); the legs hang at (22, 12) and (30, 12).
void hip(Svg& s, Dress d) {
    if (d == Dress::Naked) {
        Path p;
        p.M(12, 2).L(40, 2).C(45, 2, 46, 10, 45, 16).L(43, 26).L(11, 26).C(7, 20, 7, 8, 12, 2).Z();
        s.path(p, body(s, kShorts, kLine));
        s.rect(11, 2, 33, 5, fill(darken(kShorts, 0.2f)), 2);
        s.path(Path().M(42, 6).Q(44, 12, 41, 14), stroke(pal::white, 1.2f, 0.8f));
        s.path(Path().M(16, 10).Q(22, 16, 30, 14), stroke(darken(kShorts, 0.25f), 1.2f, 0.7f));
        return;
    }
    // the jacket's lower part, belted at the waist
    const std::vector<Pt> skirt = {{9, 0}, {43, 0}, {47, 14}, {48, 27}, {6, 27}, {6, 12}};
    fabric(s, skirt, fabric_of(d), kUnit, 11, kLine, false);
    const Color belt = d == Dress::Leaf ? rgb(0x8a7a3a) : rgb(0x5a3a22);
    s.rect(7, 1, 39, 6, body(s, belt, 1.5f), 2);
    s.rect(36, 0, 7, 8, Style().f(rgb(0xc8a050)).s(outline_of(belt), 1.5f), 1.5f);
}

// chest.png 58 x 80, pivot (29, 80) bottom centre; neck at (29, 2), shoulders at (29, 8).
std::vector<Pt> torso(float grow) {
    const float g = grow;
    return {{29, 1 - g},  {38, 1 - g},  {45 + g, 7},  {46 + g, 18}, {45 + g, 34}, {43 + g, 52}, {41 + g, 66},
            {42 + g, 80}, {15 - g, 80}, {14 - g, 66}, {12 - g, 48}, {11 - g, 30}, {13 - g, 10}, {19, 2 - g}};
}

void chest(Svg& s, Dress d) {
    if (d == Dress::Naked) {
        const Path p = Path().smooth(torso(0), true, 0.5f);
        s.path(p,
               Style()
                   .f(s.linear(0, 0, 1, 0,
                               {{0, darken(kSkin, 0.12f)}, {0.55f, lighten(kSkin, 0.08f)}, {1, darken(kSkin, 0.05f)}}))
                   .s(outline_of(kSkin), kLine));
        s.path(Path().M(44, 30).Q(40, 36, 34, 34), stroke(darken(kSkin, 0.2f), 1.3f, 0.7f));
        s.path(Path().M(40, 56).Q(38, 58, 40, 60), stroke(darken(kSkin, 0.25f), 1.2f, 0.7f));
        s.path(Path().M(16, 14).Q(14, 40, 17, 70), stroke(darken(kSkin, 0.15f), 3, 0.35f));
        return;
    }
    fabric(s, torso(1.5f), fabric_of(d), kUnit, 21, kLine);
    if (d == Dress::Hide) {
        stitches(s, {{42, 10}, {44, 40}, {41, 78}}, kUnit);
        for (int i = 0; i < 4; ++i) {
            const float y = 16 + i * 12.0f;
            s.line(38, y, 44, y + 3, stroke(rgb(0x5a3a20), 1.5f));
        }
    } else if (d == Dress::Fur) {
        s.path(Path().smooth({{22, 0}, {40, 0}, {47, 8}, {40, 14}, {26, 12}, {18, 8}}, true, 0.6f),
               body(s, rgb(0xd8cbb4), kLine));
    } else {
        s.path(Path().M(43, 8).Q(46, 40, 42, 78), stroke(rgb(0xb6a25a), 1.8f, 0.9f));
    }
}

// neck.png 18 x 14, pivot (9, 14); the head sits at (9, 2).
void neck(Svg& s, Dress d) {
    s.rect(3, -2, 12, 18,
           Style()
               .f(s.linear(0, 0, 1, 0, {{0, darken(kSkin, 0.15f)}, {1, darken(kSkin, 0.02f)}}))
               .s(outline_of(kSkin), kLine));
    s.rect(4, 0, 10, 4, fill(darken(kSkin, 0.2f), 0.5f));
    if (d == Dress::Naked) return;
    if (d == Dress::Fur) {
        s.path(Path().smooth({{0, 14}, {1, 6}, {6, 4}, {12, 4}, {17, 6}, {18, 14}}, true, 0.6f),
               body(s, rgb(0xd8cbb4), kLine));
        return;
    }
    fabric(s, {{1, 14}, {2, 7}, {9, 6}, {16, 7}, {17, 14}}, fabric_of(d), kUnit * 0.8f, 31, kLine, false);
}

enum class Hat { None, Band, Fur, Leaf };

// head.png 48 x 56, pivot (24, 56) bottom centre, the joint with the neck.
void head(Svg& s, Hat hat) {
    const Color outline = outline_of(kSkin);
    // ear-level back of the head and neck
    Path h;
    h.M(24, 55)
        .C(14, 55, 8, 48, 6, 38)
        .C(2, 24, 8, 6, 24, 4)
        .C(36, 3, 42, 10, 42, 18)
        .C(42, 22, 46, 27, 45, 30)
        .C(44, 32, 42, 32, 42, 33)
        .C(42, 38, 41, 44, 38, 48)
        .C(35, 53, 30, 55, 24, 55)
        .Z();
    s.path(h, Style()
                  .f(s.linear(0, 0, 1, 0, {{0, darken(kSkin, 0.1f)}, {0.7f, lighten(kSkin, 0.1f)}, {1, kSkin}}))
                  .s(outline, kLine));
    // hair: over the top and down the back
    if (hat != Hat::Fur) {
        Path hair;
        hair.M(40, 13)
            .C(36, 4, 20, 0, 11, 8)
            .C(4, 14, 3, 28, 6, 40)
            .C(9, 36, 10, 30, 13, 26)
            .C(16, 20, 22, 16, 28, 15)
            .C(32, 14, 36, 16, 40, 13)
            .Z();
        s.path(hair, body(s, pal::hair, kLine, 0.2f, 0.2f));
        // tousled tufts on top and a fringe over the brow
        for (int i = 0; i < 4; ++i) {
            const float x = 14 + i * 7.0f;
            s.path(Path().M(x - 4, 7 - i * 0.5f).Q(x, -1, x + 5, 4 + i * 0.5f).Z(),
                   body(s, pal::hair, kLine * 0.7f, 0.2f, 0.2f));
        }
        s.path(Path().M(34, 10).Q(42, 10, 42, 17).Q(38, 13, 33, 15).Z(), body(s, pal::hair, kLine * 0.7f));
        s.path(Path().M(14, 11).C(20, 6, 30, 6, 36, 10), shine(1.5f, 0.35f));
    }
    // ear, eye, brow, nose tip shade, mouth
    s.ellipse(21, 31, 3.2f, 4.6f, body(s, darken(kSkin, 0.05f), kLine * 0.8f));
    s.path(Path().M(21, 28.5f).Q(23, 31, 21, 33.5f), stroke(darken(kSkin, 0.3f), 1));
    s.ellipse(35, 25, 2.6f, 3.2f, fill(rgb(0x2a1a12)));
    s.circle(35.8f, 24, 0.9f, fill(pal::white));
    s.path(Path().M(31, 19).Q(35, 17, 39, 19), stroke(darken(pal::hair, 0.1f), 1.8f));
    s.path(Path().M(37, 42).Q(40, 43, 41, 40), stroke(rgb(0x8a4a3a), 1.4f));
    s.ellipse(36, 35, 3.5f, 2.5f, fill(rgb(0xe88a7a), 0.45f));
    // stubble along the jaw, for a rugged survivor
    s.path(Path().M(27, 50).C(33, 50, 38, 47, 40, 42), stroke(darken(kSkin, 0.2f), 3, 0.25f));

    switch (hat) {
        case Hat::None:
            break;
        case Hat::Band: {
            // a leather headband with a feather
            s.path(Path().M(8, 20).C(18, 13, 32, 12, 42, 15).L(42, 20).C(32, 17, 18, 18, 9, 25).Z(),
                   body(s, pal::leather, kLine));
            stitches(s, {{12, 20}, {26, 16}, {40, 17}}, 2.6f);
            Group g(s, Xf().T(9, 22).R(-35));
            s.path(Path().M(0, 0).C(-4, -8, -3, -18, 0, -22).C(3, -18, 4, -8, 0, 0).Z(), body(s, rgb(0xf1ece2), 1.2f));
            s.line(0, 0, 0, -21, stroke(rgb(0x8a7a66), 0.9f));
            break;
        }
        case Hat::Fur: {
            // a trapper's fur hat with an ear flap
            fabric(s, {{4, 24}, {4, 10}, {14, 2}, {30, 0}, {42, 6}, {44, 16}, {30, 14}, {14, 16}}, Fabric::Fur, kUnit,
                   41, kLine);
            fabric(s, {{12, 18}, {26, 16}, {26, 36}, {19, 42}, {12, 36}}, Fabric::Fur, kUnit * 0.8f, 42, kLine);
            s.path(Path().smooth({{8, 20}, {24, 14}, {44, 16}, {44, 20}, {24, 19}, {8, 25}}, true, 0.5f),
                   body(s, rgb(0xd8cbb4), kLine));
            break;
        }
        case Hat::Leaf: {
            // a wreath of leaves round the head
            for (int i = 0; i < 7; ++i) {
                const Pt c{8 + i * 5.5f, 19 - std::sin(i / 6.0f * kPi) * 4};
                Group g(s, Xf().T(c.x, c.y).R(-60 + i * 18.0f));
                s.path(Path().M(0, 0).C(4, -3, 4, -9, 0, -12).C(-4, -9, -4, -3, 0, 0).Z(),
                       body(s, i % 2 ? pal::leaf : lighten(pal::leaf, 0.15f), 1.2f));
            }
            break;
        }
    }
}

// upper_arm.png 18 x 52, pivot (9, 5); the elbow at (9, 51).
void upper_arm(Svg& s, Dress d) {
    if (d == Dress::Naked) {
        skin_limb(s, {9, 8.5f}, {9, 44.5f}, 8, 7);
        s.path(Path().M(5, 12).Q(4, 26, 5, 38), stroke(lighten(kSkin, 0.25f), 2, 0.5f));
        return;
    }
    garment_limb(s, {9, 8.5f}, {9, 44}, 8, 7.2f, d, 51);
    if (d == Dress::Hide) stitches(s, {{12, 8}, {12.5f, 44}}, kUnit);
}

// lower_arm.png 16 x 46, pivot (8, 4); the wrist at (8, 46).
void lower_arm(Svg& s, Dress d) {
    if (d == Dress::Naked) {
        skin_limb(s, {8, 7.5f}, {8, 40}, 6.8f, 5.6f);
        return;
    }
    skin_limb(s, {8, 30}, {8, 40}, 5.5f, 5.5f);
    garment_limb(s, {8, 7.5f}, {8, 35}, 7, 6.5f, d, 61);
    const Color cuff = d == Dress::Fur ? rgb(0xd8cbb4) : d == Dress::Hide ? pal::leather_dark : pal::leaf_dark;
    s.rect(1, 33, 14, 6, body(s, cuff, kLine), 2.5f);
}

// hand.png 18 x 20, pivot (9, 3): a fist, thumb forward.
void hand(Svg& s, Dress d) {
    const Color c = d == Dress::Leaf ? pal::leaf : kSkin;
    Path p;
    p.M(4, 1).L(13, 1).C(16, 1, 17, 6, 16, 11).C(16, 16, 13, 19, 9, 19).C(5, 19, 2, 16, 2, 11).C(2, 6, 2, 1, 4, 1).Z();
    s.path(p, body(s, c, kLine, 0.18f, 0.15f));
    // fingers curled round the grip, and the thumb over them
    for (int i = 0; i < 3; ++i)
        s.path(Path().M(3, 8 + i * 3.5f).Q(6, 9 + i * 3.5f, 8, 8 + i * 3.5f), stroke(darken(c, 0.3f), 1.1f));
    s.path(Path().M(11, 4).C(17, 5, 17, 11, 13, 12).C(11, 12, 10, 9, 11, 4).Z(), body(s, lighten(c, 0.05f), 1.3f));
    if (d == Dress::Leaf) s.line(3, 3, 14, 17, stroke(pal::leaf_dark, 1.1f, 0.8f));
}

// upper_leg.png 22 x 60, pivot (11, 5); the knee at (11, 59).
void upper_leg(Svg& s, Dress d) {
    if (d == Dress::Naked) {
        skin_limb(s, {11, 10}, {11, 51}, 10, 8.5f);
        // the shorts' leg over the top of the thigh
        Path shorts;
        shorts.M(1, 10).C(1, 2, 21, 2, 21, 10).L(21.5f, 30).L(1, 27).Z();
        s.path(shorts, body(s, kShorts, kLine));
        s.path(Path().M(1.5f, 25).L(21, 28), stroke(darken(kShorts, 0.25f), 1.5f));
        return;
    }
    garment_limb(s, {11, 10}, {11, 51}, 10.5f, 9, d, 71);
    if (d == Dress::Hide) stitches(s, {{15, 8}, {16, 52}}, kUnit);
}

// lower_leg.png 20 x 56, pivot (10, 5); the ankle at (10, 55).
void lower_leg(Svg& s, Dress d) {
    if (d == Dress::Naked) {
        skin_limb(s, {10, 8.5f}, {10, 49}, 8.5f, 6.5f);
        s.path(Path().M(3, 14).Q(1, 24, 5, 34), stroke(darken(kSkin, 0.15f), 2.5f, 0.4f));
        return;
    }
    garment_limb(s, {10, 8.5f}, {10, 48}, 9, 7.5f, d, 81);
    if (d == Dress::Hide) stitches(s, {{13.5f, 6}, {13, 48}}, kUnit);
}

// foot.png 36 x 16, pivot (10, 5) at the ankle; the sole on the bottom edge, toes to +x.
void foot(Svg& s, Dress d) {
    if (d == Dress::Naked) {
        Path p;
        p.M(4, 1)
            .L(15, 1)
            .C(17, 5, 23, 7, 29, 8)
            .C(34, 9, 35, 15, 32, 15.5f)
            .L(4, 15.5f)
            .C(1, 15.5f, 0.5f, 4, 4, 1)
            .Z();
        s.path(p, body(s, kSkin, kLine, 0.15f, 0.12f));
        for (int i = 0; i < 3; ++i) s.line(27 + i * 2.5f, 12.5f, 27 + i * 2.5f, 15, stroke(darken(kSkin, 0.3f), 0.9f));
        s.circle(11, 8, 1.8f, fill(darken(kSkin, 0.2f), 0.6f));
        return;
    }
    // a wrapped boot, a little bigger than the foot, on a leather sole
    const std::vector<Pt> boot = {{2, 0}, {17, 0}, {19, 5}, {30, 7}, {35, 11}, {34, 14}, {1, 14}, {0.5f, 4}};
    fabric(s, boot, fabric_of(d), kUnit * 0.85f, 91, kLine, d != Dress::Hide);
    s.rect(0.5f, 12.5f, 35, 3.5f, body(s, rgb(0x4a3020), 1.2f), 1.5f);
    const Color cord = d == Dress::Leaf ? rgb(0xb6a25a) : rgb(0x5a3a22);
    s.path(Path().M(2, 4).Q(10, 7, 18, 3), stroke(cord, 1.5f));
    s.path(Path().M(2, 8).Q(12, 11, 22, 6), stroke(cord, 1.5f));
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

}  // namespace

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
