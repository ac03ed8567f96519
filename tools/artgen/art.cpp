// The art framework: SVG building, the house style and the registry (see art.h).
#include "art.h"

#include <algorithm>
#include <cstdio>

namespace art {

namespace {

// Keeps two decimals at most and cuts the idle zeros: 3.5 prints as "3.50" and becomes "3.5", 100
// becomes "100". The cutting stops at the point, so zeros of the whole part stay.
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", double(v));
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.001 prints as "-0.00" and is cut down to "-0".
    if (s == "-0") s = "0";
    return s;
}

float clamp255(float v) { return std::clamp(v, 0.0f, 255.0f); }

// The tint of the innermost art::Tint standing on this thread (pictures are drawn in threads).
thread_local Color tint{255, 255, 255};

}  // namespace

// ---- colours

std::string Color::hex() const {
    // Room for "#rrggbb" and its end mark. The clamp keeps each channel to two hex digits, however
    // far mixing or tinting took it.
    char buf[8];
    // The tint comes in only here, as the colour turns into text. Under a tint of 128 a channel of
    // 200 becomes 100.4, written as 64 in hex.
    const float kr = tint.r / 255, kg = tint.g / 255, kb = tint.b / 255;
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", int(clamp255(r * kr) + 0.5f), int(clamp255(g * kg) + 0.5f),
                  int(clamp255(b * kb) + 0.5f));
    return buf;
}

// Tints multiply when nested: 128 inside 128 gives about 64 per channel. The destructor puts back
// what stood before, so tints must end in the reverse order of their start, on the thread that
// made them.
Tint::Tint(Color by) : before_(tint) {
    tint = {before_.r * by.r / 255, before_.g * by.g / 255, before_.b * by.b / 255};
}
Tint::~Tint() { tint = before_; }

Color rgb(uint32_t v) { return {float((v >> 16) & 255), float((v >> 8) & 255), float(v & 255)}; }

