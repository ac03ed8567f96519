// Garment fabrics (garment.h).
#include "garment.h"

#include <algorithm>

namespace art {

// Counts how often a ray from p to the right crosses the edges; an odd count means inside. In a
// square from (0, 0) to (10, 10), the point (5, 5) crosses only the right side. An empty polygon
// gives false.
bool inside(const std::vector<Pt>& poly, Pt p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Pt a = poly[i], b = poly[j];
        // Comparing with > at both ends counts a corner shared by two edges once, and skips
        // horizontal edges, which would otherwise divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

namespace {

struct Bounds {
    // Starts inverted so that the first point sets all four sides. An empty polygon leaves it
    // inverted, and loops from y0 to y1 then do not run.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};
Bounds bounds(const std::vector<Pt>& poly) {
    Bounds b;
    for (Pt p : poly)
        b.x0 = std::min(b.x0, p.x), b.y0 = std::min(b.y0, p.y), b.x1 = std::max(b.x1, p.x), b.y1 = std::max(b.y1, p.y);
    return b;
}

Path outline_path(const std::vector<Pt>& poly, bool smooth) {
    return smooth ? Path().smooth(poly, true, 0.35f) : Path().poly(poly, true);
}

// The polygon's edges broken into tufts that stick out by `h`, for a shaggy silhouette.
std::vector<Pt> shaggy(const std::vector<Pt>& poly, float step, float h, Rng& rng) {
    std::vector<Pt> out;
    // orientation decides which side is outward
    float area = 0;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        area += (poly[j].x - poly[i].x) * (poly[j].y + poly[i].y);
    const float sgn = area > 0 ? -1.0f : 1.0f;
    bool tip = false;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Pt a = poly[i], b = poly[(i + 1) % poly.size()];
        const Pt d = b - a;
        const float len = std::hypot(d.x, d.y);
        // At least one piece, so an edge shorter than step still contributes its starting corner.
        const int n = std::max(1, int(len / step));
        const Pt nrm{d.y / len * sgn, -d.x / len * sgn};
        for (int k = 0; k < n; ++k) {
            const Pt p = lerp(a, b, float(k) / float(n));
            // Points alternate between a long random offset to one side of the edge and a short
            // fixed one to the other. k / n stays below 1, so a corner is added once, by the edge
            // that starts there, and tip carries on across corners.
            out.push_back(tip ? p + nrm * (h * rng.range(0.6f, 1.1f)) : p - nrm * (h * 0.2f));
            tip = !tip;
        }
    }
    return out;
}

void hide(Svg& s, const std::vector<Pt>& poly, float unit, uint64_t seed, float outline, bool smooth) {
    const Color c = pal::leather;
    const Path p = outline_path(poly, smooth);
    s.path(p, body(s, c, outline, 0.18f, 0.16f));
    Rng rng(seed);
    const Bounds b = bounds(poly);
    // soft patches of darker and lighter leather
    for (int i = 0; i < 6; ++i) {
        const Pt q{rng.range(b.x0, b.x1), rng.range(b.y0, b.y1)};
        const float r = unit * rng.range(1.0f, 1.8f);
        // Patches are not clipped to the garment, so one is dropped unless points beyond its four
        // extremes lie inside. With unit 10 and r = 15 the test reaches 34.5 from the centre.
        // Fewer than six patches may therefore appear.
        const float m = r * 1.3f + unit * 1.5f;
        if (!inside(poly, q + Pt{-m, 0}) || !inside(poly, q + Pt{m, 0}) || !inside(poly, q + Pt{0, -m}) ||
            !inside(poly, q + Pt{0, m}))
            continue;
        s.ellipse(q.x, q.y, r * 1.3f, r, fill(i % 2 ? lighten(c, 0.2f) : darken(c, 0.12f), 0.45f));
    }
    // a seam of stitches just inside the edge
    Pt cen{};
    for (Pt q : poly) cen = cen + q;
    cen = cen * (1.0f / float(poly.size()));
    std::vector<Pt> in;
    for (Pt q : poly) {
        const Pt d = q - cen;
        // The lower limit avoids a division by zero for a corner that coincides with the centre.
        const float len = std::max(1e-3f, std::hypot(d.x, d.y));
        // Moves each corner towards the centre by 1.3 units, but by no more than half its
        // distance, so the seam cannot pass the centre on narrow pieces. With unit 10, a corner
        // 100 away moves 13 and one 20 away moves 10.
        in.push_back(q - d * (std::min(unit * 1.3f, len * 0.5f) / len));
    }
    const Path seam = smooth ? Path().smooth(in, true, 0.35f) : Path().poly(in, true);
    s.path(seam, Style()
                     .s(rgb(0xf1dcb0), std::max(1.0f, unit * 0.28f))
                     .dashes(std::to_string(unit * 0.7f) + " " + std::to_string(unit * 0.55f))
                     .caps("butt"));
    // The outline is stroked again so that the patches and the seam cannot break it.
    s.path(p, Style().s(outline_of(c), outline));
}

void fur(Svg& s, const std::vector<Pt>& poly, float unit, uint64_t seed, float outline) {
    const Color c = pal::fur;
    Rng rng(seed);
    // Takes its random numbers before the tufts do, so a change to the edge also changes the tufts
    // for the same seed.
    const std::vector<Pt> edge = shaggy(poly, unit * 0.8f, unit * 0.55f, rng);
    s.path(Path().smooth(edge, true, 0.7f), body(s, c, outline, 0.22f, 0.22f));
    // rows of short tufts, each a little curl of lighter or darker hair
    const Bounds b = bounds(poly);
    const float step = unit * 1.05f;
    int row = 0;
    // Every other row starts half a step further in, which together with the jitter below keeps
    // the tufts from forming columns.
    for (float y = b.y0 + step * 0.5f; y < b.y1; y += step, ++row)
        for (float x = b.x0 + (row % 2 ? step * 0.5f : 0); x < b.x1; x += step) {
            const Pt q{x + rng.range(-0.25f, 0.25f) * unit, y + rng.range(-0.25f, 0.25f) * unit};
            // Only the root of the tuft is tested; its curl hangs downwards and may reach past the
            // lower edge.
            if (!inside(poly, q)) continue;
            const int tone = rng.irange(0, 2);
            const Color col = tone == 0   ? lighten(c, 0.32f)
                              : tone == 1 ? darken(c, 0.28f)
                                          : mix(c, pal::fur_grey, 0.7f);
            const float len = unit * rng.range(0.7f, 1.0f), bend = unit * rng.range(-0.35f, 0.35f);
            s.path(Path().M(q.x - unit * 0.2f, q.y).Q(q.x + bend, q.y + len * 0.6f, q.x + bend * 0.5f, q.y + len),
                   stroke(col, std::max(0.9f, unit * 0.3f), 0.9f));
        }
}

void leaves(Svg& s, const std::vector<Pt>& poly, float unit, uint64_t seed, float outline) {
    const Color c = pal::leaf;
    Rng rng(seed);
    const Bounds b = bounds(poly);
    // A dark base under the leaves, so gaps between them look like shade.
    s.path(Path().smooth(poly, true, 0.35f), Style().f(darken(c, 0.35f)).s(outline_of(c), outline));
    // rows of leaves pointing down, lower rows drawn over upper ones (like shingles)
    const float dy = unit * 1.15f, dx = unit * 1.2f;
    int row = 0;
    const Color tones[3] = {c, lighten(c, 0.12f), mix(c, rgb(0x8aa83a), 0.5f)};
    for (float y = b.y0; y <= b.y1 + dy * 0.5f; y += dy, ++row) {
        for (float x = b.x0 + (row % 2 ? dx * 0.5f : 0); x <= b.x1 + dx * 0.5f; x += dx) {
            Pt q{x + rng.range(-1, 1) * unit * 0.15f, y};
            // keep leaves whose top sits inside, nudging edge ones inwards
            if (!inside(poly, q)) continue;
            // At 1.5 to 1.9 units a leaf is longer than the row spacing of 1.15, so each row
            // covers the tips of... the roots of the next are laid over its lower part.
            const float len = unit * rng.range(1.5f, 1.9f), w = len * 0.36f;
            const float ang = rng.range(-18, 18);
            Group g(s, Xf().T(q.x, q.y).R(ang));
            Path leaf;
            leaf.M(0, -len * 0.15f)
                .C(w, 0, w * 0.9f, len * 0.6f, 0, len)
                .C(-w * 0.9f, len * 0.6f, -w, 0, 0, -len * 0.15f)
                .Z();
            const Color t = tones[rng.irange(0, 2)];
            s.path(leaf, body(s, t, std::max(0.8f, outline * 0.45f), 0.2f, 0.15f));
            s.line(0, 0, 0, len * 0.8f, stroke(darken(t, 0.3f), std::max(0.6f, unit * 0.12f)));
        }
    }
}

}  // namespace

// The same seed gives the same fabric again. smooth affects only the hide; fur and leaves are
// always drawn with a rounded outline.
void fabric(Svg& s, const std::vector<Pt>& poly, Fabric f, float unit, uint64_t seed, float outline, bool smooth) {
    switch (f) {
        case Fabric::Hide:
            hide(s, poly, unit, seed, outline, smooth);
            break;
        case Fabric::Fur:
            fur(s, poly, unit, seed, outline);
            break;
        case Fabric::Leaf:
            leaves(s, poly, unit, seed, outline);
            break;
    }
}

// An open line in the same thread as the hide's seam, so colour, width and dashes should be
// changed in both places. With unit 10 a stitch is 7 long with gaps of 5.5; butt ends keep those
// gaps open.
void stitches(Svg& s, const std::vector<Pt>& line, float unit) {
    s.path(Path().smooth(line, false), Style()
                                           .s(rgb(0xf1dcb0), std::max(1.0f, unit * 0.28f))
                                           .dashes(std::to_string(unit * 0.7f) + " " + std::to_string(unit * 0.55f))
                                           .caps("butt"));
}

}  // namespace art
