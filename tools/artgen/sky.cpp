// The sky of every area: the gradients the phases tint (zenith, horizon glow, storm), the sun, the
// stars, three clouds, the distant ranges that drift behind the backdrops, and the falling rain and
// snow. Everything the game tints by phase or weather is drawn white or near white.
#include <cmath>
#include <functional>

#include "scenery.h"

using namespace art;

namespace {

// A vertical strip 64 wide whose opacity runs through `stops` from top to bottom; the game stretches
// it across the sky and tints it.
void strip(Svg& s, const std::vector<Stop>& stops, Color c = pal::white) {
    std::vector<Stop> tinted = stops;
    for (Stop& st : tinted) st.color = c;
    s.rect(0, 0, float(s.width()), float(s.height()), Style().f(s.linear(0, 0, 0, 1, tinted)));
}

void sun(Svg& s) {
    const float c = s.width() / 2.0f;
    s.circle(c, c, c, Style().f(s.radial(0.5f, 0.5f, 0.5f, {{0, rgb(0xfff6c8), 0.7f}, {0.35f, rgb(0xffe9a0), 0.35f},
                                                              {1, rgb(0xffd070), 0}})));
    s.circle(c, c, c * 0.3f, Style().f(s.radial(0.45f, 0.4f, 0.6f, {{0, pal::white}, {1, rgb(0xfff0b0)}})));
}

void stars(Svg& s) {
    Rng rng(hash("stars"));
    const float w = float(s.width()), h = float(s.height());
    for (int i = 0; i < 260; ++i) {
        const float x = rng.range(0, w), y = rng.range(0, h);
        // Fewer and fainter towards the horizon, at the bottom of the picture.
        const float fade = 1 - y / h;
        if (!rng.chance(0.25f + 0.75f * fade)) continue;
        const float r = rng.chance(0.08f) ? rng.range(2.2f, 3.2f) : rng.range(0.8f, 1.8f);
        const float op = rng.range(0.45f, 1.0f) * (0.35f + 0.65f * fade);
        wrapped(x, r * 4, w, [&](float xx) {
            if (r > 2) s.circle(xx, y, r * 3.5f, fill(pal::white, op * 0.12f));
            s.circle(xx, y, r, fill(pal::white, op));
        });
    }
}

// A puffy cloud: a row of overlapping lumps on a flat base, lit from above.
void cloud(Svg& s, uint64_t seed) {
    Rng rng(seed);
    const float w = float(s.width()), h = float(s.height());
    const float base = h * 0.78f;
    const Color top = pal::white, under = rgb(0xc9d0da);
    const std::string paint = s.linear(0, 0, 0, 1, {{0, top}, {0.55f, rgb(0xf2f4f7)}, {1, under}}, false);
    std::vector<Pt> lumps;
    const int n = rng.irange(4, 6);
    for (int i = 0; i < n; ++i) {
        const float t = (i + 0.5f) / n;
        const float r = h * rng.range(0.22f, 0.38f) * (1 - std::abs(t - 0.5f) * 0.9f);
        lumps.push_back({w * (0.14f + 0.72f * t) + rng.range(-10, 10), base - r * 0.6f - rng.range(0, h * 0.1f)});
        lumps.back().y = std::min(lumps.back().y, base - r * 0.5f);
        const float rr = r;
        s.circle(lumps.back().x, lumps.back().y, rr, Style().f(paint));
    }
    s.rect(w * 0.1f, base - h * 0.18f, w * 0.8f, h * 0.18f, Style().f(s.vgrad(rgb(0xeef1f5), under)), h * 0.09f);
    // a soft shade along the bottom
    s.ellipse(w * 0.5f, base - 2, w * 0.4f, h * 0.05f, fill(rgb(0xaab3c0), 0.35f));
}

// Distant ranges, pale with haze, tileable; `peaks` for the mountain sky, rolling hills for the forest.
void ranges(Svg& s, bool peaks) {
    const float w = float(s.width()), h = float(s.height());
    const Color back = peaks ? rgb(0xb3c0d6) : rgb(0xa9c2cc), front = peaks ? rgb(0x98a8c4) : rgb(0x8fb0b4);
    Ridge far(w, h * (peaks ? 0.42f : 0.5f));
    Ridge near(w, h * (peaks ? 0.6f : 0.66f));
    if (peaks) {
        far.wave(3, 30, 0.4f).wave(9, 10, 1.1f);
        for (float x : {180.f, 620.f, 1010.f, 1480.f, 1850.f}) far.peak(x, 170, h * 0.28f, 1.6f);
        near.wave(4, 24, 2.0f).wave(13, 6, 0.2f);
        for (float x : {400.f, 1240.f, 1700.f}) near.peak(x, 220, h * 0.2f, 1.4f);
    } else {
        far.wave(2, 34, 1.3f).wave(5, 16, 0.2f).wave(12, 5, 2.4f);
        near.wave(3, 26, 0.7f).wave(8, 9, 1.9f);
    }
    s.polygon(ridge_area(far, h + 4), Style().f(s.linear(0, 0, 0, 1, {{0, lighten(back, 0.12f)}, {1, back}})));
    if (peaks) {
        // snow on the tops of the back range
        std::vector<Pt> cap;
        for (float x = -12; x <= w + 12; x += 6) cap.push_back({x, std::min(far(x), h * 0.3f)});
        for (float x = w + 12; x >= -12; x -= 6) cap.push_back({x, h * 0.3f});
        s.polygon(cap, fill(rgb(0xeef2f8), 0.9f));
    }
    s.polygon(ridge_area(near, h + 4), Style().f(s.linear(0, 0, 0, 1, {{0, lighten(front, 0.08f)}, {1, front}})));
}

// Calls draw(dx, dy) for the picture's own place and its eight neighbours, so whatever crosses an
// edge comes back in at the other and the picture tiles both ways.
void around(Svg& s, const std::function<void(float, float)>& draw) {
    const float w = float(s.width()), h = float(s.height());
    for (float dx : {-w, 0.f, w})
        for (float dy : {-h, 0.f, h}) draw(dx, dy);
}

// Streaks of rain, slanted a little.
void rain(Svg& s) {
    Rng rng(hash("rain"));
    for (int i = 0; i < 110; ++i) {
        const float x = rng.range(0, float(s.width())), y = rng.range(0, float(s.height())), len = rng.range(40, 90);
        const Style st = stroke(rgb(0xdfe8f2), rng.chance(0.3f) ? 2.2f : 1.5f, rng.range(0.25f, 0.6f));
        around(s, [&](float dx, float dy) { s.line(x + dx, y + dy, x + dx - len * 0.18f, y + dy + len, st); });
    }
}

void snow(Svg& s) {
    Rng rng(hash("snow"));
    for (int i = 0; i < 70; ++i) {
        const float x = rng.range(0, float(s.width())), y = rng.range(0, float(s.height())), r = rng.range(1.5f, 4.5f);
        const Style st = fill(pal::white, rng.range(0.55f, 0.95f));
        around(s, [&](float dx, float dy) { s.circle(x + dx, y + dy, r, st); });
    }
}

}  // namespace