// t runs from 0 for `a` to 1 for `b` and is not clamped; a value beyond that overshoots, and the
// channels are held to 0..255 only in hex().
Color mix(Color a, Color b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Color lighten(Color c, float t) { return mix(c, {255, 255, 255}, t); }
Color darken(Color c, float t) { return mix(c, {0, 0, 0}, t); }
// A channel of 200 is darkened to 84, then moved 35% of the way to the ink colour, so outlines
// keep some of the base hue.
Color outline_of(Color c) { return mix(darken(c, 0.58f), pal::ink, 0.35f); }

// ---- paths

Path& Path::M(float x, float y) {
    d_ += "M" + num(x) + " " + num(y);
    return *this;
}
Path& Path::L(float x, float y) {
    d_ += "L" + num(x) + " " + num(y);
    return *this;
}
Path& Path::Q(float x1, float y1, float x, float y) {
    d_ += "Q" + num(x1) + " " + num(y1) + " " + num(x) + " " + num(y);
    return *this;
}
Path& Path::C(float x1, float y1, float x2, float y2, float x, float y) {
    d_ += "C" + num(x1) + " " + num(y1) + " " + num(x2) + " " + num(y2) + " " + num(x) + " " + num(y);
    return *this;
}
Path& Path::A(float rx, float ry, float rot, bool large, bool sweep, float x, float y) {
    d_ += "A" + num(rx) + " " + num(ry) + " " + num(rot) + " " + (large ? "1" : "0") + " " + (sweep ? "1" : "0") + " " +
          num(x) + " " + num(y);
    return *this;
}
Path& Path::Z() {
    d_ += "Z";
    return *this;
}
Path& Path::raw(const std::string& d) {
    d_ += d;
    return *this;
}
// An empty list adds nothing, not even a Z, so Svg::path can drop the result.
Path& Path::poly(const std::vector<Pt>& pts, bool closed) {
    for (size_t i = 0; i < pts.size(); ++i) i == 0 ? M(pts[i]) : L(pts[i]);
    if (closed && !pts.empty()) Z();
    return *this;
}
// Draws a curve through every point, as Catmull-Rom segments turned into cubic Béziers. Each
// control point leans along the line between the neighbours on either side. With tension 1 and
// points at x 0, 60, 120 and 180, the middle segment gets controls at 80 and 100; tension 0 gives
// straight lines.
Path& Path::smooth(const std::vector<Pt>& pts, bool closed, float tension) {
    const size_t n = pts.size();
    if (n < 3) return poly(pts, closed);
    auto at = [&](long i) {
        // In C++ -1 % 5 is -1, so n is added and the remainder taken again, which gives index 4.
        // An open path repeats its end points instead, as the first and last segments lack an
        // outer neighbour.
        if (closed) return pts[size_t((i % long(n) + long(n)) % long(n))];
        return pts[size_t(std::clamp(i, 0L, long(n) - 1))];
    };
    const float k = tension / 6.0f;
    M(pts[0]);
    // A closed path has one more segment, from the last point back to the first.
    const long segs = closed ? long(n) : long(n) - 1;
    for (long i = 0; i < segs; ++i) {
        Pt p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        C(p1 + (p2 - p0) * k, p2 - (p3 - p1) * k, p2);
    }
    if (closed) Z();
    return *this;
}

// The outline of two circles joined by their outer tangents, as for a tapering limb.
Path capsule(Pt a, Pt b, float ra, float rb) {
    const Pt d = b - a;
    // The floor keeps the division below finite when both ends coincide.
    const float len = std::max(1e-3f, std::hypot(d.x, d.y));
    const Pt u = d * (1 / len), n{-u.y, u.x};
    // k is the cosine and m the sine of the angle between the axis and the tangent points. Radii
    // 30 and 10 at distance 40 give k = 0.5, so the lines touch 60 degrees off the axis. The clamp
    // keeps the root real when one circle lies inside the other.
    const float k = std::clamp((ra - rb) / len, -0.99f, 0.99f), m = std::sqrt(1 - k * k);
    const Pt w1 = u * k + n * m, w2 = u * k - n * m;
    Path p;
    // The wider end needs the arc of more than half a circle and the narrower end the shorter one,
    // hence the opposite large-arc tests.
    p.M(a + w1 * ra).L(b + w1 * rb).A(rb, rb, 0, rb > ra, false, (b + w2 * rb).x, (b + w2 * rb).y);
    p.L(a + w2 * ra).A(ra, ra, 0, ra >= rb, false, (a + w1 * ra).x, (a + w1 * ra).y).Z();
    return p;
}

// The seed fixes the shape: one draw turns the whole ring, then one per point varies its radius.
// With r 10 and jitter 0.2 the points lie 8 to 12 from the centre, before sx stretches them
// sideways.
Path blob(Pt c, float r, int n, float jitter, uint64_t seed, float sx, float tension) {
    Rng rng(seed);
    std::vector<Pt> pts;
    const float phase = rng.range(0, 360);
    for (int i = 0; i < n; ++i) {
        const float a = phase + 360.0f * float(i) / float(n);
        const float rr = r * (1 + jitter * rng.range(-1, 1));
        Pt p = polar(rr, a);
        pts.push_back({c.x + p.x * sx, c.y + p.y});
    }
    return Path().smooth(pts, true, tension);
}

// The radius function is sampled at n even angles, every 45 degrees for n = 8, so detail finer
// than that step is lost. sx and sy scale the points afterwards and do not alter the angles it is
// asked for.
Path radial_shape(Pt c, int n, const std::function<float(float)>& r_of_deg, float sx, float sy, float tension) {
    std::vector<Pt> pts;
    for (int i = 0; i < n; ++i) {
        const float a = 360.0f * float(i) / float(n);
        Pt p = polar(r_of_deg(a), a);
        pts.push_back({c.x + p.x * sx, c.y + p.y * sy});
    }
    return Path().smooth(pts, true, tension);
}

// ---- style

Style& Style::f(Color c, float op) { return f(c.hex(), op); }
// Takes any SVG paint text, a hex colour or the url(#...) of a gradient. The colour overload
// passes hex text, so the tint is fixed when the style is made, not when it is drawn.
Style& Style::f(const std::string& paint, float op) {
    fill = paint;
    fill_opacity = op;
    return *this;
}
Style& Style::s(Color c, float w, float op) { return s(c.hex(), w, op); }
Style& Style::s(const std::string& paint, float w, float op) {
    stroke = paint;
    stroke_width = w;
    stroke_opacity = op;
    return *this;
}
Style& Style::o(float op) {
    opacity = op;
    return *this;
}
Style& Style::caps(const char* c) {
    cap = c;
    return *this;
}
Style& Style::joins(const char* j) {
    join = j;
    return *this;
}
Style& Style::dashes(const std::string& d) {
    dash = d;
    return *this;
}
Style& Style::even_odd() {
    evenodd = true;
    return *this;
}

// Starts with a space so it can follow other attributes directly. The fill is written even when
// "none", because SVG fills with black by default; values equal to SVG's defaults are mostly left
// out.
std::string Style::attrs() const {
    std::string a = " fill=\"" + fill + "\"";
    if (fill != "none" && fill_opacity < 1) a += " fill-opacity=\"" + num(fill_opacity) + "\"";
    if (evenodd) a += " fill-rule=\"evenodd\"";
    if (stroke != "none" && stroke_width > 0) {
        a += " stroke=\"" + stroke + "\" stroke-width=\"" + num(stroke_width) + "\"";
        if (stroke_opacity < 1) a += " stroke-opacity=\"" + num(stroke_opacity) + "\"";
        a += std::string(" stroke-linecap=\"") + cap + "\" stroke-linejoin=\"" + join + "\"";
        if (!dash.empty()) a += " stroke-dasharray=\"" + dash + "\"";
    }
    if (opacity < 1) a += " opacity=\"" + num(opacity) + "\"";
    return a;
}

Style fill(Color c, float op) { return Style().f(c, op); }
Style stroke(Color c, float w, float op) { return Style().s(c, w, op); }

// ---- transforms

Xf& Xf::T(float x, float y) {
    // SVG applies the last listed transform to a point first, so T(...).S(...) scales about the
    // origin and then moves.
    t_ += "translate(" + num(x) + " " + num(y) + ")";
    return *this;
}
Xf& Xf::R(float deg, float cx, float cy) {
    t_ += "rotate(" + num(deg) + " " + num(cx) + " " + num(cy) + ")";
    return *this;
}
Xf& Xf::S(float sx, float sy) {
    t_ += "scale(" + num(sx) + " " + num(sy) + ")";
    return *this;
}
Xf& Xf::skewX(float deg) {
    t_ += "skewX(" + num(deg) + ")";
    return *this;
}

// ---- the picture

Svg::Svg(int w, int h) : w_(w), h_(h) {}

// Equal gradients share one definition, found by their full text. Stop colours are already tinted
// in that text, so the same colours under another tint make a new entry.
std::string Svg::add_gradient(const std::string& key_body, const char* tag, const std::string& stops) {
    const std::string key = std::string(tag) + key_body + stops;
    auto it = gradients_.find(key);
    if (it != gradients_.end()) return it->second;
    // Entries are only ever added here, one per new id, so the map's size gives g0, g1 and so on
    // without a clash.
    const std::string id = "g" + std::to_string(gradients_.size());
    defs_ += std::string("<") + tag + " id=\"" + id + "\"" + key_body + ">" + stops + "</" + tag + ">\n";
    const std::string url = "url(#" + id + ")";
    gradients_[key] = url;
    return url;
}

static std::string stops_xml(const std::vector<Stop>& stops) {
    std::string s;
    for (const Stop& st : stops) {
        s += "<stop offset=\"" + num(st.offset) + "\" stop-color=\"" + st.color.hex() + "\"";
        if (st.opacity < 1) s += " stop-opacity=\"" + num(st.opacity) + "\"";
        s += "/>";
    }
    return s;
}

// nanosvg reads plain numbers as pixels even in bounding-box units, so those are written as percentages.
static std::string coord(float v, bool user) { return user ? num(v) : num(v * 100) + "%"; }

// Without `user` the coordinates are fractions of the painted shape's box, so 0.5 is written as
// 50%; with it they are picture units and 0.5 stays 0.5.
std::string Svg::linear(float x1, float y1, float x2, float y2, const std::vector<Stop>& stops, bool user) {
    std::string b = " x1=\"" + coord(x1, user) + "\" y1=\"" + coord(y1, user) + "\" x2=\"" + coord(x2, user) +
                    "\" y2=\"" + coord(y2, user) + "\"";
    if (user) b += " gradientUnits=\"userSpaceOnUse\"";
    return add_gradient(b, "linearGradient", stops_xml(stops));
}

std::string Svg::radial(float cx, float cy, float r, const std::vector<Stop>& stops, bool user, float fx, float fy) {
    std::string b = " cx=\"" + coord(cx, user) + "\" cy=\"" + coord(cy, user) + "\" r=\"" + coord(r, user) + "\"";
    // NaN in fx stands for no focal point, and fy is then ignored.
    if (!std::isnan(fx)) b += " fx=\"" + coord(fx, user) + "\" fy=\"" + coord(fy, user) + "\"";
    if (user) b += " gradientUnits=\"userSpaceOnUse\"";
    return add_gradient(b, "radialGradient", stops_xml(stops));
}

void Svg::path(const std::string& d, const Style& st) {
    if (d.empty()) return;
    body_ += "<path d=\"" + d + "\"" + st.attrs() + "/>\n";
}
void Svg::rect(float x, float y, float w, float h, const Style& st, float rx, float ry) {
    body_ += "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) + "\"";
    // A negative ry means the same rounding as rx; with rx at 0 the corners stay square and ry has
    // no effect.
    if (rx > 0) body_ += " rx=\"" + num(rx) + "\" ry=\"" + num(ry < 0 ? rx : ry) + "\"";
    body_ += st.attrs() + "/>\n";
}
void Svg::circle(float cx, float cy, float r, const Style& st) {
    body_ += "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\"" + st.attrs() + "/>\n";
}
void Svg::ellipse(float cx, float cy, float rx, float ry, const Style& st) {
    body_ += "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) + "\"" +
             st.attrs() + "/>\n";
}
void Svg::line(float x1, float y1, float x2, float y2, const Style& st) { path(Path().M(x1, y1).L(x2, y2), st); }
void Svg::polyline(const std::vector<Pt>& pts, const Style& st) { path(Path().poly(pts, false), st); }
void Svg::polygon(const std::vector<Pt>& pts, const Style& st) { path(Path().poly(pts, true), st); }

void Svg::push(const std::string& transform, float opacity) {
    body_ += "<g";
    if (!transform.empty()) body_ += " transform=\"" + transform + "\"";
    if (opacity < 1) body_ += " opacity=\"" + num(opacity) + "\"";
    body_ += ">\n";
    ++depth_;
}
void Svg::pop() {
    // A pop with no group open writes nothing, so the closing tags cannot outnumber the opening
    // ones.
    if (depth_ == 0) return;
    body_ += "</g>\n";
    --depth_;
}

std::string Svg::str() const {
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w_) + "\" height=\"" +
                    std::to_string(h_) + "\" viewBox=\"0 0 " + std::to_string(w_) + " " + std::to_string(h_) + "\">\n";
    if (!defs_.empty()) s += "<defs>\n" + defs_ + "</defs>\n";
    s += body_;
    // Groups still open are closed in the returned text only; the picture itself is unchanged and
    // drawing can go on.
    for (int i = 0; i < depth_; ++i) s += "</g>\n";
    s += "</svg>\n";
    return s;
}

