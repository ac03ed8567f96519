// Digging and mining: the patch of dug earth where the spade finds clay, mud and worms, the rock
// with its rusty veins of iron ore, and the two buttons that start the work.
#include "art.h"
#include "icons.h"
#include "kit.h"

using namespace art;

namespace {

const Color kSoil = rgb(0x6b4a2c), kSoilDark = rgb(0x4a321e), kClay = rgb(0xb0704a);

// Loose earth heaped beside a hole, clods and pebbles round it; the ground line is at y 84.
void dig_spot(Svg& s) {
    const float w = float(s.width());
    shadow(s, w / 2, 88, w * 0.46f, 10, 0.3f);
    // the hole, dark inside
    s.ellipse(w * 0.36f, 86, 58, 16, Style().f(s.vgrad(rgb(0x22160c), rgb(0x3a2616))).s(outline_of(kSoil), 3));
    // the heap of thrown-up earth, with a streak of clay in it
    Path heap;
    heap.M(w * 0.5f, 90)
        .C(w * 0.52f, 54, w * 0.62f, 30, w * 0.72f, 30)
        .C(w * 0.84f, 30, w * 0.94f, 60, w * 0.97f, 90)
        .Z();
    s.path(heap, body(s, kSoil, 3));
    s.path(Path().M(w * 0.6f, 62).Q(w * 0.72f, 50, w * 0.86f, 64), stroke(kClay, 6, 0.8f));
    s.path(Path().M(w * 0.58f, 44).Q(w * 0.68f, 32, w * 0.8f, 36), shine(3, 0.3f));
    Rng rng(hash("dig"));
    for (int i = 0; i < 9; ++i) {
        const Pt c{rng.range(w * 0.08f, w * 0.95f), rng.range(76, 94)};
        s.path(blob(c, rng.range(5, 9), 7, 0.25f, rng.next(), 1.3f), body(s, i % 3 ? kSoilDark : kClay, 2));
    }
    for (int i = 0; i < 3; ++i) rock(s, {w * (0.15f + i * 0.3f), 92}, 6, pal::stone, uint64_t(i) + 3);
    // a worm half out of the heap
    const Color worm = rgb(0xe0908c);
    const Path p = Path().smooth({{w * 0.66f, 70}, {w * 0.62f, 60}, {w * 0.58f, 64}, {w * 0.55f, 56}}, false);
    s.path(p, stroke(outline_of(worm), 9));
    s.path(p, stroke(worm, 5));
}

// A big boulder with smaller ones at its foot, cracks, and rusty spots of iron ore.
void mine_stone(Svg& s) {
    const float w = float(s.width()), h = float(s.height());
    const Color stone = rgb(0x8a8782), ore = rgb(0xa8552e);
    shadow(s, w / 2, h - 10, w * 0.46f, 12, 0.32f);
    rock(s, {w * 0.22f, h - 40}, 34, darken(stone, 0.06f), 11);
    std::vector<Pt> outline;
    for (Pt p : {Pt{0.1f, 0.95f}, Pt{0.1f, 0.62f}, Pt{0.2f, 0.36f}, Pt{0.34f, 0.16f}, Pt{0.5f, 0.08f}, Pt{0.62f, 0.14f},
                 Pt{0.76f, 0.22f}, Pt{0.86f, 0.42f}, Pt{0.93f, 0.66f}, Pt{0.91f, 0.95f}})
        outline.push_back({p.x * w, p.y * h});
    s.path(Path().smooth(outline, true, 0.3f), body(s, stone, 4, 0.3f, 0.25f));
    // the lit top face and the shaded right side
    s.path(Path()
               .M(w * 0.2f, h * 0.45f)
               .C(w * 0.28f, h * 0.22f, w * 0.44f, h * 0.14f, w * 0.56f, h * 0.16f)
               .C(w * 0.5f, h * 0.3f, w * 0.36f, h * 0.4f, w * 0.2f, h * 0.45f)
               .Z(),
           fill(lighten(stone, 0.25f), 0.7f));
    s.path(Path()
               .M(w * 0.78f, h * 0.3f)
               .C(w * 0.88f, h * 0.5f, w * 0.88f, h * 0.8f, w * 0.84f, h - 14)
               .L(w * 0.7f, h - 14)
               .Z(),
           fill(darken(stone, 0.22f), 0.55f));
    for (const std::vector<Pt>& crack :
         {std::vector<Pt>{{w * 0.46f, h * 0.14f}, {w * 0.5f, h * 0.32f}, {w * 0.44f, h * 0.46f}, {w * 0.48f, h * 0.6f}},
          std::vector<Pt>{{w * 0.7f, h * 0.5f}, {w * 0.62f, h * 0.66f}, {w * 0.66f, h * 0.84f}}})
        s.polyline(crack, stroke(darken(stone, 0.45f), 3));
    // the ore: rusty patches with a glint each
    Rng rng(hash("ore"));
    for (Pt c : {Pt{w * 0.32f, h * 0.6f}, Pt{w * 0.6f, h * 0.36f}, Pt{w * 0.72f, h * 0.7f}, Pt{w * 0.4f, h * 0.8f}}) {
        s.path(blob(c, rng.range(11, 16), 8, 0.3f, rng.next(), 1.3f), body(s, ore, 2.5f));
        s.circle(c.x - 3, c.y - 4, 2.5f, fill(rgb(0xf2c49a), 0.9f));
    }
    rock(s, {w * 0.8f, h - 24}, 20, lighten(stone, 0.05f), 12);
    rock(s, {w * 0.62f, h - 14}, 12, darken(stone, 0.1f), 13);
}

// The spade, blade down, and the pickaxe, head up, as symbols on the round button.
void dig_button(Svg& s) {
    button_disc(s, 160);
    Group g(s, Xf().R(30, 80, 80));
    s.rect(74, 24, 12, 66, button_face(s, 4), 5);
    s.rect(62, 20, 36, 12, button_face(s, 4), 5);
    s.path(Path().M(58, 88).L(102, 88).L(102, 112).Q(102, 134, 80, 140).Q(58, 134, 58, 112).Z(), button_face(s, 5));
}

void mine_button(Svg& s) {
    button_disc(s, 160);
    Group g(s, Xf().R(-35, 80, 80));
    s.rect(74, 44, 12, 92, button_face(s, 4), 5);
    s.path(Path().M(28, 58).Q(80, 14, 132, 58).Q(80, 36, 28, 58).Z(), button_face(s, 5));
}

}  // namespace

ART_PICTURES(register_dig_and_mine) {
    add("Assets/World/dig_spot.png", 300, 110, dig_spot);
    add("Assets/World/mine_stone.png", 290, 230, mine_stone);
    add("Assets/Buttons/dig.png", 160, 160, dig_button);
    add("Assets/Buttons/mine.png", 160, 160, mine_button);
}
