// The art framework: every picture the game loads is drawn here as SVG and rasterised to PNG.
//
// Adding pictures. Put a .cpp file in tools/artgen/ (the build picks it up) and register from it:
//
//     ART_PICTURES(register_camp) {
//         art::add("Assets/structures/campfire/Campfire-logs.png", 256, 128,
//                  [](art::Svg& s) { s.circle(64, 64, 40, art::body(s, art::rgb(0x8a5a30))); });
//     }
//
// `add` takes the asset path (relative to the output folder), the size and a function that draws
// into an `Svg` of that size. Families are a table of rows and one loop calling `add` per row.
// The house style: flat shapes with a soft vertical gradient (`body`), a darker outline, warm
// natural colours (`pal`), highlights (`shine`) and soft shadows (`shadow`).
// The rasteriser is nanosvg (inside SDL_image): paths, basic shapes, groups with transforms,
// linear/radial gradients, strokes and opacity. It has no <text>, clip paths, masks, filters or
// <use>; letters come from the stroke alphabet in `glyphs.h`.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace art {

constexpr float kPi = 3.14159265358979f;

// ---- colours

struct Color {
    float r = 0, g = 0, b = 0;  // 0..255
    std::string hex() const;
};
Color rgb(uint32_t rrggbb);
Color mix(Color a, Color b, float t);
Color lighten(Color c, float t);  // towards white by t (0..1)
Color darken(Color c, float t);   // towards black by t (0..1)
Color outline_of(Color c);        // the house outline: a dark, slightly warmer shade

// While one stands, every colour this thread writes is multiplied by `by` (0..255 a channel), as
// the game's modulate tints a node: art::Tint t(art::rgb(0xd6cbc2));
class Tint {
public:
    explicit Tint(Color by);
    ~Tint();
    Tint(const Tint&) = delete;
    Tint& operator=(const Tint&) = delete;

private:
    Color before_;
};

// The shared palette, so every group draws with the same colours.
namespace pal {
inline const Color ink = rgb(0x2e2117);  // darkest outline
inline const Color wood = rgb(0x9a6a3c);
inline const Color wood_dark = rgb(0x6b4424);
inline const Color wood_light = rgb(0xc99a62);
inline const Color stone = rgb(0x8d8a86);
inline const Color stone_dark = rgb(0x5e5b58);
inline const Color iron = rgb(0x8c949c);
inline const Color steel = rgb(0xb9c6d2);
inline const Color leather = rgb(0xb98a55);
inline const Color leather_dark = rgb(0x8a5f35);
inline const Color fur = rgb(0x8b735c);
inline const Color fur_grey = rgb(0x9c978e);
inline const Color leaf = rgb(0x5f9a3a);
inline const Color leaf_dark = rgb(0x3d6e2a);
inline const Color grass = rgb(0x86b04a);
inline const Color skin = rgb(0xe9b48e);
inline const Color skin_dark = rgb(0xc98d68);
inline const Color hair = rgb(0x6a4128);
inline const Color cloth = rgb(0x4f6f8f);
inline const Color fire = rgb(0xf7a531);
inline const Color flame_core = rgb(0xfff1a8);
inline const Color cream = rgb(0xf4e6c4);
inline const Color white = rgb(0xffffff);
inline const Color black = rgb(0x000000);
}  // namespace pal

// ---- geometry

