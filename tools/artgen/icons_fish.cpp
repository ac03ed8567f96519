// The 30 fish icons: one drawing function, one row of shape and colour per species.
// The fish faces right: its body is an outline of top and bottom profiles between the nose and the
// tail's root; fins, tail, patterns and face are placed from the same profiles.
#include <algorithm>
#include <string>

#include "icons.h"

using namespace art;

namespace {

// Each value is a single bit, so a row can combine marks with |, as in kSpots | kBand = 33. A new
// mark needs the next free power of two, 8192. The painting order is set by draw_patterns, not by
// these values.
enum Pattern : unsigned {
    kNone = 0,
    kSpots = 1,       // dark round spots on the upper body
    kBars = 2,        // vertical bars
    kStripe = 4,      // one dark lateral stripe
    kLines = 8,       // thin horizontal lines
    kMottle = 16,     // blotches
    kBand = 32,       // a coloured lateral band (the pattern colour)
    kPaleSpots = 64,  // light spots
    kEyeSpot = 128,   // a ringed spot before the tail
    kEarSpot = 256,   // a dark flap behind the gill
    kScutes = 512,    // rows of bony plates (sturgeons)
    kPores = 1024,    // gill pores and a round sucker mouth (lampreys)
    kScales = 2048,   // big visible scales
    kGrill = 4096,    // grill marks (cooked)
};

// Point does more than shape the tail: it also swaps the separate fins for a fringe, leaves out
// the fin rays and lets the body take more of the picture's width.
enum class Tail { Fork, Round, Square, Point, Shark, Fan };
// None also removes the pectoral fin. A flatfish or a fish with a Point tail gets a fringe instead
// of the fins chosen here.
enum class Dorsal { Normal, Spiny, Double, Sail, Long, Back, None };

// Rows are filled by position, and only the last two fields have defaults, so a row that sets wave
// must spell out flat as well. Length is fitted to the picture, but height, eye, snout and wave
// are plain pixels and are not scaled with it.
struct Fish {
    const char* path;
    uint32_t back, belly, fin, pat;
    unsigned pattern;
    float height;   // half height of the body at its deepest, pixels
    float belly_k;  // belly depth relative to the back
    // Must stay below 1, because Body::g divides by 1 - peak. The table uses 0.25 to 0.5.
    float peak;     // where the body is deepest, 0 nose .. 1 tail root
    float blunt;    // height at the nose relative to the deepest (0 pointed .. 0.8 blunt)
    float root;     // half height of the tail root relative to the deepest
    Tail tail;
    float tail_len;  // tail length relative to body length
    Dorsal dorsal;
    float fin_h;        // fin height relative to body height
    int barbels;        // pairs of whiskers
    float eye;          // eye radius, pixels
    // Taken out of the body's length, so a longer snout gives a shorter body and not a wider
    // picture. It also moves the eye back a little.
    float snout;        // extra pointed snout, pixels
    bool flat = false;  // a flatfish: both eyes on the top edge
    float wave = 0;     // a snaking body (eels), pixels
};

// The body's profiles: t runs 0 at the nose to 1 at the tail root.
struct Body {
    // Only a reference, so the Fish must outlive the Body. That holds for the changed copy in
    // draw_cooked, which lives until draw_fish returns.
    const Fish& f;
    // The x of the nose, the x of the tail root, and the base height of the centre line. The fish
    // faces right, so xn is the larger and x(t) falls as t grows.
    float xn, xp, yc;
    float x(float t) const { return xn - t * (xn - xp); }
    // Body height at t as a fraction of the deepest point: blunt at the nose, 1 at the peak, root
    // at the tail. Both halves reach 1 at the peak, so they join without a step. For the trout
    // (peak 0.4, blunt 0.35, root 0.42), t = 0.2 gives 0.35 + 0.65 * 0.78 = 0.86, and t = 0.7
    // gives 0.42 + 0.58 * 0.64 = 0.79.
    float g(float t, float blunt, float root) const {
        if (t < f.peak) {
            const float u = t / f.peak;
            return blunt + (1 - blunt) * std::pow(std::max(0.0f, std::sin(u * kPi / 2)), 0.7f);
        }
        const float u = (t - f.peak) / (1 - f.peak);
        // At t = 1 rounding can leave the cosine a hair below zero, and pow of a negative number
        // with a fractional exponent is NaN. The max keeps the base at zero or above.
        return root + (1 - root) * std::pow(std::max(0.0f, std::cos(u * kPi / 2)), 1.3f);
    }
    float mid(float t) const {
        // The centre line starts 0.12 of the height lower at the nose and levels out towards the
        // tail. The wave is multiplied by t, so the head stays still and the swing grows
        // backwards: a wave of 7 puts the tail root about 4 pixels lower.
        return yc + f.height * 0.12f * (1 - t) * (1 - t) + f.wave * std::sin(t * 2 * kPi + 0.6f) * t;
    }
    // y grows downwards, so the back is the centre line minus the height and the belly is the
    // centre line plus it.
    float top(float t) const { return mid(t) - f.height * g(t, f.blunt, f.root); }
    // The belly has its own depth factor and a nose 0.9 as blunt, so the chin is a little slimmer
    // than the forehead.
    float bottom(float t) const { return mid(t) + f.height * f.belly_k * g(t, f.blunt * 0.9f, f.root); }
    // Fins, marks and face are placed through this mapping, so they follow the body when a row's
    // shape or wave changes.
    Pt at(float t, float v) const { return {x(t), top(t) + (bottom(t) - top(t)) * v}; }  // v 0 back .. 1 belly

