// The berry bushes in the world, each full of its berries and bare once picked: one drawing function
// with a row per species. A row gives the bush's habit (a round shrub, canes, upright stems, a low mat,
// spiny holly, a climbing vine, a tall elder), its leaves and how its fruit grows; the bare picture is
// the same bush, leaf for leaf, without the fruit.
#include <algorithm>
#include <random>

#include "icons.h"

using namespace art;

namespace {

// The habits below write x 130, half of this width, as the middle of the bush, so a new width has
// to be matched there by hand.
constexpr int kW = 260, kH = 240;
constexpr float kBase = 230;  // the ground line in the picture

enum class Habit { Round, Canes, Upright, Low, Holly, Vine, Tall };
enum class Fruit { Dots, Aggregate, Strand, Umbel, Cluster, Capsule, Oval, Mixed };
enum class LeafForm { Oval, Lobed, Spiny, Small };

// The rows of kBushes and kMixed fill this struct by position, so a field added or moved here
// changes the meaning of the values in them.
struct Bush {
    // The name also seeds the random layout in draw_bush, so renaming a picture rearranges its
    // leaves and fruit.
    const char* file;  // under "with_berry/" and "without_berry/"
    Habit habit;
    LeafForm leaves;
    uint32_t leaf, fruit;
    Fruit form;
    float r;     // berry radius
    // An upper limit, not a promise: dome stops early when it finds no room, and the other habits
    // offer a fixed number of places (42 on canes, 15 on upright stems, 18 on a vine).
    int count;   // berries (or bunches)
    // Read for Dots alone; the sheen below is read for Dots and Cluster. The other forms ignore
    // both flags.
    bool crown;  // the star-shaped crown of blueberries and huckleberries
    bool bloom;  // a dusty blue sheen
};

// ---- leaves and stems

void holly_leaf(Svg& s, Pt c, float len, float deg, Color col) {
    Group g(s, Xf().T(c.x, c.y).R(deg));
    const float h = len * 0.5f, w = len * 0.3f;
    std::vector<Pt> pts;
    const int spines = 4;
    pts.push_back({-h, 0});
    // The outline runs along one edge from -h to h and comes back along the other, so the polygon
    // is one ring that does not cross itself. The four spines sit at x -0.6h, -0.2h, 0.2h and
    // 0.6h; the middle two reach 1.1w, the outer two 1.0w.
    for (int i = 1; i <= spines; ++i) {
        const float x = -h + 2 * h * i / (spines + 1.0f);
        pts.push_back({x - h * 0.12f, -w * 0.55f});
        pts.push_back({x, -w * (1.15f - 0.1f * std::abs(i - 2.5f))});
    }
    pts.push_back({h, 0});
    // Going back, x falls, so the spine is pushed before its notch, the reverse of the first loop.
    // With the order kept as above, the edge would double back on itself.
    for (int i = spines; i >= 1; --i) {
        const float x = -h + 2 * h * i / (spines + 1.0f);
        pts.push_back({x, w * (1.15f - 0.1f * std::abs(i - 2.5f))});
        pts.push_back({x - h * 0.12f, w * 0.55f});
    }
    s.polygon(pts, body(s, col, 2.5f, 0.3f, 0.2f));
    s.line(-h, 0, h * 0.9f, 0, stroke(darken(col, 0.35f), 1.8f));
    s.path(Path().M(-h * 0.6f, -w * 0.3f).Q(0, -w * 0.6f, h * 0.5f, -w * 0.3f), shine(2, 0.5f));
}

void lobed_leaf(Svg& s, Pt c, float len, float deg, Color col) {
    Group g(s, Xf().T(c.x, c.y).R(deg));
    const float r = len * 0.5f;
    // five rounded lobes round the leaf's foot
    std::vector<Pt> pts;
    // The cosine repeats every 72 degrees, which is three points of 24, so each lobe gets the
    // radii 0.78r, 0.59r and 0.97r in turn. The smoothed path rounds them; fifteen points close
    // the ring after exactly five lobes.
    for (int i = 0; i < 15; ++i) {
        const float a = i * 24.0f;
        pts.push_back(polar(r * (0.78f + 0.22f * std::cos((a + 90) * kPi / 180 * 5)), a));
    }
    const Path p = Path().smooth(pts);
    s.path(p, body(s, col, 2.5f, 0.22f, 0.2f));
    for (float a : {-90.0f, -30.0f, -150.0f, 30.0f, 150.0f})
        s.line(0, r * 0.5f, polar(r * 0.7f, a).x, polar(r * 0.7f, a).y + r * 0.1f, stroke(darken(col, 0.28f), 1.4f));
}

// The same len gives a different size for each form: dome asks for 34 and gets 37.4 for Lobed and
// 20.4 for Small, which is why small-leaved bushes look finer without a setting of their own.
void leaf(Svg& s, LeafForm form, Pt c, float len, float deg, Color col) {
    switch (form) {
        case LeafForm::Spiny:
            holly_leaf(s, c, len, deg, col);
            break;
        case LeafForm::Lobed:
            lobed_leaf(s, c, len * 1.1f, deg, col);
            break;
        case LeafForm::Small:
            leaf_shape(s, c, len * 0.6f, deg, col, false, 0.45f);
            break;
        case LeafForm::Oval:
            leaf_shape(s, c, len, deg, col, false, 0.4f);
            break;
    }
}

void stem(Svg& s, const std::vector<Pt>& pts, float w, Color c = rgb(0x7a5434)) { tube(s, pts, w, c, 2.5f); }

// ---- fruit

void berry(Svg& s, Pt c, float r, Color col, bool crown, bool bloom) {
    // The outline is a fifth of the radius but never under 1.6, so the 4.5 berries of an umbel,
    // which would get 0.9, still have a visible edge.
    s.circle(c.x, c.y, r,
             Style()
                 .f(s.radial(0.35f, 0.3f, 0.8f, {{0, lighten(col, 0.35f)}, {0.55f, col}, {1, darken(col, 0.35f)}}))
                 .s(outline_of(col), std::max(1.6f, r * 0.2f)));
    // The veil goes on before the crown and the highlight, so that it dulls neither of them.
    if (bloom) s.circle(c.x, c.y, r * 0.85f, fill(rgb(0xc8d4ef), 0.3f));
    if (crown) {
        const Pt k{c.x + r * 0.25f, c.y - r * 0.3f};
        for (int i = 0; i < 5; ++i) s.line(k, k + polar(r * 0.3f, i * 72.0f - 90), stroke(darken(col, 0.5f), 1.4f));
    }
    s.circle(c.x - r * 0.35f, c.y - r * 0.38f, r * 0.25f, fill(pal::white, 0.75f));
}

void aggregate(Svg& s, Pt c, float r, Color col) {
    s.ellipse(c.x, c.y, r, r * 1.1f, body(s, col, 2, 0.2f, 0.25f));
    // The first drupelet sits in the middle and six more stand round it at 60 degree steps.
    // Neighbours are 0.55r apart with a radius of 0.36r, so they overlap and leave no ring of
    // gaps.
    for (int i = 0; i < 7; ++i) {
        const Pt p = c + (i == 0 ? Pt{0, 0} : polar(r * 0.55f, i * 60.0f) * 1.0f);
        s.circle(p.x, p.y, r * 0.36f, Style().f(lighten(col, 0.12f)).s(darken(col, 0.3f), 1.1f));
        s.circle(p.x - r * 0.1f, p.y - r * 0.12f, r * 0.1f, fill(pal::white, 0.6f));
    }
    s.path(Path().M(c.x - r * 0.6f, c.y - r).L(c.x, c.y - r * 1.3f).L(c.x + r * 0.6f, c.y - r),
           stroke(rgb(0x4f7a2a), 2.2f));
}

void strand(Svg& s, Pt top, float r, Color col, int n, Rng& rng) {
    const Color stalk = rgb(0x6a7a3a);
    // The stalk grows with the berry size and the number of berries: r 7 and n 5 give about 46
    // units, so the berries keep the same relative spacing whatever the row says.
    const Pt end = top + Pt{rng.range(-10, 10), r * 2.4f * n * 0.55f};
    s.path(Path().M(top).Q(top.x + 6, (top.y + end.y) / 2, end.x, end.y), stroke(stalk, 2));
    for (int i = 0; i < n; ++i) {
        // Berries sit at the middle of n equal parts, 0.1, 0.3 up to 0.9 for five, alternately
        // left and right of the stalk, and shrink by up to 12 percent towards its end.
        const float t = (i + 0.5f) / n;
        const Pt p = lerp(top, end, t) + Pt{(i % 2 ? 1.0f : -1.0f) * r * 0.8f, 0};
        berry(s, p, r * (1 - 0.12f * t), col, false, false);
    }
}

void umbel(Svg& s, Pt c, float r, Color col) {
    const Color red = rgb(0xa0303a);
    // The scatter is seeded from the anchor, not from the caller's generator, so a bunch at the
    // same place always looks the same. The sum must not be negative for the cast to unsigned,
    // which holds for anchors inside the picture.
    Rng rng(uint64_t(c.x * 31 + c.y));
    for (int i = 0; i < 7; ++i) {
        // The seven tips spread from -24 to 24 and hang below the anchor, 18 down in the middle
        // and 12 at the ends, each with three berries.
        const Pt tip = c + Pt{-24 + i * 8.0f, 10 + std::abs(i - 3) * -2.0f + 8};
        s.line(c, tip, stroke(red, 1.6f));
        for (int k = 0; k < 3; ++k) berry(s, tip + Pt{rng.range(-4, 4), rng.range(-3, 5)}, r, col, false, false);
    }
}

void cluster(Svg& s, Pt c, float r, Color col, bool bloom) {
    // Rows of 4, 3, 2 and 1 berries make a bunch that tapers downwards. Subtracting (3 - row) / 2
    // centres each row: the first has offsets -1.5, -0.5, 0.5 and 1.5, times 1.7r.
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i <= 3 - row; ++i)
            berry(s, c + Pt{(i - (3 - row) / 2.0f) * r * 1.7f, row * r * 1.5f}, r, col, false, bloom);
}

