// The main menu's pictures: a dusk wilderness camp (1920 x 1080) and the game's title as a logo.
#include "glyphs.h"
#include "scenery.h"

using namespace art;

namespace {

constexpr int kFlameFrames = 6;
constexpr float kFlameW = 420, kFlameH = 280;

// Flames as layered tongues over a base point, `h` tall; `frame` (of kFlameFrames, a loop) makes each
// tongue rise, fall and lean on its own beat, so the frames in a row flicker.
void campfire_flames(Svg& s, float x, float base, float h, uint64_t seed, int frame) {
    Rng rng(seed);
    const float phase = 2 * kPi * float(frame) / kFlameFrames;
    const Color layers[] = {rgb(0xe0481c), rgb(0xf8902a), rgb(0xffd868), rgb(0xfff4c0)};
    for (int l = 0; l < 4; ++l) {
        const float k = 1 - l * 0.22f;
        for (int i = -2; i <= 2; ++i) {
            const float beat = phase * (i % 2 ? 2.0f : 1.0f) + float(i) * 1.7f + float(l) * 0.6f;
            const float tx = x + i * h * 0.13f * k + rng.range(-6, 6),
                        th = h * k * (1 - std::abs(i) * 0.22f) * (rng.range(0.85f, 1.0f) + 0.12f * std::sin(beat));
            const float w = h * 0.16f * k, lean = rng.range(-8, 8) + 12 * std::sin(beat + 0.8f);
            Path p;
            p.M(tx - w, base)
                .C(tx - w * 1.2f, base - th * 0.45f, tx - w * 0.2f + lean * 0.4f, base - th * 0.7f, tx + lean,
                   base - th)
                .C(tx + w * 0.3f + lean * 0.4f, base - th * 0.65f, tx + w * 1.2f, base - th * 0.4f, tx + w, base)
                .Z();
            s.path(p, fill(layers[l], 0.92f));
        }
    }
    // a wisp torn off the top, rising a little higher each frame
    const float up = h * (0.95f + 0.25f * float(frame) / kFlameFrames);
    const float wx = x + 18 * std::sin(phase * 1.0f + 0.5f), r = h * 0.05f * (1 - 0.6f * float(frame) / kFlameFrames);
    s.path(Path()
               .M(wx, base - up - r * 3)
               .Q(wx + r, base - up, wx, base - up + r * 1.5f)
               .Q(wx - r, base - up, wx, base - up - r * 3)
               .Z(),
           fill(layers[1], 0.8f));
}

void menu_background(Svg& s) {
    const float W = 1920, H = 1080;
    s.rect(0, 0, W, H,
           Style().f(s.linear(0, 0, 0, 1,
                              {{0, rgb(0x161c40)},
                               {0.35f, rgb(0x3a3870)},
                               {0.56f, rgb(0xa05a7a)},
                               {0.68f, rgb(0xf09a62)},
                               {0.75f, rgb(0xf8c070)}})));
    Rng rng(5);
    for (int i = 0; i < 160; ++i) {
        const float x = rng.range(0, W), y = rng.range(0, 460), r = rng.range(0.8f, 2.4f);
        s.circle(x, y, r, fill(rgb(0xfff8e0), rng.range(0.3f, 0.95f) * (1 - y / 600)));
    }
    // a crescent moon
    s.circle(1560, 170, 70, fill(rgb(0xfff2c8), 0.12f));
    s.path(Path().M(1560, 120).A(50, 50, 0, 1, 0, 1600, 205).A(40, 40, 0, 1, 1, 1560, 120).Z(), fill(rgb(0xfff4d0)));
    // far peaks, hills and forest, in dusk colours
    Ridge peaks(W, 720);
    peaks.peak(200, 300, 260, 1.1f)
        .peak(640, 260, 200, 1.1f)
        .peak(1180, 340, 300, 1.1f)
        .peak(1700, 280, 230, 1.1f)
        .wave(29, 7, 0.2f)
        .wave(53, 4, 1.3f);
    s.polygon(ridge_area(peaks, H), Style().f(s.vgrad(rgb(0x7a5a8a), rgb(0x4a3a62))));
    Ridge hills(W, 790);
    hills.wave(3, 24, 1.0f).wave(7, 10, 0.3f);
    for (float x = 0; x < W; x += rng.range(16, 28))
        pine(s, x, hills(x) + 10, rng.range(50, 90), rgb(0x2e2a48), 0, uint64_t(x));
    s.polygon(ridge_area(hills, H), fill(rgb(0x2a2842)));
    Ridge ground(W, 880);
    ground.wave(2, 14, 0.6f).wave(5, 6, 1.9f);
    for (float x = 0; x < W; x += rng.range(60, 110))
        pine(s, x, ground(x) + 20, rng.range(160, 260), rgb(0x1c2032), 0, uint64_t(x * 3));
    s.polygon(ridge_area(ground, H), Style().f(s.vgrad(rgb(0x2a2a26), rgb(0x14140f))));

    const float fx = 900, fy = 930;
    // the fire's glow over the ground and the air
    s.ellipse(fx, fy, 520, 130,
              Style().f(s.radial(0.5f, 0.5f, 0.5f,
                                 {{0, rgb(0xf89a3a), 0.55f}, {0.5f, rgb(0xc05a2a), 0.25f}, {1, rgb(0x803020), 0}})));
    s.circle(fx, fy - 80, 380,
             Style().f(s.radial(0.5f, 0.5f, 0.5f, {{0, rgb(0xffb050), 0.35f}, {1, rgb(0xff8030), 0}})));

    // the tent, lit on the side facing the fire
    const float tx = 1260, ty = 930;
    s.polygon({{tx - 230, ty}, {tx - 20, ty - 250}, {tx + 190, ty}},
              Style()
                  .f(s.linear(0, 0, 1, 0, {{0, rgb(0xe8a050)}, {0.5f, rgb(0xb0703a)}, {1, rgb(0x5a3a2a)}}))
                  .s(rgb(0x2a1a10), 4));
    s.polygon({{tx - 20, ty - 250}, {tx + 190, ty}, {tx + 260, ty - 20}, {tx + 60, ty - 262}},
              Style().f(rgb(0x4a3024)).s(rgb(0x2a1a10), 4));
    s.polygon({{tx - 100, ty}, {tx - 20, ty - 150}, {tx + 50, ty}},
              Style().f(s.vgrad(rgb(0x2a1408), rgb(0x5a2a10))).s(rgb(0x2a1a10), 3));
    s.polygon({{tx - 60, ty}, {tx - 20, ty - 80}, {tx + 14, ty}}, fill(rgb(0xf8a040), 0.35f));
    s.line(tx - 20, ty - 250, tx - 20, ty - 290, stroke(rgb(0x3a2a1a), 6));
    s.line(tx - 230, ty, tx - 300, ty + 20, stroke(rgb(0xd8c8a0), 2, 0.6f));
    s.line(tx + 190, ty, tx + 270, ty + 20, stroke(rgb(0x8a7a60), 2, 0.5f));

    // a log to sit on
    s.path(capsule({560, 940}, {760, 930}, 26, 26),
           Style().f(s.vgrad(rgb(0xb07040), rgb(0x5a3420))).s(rgb(0x2a1a10), 4));
    s.ellipse(760, 930, 18, 26, Style().f(rgb(0xd8a060)).s(rgb(0x2a1a10), 3));
    s.ellipse(760, 930, 9, 13, stroke(rgb(0xa06a3a), 2));

    // the campfire: a ring of stones, crossed logs, flames and sparks
    for (int i = 0; i < 9; ++i) {
        const float a = 180 + i * 22.5f;
        Pt p = polar(90, a);
        boulder(s, fx + p.x, fy + 12 + p.y * 0.2f, 20, rgb(0x6a6260), 2.5f, uint64_t(i));
    }
    for (float a : {-18.0f, 18.0f, 0.0f}) {
        Group g(s, Xf().T(fx, fy).R(a));
        s.path(capsule({-80, 0}, {80, 0}, 12, 12),
               Style().f(s.vgrad(rgb(0x9a6a40), rgb(0x4a2a18))).s(rgb(0x1e120a), 3));
    }
    // the flames themselves are the scene's flickering frames (menu_flame*.png), drawn over this
    for (int i = 0; i < 24; ++i) {
        const float x = fx + rng.range(-90, 90), y = fy - rng.range(160, 420);
        s.circle(x, y, rng.range(1.5f, 3.5f), fill(rgb(0xffc060), rng.range(0.4f, 0.9f)));
    }
    // fireflies in the dark to the sides
    for (int i = 0; i < 18; ++i) {
        const float x = rng.chance(0.5f) ? rng.range(80, 480) : rng.range(1480, 1860), y = rng.range(700, 900);
        s.circle(x, y, 9, fill(rgb(0xe8ff80), 0.15f));
        s.circle(x, y, 3, fill(rgb(0xf4ffb0), 0.9f));
    }
    // dark pines framing the picture
    pine(s, 90, 1100, 760, rgb(0x10141e), 0, 91);
    pine(s, 1850, 1100, 820, rgb(0x10141e), 0, 92);
}

void title(Svg& s) {
    const std::string text = "BACKCOUNTRY";
    const float h = 100, gap = 13, sw = 24;
    const float total = lettering_width(text, h, gap);
    const float x0 = (1000 - total) / 2, y0 = 112;
    // an emblem behind the letters: a snowy peak between two pines
    s.polygon({{380, 130}, {500, 10}, {620, 130}},
              Style().f(s.vgrad(rgb(0x6a8aa0), rgb(0x3a5a70))).s(rgb(0x22323e), 4));
    s.polygon({{460, 44}, {500, 10}, {540, 44}, {522, 54}, {506, 42}, {492, 56}, {476, 46}}, fill(rgb(0xf4f8ff)));
    pine(s, 356, 136, 110, rgb(0x2f5a3a), 3, 4);
    pine(s, 644, 136, 120, rgb(0x2f5a3a), 3, 5);

    // letters on a slight arch, each drawn in layers: shadow, outline, body, highlight
    const std::string paint_body =
        s.linear(0, y0, 0, y0 + h, {{0, rgb(0xffd27a)}, {0.5f, rgb(0xe8902e)}, {1, rgb(0xa8541e)}}, true);
    auto letter_xf = [&](size_t i, float& x) {
        const float w = lettering_width(text.substr(i, 1), h, 0);
        const float cx = x + w / 2, off = (cx - 500) / 500;
        Xf xf;
        xf.T(0, 18 * off * off).R(off * 6, cx, y0 + h / 2);
        x += w + gap;
        return xf;
    };
    for (int layer = 0; layer < 4; ++layer) {
        float x = x0;
        for (size_t i = 0; i < text.size(); ++i) {
            const float lx = x;
            Xf xf = letter_xf(i, x);
            Group g(s, xf);
            const Path p = lettering(text.substr(i, 1), lx, y0, h, 0);
            if (layer == 0) {
                Group sh(s, Xf().T(7, 9));
                s.path(p, stroke(rgb(0x000000), sw + 14, 0.35f));
            } else if (layer == 1) {
                s.path(p, stroke(rgb(0x3a1e0e), sw + 12));
            } else if (layer == 2) {
                s.path(p, Style().s(paint_body, sw));
            } else {
                Group hl(s, Xf().T(-2, -5));
                s.path(p, stroke(rgb(0xfff2c8), sw * 0.22f, 0.7f));
            }
        }
    }
}

}  // namespace

ART_PICTURES(register_menu) {
    add("Assets/UI/menu_background.png", 1920, 1080, menu_background);
    add("Assets/UI/title.png", 1000, 260, title);
    // The fire's frames: its base on the bottom edge's middle, where the scene stands them on the logs.
    for (int f = 0; f < kFlameFrames; ++f)
        add("Assets/UI/menu_flame" + std::to_string(f + 1) + ".png", int(kFlameW), int(kFlameH),
            [f](Svg& s) { campfire_flames(s, kFlameW / 2, kFlameH - 6, 200, 3, f); });
}
