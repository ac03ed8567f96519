// The journal's eight animals, each standing side-on and facing right on a 256 x 160 picture, so
// that each reads by its silhouette: the rabbit's long ears, the squirrel's raised bushy tail, the
// fox's white-tipped brush, the wolf's long legs, the deer's antlers, the bear's hump, the boar's
// tusks and bristled back, the jaguar's rosettes and long tail.
#include "art.h"

using namespace art;

namespace {

// Draws eight animals as vector shapes on fixed 256 x 160 coordinates and registers them by asset
// path. SVG paints in call order, so each function works back to front: ground shadow, parts
// behind the body, the body, near limbs, head and face. Reordering calls changes what covers what.
// The small helpers give all eight the same legs, eyes and noses, and kAnimals ties each function
// to its file. kGround places only the shadows; feet are literal coordinates near 146, so moving
// it alone parts the animals from their shadows.
constexpr float kGround = 150;

// The true closes the curve, so the points must go round the shape in order, without repeating the
// first at the end. Long narrow parts pass a tension below 1: the rabbit's ears use 0.8, and the
// fox's, wolf's, deer's and boar's heads 0.9.
Path outline(const std::vector<Pt>& pts, float tension = 1) { return Path().smooth(pts, true, tension); }

// A leg from hip to hoof or paw: a tapered capsule.
void leg(Svg& s, Pt top, Pt foot, float w_top, float w_foot, Color c) {
    // The hip end is placed inside the body's area. A far leg is drawn before the body, which then
    // hides its hip; a near leg is drawn after and lies on top. The far legs of a four-legged
    // stance also get a darker colour to set them back.
    s.path(capsule(top, foot, w_top, w_foot), body(s, c, 2.5f));
}

// The highlight scales with the eye and sits up and to the left. For the rabbit's eye at (188, 66)
// with r = 4 it is centred on (186.6, 64.6) with radius 1.4.
void eye(Svg& s, Pt c, float r) {
    s.circle(c.x, c.y, r, fill(rgb(0x1a120c)));
    s.circle(c.x - r * 0.35f, c.y - r * 0.35f, r * 0.35f, fill(pal::white, 0.9f));
}

// Flattened to four fifths of its width: the bear's r = 5 gives a half-height of 4.
void nose(Svg& s, Pt c, float r) { s.ellipse(c.x, c.y, r, r * 0.8f, fill(rgb(0x1e1410))); }

void rabbit(Svg& s) {
    const Color fur = rgb(0x9a7e62), light = rgb(0xe8dcc8);
    shadow(s, 128, kGround, 70, 7);
    // hind leg and body, hunched
    s.path(
        outline({{62, 120}, {70, 86}, {102, 68}, {140, 66}, {168, 80}, {176, 108}, {166, 136}, {120, 146}, {80, 146}}),
        body(s, fur, 3));
    // The haunch lies wholly over the body in a slightly darker fur with its own outline; in the
    // same colour and without a line it would vanish into the body.
    s.path(outline({{74, 112}, {96, 98}, {122, 110}, {118, 140}, {84, 146}}), body(s, darken(fur, 0.08f), 2.5f));
    s.ellipse(108, 146, 26, 6, body(s, darken(fur, 0.12f), 2.5f));  // the long hind foot
    // white tail
    s.path(blob({62, 104}, 14, 9, 0.2f, 5), body(s, light, 2.5f));
    // front leg
    leg(s, {160, 112}, {166, 144}, 8, 6, fur);
    // head and ears
    s.path(outline({{150, 76}, {164, 54}, {190, 50}, {206, 62}, {208, 80}, {190, 92}, {164, 92}}), body(s, fur, 3));
    // The ears come after the head, so their bases overlap its top edge and leave no gap. This one
    // leans back and is drawn first, behind the upright one.
    s.path(outline({{160, 58}, {146, 20}, {150, 8}, {160, 12}, {172, 52}}, 0.8f), body(s, fur, 3));
    s.path(outline({{172, 54}, {170, 14}, {178, 4}, {186, 12}, {184, 52}}, 0.8f), body(s, fur, 3));
    // The pink lining is inset in the upright ear: x 176 to 182 inside 170 to 186. It has a fill
    // but no outline, so the fur around it still reads as a rim. Move both together.
    s.path(outline({{176, 48}, {176, 16}, {180, 10}, {182, 16}, {181, 48}}, 0.8f), fill(rgb(0xe8a8a0), 0.8f));
    s.ellipse(196, 82, 10, 7, fill(light, 0.9f));
    eye(s, {188, 66}, 4);
    nose(s, {207, 74}, 3);
    // The factor 3 fans the whiskers out from one root at (204, 78): dy = -2 ends at y = 70 and dy
    // = 3 at y = 85.
    for (float dy : {-2.0f, 3.0f}) s.line(204, 78, 226, 76 + dy * 3, stroke(rgb(0x3a2a1e), 1.2f, 0.7f));
    s.path(Path().M(96, 74).Q(120, 64, 146, 70), shine(4, 0.4f));
}

void squirrel(Svg& s) {
    const Color fur = rgb(0xb85a24), light = rgb(0xf0d8b8);
    shadow(s, 140, kGround, 60, 6);
    // the big bushy tail, curled up over the back
    s.path(outline({{120, 128},
                    {76, 122},
                    {46, 96},
                    {40, 54},
                    {60, 22},
                    {96, 12},
                    {116, 30},
                    {100, 44},
                    {82, 52},
                    {82, 80},
                    {104, 104},
                    {128, 114}}),
           body(s, lighten(fur, 0.06f), 3));
    // Nine short hair strokes climb the tail. Dividing by 8 makes t run from 0 to 1 inclusive, so
    // y goes from 100 up to 30, while the sine bows x from 50 out to about 60 halfway and back to
    // about 51, roughly following the tail's curl.
    for (int i = 0; i < 9; ++i) {
        const float t = i / 8.0f;
        const Pt a{50 + 10 * std::sin(t * 3), 100 - 70 * t};
        s.path(Path().M(a).Q(a.x - 10, a.y - 6, a.x - 14, a.y - 2), stroke(darken(fur, 0.2f), 1.5f, 0.5f));
    }
    // body sitting up
    s.path(outline({{118, 140}, {112, 106}, {124, 78}, {150, 70}, {168, 88}, {170, 118}, {160, 142}}), body(s, fur, 3));
    s.path(outline({{146, 92}, {162, 92}, {166, 120}, {154, 138}, {142, 120}}), fill(light, 0.9f));
    s.ellipse(140, 142, 22, 7, body(s, darken(fur, 0.1f), 2.5f));
    // head with tufted ears
    s.path(outline({{144, 70}, {152, 48}, {176, 42}, {194, 54}, {194, 70}, {176, 80}, {154, 82}}), body(s, fur, 3));
    s.polygon({{156, 52}, {154, 30}, {166, 46}}, body(s, fur, 2.5f));
    // Shares the point (166, 46) with the other ear, so the two stand side by side without a gap.
    s.polygon({{166, 46}, {170, 26}, {176, 44}}, body(s, fur, 2.5f));
    eye(s, {176, 56}, 4.5f);
    nose(s, {194, 62}, 2.5f);
    // paws holding a nut
    leg(s, {160, 94}, {180, 100}, 5, 4, fur);
    // Drawn after the arm, which ends at (180, 100), so the nut covers the paw's tip and looks
    // held.
    s.ellipse(186, 98, 8, 9, body(s, rgb(0x8a5a2a), 2));
    s.path(Path().M(180, 92).Q(186, 86, 192, 92), stroke(rgb(0x5a3a1a), 2));
}

void fox(Svg& s) {
    const Color fur = rgb(0xd8702a), light = rgb(0xf6ecdc), dark = rgb(0x2a1a12);
    shadow(s, 128, kGround, 92, 7);
    // brush: long and thick, white at the tip
    s.path(outline({{74, 84}, {46, 90}, {20, 110}, {10, 128}, {28, 130}, {56, 116}, {80, 100}}), body(s, fur, 3));
    // The white tip must follow the brush it covers. It reuses the brush's point (28, 130) and
    // keeps close to its end, so a change to the brush's last points needs the same change here.
    s.path(outline({{24, 112}, {12, 124}, {14, 130}, {28, 130}, {36, 120}}), body(s, light, 2.5f));
    // far legs
    leg(s, {88, 104}, {84, 146}, 6, 5, darken(dark, 0.0f));
    // The far legs are dark along their whole length, so unlike the near ones they need no
    // separate sock.
    leg(s, {166, 100}, {170, 146}, 6, 5, dark);
    // body
    s.path(outline({{72, 92}, {96, 72}, {150, 70}, {178, 80}, {178, 104}, {150, 112}, {96, 114}}), body(s, fur, 3));
    s.path(outline({{150, 100}, {176, 94}, {174, 110}, {150, 112}}), fill(light, 0.9f));
    // near legs, black socks
    leg(s, {104, 104}, {100, 146}, 7, 5, fur);
    // A sock is a second, shorter leg from y = 128 down, painted over the fur one. It ends at the
    // same foot point with the same foot width, so the two must be moved together.
    leg(s, {100, 128}, {100, 146}, 5, 5, dark);
    leg(s, {158, 102}, {156, 146}, 7, 5, fur);
    leg(s, {156, 128}, {156, 146}, 5, 5, dark);
    // head: big pointed ears and a long snout
    s.path(outline({{168, 80}, {176, 58}, {198, 54}, {214, 66}, {240, 76}, {236, 84}, {206, 90}, {180, 94}}, 0.9f),
           body(s, fur, 3));
    s.path(outline({{206, 82}, {238, 80}, {234, 86}, {206, 90}}), fill(light, 0.95f));
    s.polygon({{178, 60}, {180, 28}, {196, 56}}, body(s, fur, 2.5f));
    s.polygon({{192, 56}, {200, 26}, {208, 60}}, body(s, fur, 2.5f));
    // The dark lining goes only in the front ear, inset to x 196 to 204 within 192 to 208.
    s.polygon({{196, 54}, {200, 34}, {204, 56}}, fill(dark, 0.8f));
    eye(s, {204, 66}, 3.5f);
    nose(s, {240, 78}, 3.5f);
}

void wolf(Svg& s) {
    const Color fur = rgb(0x8c8a86), light = rgb(0xdedad2), dark = rgb(0x4a4846);
    shadow(s, 128, kGround, 96, 7);
    // tail hanging low
    s.path(outline({{62, 74}, {40, 86}, {28, 110}, {30, 124}, {42, 118}, {54, 98}, {70, 86}}),
           body(s, darken(fur, 0.1f), 3));
    leg(s, {80, 96}, {74, 146}, 7, 5, darken(fur, 0.18f));
    leg(s, {170, 94}, {176, 146}, 7, 5, darken(fur, 0.18f));
    // body with a heavy ruff at the shoulders
    s.path(outline({{60, 80}, {90, 62}, {150, 60}, {184, 56}, {196, 80}, {184, 104}, {150, 106}, {90, 104}}),
           body(s, fur, 3));
    s.path(outline({{90, 94}, {150, 98}, {180, 96}, {150, 106}, {92, 104}}), fill(light, 0.7f));
    // A wide stroke at 0.35 opacity darkens the back while the fur colour still shows through. It
    // comes before the near legs and head, so neither is tinted.
    s.path(Path().M(86, 66).Q(120, 58, 150, 62), stroke(dark, 6, 0.35f));
    leg(s, {96, 96}, {94, 146}, 8, 6, fur);
    leg(s, {162, 96}, {162, 146}, 8, 6, fur);
    // head
    s.path(outline({{174, 62}, {186, 42}, {206, 40}, {222, 52}, {246, 62}, {244, 74}, {214, 80}, {190, 84}}, 0.9f),
           body(s, fur, 3));
    s.path(outline({{212, 70}, {244, 68}, {242, 76}, {212, 80}}), fill(light, 0.9f));
    s.polygon({{186, 46}, {190, 20}, {202, 44}}, body(s, fur, 2.5f));
    s.polygon({{198, 42}, {206, 18}, {212, 46}}, body(s, fur, 2.5f));
    eye(s, {210, 56}, 3.5f);
    nose(s, {246, 64}, 4);
}

void deer(Svg& s) {
    const Color fur = rgb(0xa8743e), light = rgb(0xf2e6d2), dark = rgb(0x3a2a1a);
    shadow(s, 128, kGround, 80, 6);
    // far legs, thin and long
    leg(s, {82, 100}, {78, 148}, 5, 3, darken(fur, 0.2f));
    leg(s, {150, 100}, {156, 148}, 5, 3, darken(fur, 0.2f));
    // body
    s.path(outline({{66, 84}, {84, 66}, {140, 64}, {164, 70}, {168, 96}, {146, 106}, {90, 106}, {70, 100}}),
           body(s, fur, 3));
    s.path(outline({{60, 76}, {70, 70}, {74, 88}, {64, 92}}), body(s, light, 2.5f));  // white tail
    leg(s, {94, 100}, {92, 148}, 6, 3, fur);
    leg(s, {142, 100}, {142, 148}, 6, 3, fur);
    // The points repeat the near legs' feet. Each hoof is centred at y = 147 with a half-height of
    // 3, so it ends at 150, exactly on kGround.
    for (Pt h : {Pt{92, 148}, Pt{142, 148}}) s.ellipse(h.x, h.y - 1, 4, 3, fill(dark));
    // neck and head
    s.path(outline({{146, 78}, {160, 48}, {176, 36}, {190, 40}, {212, 50}, {210, 60}, {186, 62}, {172, 82}, {160, 96}},
                   0.9f),
           body(s, fur, 3));
    s.path(outline({{186, 54}, {210, 52}, {208, 60}, {188, 62}}), fill(light, 0.8f));
    s.ellipse(178, 36, 8, 5, body(s, fur, 2));  // ear
    eye(s, {192, 46}, 3.5f);
    nose(s, {211, 54}, 3);
    // antlers
    const Color antler = rgb(0xe6d6b0);
    // Two main beams rise from the head and shorter tines branch off them. Each tine starts on or
    // close to its beam, for example (196, 12), halfway between the beam's points (190, 18) and
    // (204, 4). Bending a beam means moving its tines too.
    tube(s, {{184, 36}, {190, 18}, {204, 4}}, 4, antler, 2);
    tube(s, {{189, 22}, {178, 10}}, 3.5f, antler, 2);
    tube(s, {{196, 12}, {196, 2}}, 3, antler, 2);
    tube(s, {{180, 36}, {172, 20}, {160, 10}}, 4, antler, 2);
    tube(s, {{172, 22}, {176, 8}}, 3, antler, 2);
}

void bear(Svg& s) {
    const Color fur = rgb(0x6a4428), light = rgb(0x8a6040);
    shadow(s, 128, kGround, 100, 8);
    leg(s, {72, 110}, {70, 144}, 14, 12, darken(fur, 0.15f));
    leg(s, {172, 108}, {176, 144}, 14, 12, darken(fur, 0.15f));
    // heavy body with the shoulder hump
    s.path(outline({{40, 108}, {50, 72}, {90, 56}, {134, 44}, {160, 48}, {184, 70}, {190, 104}, {160, 124}, {80, 126}}),
           body(s, fur, 3));
    s.path(Path().M(110, 52).Q(136, 40, 160, 50), shine(5, 0.35f));
    leg(s, {88, 112}, {86, 144}, 15, 13, fur);
    leg(s, {160, 110}, {162, 144}, 15, 13, fur);
    // The x values repeat the near legs' feet. The shift of 4 pushes each paw forward, to the
    // right: the foot at 86 gets a paw from 74 to 106.
    for (float x : {86.0f, 162.0f}) s.ellipse(x + 4, 146, 16, 5, body(s, darken(fur, 0.2f), 2));
    // head: round ears and a short muzzle
    s.path(outline({{176, 66}, {190, 52}, {214, 54}, {236, 70}, {238, 82}, {220, 92}, {192, 92}}), body(s, fur, 3));
    // One ear only, laid over the head's top edge with its own outline.
    s.circle(194, 54, 9, body(s, fur, 2.5f));
    s.path(outline({{218, 72}, {238, 72}, {240, 84}, {222, 88}}), fill(light, 0.9f));
    eye(s, {208, 66}, 3.5f);
    nose(s, {238, 76}, 5);
}

void boar(Svg& s) {
    const Color fur = rgb(0x5a4a3e), bristle = rgb(0x2e241c);
    shadow(s, 128, kGround, 92, 7);
    leg(s, {76, 110}, {74, 146}, 7, 5, darken(fur, 0.18f));
    leg(s, {160, 110}, {164, 146}, 7, 5, darken(fur, 0.18f));
    // barrel body, high at the shoulders
    s.path(outline({{40, 96}, {56, 68}, {100, 54}, {150, 50}, {184, 62}, {196, 92}, {170, 120}, {90, 122}, {52, 116}}),
           body(s, fur, 3));
    // the bristled mane along the back
    Rng rng(3);
    // Eighteen bristles from x = 70 to 180; dividing by 17 makes the last one land on t = 1. The
    // sine arches their roots with the back, from y = 66 at both ends to 54 in the middle, and
    // each rises 8 to 14 with a sideways jitter of up to 3. The random source is local with a
    // constant seed, so drawing on several threads shares no state.
    for (int i = 0; i < 18; ++i) {
        const float t = i / 17.0f, x = 70 + 110 * t, y = 62 - 12 * std::sin(t * kPi) + 4;
        s.line(x, y, x + rng.range(-3, 3), y - rng.range(8, 14), stroke(bristle, 3));
    }
    s.path(Path().M(40, 96).Q(30, 100, 32, 112), stroke(bristle, 2.5f));  // thin tail
    leg(s, {90, 112}, {88, 146}, 8, 6, fur);
    leg(s, {150, 112}, {150, 146}, 8, 6, fur);
    // big wedge head with the snout disc and tusks
    s.path(outline({{172, 64}, {196, 60}, {226, 80}, {242, 92}, {240, 108}, {214, 110}, {186, 104}}, 0.9f),
           body(s, fur, 3));
    s.ellipse(242, 100, 5, 9, body(s, rgb(0x9a7a68), 2));
    s.polygon({{188, 66}, {184, 48}, {200, 64}}, body(s, fur, 2.5f));
    s.path(Path().M(226, 104).Q(234, 96, 232, 86), stroke(rgb(0x2a2018), 7));
    // The same curve again, narrower, over the dark one: 7 against 4.5 leaves a 1.25 outline on
    // each side. Both paths must stay identical.
    s.path(Path().M(226, 104).Q(234, 96, 232, 86), stroke(rgb(0xf4eedc), 4.5f));
    eye(s, {208, 78}, 3);
}

void jaguar(Svg& s) {
    const Color fur = rgb(0xe0a43a), light = rgb(0xf6e6c4), spot = rgb(0x2a1a10);
    shadow(s, 128, kGround, 100, 6);
    // the long tail, curving down and up
    s.path(Path().smooth({{58, 82}, {30, 96}, {18, 124}, {30, 140}}, false), stroke(outline_of(fur), 14));
    // An open curve has no area to outline, so the tail is stroked twice: 14 wide in the outline
    // colour, then 9 wide in fur, which leaves 2.5 showing on each side. The body then covers its
    // root.
    s.path(Path().smooth({{58, 82}, {30, 96}, {18, 124}, {30, 140}}, false), stroke(fur, 9));
    for (Pt p : {Pt{38, 92}, Pt{24, 110}, Pt{22, 128}}) s.circle(p.x, p.y, 3, fill(spot));
    leg(s, {76, 104}, {70, 146}, 8, 6, darken(fur, 0.15f));
    leg(s, {166, 104}, {172, 146}, 8, 6, darken(fur, 0.15f));
    // long, low body
    s.path(outline({{56, 86}, {80, 68}, {140, 66}, {178, 70}, {186, 94}, {166, 110}, {90, 112}, {62, 104}}),
           body(s, fur, 3));
    s.path(outline({{90, 104}, {160, 104}, {166, 110}, {90, 112}}), fill(light, 0.8f));
    // rosettes: rings with a dot inside
    Rng rng(9);
    // The centres stay within x 74 to 172 and y 74 to 100, inside the body's extent of 56 to 186
    // by 66 to 112, which leaves room for the ring's radius of 5. Rings may overlap. The near legs
    // and head come later and cover those beneath them.
    for (int i = 0; i < 16; ++i) {
        // Braces evaluate left to right, so x always takes the first random number and y the
        // second.
        const Pt c{rng.range(74, 172), rng.range(74, 100)};
        s.circle(c.x, c.y, 5, stroke(spot, 2.2f));
        s.circle(c.x + 0.5f, c.y, 1.5f, fill(spot));
    }
    leg(s, {92, 106}, {90, 146}, 9, 7, fur);
    leg(s, {156, 106}, {156, 146}, 9, 7, fur);
    for (Pt c : {Pt{100, 132}, Pt{152, 128}}) s.circle(c.x, c.y, 2.5f, fill(spot));
    // broad round head, small round ears
    s.path(outline({{172, 72}, {186, 56}, {210, 54}, {228, 66}, {232, 82}, {214, 94}, {188, 92}}), body(s, fur, 3));
    s.circle(188, 58, 7, body(s, fur, 2.5f));
    s.path(outline({{212, 80}, {230, 78}, {228, 90}, {214, 92}}), fill(light, 0.9f));
    for (Pt c : {Pt{196, 70}, Pt{204, 82}, Pt{192, 82}}) s.circle(c.x, c.y, 2, fill(spot));
    eye(s, {214, 68}, 3.5f);
    nose(s, {230, 78}, 3.5f);
}

// A plain function pointer is enough because the drawing functions capture nothing.
struct AnimalRow {
    const char* path;
    void (*draw)(Svg&);
};
// The file name is what counts as the asset's identity and need not match the function: wolf draws
// greywolf.png and boar draws wildboar.png. Paths must be unique among all registered pictures, or
// artgen stops before drawing.
const AnimalRow kAnimals[] = {
    {"Assets/UI/Journal/animals/rabbit.png", rabbit}, {"Assets/UI/Journal/animals/squirrel.png", squirrel},
    {"Assets/UI/Journal/animals/fox.png", fox},       {"Assets/UI/Journal/animals/greywolf.png", wolf},
    {"Assets/UI/Journal/animals/deer.png", deer},     {"Assets/UI/Journal/animals/bear.png", bear},
    {"Assets/UI/Journal/animals/wildboar.png", boar}, {"Assets/UI/Journal/animals/jaguar.png", jaguar},
};

}  // namespace

// The size is the same for each row because the drawings use absolute coordinates; another size
// would crop them or leave empty space, not scale them. A new animal needs only a function and a
// row.
ART_PICTURES(register_journal_animals) {
    for (const AnimalRow& a : kAnimals) add(a.path, 256, 160, a.draw);
}