void capsule(Svg& s, Pt c, float r, Color col) {
    const Color husk = rgb(0xf0a020);
    // The three husk flaps are drawn first, at -150, -90 and -30 degrees, so that the berry covers
    // the point where they meet.
    for (int i = 0; i < 3; ++i) {
        Group g(s, Xf().T(c.x, c.y).R(-150 + i * 60.0f));
        s.path(Path().M(0, 0).Q(r * 1.2f, -r * 0.7f, r * 1.9f, 0).Q(r * 1.2f, r * 0.5f, 0, 0).Z(), body(s, husk, 1.6f));
    }
    berry(s, c, r, col, false, false);
}

void oval(Svg& s, Pt c, float r, Color col, float deg) {
    Group g(s, Xf().T(c.x, c.y).R(deg));
    s.ellipse(0, 0, r * 0.75f, r * 1.3f,
              Style()
                  .f(s.radial(0.35f, 0.3f, 0.8f, {{0, lighten(col, 0.35f)}, {0.55f, col}, {1, darken(col, 0.35f)}}))
                  .s(outline_of(col), 1.8f));
    s.ellipse(-r * 0.25f, -r * 0.5f, r * 0.18f, r * 0.35f, fill(pal::white, 0.7f));
}

// Fruit on an anchor point, by the row's form; the mixed bush cycles through four kinds.
void fruit(Svg& s, const Bush& b, Pt at, int i, Rng& rng) {
    // Not used by Fruit::Mixed, which brings its own colours; that is why kMixed can leave its
    // fruit colour at 0.
    const Color col = rgb(b.fruit);
    switch (b.form) {
        case Fruit::Dots:
            berry(s, at, b.r * rng.range(0.85f, 1.1f), col, b.crown, b.bloom);
            break;
        case Fruit::Aggregate:
            aggregate(s, at, b.r, col);
            break;
        case Fruit::Strand:
            strand(s, at, b.r, col, 5, rng);
            break;
        case Fruit::Umbel:
            umbel(s, at, b.r, col);
            break;
        case Fruit::Cluster:
            cluster(s, at, b.r, col, b.bloom);
            break;
        case Fruit::Capsule:
            capsule(s, at, b.r, col);
            break;
        case Fruit::Oval:
            oval(s, at, b.r, col, rng.range(-30, 30));
            break;
        case Fruit::Mixed:
            // The index is the fruit's place in the list of spots, so the kinds come in equal
            // shares: 16 spots give four of each. The colours repeat those of the blueberry,
            // raspberry and currant rows and do not follow a change made there.
            switch (i % 4) {
                case 0:
                    berry(s, at, b.r, rgb(0x34458f), true, true);
                    break;
                case 1:
                    aggregate(s, at, b.r * 1.1f, rgb(0xd63a55));
                    break;
                case 2:
                    strand(s, at, b.r * 0.8f, rgb(0x2a2036), 4, rng);
                    break;
                default:
                    strand(s, at, b.r * 0.8f, rgb(0xe0282e), 4, rng);
                    break;
            }
            break;
    }
}

