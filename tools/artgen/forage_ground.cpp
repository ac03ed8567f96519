// The loose things on the ground a player picks up: dead wood, a pile of leaves, a rock and a few
// sticks, 160 x 160 with their foot at the bottom, big and plain enough to tell apart at a glance.
#include "icons.h"

using namespace art;

namespace {

constexpr int kSize = 160;
constexpr float kBase = 152;
const Color kBark = rgb(0x7a5a3c);

// A branch from a to b with a cut, pale end at b.
void branch(Svg& s, Pt a, Pt b, float w, Color c) {
    tube(s, {a, lerp(a, b, 0.5f) + Pt{0, -w * 0.2f}, b}, w, c, 3, true);
    s.ellipse(b.x, b.y, w * 0.32f, w * 0.5f, body(s, rgb(0xd8b888), 2));
    s.ellipse(b.x, b.y, w * 0.14f, w * 0.24f, fill(rgb(0xa8804a)));
}

void dead_wood(Svg& s) {
    shadow(s, 80, kBase + 2, 70, 8);
    // a weathered log with a broken-off branch
    const Color grey = rgb(0x8a7a68);
    s.path(capsule({24, kBase - 20}, {136, kBase - 26}, 18, 16), body(s, grey, 3));
    for (int i = 0; i < 4; ++i)
        s.path(Path().M(34 + i * 24.0f, kBase - 30).Q(44 + i * 24.0f, kBase - 24, 40 + i * 24.0f, kBase - 14),
               stroke(darken(grey, 0.35f), 2));
    s.ellipse(136, kBase - 26, 10, 16, body(s, rgb(0xd8c098), 2.5f));
    for (float r : {4.0f, 8.0f}) s.ellipse(136, kBase - 26, r * 0.6f, r, stroke(rgb(0x9a7a50), 1.4f));
    branch(s, {70, kBase - 40}, {92, kBase - 74}, 9, grey);
    s.path(Path().M(30, kBase - 34).Q(80, kBase - 44, 128, kBase - 38), shine(3, 0.35f));
}

void leaves(Svg& s) {
    shadow(s, 80, kBase + 2, 66, 8);
    Rng rng(21);
    const Color tones[] = {rgb(0xc8782a), rgb(0xe0a830), rgb(0x9a5a2a), rgb(0xb84a2a), rgb(0x8a8a3a)};
    // a heap, drawn from the bottom layer up
    for (int layer = 0; layer < 4; ++layer)
        for (int i = 0; i < 9 - layer * 2; ++i) {
            const float half = 58 - layer * 12.0f;
            const Pt p{80 + rng.range(-half, half), kBase - 8 - layer * 12.0f + rng.range(-4, 4)};
            leaf_shape(s, p, rng.range(26, 34), rng.range(-40, 40) + (i % 2 ? 180 : 0), tones[rng.irange(0, 4)], true,
                       0.42f);
        }
}

void rock_pickup(Svg& s) {
    shadow(s, 80, kBase + 2, 52, 8);
    rock(s, {80, kBase - 30}, 38, rgb(0x8d8a86), 4);
    rock(s, {120, kBase - 12}, 14, rgb(0x7a7672), 8);
}

void sticks(Svg& s) {
    shadow(s, 80, kBase + 2, 66, 7);
    const Pt ends[][2] = {{{20, kBase - 10}, {140, kBase - 24}},
                          {{30, kBase - 30}, {132, kBase - 6}},
                          {{24, kBase - 18}, {128, kBase - 40}}};
    for (const auto& e : ends) {
        branch(s, e[0], e[1], 8, kBark);
        const Pt fork = lerp(e[0], e[1], 0.4f);
        s.path(Path().M(fork).L(fork.x + 12, fork.y - 16), stroke(outline_of(kBark), 6));
        s.path(Path().M(fork).L(fork.x + 12, fork.y - 16), stroke(kBark, 3));
    }
}

struct GroundRow {
    const char* file;
    void (*draw)(Svg&);
};
const GroundRow kGround[] = {
    {"deadwood", dead_wood},
    {"leaves", leaves},
    {"rock", rock_pickup},
    {"sticks", sticks},
};

}  // namespace

ART_PICTURES(register_ground) {
    for (const GroundRow& g : kGround)
        add(std::string("Assets/Vegatation/ground/") + g.file + ".png", kSize, kSize, g.draw);
}
