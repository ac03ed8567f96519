// The bag's equipment view: a figure seen from the front ("Assets/UI/Inventory/Man_clothes/Man.png")
// and, on the same 160 x 440 canvas, the nine garments it can wear, drawn over it in place.
#include "garment.h"

using namespace art;

namespace {

constexpr int kW = 160, kH = 440;

void figure(Svg& s) {
    shadow(s, 80, 428, 58, 8);
    const Color sk = pal::skin;
    // legs, feet and arms behind the body
    for (float sx : {-1.0f, 1.0f}) {
        const float x = 80 + sx * 18;
        s.path(capsule({x, 250}, {80 + sx * 20, 402}, 15, 10), body(s, sk, 3));
        s.ellipse(80 + sx * 26, 412, 20, 10, body(s, sk, 3));
        s.path(capsule({80 + sx * 44, 104}, {80 + sx * 58, 246}, 12, 8), body(s, sk, 3));
        s.circle(80 + sx * 59, 256, 11, body(s, sk, 3));
    }
    // body and head
    s.path(Path().smooth({{34, 100}, {126, 100}, {114, 170}, {112, 232}, {118, 262}, {42, 262}, {48, 232}, {46, 170}}, true, 0.4f),
           body(s, sk, 3));
    s.rect(70, 70, 20, 30, body(s, sk, 3), 6);
    s.circle(80, 46, 30, body(s, sk, 3));
    s.path(Path().M(52, 42).C(52, 14, 108, 14, 108, 42).C(100, 28, 62, 28, 52, 42).Z(), body(s, pal::hair, 2.5f));
    for (float sx : {-1.0f, 1.0f}) s.circle(80 + sx * 10, 48, 2.6f, fill(pal::ink));
    s.path(Path().M(72, 60).Q(80, 66, 88, 60), stroke(darken(sk, 0.4f), 2.5f));
    // plain underclothes, so the bare figure is decent
    s.path(Path().smooth({{44, 226}, {116, 226}, {120, 268}, {98, 276}, {80, 262}, {62, 276}, {40, 268}}, true, 0.3f),
           body(s, pal::cloth, 2.5f));
}

void jacket(Svg& s, Fabric f) {
    const float u = 9;
    for (float sx : {-1.0f, 1.0f}) {
        const float o = 80 + sx * 40, e = 80 + sx * 60;
        fabric(s, {{o, 96}, {80 + sx * 54, 104}, {e + sx * 6, 236}, {e - sx * 14, 240}, {80 + sx * 36, 140}}, f, u,
               sx < 0 ? 11 : 12);
    }
    fabric(s, {{36, 98}, {62, 90}, {80, 112}, {98, 90}, {124, 98}, {116, 170}, {116, 272}, {44, 272}, {44, 170}}, f, u, 13);
    if (f == Fabric::Hide) {
        stitches(s, {{80, 116}, {80, 266}}, u);
    } else if (f == Fabric::Fur) {
        s.path(Path().M(40, 98).C(54, 122, 68, 124, 80, 118).C(92, 124, 106, 122, 120, 98).C(104, 86, 92, 98, 80, 106)
                   .C(68, 98, 56, 86, 40, 98).Z(),
               body(s, rgb(0xd8cbb4), 2.5f));
        s.line(80, 122, 80, 266, stroke(darken(pal::fur, 0.45f), 2.5f));
    } else {
        s.line(80, 116, 80, 266, stroke(rgb(0xb6a25a), 3, 0.8f));
    }
}

void trousers(Svg& s, Fabric f) {
    fabric(s, {{42, 228}, {118, 228}, {108, 396}, {84, 398}, {80, 276}, {76, 398}, {52, 396}}, f, 9, 21);
    if (f == Fabric::Hide) {
        stitches(s, {{60, 246}, {62, 390}}, 9);
        stitches(s, {{100, 246}, {98, 390}}, 9);
    }
    s.rect(42, 222, 76, 14, body(s, f == Fabric::Leaf ? rgb(0x9c8a4a) : rgb(0x6e4a2c), 2.5f), 4);
}

void wraps(Svg& s, Fabric f) {
    const Color cord = f == Fabric::Leaf ? rgb(0xb6a25a) : rgb(0x6e4a2c);
    for (float sx : {-1.0f, 1.0f}) {
        const float x = 80 + sx * 24;
        fabric(s, {{x - 16, 382}, {x + 16, 382}, {x + sx * 4 + 22, 414}, {x + sx * 4 + 20, 424}, {x - 22, 424}, {x - 20, 406}},
               f, 7, sx < 0 ? 31 : 32);
        for (int i = 0; i < 2; ++i) s.line(x - 15, 392 + i * 12, x + 15, 388 + i * 12, stroke(cord, 2.5f));
    }
}

struct Row {
    const char* file;
    void (*draw)(Svg&, Fabric);
    Fabric fabric;
};
const Row kGarments[] = {
    {"HideJacket.png", jacket, Fabric::Hide},       {"FurJacket.png", jacket, Fabric::Fur},
    {"GrassJacket.png", jacket, Fabric::Leaf},      {"HideTrousers.png", trousers, Fabric::Hide},
    {"FurTrousers.png", trousers, Fabric::Fur},     {"GrassTrousers.png", trousers, Fabric::Leaf},
    {"HideFootWraps.png", wraps, Fabric::Hide},     {"FurFootWraps.png", wraps, Fabric::Fur},
    {"GrassFootWraps.png", wraps, Fabric::Leaf},
};

}  // namespace

ART_PICTURES(register_inventory_figure) {
    const std::string dir = "Assets/UI/Inventory/Man_clothes/";
    add(dir + "Man.png", kW, kH, figure);
    for (const Row& r : kGarments) add(dir + r.file, kW, kH, [r](Svg& s) { r.draw(s, r.fabric); });
}