// ---- the habits: each draws its foliage and returns where fruit may hang

std::vector<Pt> dome(Svg& s, const Bush& b, Rng& rng, float cx, float cy, float rx, float ry) {
    const Color c = rgb(b.leaf);
    // The five stems fan out from 10 apart at the ground to 22 apart inside the bush. They come
    // first, so that the dark mass drawn next hides their upper ends, and that mass in turn shows
    // between the leaves as shade.
    for (int i = -2; i <= 2; ++i) stem(s, {{cx + i * 10.0f, kBase}, {cx + i * 22.0f, cy + ry * 0.2f}}, 7);
    s.path(blob({cx, cy}, ry, 14, 0.1f, rng.next(), rx / ry), body(s, darken(c, 0.3f), 3));
    struct L {
        Pt p;
        float deg;
        Color col;
    };
    std::vector<L> leaves;
    for (int i = 0; i < 46; ++i) {
        // The square root spreads the leaves evenly over the ellipse: a draw of 0.25 lands at half
        // the reach. Without it they would crowd at the centre.
        const float a = rng.range(0, 360), t = std::sqrt(rng.uni()) * 0.92f;
        const Pt p{cx + std::cos(a * kPi / 180) * rx * t, cy + std::sin(a * kPi / 180) * ry * t};
        // Light falls from the upper left: 0.5 at the centre, about 0.87 at the top of the leafy
        // area, and less towards the lower right.
        const float lit = std::clamp(0.5f - (p.x - cx) / rx * 0.3f - (p.y - cy) / ry * 0.4f, 0.0f, 1.0f);
        leaves.push_back({p, a + rng.range(-40, 40), mix(darken(c, 0.12f), lighten(c, 0.2f), lit)});
    }
    // Sorting by height draws lower leaves last, so they lie over the ones above them.
    std::sort(leaves.begin(), leaves.end(), [](const L& x, const L& y) { return x.p.y < y.p.y; });
    for (const L& l : leaves) leaf(s, b.leaves, l.p, 34, l.deg, l.col);
    std::vector<Pt> spots;
    // Random places are tried and those too near an accepted one are dropped. The limit of 400
    // tries ends the loop when the bush has no room left, and then fewer than count come back.
    for (int tries = 0; tries < 400 && int(spots.size()) < b.count; ++tries) {
        const float a = rng.range(0, 360), t = std::sqrt(rng.uni()) * 0.85f;
        const Pt p{cx + std::cos(a * kPi / 180) * rx * t, cy + std::sin(a * kPi / 180) * ry * t};
        // Single berries grow to at most 1.1 times r, so 2.4r keeps their discs apart; wider forms
        // get 3.4r. For blueberries of radius 9 the gap is 21.6.
        const float gap = b.r * (b.form == Fruit::Dots ? 2.4f : 3.4f);
        if (std::all_of(spots.begin(), spots.end(), [&](Pt q) { return std::hypot(q.x - p.x, q.y - p.y) > gap; }))
            spots.push_back(p);
    }
    return spots;
}

