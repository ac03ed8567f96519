// Icons of the clothes table: a jacket, trousers and foot wraps in each of hide, fur and
// leaf; one drawing per garment, the fabric from garment.h.
#include "garment.h"
#include "icons.h"

using namespace art;

namespace {

enum class Garment { Jacket, Trousers, Wraps };

// The sleeves go down first, so the body covers their inner edges. Each fabric piece in these
// icons has its own seed: 1 to 3 here, 4 for the trousers, 5 and 6 for the wraps.
void jacket(Svg& s, Fabric f) {
    const float u = 7;
    // sleeves behind the body
    fabric(s, {{36, 28}, {18, 50}, {10, 92}, {26, 96}, {36, 62}}, f, u, 1);
    fabric(s, {{92, 28}, {110, 50}, {118, 92}, {102, 96}, {92, 62}}, f, u, 2);
    fabric(s, {{38, 22}, {54, 16}, {64, 30}, {74, 16}, {90, 22}, {96, 60}, {98, 112}, {30, 112}, {32, 60}}, f, u, 3);
    if (f == Fabric::Hide) {
        stitches(s, {{64, 32}, {64, 110}}, u);
        // The centre seam, with four laces crossed over it at y = 46, 62, 78 and 94, each reaching
        // 6 pixels to either side of x = 64.
        for (int i = 0; i < 4; ++i) {
            const float y = 46 + i * 16;
            s.line(58, y, 70, y + 4, stroke(rgb(0x5a3a20), 2.5f));
            s.line(70, y, 58, y + 4, stroke(rgb(0x5a3a20), 2.5f));
        }
        // The band is about 2.5 pixels wider than the body on each side, so it reads as a separate
        // strip.
        s.rect(28, 98, 72, 8, fill(darken(pal::leather, 0.15f), 0.6f));
    } else if (f == Fabric::Fur) {
        // a pale fur collar
        s.path(Path()
                   .M(38, 22)
                   .C(46, 36, 56, 40, 64, 40)
                   .C(72, 40, 82, 36, 90, 22)
                   .C(80, 14, 74, 22, 64, 26)
                   .C(54, 22, 48, 14, 38, 22)
                   .Z(),
               body(s, rgb(0xd8cbb4), 2.5f));
        // Eight short strokes, x = 42 to 84, suggest the hair of the collar.
        for (float x = 42; x < 88; x += 6) s.line(x, 26, x + 1, 32, stroke(rgb(0xa89a84), 1.5f));
        s.line(64, 42, 64, 110, stroke(darken(pal::fur, 0.45f), 2.5f));
    } else {
        // Leaf is the plain else here, so a further Fabric value would also get this neckline and
        // seam.
        s.path(Path().M(52, 20).Q(64, 40, 76, 20), stroke(rgb(0xb6a25a), 3));
        s.line(64, 32, 64, 110, stroke(rgb(0xb6a25a), 2.5f, 0.8f));
    }
}

void trousers(Svg& s, Fabric f) {
    const float u = 7;
    // One outline for both legs; the point (64, 56) is the notch between them.
    fabric(s, {{30, 24}, {98, 24}, {104, 112}, {72, 114}, {64, 56}, {56, 114}, {24, 112}}, f, u, 4);
    if (f == Fabric::Hide) {
        stitches(s, {{44, 36}, {40, 108}}, u);
        stitches(s, {{84, 36}, {88, 108}}, u);
    }
    // Drawn after the cloth to cover its top edge: the band spans y = 18 to 30 and the cloth
    // begins at 24.
    s.rect(28, 18, 72, 12, body(s, f == Fabric::Leaf ? rgb(0x9c8a4a) : rgb(0x6e4a2c), 2.5f), 3);
    for (float x : {50.0f, 78.0f}) s.rect(x - 2, 18, 4, 12, fill(darken(rgb(0x6e4a2c), 0.3f)));
}

// Draws one foot with the toe to the right; dx and dy move every part together, so all coordinates
// must include them.
void wrap_foot(Svg& s, Fabric f, float dx, float dy, uint64_t seed) {
    const float u = 6;
    fabric(s,
           {{18 + dx, 30 + dy},
            {44 + dx, 28 + dy},
            {48 + dx, 58 + dy},
            {78 + dx, 66 + dy},
            {86 + dx, 80 + dy},
            {82 + dx, 90 + dy},
            {16 + dx, 90 + dy}},
           f, u, seed);
    // sole and bindings
    s.rect(14 + dx, 86 + dy, 74, 7, body(s, rgb(0x5a3a22), 2), 3);
    const Color cord = f == Fabric::Leaf ? rgb(0xb6a25a) : rgb(0x6e4a2c);
    // Left ends step by 12 and right ends by 14, so the bindings turn gradually: 40 to 38, 52 to
    // 52, 64 to 66.
    for (int i = 0; i < 3; ++i)
        s.path(Path().M(18 + dx, 40 + dy + i * 12).Q(32 + dx, 46 + dy + i * 12, 46 + dx, 38 + dy + i * 14),
               stroke(cord, 2.5f));
}

// The second wrap is lower and further left, and is painted over the first, so it looks nearer.
void wraps(Svg& s, Fabric f) {
    wrap_foot(s, f, 22, -14, 5);
    wrap_foot(s, f, 4, 14, 6);
}

void draw(Svg& s, Garment g, Fabric f) {
    switch (g) {
        case Garment::Jacket:
            jacket(s, f);
            break;
        case Garment::Trousers:
            trousers(s, f);
            break;
        case Garment::Wraps:
            wraps(s, f);
            break;
    }
}

struct ClothesRow {
    const char* path;
    Garment garment;
    Fabric fabric;
};

// The table pairs each garment with each fabric, nine rows in all.
const ClothesRow kClothes[] = {
    {"Assets/items/icon_HideJacket.png", Garment::Jacket, Fabric::Hide},
    {"Assets/items/icon_FurCoat.png", Garment::Jacket, Fabric::Fur},
    {"Assets/items/icon_leafJumper.png", Garment::Jacket, Fabric::Leaf},
    {"Assets/items/icon_HideTrousers.png", Garment::Trousers, Fabric::Hide},
    {"Assets/items/icon_FurTrousers.png", Garment::Trousers, Fabric::Fur},
    {"Assets/items/icon_leafTrousers.png", Garment::Trousers, Fabric::Leaf},
    {"Assets/items/icon_Hidefootwraps.png", Garment::Wraps, Fabric::Hide},
    {"Assets/items/icon_Furfootwraps.png", Garment::Wraps, Fabric::Fur},
    {"Assets/items/icon_leaffootwraps.png", Garment::Wraps, Fabric::Leaf},
};

}  // namespace

// Holding r by reference is sound because the rows live in a constant table that lasts as long as
// the program.
ART_PICTURES(register_clothes) {
    for (const ClothesRow& r : kClothes) add(r.path, kIcon, kIcon, [&r](Svg& s) { draw(s, r.garment, r.fabric); });
}
