// HUD and context buttons. The game tints these red or white, so they are drawn light: a white ring
// on a faint disc, and a white symbol with a grey outline. The two travel arrows are wooden signs.
#include "art.h"
#include "kit.h"

using namespace art;

namespace {

const Color kInk = rgb(0x45464a);
const Color kFace = rgb(0xf6f6f4);

// Everything scales with size. At 160 the centre is 80 and the radius 72. The dark stroke is 8
// wide and the white one over it 4.8, so 1.6 of grey shows on each side of the ring.
void base(Svg& s, float size) {
    const float c = size / 2, r = size * 0.45f;
    // A copy of the disc set 2% lower, so a thin dark crescent shows below the ring as a shadow.
    s.circle(c, c + size * 0.02f, r, fill(pal::black, 0.18f));
    s.circle(c, c, r, Style().f(s.radial(0.5f, 0.35f, 0.7f, {{0, pal::white, 0.4f}, {1, pal::white, 0.16f}})));
    s.circle(c, c, r, stroke(kInk, size * 0.05f, 0.55f));
    s.circle(c, c, r, stroke(kFace, size * 0.03f));
}

// A symbol part: filled white with the grey outline.
Style face(Svg& s, float w = 4) { return Style().f(s.vgrad(pal::white, rgb(0xdcdcdc))).s(kInk, w); }
// A thick white line with the outline around it.
void limb(Svg& s, const std::vector<Pt>& pts, float w) {
    const Path p = Path().poly(pts, false);
    // The outline goes down first and is 7 wider, which leaves 3.5 of grey on each side of the
    // white. Each limb is finished before the next, so where two cross, the later one's outline
    // cuts across the earlier one.
    s.path(p, stroke(kInk, w + 7));
    s.path(p, stroke(kFace, w));
}

void arrow(Svg& s, bool right) {
    base(s, 160);
    // The left arrow is the right one mirrored: x becomes 160 - x, so the tip at 126 lands at 34.
    // The 160 has to equal the picture's width or the arrow slides off centre.
    Group g(s, right ? Xf() : Xf().T(160, 0).S(-1, 1));
    s.polygon({{44, 64}, {88, 64}, {88, 38}, {126, 80}, {88, 122}, {88, 96}, {44, 96}}, face(s, 5));
}

void figure(Svg& s, bool running) {
    base(s, 160);
    if (running) {
        s.circle(94, 38, 12, face(s));
        // The torso and both legs meet at the hip (72, 92). Moving that point in one limb means
        // moving it in all three.
        limb(s, {{88, 56}, {72, 92}}, 12);              // torso, leaning forward
        limb(s, {{86, 62}, {104, 74}, {118, 62}}, 9);   // front arm
        limb(s, {{84, 62}, {66, 70}, {56, 58}}, 9);     // back arm
        limb(s, {{72, 92}, {94, 104}, {96, 126}}, 10);  // front leg
        limb(s, {{72, 92}, {58, 110}, {40, 112}}, 10);  // back leg
    } else {
        s.circle(82, 36, 12, face(s));
        // Here the torso is almost upright, and the feet end 28 apart (64 to 92) against 56 (40 to
        // 96) in the running pose.
        limb(s, {{80, 54}, {78, 92}}, 12);
        limb(s, {{80, 60}, {90, 78}, {92, 94}}, 9);
        limb(s, {{79, 60}, {70, 78}, {68, 94}}, 9);
        limb(s, {{78, 92}, {88, 110}, {92, 128}}, 10);
        limb(s, {{78, 92}, {70, 110}, {64, 128}}, 10);
    }
}

void sign(Svg& s, bool right) {
    // Signs have no disc and are 180 wide, hence the different mirror offset. The flip covers
    // everything below, so the board's shadow falls to the left on the left sign.
    Group g(s, right ? Xf() : Xf().T(180, 0).S(-1, 1));
    const Color wood = rgb(0xb07a44);
    // The post comes before the board, which then hides its top: it starts at y 70, and the board
    // reaches down to 84.
    s.rect(80, 70, 20, 48, Style().f(s.vgrad(rgb(0x8a5a32), rgb(0x5a3a20))).s(outline_of(wood), 3), 3);
    const std::vector<Pt> board = {{12, 20}, {128, 20}, {170, 52}, {128, 84}, {12, 84}};
    // The board's outline moved by (4, 6). These points are written out by hand, so a change to
    // board has to be repeated here.
    s.polygon({{16, 26}, {132, 26}, {174, 58}, {132, 90}, {16, 90}}, fill(pal::black, 0.3f));
    s.polygon(board, Style().f(s.vgrad(lighten(wood, 0.2f), darken(wood, 0.15f))).s(outline_of(wood), 4));
    for (float y : {36.0f, 52.0f, 68.0f})
        s.path(Path().M(20, y).C(60, y - 3, 100, y + 3, 140, y), stroke(darken(wood, 0.25f), 1.6f, 0.55f));
    s.polygon({{40, 44}, {104, 44}, {104, 34}, {128, 52}, {104, 70}, {104, 60}, {40, 60}},
              Style().f(rgb(0xf6ecd4)).s(rgb(0x4a2e18), 2.5f));
    s.circle(24, 52, 4, fill(rgb(0x3a2a1e)));
    s.line(18, 26, 124, 26, stroke(pal::white, 3, 0.25f));
}

void bag(Svg& s) {
    base(s, 160);
    // The handle is stroked twice, grey then white, and its ends at y 48 sit just under the top of
    // the body, which is drawn next and covers them.
    s.path(Path().M(58, 48).Q(58, 30, 80, 30).Q(102, 30, 102, 48), stroke(kInk, 12));
    s.path(Path().M(58, 48).Q(58, 30, 80, 30).Q(102, 30, 102, 48), stroke(kFace, 6));
    s.rect(44, 46, 72, 78, face(s, 5), 18);
    s.path(Path().M(44, 70).Q(44, 50, 64, 48).L(96, 48).Q(116, 50, 116, 70).L(116, 78).Q(80, 88, 44, 78).Z(),
           face(s, 4));
    s.rect(58, 92, 44, 24, face(s, 4), 7);
    // The clasp runs from y 74 to 88, over the flap's lowest edge at 83, and stops 4 short of the
    // pocket.
    s.rect(76, 74, 8, 14, Style().f(kInk), 2);
}

void craft(Svg& s) {
    base(s, 160);
    // a hammer crossed with an axe
    {
        // Both tools are drawn upright and turned about the button's centre. Each has its own
        // block so that its rotation ends there; nested, -40 and +40 would cancel and leave the
        // axe upright.
        Group g(s, Xf().R(-40, 80, 80));
        s.rect(74, 46, 12, 78, face(s, 4), 5);
        s.rect(56, 34, 48, 22, face(s, 4.5f), 5);
    }
    {
        Group g(s, Xf().R(40, 80, 80));
        s.rect(74, 46, 12, 78, face(s, 4), 5);
        s.path(Path().M(84, 38).C(98, 30, 112, 36, 114, 46).C(112, 58, 98, 64, 84, 58).Z(), face(s, 4.5f));
    }
}

void map(Svg& s) {
    base(s, 160);
    // The top edge zigzags between y 50 and 40, and each bottom corner lies 72 below its top one.
    // The two fold lines repeat the corners at x 64 and 96 and must move with them.
    s.polygon({{36, 50}, {64, 40}, {96, 50}, {124, 40}, {124, 112}, {96, 122}, {64, 112}, {36, 122}}, face(s, 5));
    s.line(64, 40, 64, 112, stroke(kInk, 3));
    s.line(96, 50, 96, 122, stroke(kInk, 3));
    // The dashed route ends at (108, 62), exactly where the two strokes of the cross meet.
    s.path(Path().M(46, 104).C(60, 80, 80, 100, 92, 78).C(100, 64, 106, 66, 108, 62), Style().s(kInk, 3).dashes("6 5"));
    s.line(102, 56, 114, 68, stroke(rgb(0x8a8a8a), 4));
    s.line(114, 56, 102, 68, stroke(rgb(0x8a8a8a), 4));
}

void journal(Svg& s) {
    base(s, 160);
    s.rect(44, 34, 74, 94, face(s, 5), 8);
    s.rect(44, 34, 16, 94, Style().f(rgb(0xc8c8c8)).s(kInk, 4), 6);
    s.rect(68, 52, 40, 8, fill(kInk, 0.6f), 3);
    s.rect(68, 68, 32, 6, fill(kInk, 0.4f), 3);
    // The ribbon starts 4 above the cover. The path is left open, so its top edge gets no outline
    // though the fill still closes.
    s.path(Path().M(98, 30).L(98, 60).L(104, 54).L(110, 60).L(110, 30), face(s, 3));
}

void pause(Svg& s) {
    base(s, 96);
    // The two bars are mirror images about x 48, the middle of this smaller 96 button.
    s.rect(32, 28, 12, 40, face(s, 3.5f), 3);
    s.rect(52, 28, 12, 40, face(s, 3.5f), 3);
}

void waterskin(Svg& s) {
    base(s, 160);
    s.path(Path().M(58, 40).Q(40, 20, 36, 60), stroke(kInk, 8));
    s.path(Path().M(58, 40).Q(40, 20, 36, 60), stroke(kFace, 3.5f));
    Path p;
    p.M(66, 46).C(40, 60, 38, 118, 76, 124).C(114, 128, 124, 86, 100, 58).C(94, 50, 86, 46, 82, 42).Z();
    s.path(p, face(s, 5));
    // The neck is drawn after the body to cover the short straight edge that closes the body's
    // path.
    s.rect(68, 28, 18, 20, face(s, 4), 4);
    s.path(Path()
               .M(80, 76)
               .C(84, 84, 92, 90, 92, 98)
               .C(92, 106, 86, 110, 80, 110)
               .C(74, 110, 68, 106, 68, 98)
               .C(68, 90, 76, 84, 80, 76)
               .Z(),
           Style().f(rgb(0xb8b8b8)).s(kInk, 3));
}

void hunt(Svg& s) {
    base(s, 160);
    // The bow and arrow are laid out level, pointing right, and turned together to aim at the
    // upper right.
    Group g(s, Xf().R(-45, 80, 80));
    s.path(Path().M(58, 28).Q(108, 80, 58, 132), stroke(kInk, 13));
    s.path(Path().M(58, 28).Q(108, 80, 58, 132), stroke(kFace, 7));
    s.line(58, 28, 58, 132, stroke(kInk, 3));
    limb(s, {{40, 80}, {118, 80}}, 5);
    s.polygon({{132, 80}, {114, 70}, {114, 90}}, face(s, 3));
    s.polygon({{44, 80}, {34, 70}, {30, 74}, {38, 80}, {30, 86}, {34, 90}}, face(s, 2.5f));
}

void hand_shape(Svg& s, bool grab) {
    base(s, 160);
    if (!grab) {
        // an open hand, palm forward
        for (int i = 0; i < 4; ++i) {
            // The fingertips follow an arc: the tops come out at 42.4, 36.4, 37.6 and 43.6, so the
            // two middle fingers are the longest.
            const float x = 58 + i * 15.0f, top = 34 + std::abs(i - 1.4f) * 6;
            s.path(capsule({x, top}, {x, 86}, 7, 7), face(s, 4));
        }
        s.path(capsule({46, 76}, {64, 104}, 8, 8), face(s, 4));
        s.path(Path().M(52, 80).L(112, 80).L(110, 112).Q(106, 128, 86, 128).L(70, 128).Q(54, 126, 52, 108).Z(),
               face(s, 4));
        // A patch without an outline hides the palm's top edge at y 80, so the fingers run into
        // the palm without a line between them.
        s.rect(54, 76, 56, 14, Style().f(rgb(0xf0f0ee)));
    } else {
        // a hand closing on a small stone
        s.circle(80, 112, 16, Style().f(rgb(0xb8b8b8)).s(kInk, 4));
        s.path(Path()
                   .M(48, 60)
                   .Q(50, 40, 80, 40)
                   .Q(110, 40, 112, 60)
                   .L(112, 84)
                   .Q(110, 96, 98, 96)
                   .L(62, 96)
                   .Q(50, 96, 48, 84)
                   .Z(),
               face(s, 4));
        for (int i = 0; i < 4; ++i) {
            const float x = 58 + i * 15.0f;
            // Fingers stand 15 apart with 11 of white each, leaving a 4 wide grey line between
            // neighbours. The next finger's outline starts 6 from this one's centre and so just
            // misses its white, which ends at 5.5.
            s.path(Path().M(x, 84).L(x + 1, 102).L(x - 4, 112), stroke(kInk, 18).caps("round"));
            s.path(Path().M(x, 84).L(x + 1, 102).L(x - 4, 112), stroke(kFace, 11));
        }
        s.path(Path().M(46, 66).L(40, 90).L(50, 104), stroke(kInk, 19));
        s.path(Path().M(46, 66).L(40, 90).L(50, 104), stroke(kFace, 12));
        s.rect(52, 78, 58, 10, fill(rgb(0xf0f0ee)));
    }
}

// ButtonRow takes a plain function with only the Svg as argument, so these wrappers fix the
// direction or pose.
void left(Svg& s) { arrow(s, false); }
void right(Svg& s) { arrow(s, true); }
void run_btn(Svg& s) { figure(s, true); }
void walk_btn(Svg& s) { figure(s, false); }
void sign_left(Svg& s) { sign(s, false); }
void sign_right(Svg& s) { sign(s, true); }
void use_btn(Svg& s) { hand_shape(s, false); }
void pickup_btn(Svg& s) { hand_shape(s, true); }

struct ButtonRow {
    const char* path;
    // The drawing functions use fixed coordinates, so the size here must agree with them, such as
    // 96 for pause and 180 x 120 for the signs.
    int w, h;
    void (*draw)(Svg&);
};
const ButtonRow kButtons[] = {
    {"Assets/Buttons/left_button.png", 160, 160, left},
    {"Assets/Buttons/right_button.png", 160, 160, right},
    {"Assets/Buttons/run_button_unpressed.png", 160, 160, run_btn},
    {"Assets/Buttons/walk_button_unpressed.png", 160, 160, walk_btn},
    {"Assets/Buttons/Next_left.png", 180, 120, sign_left},
    {"Assets/Buttons/next_right.png", 180, 120, sign_right},
    {"Assets/Buttons/bag.png", 160, 160, bag},
    {"Assets/Buttons/craft.png", 160, 160, craft},
    {"Assets/Buttons/map.png", 160, 160, map},
    {"Assets/Buttons/journal.png", 160, 160, journal},
    {"Assets/Buttons/pause.png", 96, 96, pause},
    {"Assets/Buttons/waterskin.png", 160, 160, waterskin},
    {"Assets/Buttons/hunt.png", 160, 160, hunt},
    {"Assets/Buttons/use.png", 160, 160, use_btn},
    {"Assets/Buttons/pickup.png", 160, 160, pickup_btn},
};

}  // namespace

void art::button_disc(Svg& s, float size) { base(s, size); }
Style art::button_face(Svg& s, float w) { return face(s, w); }
void art::button_limb(Svg& s, const std::vector<Pt>& pts, float w) { limb(s, pts, w); }

ART_PICTURES(register_buttons) {
    // A new button needs only a drawing function and a row in the table.
    for (const ButtonRow& b : kButtons) add(b.path, b.w, b.h, b.draw);
}