std::vector<Pt> canes(Svg& s, const Bush& b, Rng& rng) {
    const Color c = rgb(b.leaf);
    std::vector<Pt> spots;
    const int n = 7;
    for (int i = 0; i < n; ++i) {
        // Runs from -0.5 to 0.5 across the canes, so the middle cane is upright and the outer ones
        // lean most. Their tips end at x 5 and 255, just inside the picture.
        const float f = float(i) / (n - 1) - 0.5f;
        // each cane rises from the crown and arches outwards, its tip bending down
        const Pt root{130 + f * 50, kBase};
        const Pt mid{130 + f * 130, 120 - (0.5f - std::abs(f)) * 40};
        const Pt top{130 + f * 200, 60 + std::abs(f) * 50 + rng.range(-8, 8)};
        const Pt tip = top + Pt{f * 50, 50};
        stem(s, {root, mid, top, tip}, 5, rgb(0x9a4a3a));
        for (int k = 0; k < 6; ++k) {
            // Leaves start above the middle of the cane, leaving its foot bare. The first three
            // steps (0.15, 0.32, 0.49) fall between mid and top, the rest between top and the
            // hanging tip.
            const float t = 0.15f + k * 0.17f;
            const Pt p = t < 0.5f ? lerp(mid, top, t * 2) : lerp(top, tip, (t - 0.5f) * 2);
            const float side = k % 2 ? 1.0f : -1.0f;
            // three leaflets, the middle one longest
            for (int l = -1; l <= 1; ++l)
                leaf(s, b.leaves, p + Pt{side * 10.0f + l * 8, -8.0f + std::abs(l) * 6}, l ? 24.0f : 30.0f,
                     -90 + side * 30 + l * 45, mix(c, lighten(c, 0.2f), rng.uni()));
            // The fruit hangs lower and on the side away from the leaflets, so they do not cover
            // each other.
            spots.push_back(p + Pt{-side * 6, 14});
        }
    }
    // Shuffling before the cut scatters the fruit; cutting the list as built would fill the first
    // canes and leave the last ones empty. The seed comes from rng, so the choice repeats from run
    // to run.
    std::shuffle(spots.begin(), spots.end(), std::mt19937(uint32_t(rng.next())));
    if (int(spots.size()) > b.count) spots.resize(size_t(b.count));
    return spots;
}

