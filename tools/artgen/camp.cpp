// The camp: the campfire (unlit, lit, burnt out, its flames and glow), the stick and hide tents,
// the tanning rack, the workbench and the furnace (each also lit up while the player stands at
// it), the marker over a structure in reach, and the build spot's previews of each structure.
// Every structure stands on the bottom edge of its picture, centred, as the scenes place them
// (the tanning rack is centred on its node, which stands 115 above the ground).
#include <functional>

#include "art.h"

using namespace art;

namespace {

const Color kEmber = rgb(0xe8541e);
const Color kAsh = rgb(0x9a948c);
const Color kHalo = rgb(0xfff1a8);
const Color kHide = rgb(0xc49a68);
const Color kString = rgb(0xd9c49a);

// A log from a to b, its cut end showing rings at b.
void log(Svg& s, Pt a, Pt b, float r, Color c = pal::wood) {
    s.path(capsule(a, b, r, r), body(s, c, 3, 0.2f, 0.2f));
    const Pt d = b - a;
    const float deg = std::atan2(d.y, d.x) * 180 / kPi;
    s.line(lerp(a, b, 0.15f) + Pt{0, -r * 0.35f}, lerp(a, b, 0.8f) + Pt{0, -r * 0.35f},
           stroke(lighten(c, 0.35f), r * 0.25f, 0.5f));
    Group g(s, Xf().T(b.x, b.y).R(deg));
    s.ellipse(0, 0, r * 0.45f, r * 0.95f, body(s, pal::wood_light, 2));
    s.ellipse(0, 0, r * 0.22f, r * 0.5f, stroke(darken(pal::wood_light, 0.3f), 1.2f));
}

// A ring of stones along the base, drawn back row then front row by `front`.
void stones(Svg& s, float cx, float base, float half, bool front, uint64_t seed) {
    Rng rng(seed);
    const int n = 6;
    for (int i = 0; i < n; ++i) {
        const float t = (i + 0.5f) / n;
        const float x = cx - half + t * 2 * half, y = base - (front ? 6 : 16);
        const float r = rng.range(11, 15);
        s.path(blob({x, y}, r, 8, 0.18f, rng.next(), 1.3f, 0.8f), body(s, front ? pal::stone : darken(pal::stone, 0.15f), 2.5f));
        s.path(blob({x - r * 0.3f, y - r * 0.35f}, r * 0.35f, 6, 0.2f, rng.next()), fill(lighten(pal::stone, 0.3f), 0.6f));
    }
}

enum class Fire { Out, Lit, Ash };

// The campfire's logs in a ring of stones (200 x 120).
void campfire(Svg& s, Fire state) {
    shadow(s, 100, 112, 92, 10);
    stones(s, 100, 116, 84, false, 11);
    if (state == Fire::Ash) {
        s.path(blob({100, 98}, 52, 12, 0.12f, 5, 1.5f, 0.7f), body(s, kAsh, 2.5f, 0.25f, 0.2f));
        log(s, {62, 100}, {88, 84}, 8, rgb(0x3a2a20));
        log(s, {142, 102}, {114, 88}, 7, rgb(0x2e221b));
        for (Pt p : {Pt{78, 96}, Pt{104, 92}, Pt{126, 100}, Pt{96, 104}})
            s.circle(p.x, p.y, 3, fill(darken(kAsh, 0.35f), 0.8f));
    } else {
        if (state == Fire::Lit)
            s.ellipse(100, 100, 60, 16, Style().f(s.radial(0.5f, 0.5f, 0.5f, {{0, pal::flame_core}, {0.5f, pal::fire}, {1, kEmber, 0}})));
        const Color c = state == Fire::Lit ? darken(pal::wood, 0.35f) : pal::wood;
        log(s, {36, 104}, {112, 34}, 10, c);
        log(s, {164, 104}, {88, 34}, 10, darken(c, 0.08f));
        log(s, {52, 108}, {150, 92}, 9, c);
        log(s, {150, 110}, {56, 90}, 9, darken(c, 0.05f));
        if (state == Fire::Lit) {
            // glowing char along the logs and embers in the bed
            for (auto [a, b] : {std::pair{Pt{50, 96}, Pt{84, 64}}, {Pt{150, 96}, Pt{116, 64}}, {Pt{66, 102}, Pt{136, 92}}})
                s.line(a, b, stroke(kEmber, 5, 0.85f));
            Rng rng(7);
            for (int i = 0; i < 9; ++i)
                s.circle(rng.range(60, 140), rng.range(96, 108), rng.range(2, 4), fill(i % 2 ? pal::flame_core : pal::fire));
        }
    }
    stones(s, 100, 120, 90, true, 12);
}

constexpr int kFlameFrames = 6;

// The flames (120 x 160) as one frame of a loop of kFlameFrames: the tip sways and stretches, the
// layers lag one another, and a side tongue licks up and dies back, so the loop never looks stamped.
void flame(Svg& s, int frame) {
    const float phase = 2 * kPi * float(frame) / kFlameFrames;
    auto tongue = [&](float scale, Color c, float op, float lag) {
        const float sway = 10 * std::sin(phase - lag), stretch = 1 + 0.1f * std::sin(2 * phase + lag * 2);
        const float h = 146 * scale * stretch, w = 48 * scale, base = 156;
        std::vector<Pt> pts = {{60 - w, base - h * 0.12f},
                               {60 - w * 0.95f, base - h * 0.45f},
                               {60 - w * 0.5f + sway * 0.35f, base - h * 0.72f},
                               {60 + sway, base - h},
                               {60 + w * 0.45f + sway * 0.45f, base - h * 0.66f},
                               {60 + w * 0.9f, base - h * 0.4f},
                               {60 + w, base - h * 0.1f},
                               {60, base}};
        s.path(Path().smooth(pts, true, 0.8f), fill(c, op));
    };
    tongue(1.0f, kEmber, 0.9f, 0);
    // a side tongue that licks up on the left and dies back
    const float lick = 0.5f + 0.5f * std::sin(phase + 2.2f);
    s.path(Path().smooth({{30, 150}, {22, 120 - lick * 30}, {18 - lick * 4, 96 - lick * 50}, {40, 118}, {46, 148}},
                         true, 0.8f),
           fill(kEmber, 0.85f * (0.4f + 0.6f * lick)));
    tongue(0.78f, pal::fire, 1, 0.6f);
    tongue(0.5f, pal::flame_core, 1, 1.2f);
    s.ellipse(60, 146, 14, 8, fill(pal::white, 0.7f));
}

// The warm light of a burning fire (600 x 600), drawn over the night around it.
void glow(Svg& s) {
    s.circle(300, 300, 300,
             Style().f(s.radial(0.5f, 0.5f, 0.5f,
                                {{0, pal::flame_core, 0.7f}, {0.25f, pal::fire, 0.42f}, {0.6f, kEmber, 0.16f}, {1, kEmber, 0}})));
}

// The marker over a structure in reach (60 x 60): a bobbing chevron.
void marker(Svg& s) {
    s.path(Path().M(8, 14).L(30, 40).L(52, 14).L(42, 10).L(30, 24).L(18, 10).Z(), body(s, pal::cream, 3, 0.1f, 0.2f));
    s.circle(30, 52, 5, body(s, pal::fire, 2));
}

// The tents come in two layers, so a player seated in one sits in its doorway: the inside (the
// shadow and the dark way in, drawn behind the player) and the tent itself with the doorway open
// (drawn in front of a seated player). The whole tent, for the build spot, is both.
const Color kTentDark = rgb(0x2b1e16);

// A lean-to of sticks (360 x 300): its inside.
void stick_tent_inside(Svg& s) {
    shadow(s, 180, 292, 170, 12);
    s.path(Path().M(116, 292).L(180, 30).L(244, 292).Z(), fill(kTentDark));
}

// The lean-to's sticks, wide at the top so a seated player's head stays under them, the doorway
// between its two posts left open.
void stick_tent_frame(Svg& s) {
    const Pt apex{180, 22};
    s.path(Path().M(40, 292).L(130, 44).L(230, 44).L(320, 292).L(240, 292).L(181, 40).L(120, 292).Z(), fill(kTentDark));
    Rng rng(21);
    for (float x = 26; x <= 334; x += 13) {
        const float lean = (x - 180) / 150;
        const Pt top{apex.x + lean * 44 + rng.range(-6, 6), apex.y + std::abs(lean) * 26 + rng.range(-8, 8)};
        const Pt foot{x, 292 - rng.range(0, 6)};
        const bool doorway = std::abs(x - 180) < 58;
        if (doorway) continue;
        const Color c = mix(pal::wood, pal::wood_dark, rng.uni());
        s.path(capsule(foot, top, 5.5f, 4), body(s, c, 2, 0.2f, 0.2f));
    }
    // the doorway's two posts and the ridge poles crossing above
    s.path(capsule({122, 292}, {173, 36}, 7, 5), body(s, pal::wood_dark, 2.5f));
    s.path(capsule({238, 292}, {187, 36}, 7, 5), body(s, pal::wood_dark, 2.5f));
    s.path(capsule({30, 296}, {210, 2}, 7, 5), body(s, pal::wood, 3));
    s.path(capsule({330, 296}, {150, 2}, 7, 5), body(s, darken(pal::wood, 0.1f), 3));
    // leaves thatched over the sides and the top, none over the doorway
    for (int i = 0; i < 9; ++i) {
        const float t = rng.range(0.1f, 0.9f);
        const Pt p = lerp({60, 250}, {300, 250}, t);
        const float y = apex.y + 40 + std::abs(p.x - 180) * 1.1f + rng.range(-10, 30);
        const float r = rng.range(12, 18);
        const uint64_t seed = rng.next();
        if (std::abs(p.x - 180) < 60 && y > apex.y + 30) continue;
        s.path(blob({p.x, y}, r, 7, 0.25f, seed, 1.4f), body(s, i % 3 ? pal::leaf : pal::leaf_dark, 2));
    }
}

void stick_tent(Svg& s) {
    stick_tent_inside(s);
    stick_tent_frame(s);
}

// The hide tent's door: an arch from the ground up to (190, 100).
Path hide_tent_door() { return Path().M(144, 292).C(144, 160, 164, 100, 190, 100).C(216, 100, 236, 160, 236, 292).Z(); }

// A tipi of poles covered in stitched hide (380 x 300): its inside.
void hide_tent_inside(Svg& s) {
    shadow(s, 190, 292, 180, 12);
    s.path(hide_tent_door(), fill(kTentDark));
}

// The tipi's poles and its cover, full in the shoulders so a seated player's head stays inside; the
// door open, its flap folded back to the left.
void hide_tent_frame(Svg& s) {
    for (auto [a, b] : {std::pair{Pt{150, 50}, Pt{216, 0}}, {Pt{230, 50}, Pt{164, 0}}, {Pt{190, 50}, Pt{192, 0}}})
        s.path(capsule(a, b, 5, 4), body(s, pal::wood, 2.5f));
    // the cover, the door cut out of it (what lies behind shows through)
    Path cover;
    cover.M(190, 30).Q(80, 100, 26, 290).Q(190, 300, 354, 290).Q(300, 100, 190, 30).Z();
    s.path(cover.str() + hide_tent_door().str(), body(s, kHide, 3.5f, 0.18f, 0.22f).even_odd());
    // seams of the hides, stitched
    for (float x : {80.0f, 140.0f, 240.0f, 300.0f}) {
        const Path seam = Path().M(190, 36).Q((190 + x) / 2 + (x - 190) * 0.3f, 130, x, 292);
        s.path(seam, stroke(darken(kHide, 0.25f), 2.5f));
        s.path(seam, Style().s(kString, 2).dashes("5 6"));
    }
    s.path(hide_tent_door(), stroke(kTentDark, 3));
    s.path(Path().M(190, 100).C(164, 100, 144, 160, 144, 292).L(116, 284).C(122, 200, 150, 126, 190, 100).Z(),
           body(s, darken(kHide, 0.1f), 2.5f));
    s.path(Path().M(190, 30).Q(120, 90, 90, 200), shine(3, 0.3f));
    for (float x : {40.0f, 340.0f}) s.path(capsule({x, 296}, {x + (x < 190 ? -8 : 8), 282}, 3, 3), body(s, pal::wood_dark, 1.5f));
}

void hide_tent(Svg& s) {
    hide_tent_inside(s);
    hide_tent_frame(s);
}

// A frame of poles with a hide laced inside it (220 x 230).
void tanning_rack(Svg& s) {
    shadow(s, 110, 224, 100, 8);
    s.path(capsule({30, 228}, {38, 8}, 7, 6), body(s, pal::wood, 3));
    s.path(capsule({190, 228}, {182, 8}, 7, 6), body(s, darken(pal::wood, 0.08f), 3));
    s.path(capsule({16, 30}, {204, 26}, 6, 6), body(s, pal::wood_light, 3));
    s.path(capsule({20, 196}, {200, 200}, 6, 6), body(s, pal::wood, 3));
    const Path skin = blob({110, 112}, 62, 12, 0.16f, 9, 1.05f, 0.9f);
    s.path(skin, body(s, kHide, 3, 0.2f, 0.25f));
    s.path(blob({104, 104}, 30, 9, 0.2f, 3), fill(lighten(kHide, 0.18f), 0.5f));
    // the lacing from the edge of the hide to the frame
    for (auto [a, b] : {std::pair{Pt{62, 70}, Pt{38, 40}}, {Pt{110, 54}, Pt{110, 30}}, {Pt{160, 70}, Pt{182, 40}},
                        {Pt{172, 112}, Pt{186, 112}}, {Pt{160, 156}, Pt{184, 192}}, {Pt{110, 172}, Pt{110, 196}},
                        {Pt{60, 156}, Pt{36, 192}}, {Pt{48, 112}, Pt{34, 112}}})
        s.line(a, b, stroke(kString, 2.5f));
    for (Pt p : {Pt{38, 30}, Pt{182, 28}, Pt{32, 198}, Pt{186, 198}}) s.circle(p.x, p.y, 5, body(s, kString, 1.5f));
}

// A plank bench on four legs with its tools on top (280 x 170).
void workbench(Svg& s, bool selected) {
    if (selected) s.ellipse(140, 100, 150, 80, Style().f(s.radial(0.5f, 0.5f, 0.5f, {{0, kHalo, 0.7f}, {1, kHalo, 0}})));
    shadow(s, 140, 164, 130, 8);
    for (float x : {50.0f, 222.0f}) s.rect(x, 70, 14, 92, body(s, pal::wood_dark, 2.5f), 2);  // back legs
    s.rect(44, 130, 192, 10, body(s, pal::wood_dark, 2.5f), 2);
    for (float x : {24.0f, 240.0f}) s.rect(x, 72, 18, 94, body(s, pal::wood, 3), 2);  // front legs
    const Style top = body(s, pal::wood_light, 3, 0.15f, 0.25f);
    s.rect(8, 52, 264, 24, top, 4);
    if (selected) s.rect(8, 52, 264, 24, Style().s(kHalo, 3), 4);
    for (float y : {60.0f, 68.0f}) s.line(16, y, 264, y + 1, stroke(darken(pal::wood_light, 0.25f), 1.2f, 0.6f));
    // a vice at the right end, a saw and a hammer on the top
    s.rect(236, 30, 28, 24, body(s, pal::iron, 2.5f), 3);
    s.line(230, 40, 270, 40, stroke(outline_of(pal::iron), 4));
    s.path(Path().M(40, 50).L(140, 50).L(132, 38).L(48, 44).Z(), body(s, pal::steel, 2));
    for (float x = 52; x < 134; x += 7) s.line(x, 50, x + 3, 54, stroke(outline_of(pal::steel), 1.2f));
    s.rect(20, 40, 24, 12, body(s, pal::wood, 2), 3);
    s.path(capsule({160, 48}, {212, 42}, 3.5f, 3.5f), body(s, pal::wood, 2));
    s.rect(200, 30, 14, 22, body(s, pal::iron, 2), 2);
}

// A clay kiln with a chimney and a fire mouth (200 x 260); the mouth's centre is 70 above the base.
void furnace(Svg& s, bool selected) {
    if (selected) s.ellipse(100, 150, 110, 130, Style().f(s.radial(0.5f, 0.5f, 0.5f, {{0, kHalo, 0.7f}, {1, kHalo, 0}})));
    shadow(s, 100, 254, 92, 8);
    const Color clay = rgb(0xb0734a);
    s.rect(76, 6, 48, 70, body(s, darken(clay, 0.1f), 3), 4);
    s.rect(70, 2, 60, 12, body(s, pal::stone, 2.5f), 3);
    Path dome;
    dome.M(16, 250).L(20, 120).Q(24, 56, 100, 52).Q(176, 56, 180, 120).L(184, 250).Z();
    s.path(dome, body(s, clay, 3.5f, 0.2f, 0.25f));
    if (selected) s.path(dome, Style().s(kHalo, 3));
    Rng rng(17);
    for (int i = 0; i < 14; ++i) {
        const Pt p{rng.range(34, 166), rng.range(80, 230)};
        if (std::abs(p.x - 100) < 46 && p.y > 150) continue;
        s.path(blob(p, rng.range(8, 13), 7, 0.2f, rng.next(), 1.4f), body(s, mix(pal::stone, clay, 0.4f), 1.8f));
    }
    s.path(Path().M(62, 224).L(62, 180).Q(62, 154, 100, 154).Q(138, 154, 138, 180).L(138, 224).Z(),
           body(s, rgb(0x2a1712), 3));
    s.rect(8, 236, 184, 20, body(s, pal::stone, 3), 4);
    s.path(Path().M(30, 110).Q(40, 70, 90, 62), shine(4, 0.3f));
}

// The fire inside the furnace's mouth (80 x 70).
void furnace_fire(Svg& s) {
    s.ellipse(40, 52, 36, 16, Style().f(s.radial(0.5f, 0.5f, 0.5f, {{0, pal::flame_core}, {0.6f, pal::fire}, {1, kEmber, 0}})));
    for (auto [x, h] : {std::pair{22.0f, 34.0f}, {40.0f, 50.0f}, {58.0f, 38.0f}}) {
        s.path(Path().smooth({{x - 10, 64}, {x - 6, 64 - h * 0.6f}, {x, 64 - h}, {x + 6, 64 - h * 0.55f}, {x + 10, 64}}, true, 0.8f),
               fill(pal::fire));
        s.path(Path().smooth({{x - 5, 64}, {x - 2, 64 - h * 0.45f}, {x + 1, 64 - h * 0.7f}, {x + 4, 64 - h * 0.4f}, {x + 5, 64}}, true, 0.8f),
               fill(pal::flame_core));
    }
}

struct Row {
    const char* path;
    int w, h;
    std::function<void(Svg&)> draw;
};

}  // namespace