    // Runs along the back from nose to tail and returns along the belly, 74 points for n = 36. The
    // second loop must count down, or the outline would cross itself.
    std::vector<Pt> outline(int n = 36) const {
        std::vector<Pt> pts;
        for (int i = 0; i <= n; ++i) pts.push_back(at(float(i) / n, 0));
        for (int i = n; i >= 0; --i) pts.push_back(at(float(i) / n, 1));
        return pts;
    }
    // A band of the body between v0 and v1 over t0..t1, as a polygon.
    std::vector<Pt> band(float t0, float t1, float v0, float v1, int n = 16) const {
        std::vector<Pt> pts;
        // Goes out along v0 and back along v1, for the same reason as in outline.
        for (int i = 0; i <= n; ++i) pts.push_back(at(t0 + (t1 - t0) * i / n, v0));
        for (int i = n; i >= 0; --i) pts.push_back(at(t0 + (t1 - t0) * i / n, v1));
        return pts;
    }
};

void draw_tail(Svg& s, const Body& b, Color fin) {
    const Fish& f = b.f;
    // r equals the body's half height at the tail root on the back side, so the tail meets the
    // body at the same width.
    const float len = (b.xn - b.xp) * f.tail_len, r = f.height * f.root;
    // Starts 2 pixels inside the body. The body is painted later and covers the joint.
    const float x = b.xp + 2, y = b.mid(1);
    Path p;
    switch (f.tail) {
        case Tail::Fork:
            p.M(x, y - r)
                .C(x - len * 0.5f, y - r - len * 0.2f, x - len * 0.8f, y - r - len * 0.55f, x - len, y - r - len * 0.6f)
                .Q(x - len * 0.55f, y, x - len, y + r + len * 0.6f)
                .C(x - len * 0.8f, y + r + len * 0.55f, x - len * 0.5f, y + r + len * 0.2f, x, y + r)
                .Z();
            break;
        // Round and Fan share one shape; the rows tell them apart only through tail_len and root.
        case Tail::Round:
        case Tail::Fan:
            p.M(x, y - r * 0.8f)
                .L(x - len * 0.7f, y - r - len * 0.4f)
                .Q(x - len * 1.2f, y, x - len * 0.7f, y + r + len * 0.4f)
                .L(x, y + r * 0.8f)
                .Z();
            break;
        case Tail::Square:
            p.M(x, y - r)
                .L(x - len, y - r - len * 0.45f)
                .Q(x - len * 0.9f, y, x - len, y + r + len * 0.45f)
                .L(x, y + r)
                .Z();
            break;
        // Begins 4 pixels inside the body and 1 pixel wider than the root, then narrows to a tip,
        // so it carries on the line of the body.
        case Tail::Point:
            p.M(x + 4, y - r - 1)
                .Q(x - len * 0.4f, y - r * 0.6f, x - len, y)
                .Q(x - len * 0.4f, y + r * 0.6f, x + 4, y + r + 1)
                .Z();
            break;
        // Uneven lobes: the upper one rises 0.8 of the length above the root, the lower one drops
        // only 0.35 below it.
        case Tail::Shark:
            p.M(x, y - r)
                .C(x - len * 0.4f, y - r - len * 0.3f, x - len * 0.8f, y - r - len * 0.7f, x - len, y - r - len * 0.8f)
                .Q(x - len * 0.6f, y - r * 0.2f, x - len * 0.55f, y + r + len * 0.35f)
                .Q(x - len * 0.3f, y + r + len * 0.1f, x, y + r)
                .Z();
            break;
    }
    s.path(p, body(s, fin, 3, 0.2f, 0.15f));
    if (f.tail == Tail::Point) return;
    // fin rays
    for (int i = -2; i <= 2; ++i) {
        const float yy = y + i * (r + len * 0.4f) * 0.4f;
        s.line(x - 2, y + i * r * 0.3f, x - len * 0.75f, yy, stroke(darken(fin, 0.25f), 1.2f, 0.7f));
    }
}

// Runs before the body is painted, so the body hides the fin bases and only the parts beyond its
// edge show.
void draw_fins_behind(Svg& s, const Body& b, Color fin) {
    const Fish& f = b.f;
    const float h = f.height * f.fin_h;
    // Draws one fin on the back or belly edge between t0 and t1, hh pixels high. A larger lean
    // moves the tip towards the tail: 0 puts it 0.3 of the way along the base, 0.2 puts it
    // halfway.
    auto fin_on = [&](float t0, float t1, float hh, bool top, float lean) {
        Path p;
        // The base is taken just inside the edge, and sg is the outward direction: -1 is up, 1 is
        // down. Subtracting sg * 2 below sinks the ends 2 pixels deeper into the body, so no gap
        // shows.
        const float v = top ? 0.02f : 0.98f, sg = top ? -1.0f : 1.0f;
        const Pt a = b.at(t0, v), c = b.at(t1, v);
        const Pt peak{a.x + (c.x - a.x) * (0.3f + lean), (a.y + c.y) / 2 + sg * hh};
        p.M(a.x + 2, a.y - sg * 2)
            .Q(a.x + (peak.x - a.x) * 0.3f, peak.y, peak.x, peak.y)
            .Q(c.x + (peak.x - c.x) * 0.2f, (peak.y + c.y) / 2, c.x - 1, c.y - sg * 2)
            .Z();
        s.path(p, body(s, fin, 2.5f, 0.2f, 0.15f));
        for (int i = 1; i < 5; ++i) {
            // Four rays start at fifths of the base and stop at 85 percent of the way to the tip,
            // so none reaches the fin's edge.
            const Pt base = lerp(a, c, i / 5.0f);
            s.line(base, lerp(base, peak, 0.85f), stroke(darken(fin, 0.25f), 1.1f, 0.7f));
        }
    };
    switch (f.dorsal) {
        case Dorsal::Normal:
            fin_on(0.3f, 0.55f, h, true, 0.2f);
            break;
        case Dorsal::Spiny:
            fin_on(0.28f, 0.5f, h, true, 0.0f);
            fin_on(0.52f, 0.72f, h * 0.8f, true, 0.1f);
            // Five spines from t = 0.3 to 0.46, inside the front fin's 0.28 to 0.5, so they are
            // painted over that fin.
            for (int i = 0; i < 5; ++i) {
                const Pt base = b.at(0.3f + i * 0.04f, 0.02f);
                s.line(base.x, base.y, base.x - 1, base.y - h * 0.95f, stroke(darken(fin, 0.4f), 1.4f));
            }
            break;
        case Dorsal::Double:
            fin_on(0.3f, 0.48f, h, true, 0.0f);
            fin_on(0.55f, 0.72f, h * 0.8f, true, 0.1f);
            break;
        case Dorsal::Sail:
            // The tallest fin: with height 17 and fin_h 1.1, h is 18.7 and the sail stands about
            // 34 pixels high.
            fin_on(0.22f, 0.7f, h * 1.8f, true, 0.25f);
            break;
        case Dorsal::Long:
            fin_on(0.25f, 0.85f, h * 0.7f, true, 0.3f);
            break;
        case Dorsal::Back:
            fin_on(0.62f, 0.82f, h, true, 0.2f);
            break;
        case Dorsal::None:
            break;
    }
    // anal and pelvic fins
    if (f.dorsal == Dorsal::None) return;
    fin_on(0.68f, 0.86f, h * 0.6f, false, 0.3f);
    fin_on(0.4f, 0.5f, h * 0.45f, false, 0.3f);
}

// The long fringe fin of eels, lampreys and flatfish: a slightly bigger body outline behind.
void draw_fringe(Svg& s, const Body& b, Color fin, float from, float grow) {
    std::vector<Pt> pts;
    for (int i = 0; i <= 30; ++i) {
        const float t = from + (1 - from) * i / 30.0f;
        // The fringe grows from nothing at from to its full width a sixth of the body further on,
        // so it rises smoothly out of the body. From 0.45 it is full at about 0.62.
        pts.push_back({b.x(t), b.top(t) - grow * std::min(1.0f, (t - from) * 6)});
    }
    // One point behind the tail root rounds off the end: 9 pixels out for a flatfish, 6 for an
    // eel.
    pts.push_back({b.xp - grow * 1.5f, b.mid(1)});
    for (int i = 30; i >= 0; --i) {
        const float t = from + (1 - from) * i / 30.0f;
        pts.push_back({b.x(t), b.bottom(t) + grow * std::min(1.0f, (t - from) * 6)});
    }
    s.path(Path().smooth(pts, true, 0.5f), body(s, fin, 2.5f, 0.2f, 0.15f));
}

// The tests are independent, so a fish can carry several marks, and later ones cover earlier ones.
// Mottles and spots draw from the same random stream: changing how many numbers the mottles use
// also moves the spots of the halibut, which has both.
void draw_patterns(Svg& s, const Body& b, Color pat, Rng& rng) {
    const Fish& f = b.f;
    const unsigned p = f.pattern;
    if (p & kBand) s.path(Path().smooth(b.band(0.2f, 0.95f, 0.42f, 0.6f), true, 0.5f), fill(pat, 0.75f));
    if (p & kStripe) s.path(Path().smooth(b.band(0.15f, 1.0f, 0.44f, 0.56f), true, 0.5f), fill(pat, 0.8f));
    if (p & kLines)
        for (float v : {0.25f, 0.38f, 0.51f, 0.64f}) {
            std::vector<Pt> l;
            for (int i = 0; i <= 10; ++i) l.push_back(b.at(0.25f + i * 0.07f, v));
            s.path(Path().smooth(l, false), stroke(pat, 1.6f, 0.8f));
        }
    if (p & kBars)
        for (int i = 0; i < 6; ++i) {
            // Six narrow bars from t = 0.3 to about 0.9. They stop at v = 0.72, which leaves the
            // belly clear.
            const float t = 0.3f + i * 0.11f;
            s.path(Path().smooth(b.band(t, t + 0.045f, 0.04f, 0.72f, 3), true, 0.6f), fill(pat, 0.55f));
        }
    if (p & kMottle)
        for (int i = 0; i < 9; ++i) {
            const Pt c = b.at(rng.range(0.25f, 0.9f), rng.range(0.15f, 0.7f));
            s.path(blob(c, rng.range(3.5f, 6.5f), 6, 0.35f, rng.next()), fill(pat, 0.7f));
        }
    if (p & (kSpots | kPaleSpots)) {
        // Both kinds of spot share this loop. If a row set both bits, the dark colour would win,
        // but the spots would still reach down to 0.75 like pale ones.
        const Color c = (p & kSpots) ? pat : lighten(pat, 0.3f);
        for (int i = 0; i < 18; ++i) {
            const Pt q = b.at(rng.range(0.22f, 0.97f), rng.range(0.1f, (p & kPaleSpots) ? 0.75f : 0.5f));
            s.circle(q.x, q.y, rng.range(1.3f, 2.4f), fill(c, 0.9f));
        }
    }
    if (p & kScales) {
        for (int row = 0; row < 4; ++row)
            for (int i = 0; i < 7; ++i) {
                // Odd rows move back by 0.045, half the column step of 0.09, so the scales overlap
                // like bricks.
                const float t = 0.3f + i * 0.09f + (row % 2) * 0.045f;
                const Pt q = b.at(t, 0.18f + row * 0.2f);
                s.path(Path().M(q.x + 3, q.y - 4).Q(q.x - 4, q.y, q.x + 3, q.y + 4),
                       stroke(darken(pat, 0.1f), 1.2f, 0.55f));
            }
    }
    if (p & kScutes)
        for (float v : {0.05f, 0.45f}) {
            for (int i = 0; i < 9; ++i) {
                // Nine diamonds from t = 0.2 to 0.88 in each row, one row along the back and one
                // near the middle of the side.
                const Pt q = b.at(0.2f + i * 0.085f, v);
                s.polygon({{q.x - 3, q.y}, {q.x, q.y - 2.5f}, {q.x + 3, q.y}, {q.x, q.y + 2.5f}},
                          Style().f(lighten(pat, 0.4f)).s(darken(pat, 0.2f), 1));
            }
        }
    if (p & kGrill)
        for (int i = 0; i < 4; ++i) {
            const float t = 0.3f + i * 0.15f;
            // The lower end has a smaller t, so it lies nearer the nose and the mark slants. The
            // colour is fixed and does not come from the row.
            std::vector<Pt> mark = {b.at(t, 0.1f), b.at(t - 0.06f, 0.9f)};
            s.path(Path().poly(mark, false), stroke(rgb(0x2e1a0c), 3.5f, 0.75f));
        }
    if (p & kEyeSpot) {
        // Painted after the mottles, so a blotch can't hide the ring near the tail.
        const Pt q = b.at(0.9f, 0.35f);
        s.circle(q.x, q.y, 4.5f, Style().f(rgb(0x1a1a1a)).s(rgb(0xf08020), 2));
    }
    if (p & kEarSpot) {
        const Pt q = b.at(0.27f, 0.35f);
        s.ellipse(q.x, q.y, 4.5f, 3.5f, fill(rgb(0x1e2430)));
    }
}

void draw_face(Svg& s, const Body& b, Color back) {
    const Fish& f = b.f;
    const Color dark = outline_of(back);
    // A flatfish gets only its two eyes: the early return leaves out the gill cover, mouth and
    // whiskers.
    if (f.flat) {
        for (float dx : {0.0f, 10.0f}) {
            // The second eye is taken at t = 0.17 instead of 0.12, then moved another 10 pixels
            // back and 2 down, so the pair sits along the top edge.
            const Pt e = b.at(0.12f + dx / 200, 0.12f);
            s.circle(e.x - dx, e.y - 3 + dx * 0.2f, f.eye, Style().f(rgb(0xf2e6b0)).s(dark, 1.5f));
            s.circle(e.x - dx + 0.8f, e.y - 3 + dx * 0.2f, f.eye * 0.55f, fill(rgb(0x151515)));
        }
        return;
    }
    // gill cover
    std::vector<Pt> gill;
    for (int i = 0; i <= 6; ++i) {
        const float v = 0.12f + i * 0.12f;
        // The line runs from v = 0.12 to 0.84 and bows towards the tail, from about t = 0.24 at
        // its ends to 0.27 in the middle.
        gill.push_back(b.at(0.22f + 0.05f * std::sin(v * kPi), v));
    }
    s.path(Path().smooth(gill, false), stroke(darken(back, 0.35f), 1.8f, 0.8f));
    // eye
    const Pt e = b.at(0.08f + f.snout / 300, 0.3f);
    // Eyeball, pupil and glint are painted in that order. The pupil and glint are moved towards
    // the nose, so the fish looks ahead.
    s.circle(e.x, e.y, f.eye, Style().f(rgb(0xf4efd8)).s(dark, 1.5f));
    s.circle(e.x + f.eye * 0.15f, e.y, f.eye * 0.6f, fill(rgb(0x141414)));
    s.circle(e.x + f.eye * 0.35f, e.y - f.eye * 0.35f, f.eye * 0.22f, fill(pal::white));
    // mouth
    const Pt m = b.at(0.0f, 0.55f);
    // The pore bit also replaces the normal mouth with a round one. The seven pores run from t =
    // 0.17 to 0.32, just behind the eye.
    if (f.pattern & kPores) {
        s.circle(m.x - 2, m.y, 4, Style().f(rgb(0xd88a80)).s(dark, 1.5f));
        for (int i = 0; i < 7; ++i) {
            const Pt q = b.at(0.17f + i * 0.025f, 0.45f);
            s.circle(q.x, q.y, 1.2f, fill(dark));
        }
    } else {
        s.path(Path().M(m.x - 1, m.y).Q(m.x - 5, m.y + 2, m.x - 8, m.y + 1), stroke(dark, 1.8f));
    }
    // Each step draws one whisker hanging down and one curling up. Further pairs are longer: the
    // hanging one ends 14 pixels below the mouth for the first and 19 for the second.
    for (int i = 0; i < f.barbels; ++i) {
        const float k = float(i);
        s.path(Path().M(m.x - 2, m.y + 1).Q(m.x + 4 + k * 2, m.y + 6 + k * 3, m.x - 2 + k * 3, m.y + 14 + k * 5),
               stroke(dark, 1.6f));
        s.path(Path().M(m.x - 4, m.y - 1).Q(m.x + 6, m.y - 8 - k * 2, m.x + 2, m.y - 2 - k * 6),
               stroke(dark, 1.3f, 0.8f));
    }
}

// The calls must keep this order, since each layer covers the one before: shadow, tail and fins,
// body fill, snout, marks, sheen, outline, pectoral fin, face.
void draw_fish(Svg& s, const Fish& f) {
    const Color back = rgb(f.back), belly = rgb(f.belly), fin = rgb(f.fin), pat = rgb(f.pat);
    // fit nose-to-tail into 12..116
    const float total = 104;
    // Solves for the body length so that body, snout and a share of the tail add up to 104. The
    // trout gets 104 / (1 + 0.28 * 0.8) = 85 pixels, so its tail root is at x = 31. A pointed tail
    // counts for only 0.3 of its length, which leaves more room for the body.
    const float body_len = (total - f.snout) / (1 + f.tail_len * (f.tail == Tail::Point ? 0.3f : 0.8f));
    // The snout is added in front of the body, so the nose moves back by its length and the tip
    // still lands on 116.
    const float xn = 116 - f.snout;
    Body b{f, xn, xn - body_len, f.flat ? 64.0f : 66.0f};
    // Seeding from the path gives each species its own marks and repeats them whenever the same
    // row is drawn again.
    Rng rng(hash(f.path));

    // The shadow lies 14 pixels below the deepest belly, so it follows the fish's height: y = 97
    // for the trout.
    shadow(s, 64, 64 + f.height * f.belly_k + 14, 46, 6, 0.22f);
    draw_tail(s, b, fin);
    if (f.flat || f.tail == Tail::Point)
        draw_fringe(s, b, fin, f.flat ? 0.1f : 0.45f, f.flat ? 6 : 4);
    else
        draw_fins_behind(s, b, fin);

    const std::vector<Pt> out = b.outline();
    const Path outline = Path().smooth(out, true, 0.5f);
    // Filled without a stroke here. The same path is stroked further down, after the marks, so the
    // outline stays unbroken where a mark touches the edge.
    s.path(outline,
           Style().f(s.linear(0, 0, 0, 1,
                              {{0, darken(back, 0.1f)}, {0.45f, back}, {0.62f, mix(back, belly, 0.6f)}, {1, belly}})));
    if (f.snout > 0) {
        // the long snout of sturgeons and pikes
        const Pt n = b.at(0, 0.5f);
        Path sn;
        // The snout starts 2 pixels inside the body to hide the seam, and has its own gradient and
        // outline because it isn't part of the body's path.
        sn.M(n.x - 2, n.y - f.height * 0.3f)
            .Q(n.x + f.snout * 0.6f, n.y - f.height * 0.25f, n.x + f.snout, n.y - 1)
            .Q(n.x + f.snout * 0.5f, n.y + f.height * 0.25f, n.x - 2, n.y + f.height * 0.35f)
            .Z();
        s.path(sn, Style().f(s.vgrad(back, belly)).s(outline_of(back), 3));
    }
    // Marks go over the fill but under the sheen and outline, which ties them into the body.
    draw_patterns(s, b, pat, rng);
    // a soft sheen along the back, then the outline over everything
    std::vector<Pt> sheen;
    for (int i = 0; i <= 10; ++i) sheen.push_back(b.at(0.12f + i * 0.06f, 0.16f));
    s.path(Path().smooth(sheen, false), shine(2.5f, 0.35f));
    s.path(outline, Style().s(outline_of(back), 3));
    // Flatfish and fish without a dorsal fin have no pectoral fin either; their fringe takes the
    // place of all fins.
    if (!f.flat && f.dorsal != Dorsal::None) {
        // the pectoral fin, over the body
        const Pt a = b.at(0.27f, 0.62f);
        s.path(Path().M(a).Q(a.x - 10, a.y - 2, a.x - 16, a.y + 6).Q(a.x - 8, a.y + 7, a.x, a.y + 3).Z(),
               Style().f(fin, 0.85f).s(darken(fin, 0.3f), 1.5f));
    }
    // Comes last so that no mark or fin can cover the eye and mouth.
    draw_face(s, b, back);
}

// Colours: back, belly, fins, pattern.
const Fish kFish[] = {
    {"Assets/items/fish/carp.png", 0x8f7a34, 0xe9c777, 0xb48a44, 0x6a5424, kScales, 26, 1.0f, 0.4f, 0.45f, 0.35f,
     Tail::Fork, 0.3f, Dorsal::Long, 0.55f, 1, 4, 0},
    {"Assets/items/icon_pike.png", 0x52703a, 0xe2e2b0, 0x9a8a4a, 0xd8e0a0, kPaleSpots, 15, 0.9f, 0.5f, 0.35f, 0.5f,
     Tail::Fork, 0.3f, Dorsal::Back, 0.8f, 0, 3.5f, 8},
    {"Assets/items/fish/trout.png", 0x6f7a3e, 0xf0e4c8, 0xa89a60, 0x1f1f1f, kSpots | kBand, 19, 1.0f, 0.4f, 0.35f,
     0.42f, Tail::Square, 0.28f, Dorsal::Normal, 0.7f, 0, 4, 0},
    {"Assets/items/fish/salmon.png", 0x4e6a80, 0xf4e8e2, 0x7a8a96, 0x2a3440, kSpots, 19, 1.0f, 0.42f, 0.3f, 0.38f,
     Tail::Fork, 0.3f, Dorsal::Normal, 0.7f, 0, 4, 0},
    {"Assets/items/fish/bluegill.png", 0x3f6a6a, 0xf09a3a, 0x4a6a70, 0x24424a, kBars | kEarSpot, 32, 1.0f, 0.45f, 0.55f,
     0.3f, Tail::Fork, 0.25f, Dorsal::Spiny, 0.45f, 0, 4.5f, 0},
    {"Assets/items/fish/yellow_perch.png", 0xb8a23a, 0xf4ecb0, 0xe8803a, 0x3a4a24, kBars, 22, 1.0f, 0.42f, 0.4f, 0.32f,
     Tail::Fork, 0.28f, Dorsal::Spiny, 0.6f, 0, 4.5f, 0},
    {"Assets/items/fish/black_crappie.png", 0x5a6a50, 0xdadccc, 0x6a7060, 0x1f2a1c, kMottle, 29, 1.0f, 0.45f, 0.5f,
     0.3f, Tail::Fork, 0.25f, Dorsal::Sail, 0.45f, 0, 5, 0},
    {"Assets/items/fish/white_crappie.png", 0x90a09a, 0xf4f6ee, 0xa8b0a4, 0x5a6a62, kBars, 28, 1.0f, 0.45f, 0.5f, 0.3f,
     Tail::Fork, 0.25f, Dorsal::Sail, 0.4f, 0, 5, 0},
    {"Assets/items/fish/chanel_catfish.png", 0x5a6a7a, 0xe6e8ea, 0x6a7480, 0x2a323a, kSpots, 18, 1.0f, 0.3f, 0.7f, 0.4f,
     Tail::Fork, 0.32f, Dorsal::Normal, 0.7f, 2, 3, 0},
    {"Assets/items/fish/flathead_catfish.png", 0x8a7440, 0xe8dcaa, 0x7a6838, 0x4a3a1c, kMottle, 18, 0.9f, 0.3f, 0.75f,
     0.45f, Tail::Round, 0.22f, Dorsal::Normal, 0.6f, 2, 2.5f, 0},
    {"Assets/items/fish/fresh_water_drum.png", 0x8a9098, 0xeae6de, 0x9aa0a8, 0x6a7078, kScales, 28, 0.7f, 0.4f, 0.4f,
     0.3f, Tail::Round, 0.25f, Dorsal::Long, 0.5f, 0, 4.5f, 0},
    {"Assets/items/fish/white_bass.png", 0x7c8a98, 0xf2f4f4, 0x98a4ae, 0x3c4652, kLines, 24, 1.0f, 0.42f, 0.38f, 0.3f,
     Tail::Fork, 0.3f, Dorsal::Double, 0.65f, 0, 4.5f, 0},
    {"Assets/items/fish/tench.png", 0x4a5a2a, 0xb8b060, 0x3e4a24, 0x2a3418, kNone, 22, 1.0f, 0.42f, 0.55f, 0.5f,
     Tail::Round, 0.28f, Dorsal::Normal, 0.6f, 1, 3, 0},
    {"Assets/items/fish/sea_lamprey.png",
     0x6a6250,
     0xc8bea2,
     0x7a7058,
     0x3e3826,
     kMottle | kPores,
     11,
     1.0f,
     0.3f,
     0.9f,
     0.3f,
     Tail::Point,
     0.3f,
     Dorsal::None,
     0.6f,
     0,
     3,
     0,
     false,
     7},
    {"Assets/items/fish/eel.png",
     0x4e4a26,
     0xe0cf78,
     0x5e5a30,
     0x2e2c16,
     kNone,
     11,
     1.0f,
     0.25f,
     0.85f,
     0.25f,
     Tail::Point,
     0.3f,
     Dorsal::None,
     0.6f,
     0,
     3,
     0,
     false,
     9},
    {"Assets/items/fish/sterlet.png", 0x7a6a58, 0xf0e6d4, 0x8a7a66, 0x6a5a4a, kScutes, 13, 0.9f, 0.35f, 0.25f, 0.3f,
     Tail::Shark, 0.35f, Dorsal::Back, 0.7f, 1, 2.5f, 12},
    {"Assets/items/fish/sturgeon.png", 0x5e6e3a, 0xdad6b4, 0x6a7444, 0x48552a, kScutes, 16, 0.9f, 0.35f, 0.3f, 0.3f,
     Tail::Shark, 0.35f, Dorsal::Back, 0.7f, 1, 3, 8},
    {"Assets/items/fish/minnow.png", 0x8a9068, 0xeee8cc, 0x9aa078, 0x3a3e2a, kStripe, 14, 1.0f, 0.42f, 0.4f, 0.38f,
     Tail::Fork, 0.3f, Dorsal::Normal, 0.7f, 0, 4, 0},
    {"Assets/items/fish/sardine.png", 0x3e6a8e, 0xf0f4f6, 0x8aa0b0, 0x1c2c3c, kSpots, 14, 1.0f, 0.4f, 0.3f, 0.32f,
     Tail::Fork, 0.3f, Dorsal::Normal, 0.6f, 0, 4, 0},
    {"Assets/items/fish/halibut.png", 0x6a5a3a, 0xa89468, 0x7a6a48, 0x4a3e24, kPaleSpots | kMottle, 30, 1.0f, 0.45f,
     0.35f, 0.2f, Tail::Fan, 0.2f, Dorsal::None, 0.5f, 0, 3.5f, 0, true},
    {"Assets/items/fish/sole.png", 0x9a7a4e, 0xc4a878, 0xa8885a, 0x5a4426, kSpots, 28, 1.0f, 0.45f, 0.6f, 0.2f,
     Tail::Round, 0.15f, Dorsal::None, 0.5f, 0, 3, 0, true},
    {"Assets/items/fish/creek_chub.png", 0x6e7450, 0xe8dcc0, 0x9a8a68, 0x2e3020, kStripe | kScales, 18, 1.0f, 0.4f,
     0.5f, 0.38f, Tail::Fork, 0.28f, Dorsal::Normal, 0.6f, 0, 4.5f, 0},
    {"Assets/items/fish/white_sturgeon.png", 0x9a9a94, 0xf0eee8, 0xaaaaa2, 0x7a7a74, kScutes, 16, 0.9f, 0.35f, 0.3f,
     0.3f, Tail::Shark, 0.35f, Dorsal::Back, 0.7f, 1, 3, 6},
    {"Assets/items/fish/arctic_char.png", 0x3e5a52, 0xe8683a, 0xd85a34, 0xf4d8a8, kPaleSpots, 19, 1.0f, 0.42f, 0.35f,
     0.4f, Tail::Fork, 0.28f, Dorsal::Normal, 0.65f, 0, 4, 0},
    {"Assets/items/fish/oscar.png", 0x3e3a30, 0x6a5a40, 0x3a342a, 0xf08a2a, kMottle | kEyeSpot, 29, 1.0f, 0.45f, 0.5f,
     0.3f, Tail::Round, 0.25f, Dorsal::Long, 0.5f, 0, 4.5f, 0},
    {"Assets/items/fish/mollies.png", 0x262628, 0x4a4a50, 0x303034, 0x6a6a72, kNone, 21, 1.0f, 0.42f, 0.4f, 0.42f,
     Tail::Round, 0.32f, Dorsal::Sail, 0.55f, 0, 4.5f, 0},
    {"Assets/items/fish/platies.png", 0xe2542a, 0xf4a050, 0xe86a30, 0x2a1a10, kNone, 28, 1.0f, 0.45f, 0.45f, 0.4f,
     Tail::Round, 0.3f, Dorsal::Normal, 0.55f, 0, 5, 0},
    {"Assets/items/fish/cherry_barb.png", 0xc03a30, 0xf08070, 0xd8504a, 0x4a1414, kStripe, 19, 1.0f, 0.42f, 0.45f,
     0.38f, Tail::Fork, 0.3f, Dorsal::Normal, 0.65f, 1, 4.5f, 0},
    {"Assets/items/fish/arctic_greyling.png", 0x6a6a88, 0xdcd4e0, 0x7a6ea0, 0x2a2a3e, kSpots, 17, 1.0f, 0.4f, 0.35f,
     0.36f, Tail::Fork, 0.3f, Dorsal::Sail, 1.1f, 0, 4, 0},
    {"Assets/items/fish/arctic_lamprey.png",
     0x5e6a74,
     0xc8d0d4,
     0x6a7680,
     0x3a4450,
     kPores,
     9,
     1.0f,
     0.3f,
     0.9f,
     0.3f,
     Tail::Point,
     0.3f,
     Dorsal::None,
     0.6f,
     0,
     2.5f,
     0,
     false,
     5},
};

// Cooked fish: a species' shape, browned, with grill marks, on a leaf.
struct Cooked {
    const char* path;
    // Must match a path in kFish exactly. If none matches, register_fish adds no picture for this
    // row and reports nothing.
    const char* species;  // path of the raw fish's row
};
const Cooked kCooked[] = {
    {"Assets/items/icon_carp_cooked.png", "Assets/items/fish/carp.png"},
    {"Assets/items/icon_pike_cooked.png", "Assets/items/icon_pike.png"},
    {"Assets/items/icon_CookedFish.png", "Assets/items/fish/trout.png"},
};

void draw_cooked(Svg& s, const Fish& raw) {
    // Works on a copy, so the raw fish's row in the table keeps its own colours and marks.
    Fish f = raw;
    f.back = 0x8a4e22, f.belly = 0xdca460, f.fin = 0x6a3a1a, f.pat = 0x5a3414;
    // Keeps the scales and drops all other marks: the carp ends with kScales | kGrill, while the
    // trout loses its spots and band and has grill marks only.
    f.pattern = (raw.pattern & kScales) | kGrill;
    // The leaf is painted first so that the fish lies on top of it.
    leaf_shape(s, {64, 74}, 116, -8, rgb(0x5f9a3a), true, 0.3f);
    draw_fish(s, f);
}

}  // namespace

ART_PICTURES(register_fish) {
    // The lambda refers to the table row, which outlasts this call, so the drawing can run later.
    for (const Fish& f : kFish) add(f.path, kIcon, kIcon, [&f](Svg& s) { draw_fish(s, f); });
    // Finds the raw row for each cooked picture. One side is turned into a std::string so the
    // texts are compared; == on two char pointers would compare addresses. The lambda holds the
    // raw fish's row, as draw_cooked needs nothing from the Cooked row.
    for (const Cooked& c : kCooked)
        for (const Fish& f : kFish)
            if (std::string(f.path) == c.species) add(c.path, kIcon, kIcon, [&f](Svg& s) { draw_cooked(s, f); });
}