std::vector<Pt> upright(Svg& s, const Bush& b, Rng& rng, float height) {
    const Color c = rgb(b.leaf);
    std::vector<Pt> spots;
    const int n = 5;
    for (int i = 0; i < n; ++i) {
        const float f = float(i) / (n - 1) - 0.5f;
        // The outer stems end 30 units lower than the middle one, which rounds the top: with
        // height 190 the tips stand at y 40 in the middle and 70 at the sides.
        const Pt root{130 + f * 30, kBase}, top{130 + f * 190, kBase - height + std::abs(f) * 60};
        const Pt mid = lerp(root, top, 0.5f) + Pt{0, 10};
        stem(s, {root, mid, top}, 6);
        for (float t : {0.45f, 0.65f, 0.85f, 1.0f}) {
            const Pt p = lerp(root, top, t);
            for (float side : {-1.0f, 1.0f})
                leaf(s, b.leaves, p + Pt{side * 16, -4}, 34, side * 70 - 90 + rng.range(-15, 15),
                     mix(darken(c, 0.08f), lighten(c, 0.18f), rng.uni()));
            // The tip at 1.0 carries leaves only, so each stem offers three places for fruit.
            if (t < 0.95f) spots.push_back(p + Pt{rng.range(-6, 6), 10});
        }
    }
    std::shuffle(spots.begin(), spots.end(), std::mt19937(uint32_t(rng.next())));
    if (int(spots.size()) > b.count) spots.resize(size_t(b.count));
    return spots;
}