struct Pt {
    float x = 0, y = 0;
};
inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(Pt a, float k) { return {a.x * k, a.y * k}; }
inline Pt lerp(Pt a, Pt b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
inline Pt polar(float r, float deg) { return {r * std::cos(deg * kPi / 180), r * std::sin(deg * kPi / 180)}; }

// Path data builder; coordinates are written with two decimals.
class Path {
public:
    Path& M(float x, float y);
    Path& M(Pt p) { return M(p.x, p.y); }
    Path& L(float x, float y);
    Path& L(Pt p) { return L(p.x, p.y); }
    Path& Q(float x1, float y1, float x, float y);
    Path& C(float x1, float y1, float x2, float y2, float x, float y);
    Path& C(Pt a, Pt b, Pt p) { return C(a.x, a.y, b.x, b.y, p.x, p.y); }
    Path& A(float rx, float ry, float rot, bool large, bool sweep, float x, float y);
    Path& Z();
    Path& poly(const std::vector<Pt>& pts, bool closed = true);
    // A smooth curve through the points (Catmull-Rom as cubic Béziers); `tension` 0..1 rounds corners.
    Path& smooth(const std::vector<Pt>& pts, bool closed = true, float tension = 1.0f);
    Path& raw(const std::string& d);  // appends ready-made path data
    const std::string& str() const { return d_; }
    bool empty() const { return d_.empty(); }

private:
    std::string d_;
};

// A capsule from a (radius ra) to b (radius rb): round ends, straight tangent sides. Used for limbs
// and handles, so parts that turn about a joint stay joined.
Path capsule(Pt a, Pt b, float ra, float rb);
// A closed wobbly outline around c with n points at radius r (x scaled by sx), each off by up to
// `jitter` of r; for rocks, bushes, clouds and lumps.
Path blob(Pt c, float r, int n, float jitter, uint64_t seed, float sx = 1, float tension = 1);
// A closed outline through points on an ellipse whose radius varies: r(angle) from a function.
Path radial_shape(Pt c, int n, const std::function<float(float)>& r_of_deg, float sx = 1, float sy = 1,
                  float tension = 1);

// ---- paint and style

struct Stop {
    float offset;
    Color color;
    float opacity = 1;
};

struct Style {
    std::string fill = "none";
    std::string stroke = "none";
    float fill_opacity = 1, stroke_opacity = 1, opacity = 1;
    float stroke_width = 0;
    const char* cap = "round";
    const char* join = "round";
    std::string dash;
    bool evenodd = false;

    Style& f(Color c, float op = 1);
    Style& f(const std::string& paint, float op = 1);
    Style& s(Color c, float w, float op = 1);
    Style& s(const std::string& paint, float w, float op = 1);
    Style& o(float op);
    Style& caps(const char* c);
    Style& joins(const char* j);
    Style& dashes(const std::string& d);
    Style& even_odd();
    std::string attrs() const;
};
Style fill(Color c, float op = 1);
Style stroke(Color c, float w, float op = 1);

// ---- transforms (SVG transform lists)

class Xf {
public:
    Xf& T(float x, float y);
    Xf& R(float deg, float cx = 0, float cy = 0);
    Xf& S(float sx, float sy);
    Xf& S(float s) { return S(s, s); }
    Xf& skewX(float deg);
    const std::string& str() const { return t_; }

private:
    std::string t_;
};

// ---- the picture

class Svg {
public:
    Svg(int w, int h);
    int width() const { return w_; }
    int height() const { return h_; }

    // Paints; each returns "url(#id)". Units are the shape's bounding box (0..1) unless `user`.
    // Identical gradients are defined once.
    std::string linear(float x1, float y1, float x2, float y2, const std::vector<Stop>& stops, bool user = false);
    std::string radial(float cx, float cy, float r, const std::vector<Stop>& stops, bool user = false, float fx = NAN,
                       float fy = NAN);
    // A top-to-bottom gradient over the shape, from `top` to `bottom`.
    std::string vgrad(Color top, Color bottom) { return linear(0, 0, 0, 1, {{0, top}, {1, bottom}}); }

    void path(const Path& p, const Style& st) { path(p.str(), st); }
    void path(const std::string& d, const Style& st);
    void rect(float x, float y, float w, float h, const Style& st, float rx = 0, float ry = -1);
    void circle(float cx, float cy, float r, const Style& st);
    void ellipse(float cx, float cy, float rx, float ry, const Style& st);
    void line(float x1, float y1, float x2, float y2, const Style& st);
    void line(Pt a, Pt b, const Style& st) { line(a.x, a.y, b.x, b.y, st); }
    void polyline(const std::vector<Pt>& pts, const Style& st);
    void polygon(const std::vector<Pt>& pts, const Style& st);

    // Groups: everything drawn until the matching pop() takes the transform and opacity.
    void push(const Xf& xf, float opacity = 1) { push(xf.str(), opacity); }
    void push(const std::string& transform, float opacity = 1);
    void pop();

    std::string str() const;

private:
    std::string add_gradient(const std::string& key_body, const char* tag, const std::string& stops);
    int w_, h_;
    std::string defs_, body_;
    std::map<std::string, std::string> gradients_;
    int depth_ = 0;
};

// RAII group: art::Group g(s, art::Xf().T(10, 20).R(30));
class Group {
public:
    Group(Svg& s, const Xf& xf, float opacity = 1) : s_(s) { s_.push(xf, opacity); }
    ~Group() { s_.pop(); }
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

private:
    Svg& s_;
};

// ---- the house style

// A filled shape in the house style: soft vertical gradient around `base` and a darker outline.
Style body(Svg& s, Color base, float outline = 3, float light = 0.22f, float dark = 0.18f);
// The same without the outline (inner details, far-away scenery).
Style flat(Svg& s, Color base, float light = 0.15f, float dark = 0.12f);
// A stroked line in the house style: outline, body and a thin highlight along it.
void tube(Svg& s, const std::vector<Pt>& pts, float width, Color base, float outline = 3, bool smooth = true);
// A soft white highlight, a stroke along a path.
Style shine(float w, float op = 0.45f);
// A soft elliptic shadow, darker in the middle.
void shadow(Svg& s, float cx, float cy, float rx, float ry, float op = 0.28f);

// ---- deterministic randomness, so every run draws the same pictures

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t next();
    float uni();  // [0, 1)
    float range(float a, float b) { return a + (b - a) * uni(); }
    int irange(int a, int b) { return a + int(next() % uint64_t(b - a + 1)); }  // [a, b]
    bool chance(float p) { return uni() < p; }

private:
    uint64_t state_;
};
uint64_t hash(const std::string& s);  // stable seed from a name

// ---- the registry

using DrawFn = std::function<void(Svg&)>;
struct Picture {
    std::string path;  // asset path, e.g. "Assets/items/icon_flask.png"
    int w, h;
    DrawFn draw;
};
void add(std::string path, int w, int h, DrawFn draw);
const std::vector<Picture>& pictures();

struct Registrar {
    explicit Registrar(void (*fn)()) { fn(); }
};

}  // namespace art

// Registers a group of pictures when the program starts: ART_PICTURES(name) { art::add(...); }
#define ART_PICTURES(name)                                  \
    static void name();                                     \
    static const ::art::Registrar name##_registrar_{&name}; \
    static void name()