ART_PICTURES(register_sky) {
    // Opaque at the top of the sky, gone by the middle of the screen.
    add("Assets/Sky/zenith.png", 64, 540, [](Svg& s) { strip(s, {{0, {}, 1}, {0.45f, {}, 0.55f}, {1, {}, 0}}); });
    // Nothing above, full at the horizon (about 0.6 down) and below.
    add("Assets/Sky/horizon.png", 64, 540, [](Svg& s) { strip(s, {{0, {}, 0}, {0.35f, {}, 0.3f}, {0.62f, {}, 1}, {1, {}, 1}}); });
    add("Assets/Sky/storm.png", 64, 1120,
        [](Svg& s) { strip(s, {{0, {}, 1}, {0.55f, {}, 0.85f}, {1, {}, 0.5f}}, rgb(0x3a4048)); });
    add("Assets/Sky/sun.png", 220, 220, sun);
    add("Assets/Sky/stars.png", 1024, 1024, stars);
    add("Assets/Sky/cloud1.png", 520, 220, [](Svg& s) { cloud(s, 101); });
    add("Assets/Sky/cloud2.png", 440, 180, [](Svg& s) { cloud(s, 202); });
    add("Assets/Sky/cloud3.png", 600, 240, [](Svg& s) { cloud(s, 303); });
    add("Assets/Sky/far_hills.png", 2048, 512, [](Svg& s) { ranges(s, false); });
    add("Assets/Sky/far_peaks.png", 2048, 640, [](Svg& s) { ranges(s, true); });
    add("Assets/Weather/rain.png", 400, 540, rain);
    add("Assets/Weather/snow.png", 512, 540, snow);
}