std::vector<Pt> vine(Svg& s, const Bush& b, Rng& rng) {
    const Color c = rgb(b.leaf);
    // a dead snag the vine climbs
    s.path(Path().M(118, kBase).L(122, 40).L(138, 40).L(142, kBase).Z(), body(s, rgb(0x7c6a58), 3));
    s.line(124, 60, 128, 200, stroke(rgb(0x5a4a3c), 2, 0.6f));
    std::vector<Pt> spots;
    for (int k = 0; k < 3; ++k) {
        std::vector<Pt> pts;
        for (int i = 0; i <= 12; ++i) {
            const float y = kBase - i * 15.0f;
            // The phase of 2.1 per strand and the growing swing of 40, 58 and 76 keep the three
            // strands from running on top of each other as they wind about the snag.
            pts.push_back({130 + std::sin(i * 0.9f + k * 2.1f) * (40 + k * 18), y});
        }
        tube(s, pts, 4, rgb(0x6a5a3a), 2);
        // Every second point from the third on gets a leaf and, on its other side, a place for
        // fruit: six per strand, none close to the ground.
        for (size_t i = 2; i < pts.size(); i += 2) {
            leaf(s, b.leaves, pts[i] + Pt{k % 2 ? 14.0f : -14.0f, 0}, 30, k % 2 ? -20.0f : -160.0f,
                 mix(c, rgb(0xc8b040), rng.range(0, 0.4f)));
            spots.push_back(pts[i] + Pt{k % 2 ? -6.0f : 6.0f, 8});
        }
    }
    std::shuffle(spots.begin(), spots.end(), std::mt19937(uint32_t(rng.next())));
    if (int(spots.size()) > b.count) spots.resize(size_t(b.count));
    return spots;
}

// Full and bare pictures take the same numbers from rng in the same order, since everything up to
// the early return runs for both. A draw from rng that depended on `full` would shift what follows
// it, and the two pictures would no longer match.
void draw_bush(Svg& s, const Bush& b, bool full) {
    Rng rng(hash(b.file));
    shadow(s, 130, kBase + 2, 110, 9);
    std::vector<Pt> spots;
    switch (b.habit) {
        case Habit::Round:
            // Centre and half-height are chosen together so that the foliage ends at or just above
            // the ground line: 150 + 74 and 140 + 84 give 224, 196 + 34 gives 230.
            spots = dome(s, b, rng, 130, 150, 112, 74);
            break;
        case Habit::Holly:
            spots = dome(s, b, rng, 130, 140, 104, 84);
            break;
        case Habit::Low:
            spots = dome(s, b, rng, 130, 196, 122, 34);
            break;
        case Habit::Canes:
            spots = canes(s, b, rng);
            break;
        case Habit::Upright:
            spots = upright(s, b, rng, 190);
            break;
        case Habit::Tall:
            spots = upright(s, b, rng, 215);
            break;
        case Habit::Vine:
            spots = vine(s, b, rng);
            break;
    }
    // tufts of grass at the foot, the same whether full or bare
    for (int i = 0; i < 7; ++i) {
        const float x = 30 + i * 33.0f + rng.range(-6, 6);
        s.path(Path()
                   .M(x - 6, kBase + 2)
                   .Q(x - 2, kBase - 14, x + rng.range(-6, 6), kBase - 20)
                   .Q(x + 2, kBase - 8, x + 6, kBase + 2)
                   .Z(),
               fill(rgb(0x6a9a3a)));
    }
    if (!full) return;
    // Fruit has its own generator, so changing how a fruit is drawn leaves foliage and grass as
    // they were. It is drawn last and lies over both.
    Rng fr(hash(b.file) + 1);
    for (size_t i = 0; i < spots.size(); ++i) fruit(s, b, spots[i], int(i), fr);
}

