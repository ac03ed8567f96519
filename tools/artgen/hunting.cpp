// Hunting: each animal's tracks where its scent crosses the trail (seen flattened on the ground),
// the same tracks as a trail on the hunt overlay, the animal itself on the overlay, the overlay's
// board, the scent's board and lock, and the paw that starts a hunt.
#include <algorithm>
#include <functional>

#include "art.h"
#include "kit.h"

using namespace art;

namespace {

// ---- footprints, seen from above with the toes towards +x, drawn around the origin

const Color kPrint = rgb(0x3b2718);

Style print_fill() { return fill(kPrint, 0.85f); }

void toe(Svg& s, float x, float y, float r) { s.circle(x, y, r, print_fill()); }
void claw(Svg& s, float x, float y, float len) { s.line(x, y, x + len, y, stroke(kPrint, 2.2f, 0.85f)); }
void pad(Svg& s, float x, float y, float rx, float ry) { s.ellipse(x, y, rx, ry, print_fill()); }

// Long hind foot of a hopper: a long pad, broader at the front, and its toes in an arc ahead of it.
void hopper_hind(Svg& s, float len, float w, int toes) {
    s.path(capsule({-len * 0.5f, 0}, {len * 0.25f, 0}, w * 0.32f, w * 0.5f), print_fill());
    for (int i = 0; i < toes; ++i) {
        const float t = toes == 1 ? 0 : float(i) / float(toes - 1) * 2 - 1;
        toe(s, len * 0.25f + w * 0.55f - std::abs(t) * w * 0.2f, t * w * 0.45f, w * 0.2f);
    }
}

void rabbit_group(Svg& s) {
    for (float y : {-9.0f, 9.0f}) {
        Group g(s, Xf().T(30, y));
        hopper_hind(s, 26, 10, 4);
    }
    pad(s, -14, 2, 6, 5);
    pad(s, -30, -3, 6, 5);
}

void squirrel_group(Svg& s) {
    for (float y : {-10.0f, 10.0f}) {
        Group g(s, Xf().T(20, y));
        hopper_hind(s, 16, 12, 5);
    }
    for (float y : {-7.0f, 7.0f}) {
        pad(s, -10, y, 4.5f, 4);
        for (float t : {-1.0f, 0.0f, 1.0f}) toe(s, -4 + (1 - std::abs(t)) * 2, y + t * 4, 1.6f);
    }
}

// A dog's print: an oval heel pad and four toes, two in front; claws for the fox and the wolf.
void canine(Svg& s, bool claws) {
    pad(s, -4, 0, 7, 7.5f);
    for (Pt t : {Pt{8, -3.5f}, Pt{8, 3.5f}, Pt{3, -9}, Pt{3, 9}}) {
        toe(s, t.x, t.y, 3.4f);
        if (claws) claw(s, t.x + 3, t.y * 1.05f, 3.5f);
    }
}

// A cat's print: a wide three-lobed heel pad and four tear-drop toes, no claws.
void feline(Svg& s) {
    for (float y : {-5.0f, 0.0f, 5.0f}) pad(s, -5 + (y == 0 ? -1.5f : 0), y, 5, 4.5f);
    pad(s, -3, 0, 6, 8);
    for (Pt t : {Pt{9, -3}, Pt{8, 4}, Pt{3, -10}, Pt{2, 10}}) s.ellipse(t.x, t.y, 3.6f, 3, print_fill());
}

// A bear's print: a broad pad (long for a hind foot), five toes in an arc, long claws.
void bear_print(Svg& s, bool hind) {
    if (hind)
        s.path(capsule({-16, 0}, {4, 0}, 6, 9.5f), print_fill());
    else
        pad(s, 0, 0, 7, 11);
    for (int i = 0; i < 5; ++i) {
        const float a = -56 + i * 28.0f;
        const Pt p = polar(15, a);
        toe(s, p.x + 2, p.y, 3.4f);
        const Pt q = polar(21, a);
        s.line(p.x + 4, p.y, q.x + 5, q.y, stroke(kPrint, 2.2f, 0.85f));
    }
}

// A cloven hoof: two halves either side of the split, a heart pointed ahead (deer), or blunt
// toes with the dew claws behind (boar).
void hoof(Svg& s, bool pointed) {
    for (float sg : {-1.0f, 1.0f}) {
        Path p;
        if (pointed)
            p.M(12, sg * 1).C(7, sg * 4, 1, sg * 9, -5, sg * 8.5f).C(-11, sg * 7.5f, -11, sg * 2, -8, sg * 1).Z();
        else
            p.M(9, sg * 1.5f).C(10, sg * 7, 2, sg * 9.5f, -5, sg * 8.5f).C(-10, sg * 7, -9, sg * 2, -7, sg * 1.5f).Z();
        s.path(p, print_fill());
        if (!pointed) s.ellipse(-15, sg * 9, 2.6f, 2, print_fill());
    }
}

// One animal's trail: its print (or group of prints), how many, how far apart, how far they
// swing to either side, and how large they are.
struct TrackRow {
    const char* animal;
    std::function<void(Svg&)> print;
    int count;
    float step, swing, scale;
    // hind prints alternate with fore prints for the bear
    std::function<void(Svg&)> second = nullptr;
};

const TrackRow kTracks[] = {
    {"rabbit", rabbit_group, 3, 100, 0, 1.3f},
    {"squirrel", squirrel_group, 4, 76, 0, 1.3f},
    {"fox", [](Svg& s) { canine(s, true); }, 5, 58, 5, 1.35f},
    {"boar", [](Svg& s) { hoof(s, false); }, 5, 60, 8, 1.6f},
    {"deer", [](Svg& s) { hoof(s, true); }, 5, 62, 8, 1.6f},
    {"wolf", [](Svg& s) { canine(s, true); }, 4, 82, 9, 2.0f},
    {"bear", [](Svg& s) { bear_print(s, false); }, 3, 100, 14, 1.9f, [](Svg& s) { bear_print(s, true); }},
    {"mountain_lion", feline, 4, 82, 8, 1.9f},
};

// The prints along a line through (x0, y) to the right.
void walk(Svg& s, const TrackRow& r, float x0, float y, float k) {
    for (int i = 0; i < r.count; ++i) {
        const float side = r.swing == 0 ? 0 : (i % 2 ? 1.0f : -1.0f) * r.swing;
        Group g(s, Xf().T(x0 + i * r.step * k, y + side * k).S(r.scale * k));
        (r.second && i % 2 ? r.second : r.print)(s);
    }
}

// On the ground: the trail pressed into a patch of bare soil, flattened by the view.
void tracks(Svg& s, const TrackRow& r) {
    const float w = float(s.width()), h = float(s.height());
    const Color soil = rgb(0x8a6a42);
    s.ellipse(w / 2, h / 2, w * 0.49f, h * 0.46f,
              Style().f(s.radial(0.5f, 0.5f, 0.5f, {{0, soil, 0.95f}, {0.75f, soil, 0.8f}, {1, soil, 0}})));
    const float len = (r.count - 1) * r.step;
    const float k = std::min(1.0f, (w - 40) / (len + 50 * r.scale));
    Group g(s, Xf().T(0, h / 2).S(1, 0.7f).T(0, -h / 2));
    walk(s, r, (w - len * k) / 2, h / 2, k);
}

// On the overlay: the trail seen from above, as many prints as fill the width; the hunt's progress
// shows it from the left.
void trail(Svg& s, const TrackRow& r) {
    const float w = float(s.width()), h = float(s.height());
    const float k = std::min(1.0f, (h / 2 - 4) / ((22 + r.swing) * r.scale));
    TrackRow across = r;
    across.count = std::max(r.count, int((w / k - 50 * r.scale) / r.step) + 1);
    walk(s, across, 32 * r.scale * k, h / 2, k);
}

// ---- the animals, standing on the ground line (y 122) and facing right

constexpr float kGround = 122;

void leg(Svg& s, Pt top, Pt foot, float w, Color c) {
    s.path(capsule(top, foot, w * 0.6f, w * 0.45f), body(s, c, 2.5f));
}

void ear(Svg& s, Pt base, Pt tip, float w, Color c) {
    s.polygon({{base.x - w, base.y}, tip, {base.x + w, base.y}}, body(s, c, 2.5f));
}

void eye(Svg& s, float x, float y, float r = 2.6f) {
    s.circle(x, y, r, fill(rgb(0x1a120c)));
    s.circle(x - r * 0.3f, y - r * 0.35f, r * 0.35f, fill(pal::white, 0.8f));
}

// Four legs, a body, a tail behind and a head in front: the shape every running animal shares.
struct Beast {
    Color coat, belly, dark;
    Pt body_c;
    float body_rx, body_ry;
    float leg_w;
    float hip_x, shoulder_x;                 // where the legs join the body
    std::function<void(Svg&)> behind, head;  // what shows behind the body (the tail), and the head
};

void beast(Svg& s, const Beast& b) {
    shadow(s, b.body_c.x + 4, kGround, b.body_rx * 1.2f, 6);
    const Color far = darken(b.dark, 0.15f);
    leg(s, {b.hip_x + 6, b.body_c.y}, {b.hip_x + 2, kGround - 3}, b.leg_w, far);
    leg(s, {b.shoulder_x - 6, b.body_c.y}, {b.shoulder_x - 4, kGround - 3}, b.leg_w, far);
    b.behind(s);
    s.ellipse(b.body_c.x, b.body_c.y, b.body_rx, b.body_ry, body(s, b.coat, 3));
    s.ellipse(b.body_c.x + 4, b.body_c.y + b.body_ry * 0.5f, b.body_rx * 0.7f, b.body_ry * 0.4f, flat(s, b.belly));
    s.path(Path()
               .M(b.body_c.x - b.body_rx * 0.7f, b.body_c.y - b.body_ry * 0.6f)
               .Q(b.body_c.x, b.body_c.y - b.body_ry * 1.05f, b.body_c.x + b.body_rx * 0.6f,
                  b.body_c.y - b.body_ry * 0.7f),
           shine(3, 0.35f));
    leg(s, {b.hip_x, b.body_c.y + 2}, {b.hip_x - 3, kGround}, b.leg_w, b.dark);
    leg(s, {b.shoulder_x, b.body_c.y + 2}, {b.shoulder_x + 3, kGround}, b.leg_w, b.dark);
    b.head(s);
}

// A dog's head turned right: the far ear, the head running into a pointed muzzle with its pale
// underside and nose, the near ear and an eye; `o` is the back of the head, `k` the size.
void canine_head(Svg& s, Pt o, float k, Color coat, Color light, Color far_ear, Color nose) {
    Group g(s, Xf().T(o.x, o.y).S(k));
    ear(s, {10, -6}, {8, -26}, 6, far_ear);
    s.path(Path().M(0, 0).Q(12, -16, 24, -6).L(46, 6).Q(32, 16, 12, 14).Q(-2, 12, 0, 0).Z(), body(s, coat, 3));
    s.path(Path().M(28, 6).L(46, 6).Q(36, 14, 22, 12).Z(), flat(s, light));
    s.circle(46, 5, 3.2f, fill(nose));
    ear(s, {18, -8}, {20, -28}, 6, coat);
    eye(s, 26, -2);
}

void fox(Svg& s) {
    const Color coat = rgb(0xd9742b), white = rgb(0xf4efe6), black = rgb(0x2e2420);
    beast(s, {.coat = coat,
              .belly = white,
              .dark = black,
              .body_c = {86, 80},
              .body_rx = 38,
              .body_ry = 15,
              .leg_w = 6,
              .hip_x = 62,
              .shoulder_x = 112,
              .behind =
                  [&](Svg& s) {
                      tube(s, {{52, 76}, {32, 86}, {14, 102}}, 22, coat, 3);
                      s.circle(14, 103, 10, body(s, white, 2.5f));
                  },
              .head =
                  [&](Svg& s) {
                      s.ellipse(118, 84, 9, 10, flat(s, white));
                      canine_head(s, {118, 60}, 1, coat, white, black, black);
                  }});
}

void wolf(Svg& s) {
    const Color coat = rgb(0x8f8e88), light = rgb(0xd8d3c8), dark = rgb(0x55534f);
    beast(s, {.coat = coat,
              .belly = light,
              .dark = dark,
              .body_c = {84, 70},
              .body_rx = 44,
              .body_ry = 19,
              .leg_w = 8,
              .hip_x = 56,
              .shoulder_x = 114,
              .behind =
                  [&](Svg& s) {
                      tube(s, {{46, 64}, {30, 80}, {24, 104}}, 18, dark, 3);
                  },
              .head =
                  [&](Svg& s) {
                      s.path(Path().M(110, 60).Q(122, 72, 122, 90).L(110, 88).Z(), body(s, light, 2.5f));
                      canine_head(s, {116, 50}, 1.2f, coat, light, dark, rgb(0x1e1c1a));
                  }});
}

void mountain_lion(Svg& s) {
    const Color coat = rgb(0xc49a5e), light = rgb(0xeedcb8), dark = rgb(0x4f3522);
    beast(s, {.coat = coat,
              .belly = light,
              .dark = darken(coat, 0.12f),
              .body_c = {84, 72},
              .body_rx = 46,
              .body_ry = 19,
              .leg_w = 10,
              .hip_x = 56,
              .shoulder_x = 114,
              .behind =
                  [&](Svg& s) {
                      tube(s, {{42, 66}, {20, 84}, {14, 106}, {28, 114}}, 10, coat, 3);
                      s.circle(29, 113, 7, body(s, dark, 2.5f));
                  },
              .head =
                  [&](Svg& s) {
                      s.circle(134, 44, 6, body(s, darken(coat, 0.1f), 2.5f));
                      s.circle(138, 60, 19, body(s, coat, 3));
                      s.ellipse(150, 68, 11, 9, flat(s, light));
                      s.circle(157, 63, 3.2f, fill(rgb(0x8a5a50)));
                      s.circle(148, 44, 6, body(s, darken(coat, 0.1f), 2.5f));
                      eye(s, 148, 55);
                  }});
}

void bear(Svg& s) {
    const Color coat = rgb(0x5e3d26), muzzle = rgb(0xa07a55), dark = rgb(0x3e2818);
    beast(s, {.coat = coat,
              .belly = darken(coat, 0.08f),
              .dark = dark,
              .body_c = {86, 74},
              .body_rx = 52,
              .body_ry = 30,
              .leg_w = 15,
              .hip_x = 54,
              .shoulder_x = 114,
              .behind =
                  [&](Svg& s) {
                      s.circle(36, 70, 7, body(s, coat, 2.5f));
                      s.circle(104, 58, 24, body(s, coat, 3));
                  },
              .head =
                  [&](Svg& s) {
                      s.circle(142, 54, 6, body(s, dark, 2.5f));
                      s.circle(150, 68, 17, body(s, coat, 3));
                      s.ellipse(166, 74, 11, 8, body(s, muzzle, 2.5f));
                      s.circle(175, 71, 3.4f, fill(rgb(0x1a120c)));
                      eye(s, 155, 62);
                  }});
}

void deer(Svg& s) {
    const Color coat = rgb(0xb98553), light = rgb(0xf2e6cf), antler = rgb(0xcdb28a);
    beast(s, {.coat = coat,
              .belly = light,
              .dark = coat,
              .body_c = {88, 66},
              .body_rx = 36,
              .body_ry = 15,
              .leg_w = 5,
              .hip_x = 64,
              .shoulder_x = 112,
              .behind = [&](Svg& s) { s.ellipse(52, 58, 6, 8, body(s, light, 2)); },
              .head =
                  [&](Svg& s) {
                      s.path(capsule({110, 62}, {130, 34}, 9, 7), body(s, coat, 3));
                      for (float sg : {1.0f, -1.0f}) {
                          const float dx = sg * 4;
                          s.path(Path().M(134 + dx, 20).Q(128 + dx, 6, 120 + dx * 2, 2), stroke(antler, 3.5f));
                          s.path(Path().M(131 + dx, 12).L(138 + dx * 1.5f, 4), stroke(antler, 3));
                      }
                      ear(s, {128, 28}, {118, 18}, 4, coat);
                      s.path(
                          Path().M(126, 24).Q(138, 18, 146, 28).L(156, 36).Q(150, 42, 136, 40).Q(124, 36, 126, 24).Z(),
                          body(s, coat, 3));
                      s.circle(155, 36, 2.6f, fill(rgb(0x1a120c)));
                      eye(s, 140, 29, 2.3f);
                  }});
}

void boar(Svg& s) {
    const Color coat = rgb(0x4f3f34), snout = rgb(0x9c7d72), bristle = rgb(0x2e241e);
    beast(s, {.coat = coat,
              .belly = darken(coat, 0.05f),
              .dark = bristle,
              .body_c = {84, 82},
              .body_rx = 44,
              .body_ry = 22,
              .leg_w = 9,
              .hip_x = 58,
              .shoulder_x = 110,
              .behind = [&](Svg& s) { s.path(Path().M(42, 76).Q(34, 80, 36, 92), stroke(bristle, 3)); },
              .head =
                  [&](Svg& s) {
                      std::vector<Pt> crest;
                      for (int i = 0; i <= 12; ++i)
                          crest.push_back({52 + i * 6.0f, 64 - std::sin(i / 12.0f * 3.0f) * 6 - (i % 2 ? 5 : 0)});
                      s.polyline(crest, stroke(bristle, 3));
                      s.path(Path().M(108, 66).Q(132, 62, 150, 80).L(162, 84).L(160, 100).Q(132, 104, 112, 98).Z(),
                             body(s, coat, 3));
                      s.ellipse(162, 92, 5, 9, body(s, snout, 2));
                      s.path(Path().M(150, 96).Q(160, 92, 158, 82), stroke(rgb(0xf4efe0), 3.5f));
                      ear(s, {124, 66}, {118, 52}, 5, coat);
                      eye(s, 138, 78, 2.3f);
                  }});
}

void rabbit(Svg& s) {
    const Color coat = rgb(0x9c8068), light = rgb(0xebe0cf);
    shadow(s, 92, kGround, 44, 6);
    s.circle(60, 94, 9, body(s, pal::white, 2.5f));
    s.ellipse(90, 96, 32, 24, body(s, coat, 3));
    s.ellipse(80, 112, 24, 10, body(s, darken(coat, 0.08f), 2.5f));
    s.ellipse(112, 108, 7, 12, body(s, coat, 2.5f));
    s.ellipse(98, 106, 16, 10, flat(s, light));
    for (Pt tip : {Pt{104, 20}, Pt{114, 18}}) {
        s.path(capsule({tip.x + 8, 62}, tip, 7, 6), body(s, coat, 3));
        s.path(capsule({tip.x + 8, 60}, {tip.x + 1, tip.y + 6}, 3, 2.5f), flat(s, rgb(0xe0a8a0)));
    }
    s.circle(122, 70, 17, body(s, coat, 3));
    s.circle(138, 74, 3, fill(rgb(0xc87878)));
    eye(s, 128, 66);
}

void squirrel(Svg& s) {
    const Color coat = rgb(0xb0562a), light = rgb(0xf0dcb8);
    shadow(s, 94, kGround, 38, 6);
    tube(s, {{84, 112}, {60, 96}, {56, 62}, {70, 34}, {58, 18}}, 28, coat, 3);
    s.path(Path().smooth({{64, 100}, {60, 66}, {70, 38}}, false), stroke(lighten(coat, 0.3f), 5, 0.5f));
    s.ellipse(100, 94, 19, 27, body(s, coat, 3));
    s.ellipse(106, 100, 10, 18, flat(s, light));
    s.ellipse(96, 116, 16, 7, body(s, darken(coat, 0.1f), 2.5f));
    s.circle(118, 86, 6, body(s, rgb(0x8a5a2e), 2));
    s.circle(112, 60, 14, body(s, coat, 3));
    ear(s, {106, 50}, {104, 34}, 4.5f, coat);
    s.circle(125, 64, 2.6f, fill(rgb(0x2a1a10)));
    eye(s, 116, 56);
}

struct AnimalRow {
    const char* animal;
    void (*draw)(Svg&);
};
const AnimalRow kAnimals[] = {
    {"rabbit", rabbit}, {"squirrel", squirrel}, {"fox", fox},   {"boar", boar},
    {"deer", deer},     {"wolf", wolf},         {"bear", bear}, {"mountain_lion", mountain_lion},
};

// ---- the overlay's board, the scent's board and lock, the button that starts a hunt

void overlay(Svg& s) { wooden_panel(s, float(s.width()), float(s.height())); }

void padlock(Svg& s) {
    const Color iron = rgb(0x7d7a74), brass = rgb(0xc39a48);
    s.path(Path().M(38, 62).L(38, 42).Q(38, 14, 60, 14).Q(82, 14, 82, 42).L(82, 62), stroke(outline_of(iron), 16));
    s.path(Path().M(38, 62).L(38, 42).Q(38, 14, 60, 14).Q(82, 14, 82, 42).L(82, 62), stroke(iron, 10));
    s.rect(22, 56, 76, 62, body(s, brass, 3.5f), 10);
    s.circle(60, 80, 8, fill(rgb(0x3a2a14)));
    s.polygon({{55, 82}, {65, 82}, {63, 102}, {57, 102}}, fill(rgb(0x3a2a14)));
    s.path(Path().M(30, 66).L(90, 66), shine(3, 0.4f));
}

void paw_button(Svg& s) {
    button_disc(s, 160);
    s.path(Path().M(56, 112).C(50, 88, 68, 76, 80, 76).C(92, 76, 110, 88, 104, 112).C(98, 124, 62, 124, 56, 112).Z(),
           button_face(s, 5));
    for (Pt t : {Pt{50, 70}, Pt{68, 52}, Pt{92, 52}, Pt{110, 70}}) s.ellipse(t.x, t.y, 10, 13, button_face(s, 4));
}

}  // namespace

ART_PICTURES(register_hunting) {
    for (const TrackRow& r : kTracks) {
        const std::string a = r.animal;
        add("Assets/World/hunting/tracks_" + a + ".png", 380, 80, [&r](Svg& s) { tracks(s, r); });
        add("Assets/UI/hunt/trail_" + a + ".png", 440, 80, [&r](Svg& s) { trail(s, r); });
    }
    for (const AnimalRow& r : kAnimals) add(std::string("Assets/UI/hunt/") + r.animal + ".png", 190, 130, r.draw);
    add("Assets/UI/hunt/overlay.png", 760, 230, overlay);
    add("Assets/World/hunting/board.png", 400, 420, overlay);
    add("Assets/World/hunting/locked.png", 120, 130, padlock);
    add("Assets/Buttons/hunt_scent.png", 160, 160, paw_button);
}