// ---- the house style

Style body(Svg& s, Color base, float outline, float light, float dark) {
    // The gradient is stored in `s`, so the style is good only for shapes drawn into that same
    // picture.
    Style st;
    st.f(s.vgrad(lighten(base, light), darken(base, dark)));
    if (outline > 0) st.s(outline_of(base), outline);
    return st;
}

Style flat(Svg& s, Color base, float light, float dark) {
    return Style().f(s.vgrad(lighten(base, light), darken(base, dark)));
}

void tube(Svg& s, const std::vector<Pt>& pts, float width, Color base, float outline, bool smooth) {
    const Path p = smooth ? Path().smooth(pts, false) : Path().poly(pts, false);
    // The outline is a wider stroke laid underneath: width 10 with outline 2 is drawn 14 wide and
    // shows 2 on each side. It must come first or it would cover the tube.
    if (outline > 0) s.path(p, stroke(outline_of(base), width + 2 * outline));
    s.path(p, stroke(base, width));
    {
        // For a width of 10 the highlight is 3 wide, moved 1.2 left and 1.8 up.
        Group g(s, Xf().T(-width * 0.12f, -width * 0.18f));
        s.path(p, stroke(lighten(base, 0.45f), width * 0.3f, 0.55f));
    }
}

Style shine(float w, float op) { return Style().s(pal::white, w, op); }