const Bush kBushes[] = {
    {"blueberry.png", Habit::Round, LeafForm::Oval, 0x4f8a3a, 0x34458f, Fruit::Dots, 9, 26, true, true},
    {"rasberry.png", Habit::Canes, LeafForm::Oval, 0x5a9a3a, 0xd63a55, Fruit::Aggregate, 10, 12, false, false},
    {"blackcurrant.png", Habit::Upright, LeafForm::Lobed, 0x4f8a3a, 0x2a2036, Fruit::Strand, 7, 8, false, false},
    {"redcurrant.png", Habit::Upright, LeafForm::Lobed, 0x5a9a3a, 0xe0282e, Fruit::Strand, 7, 8, false, false},
    {"american_bittersweet.png", Habit::Vine, LeafForm::Oval, 0x6a9a3a, 0xd8301e, Fruit::Capsule, 7, 12, false, false},
    {"bog_cranberry.png", Habit::Low, LeafForm::Small, 0x4a7a3a, 0xb01a2a, Fruit::Dots, 9, 14, false, false},
    {"cotoneaster_berry.png", Habit::Round, LeafForm::Small, 0x3f6a2a, 0xe8402a, Fruit::Dots, 7, 30, false, false},
    {"elderberry.png", Habit::Tall, LeafForm::Oval, 0x4f8a3a, 0x2e1a3a, Fruit::Umbel, 4.5f, 6, false, false},
    {"holly_berry.png", Habit::Holly, LeafForm::Spiny, 0x2a6a2a, 0xd8101e, Fruit::Dots, 8.5f, 18, false, false},
    {"huckleberry.png", Habit::Round, LeafForm::Small, 0x5a8a3a, 0x5a2a5e, Fruit::Dots, 8, 24, true, false},
    {"miracle_berry.png", Habit::Round, LeafForm::Oval, 0x3f7a2a, 0xd02a2a, Fruit::Oval, 8, 16, false, false},
    {"oregon_grape.png", Habit::Holly, LeafForm::Spiny, 0x3a6a4a, 0x3a4a8a, Fruit::Cluster, 6, 6, false, true},
    {"salmonberry.png", Habit::Canes, LeafForm::Oval, 0x4f8a3a, 0xf08a3a, Fruit::Aggregate, 10, 12, false, false},
    {"thimble_berry.png", Habit::Upright, LeafForm::Lobed, 0x5a9a3a, 0xc0283a, Fruit::Aggregate, 9, 9, false, false},
};

// The mixed bush gives blueberries, raspberries, black and red currants; its bare picture is a plain plant.
const Bush kMixed = {"berries.png", Habit::Round, LeafForm::Oval, 0x4f8a3a, 0, Fruit::Mixed, 8, 16, false, false};

}  // namespace

ART_PICTURES(register_bushes) {
    const std::string dir = "Assets/Vegatation/berry bush/";
    for (const Bush& b : kBushes) {
        // The lambda keeps a reference to the row itself, which stays valid after this function
        // returns because kBushes has static storage. Looping over copies would leave it pointing
        // at a dead variable.
        add(dir + "with_berry/" + b.file, kW, kH, [&b](Svg& s) { draw_bush(s, b, true); });
        add(dir + "without_berry/" + b.file, kW, kH, [&b](Svg& s) { draw_bush(s, b, false); });
    }
    add(dir + "with_berry/" + kMixed.file, kW, kH, [](Svg& s) { draw_bush(s, kMixed, true); });
    add("Assets/Vegatation/plant1.png", kW, kH, [](Svg& s) { draw_bush(s, kMixed, false); });
}