ART_PICTURES(register_camp) {
    const Row rows[] = {
        {"Assets/structures/campfire/Campfire-logs.png", 200, 120, [](Svg& s) { campfire(s, Fire::Out); }},
        {"Assets/structures/campfire/Campfire-logs-lit.png", 200, 120, [](Svg& s) { campfire(s, Fire::Lit); }},
        {"Assets/structures/campfire/Campfire-logs-ash.png", 200, 120, [](Svg& s) { campfire(s, Fire::Ash); }},
        {"Assets/structures/campfire/glow.png", 600, 600, glow},
        {"Assets/structures/selected.png", 60, 60, marker},
        {"Assets/structures/tents/sticktent.png", 360, 300, stick_tent_frame},
        {"Assets/structures/tents/sticktent_inside.png", 360, 300, stick_tent_inside},
        {"Assets/structures/tents/hidetent.png", 380, 300, hide_tent_frame},
        {"Assets/structures/tents/hidetent_inside.png", 380, 300, hide_tent_inside},
        {"Assets/structures/tanningrack/TanningRack.png", 220, 230, tanning_rack},
        {"Assets/structures/workbench/WorkBench.png", 280, 170, [](Svg& s) { workbench(s, false); }},
        {"Assets/structures/workbench/WorkBenchSELECTED.png", 280, 170, [](Svg& s) { workbench(s, true); }},
        {"Assets/structures/furnace/FurnaceNormal.png", 200, 260, [](Svg& s) { furnace(s, false); }},
        {"Assets/structures/furnace/FurnaceNormalSelected.png", 200, 260, [](Svg& s) { furnace(s, true); }},
        {"Assets/structures/furnace/FurnaceFire.png", 80, 70, furnace_fire},
        // The build spot shows each structure where it will stand.
        {"Assets/structures/buildspots/Campfire-logs.png", 200, 120, [](Svg& s) { campfire(s, Fire::Out); }},
        {"Assets/structures/buildspots/sticktent.png", 360, 300, stick_tent},
        {"Assets/structures/buildspots/hideten.png", 380, 300, hide_tent},
        {"Assets/structures/buildspots/TanningRack.png", 220, 230, tanning_rack},
        {"Assets/structures/buildspots/workbench.png", 280, 170, [](Svg& s) { workbench(s, false); }},
        {"Assets/structures/buildspots/FurnaceNormal.png", 200, 260, [](Svg& s) { furnace(s, false); }},
    };
    for (const Row& r : rows) add(r.path, r.w, r.h, r.draw);
    for (int f = 0; f < kFlameFrames; ++f)
        add("Assets/structures/campfire/flame" + std::to_string(f + 1) + ".png", 120, 160,
            [f](Svg& s) { flame(s, f); });
}