void shadow(Svg& s, float cx, float cy, float rx, float ry, float op) {
    // A round gradient on a circle is squashed as a whole, so the fade follows the ellipse. rx 40
    // and ry 10 scale the height by 0.25; rx must not be 0.
    Group g(s, Xf().T(cx, cy).S(1, ry / rx));
    s.circle(0, 0, rx,
             Style().f(
                 s.radial(0.5f, 0.5f, 0.5f, {{0, pal::black, op}, {0.6f, pal::black, op * 0.6f}, {1, pal::black, 0}})));
}

// ---- randomness

uint64_t Rng::next() {
    // The SplitMix64 generator: a counter moved by an odd constant, then scrambled. Any seed will
    // do, 0 included, and the same seed repeats the same sequence.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// Keeps the top 24 bits, as many as a float holds exactly, so the result can be 0 but is never
// rounded up to 1.
float Rng::uni() { return float(next() >> 40) / float(1ull << 24); }

// Gives the same number on every run, which std::hash does not promise. Unsigned bytes keep
// characters above 127 from spreading a sign bit over the whole value.
uint64_t hash(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

// ---- the registry

static std::vector<Picture>& registry() {
    // Built on first use, so add() works even from the static initialisers of other files,
    // whatever their order.
    static std::vector<Picture> all;
    return all;
}
void add(std::string path, int w, int h, DrawFn draw) {
    // The list may move as it grows, so a reference to a Picture holds only until the next add().
    registry().push_back({std::move(path), w, h, std::move(draw)});
}
const std::vector<Picture>& pictures() { return registry(); }

}  // namespace art
