// The journal: the open book, its tabs and the food page's sub-tabs, the skill-point badge, the
// level-up banner and the twenty skill-step buttons. The tabs and steps are drawn light, because
// the game tints them (a chosen tab red, a bought step by its step's colour).
#include <string>

#include "icons.h"

using namespace art;

namespace {

const Color kLeather = rgb(0x6e3f22);
const Color kPaper = rgb(0xf2e2bc);
const Color kInk = rgb(0x3b2a1a);

// The open book: tall enough for a page of thirteen objectives or three rows of species.
constexpr float kBookW = 1680, kBookH = 660;

// One page of parchment with a soft shade towards the spine (`spine_right`: the spine is on its right).
void page_sheet(Svg& s, float x, float y, float w, float h, bool spine_right) {
    s.rect(x, y, w, h,
           Style()
               .f(s.linear(spine_right ? 0 : 1, 0, spine_right ? 1 : 0, 0,
                           {{0, lighten(kPaper, 0.2f)}, {0.8f, kPaper}, {1, darken(kPaper, 0.22f)}}))
               .s(rgb(0x8a6a44), 2),
           6);
    Rng rng(spine_right ? 11 : 12);
    for (int i = 0; i < 8; ++i) {
        const Pt c{rng.range(x + 60, x + w - 60), rng.range(y + 50, y + h - 50)};
        s.path(blob(c, rng.range(20, 48), 9, 0.25f, rng.next(), 1.5f), fill(darken(kPaper, 0.07f), 0.22f));
    }
}

void book(Svg& s) {
    const float W = kBookW, H = kBookH;
    s.rect(6, 10, W - 10, H - 12, fill(pal::black, 0.35f), 30);
    s.rect(2, 2, W - 8, H - 10,
           Style().f(s.vgrad(lighten(kLeather, 0.12f), darken(kLeather, 0.2f))).s(outline_of(kLeather), 5), 28);
    s.rect(12, 12, W - 28, H - 30, Style().s(rgb(0xc9a06a), 2, 0.7f).dashes("10 8").caps("butt"), 22);
    // page edges below the sheets, then the two sheets
    for (int i = 3; i >= 1; --i) {
        s.rect(30, 28 + i * 3.0f, W / 2 - 34, H - 64, Style().f(darken(kPaper, 0.1f * i)).s(rgb(0x8a6a44), 1), 6);
        s.rect(W / 2 + 0, 28 + i * 3.0f, W / 2 - 34, H - 64, Style().f(darken(kPaper, 0.1f * i)).s(rgb(0x8a6a44), 1),
               6);
    }
    page_sheet(s, 34, 26, W / 2 - 40, H - 64, true);
    page_sheet(s, W / 2 + 2, 26, W / 2 - 40, H - 64, false);
    // the spine
    s.rect(W / 2 - 10, 20, 16, H - 48,
           Style().f(s.linear(0, 0, 1, 0,
                              {{0, rgb(0x5a3a22), 0.0f}, {0.5f, rgb(0x3a2414), 0.55f}, {1, rgb(0x5a3a22), 0.0f}})));
    // the ribbon marker's end, hanging out below the pages at the spine
    s.path(Path()
               .M(W / 2 + 14, H - 44)
               .L(W / 2 + 34, H - 44)
               .L(W / 2 + 34, H - 2)
               .L(W / 2 + 24, H - 12)
               .L(W / 2 + 14, H - 2)
               .Z(),
           Style().f(s.vgrad(rgb(0xb02a22), rgb(0x7a1a14))).s(rgb(0x4a0e0a), 2));
}

// A tab standing up from the book's top edge: light parchment with a leather rim, tinted by the game.
void tab_shape(Svg& s, float w, float h) {
    Path p;
    p.M(3, h).L(3, 22).Q(3, 4, 22, 4).L(w - 22, 4).Q(w - 3, 4, w - 3, 22).L(w - 3, h).Z();
    s.path(p, Style().f(s.vgrad(rgb(0xfff8e8), rgb(0xe6d6b4))).s(rgb(0x6e4a2a), 4));
    s.path(Path().M(12, h).L(12, 26).Q(12, 13, 25, 13).L(w - 25, 13).Q(w - 12, 13, w - 12, 26).L(w - 12, h),
           Style().s(rgb(0xa8845a), 2).dashes("9 7").caps("butt"));
    s.rect(16, 7, w - 32, 8, fill(pal::white, 0.5f), 4);
}

void tab(Svg& s) { tab_shape(s, 184, 96); }

// A sub-tab of the food page: a bookmark lying on the left page, round on its right end.
void subtab(Svg& s) {
    const float w = 200, h = 96;
    s.rect(4, 8, w - 6, h - 10, fill(pal::black, 0.18f), 20);
    Path p;
    p.M(2, 4).L(w - 40, 4).Q(w - 2, 4, w - 2, h / 2 - 2).Q(w - 2, h - 8, w - 40, h - 8).L(2, h - 8).Z();
    s.path(p, Style().f(s.vgrad(rgb(0xfff8e8), rgb(0xe6d6b4))).s(rgb(0x6e4a2a), 4));
    s.path(
        Path().M(12, 14).L(w - 44, 14).Q(w - 12, 14, w - 12, h / 2 - 2).Q(w - 12, h - 18, w - 44, h - 18).L(12, h - 18),
        Style().s(rgb(0xa8845a), 2).dashes("9 7").caps("butt"));
    s.rect(10, 8, w - 60, 7, fill(pal::white, 0.5f), 4);
}

// The skill points on the skills tab: a round wax seal.
void badge(Svg& s) {
    s.circle(30, 32, 26, fill(pal::black, 0.25f));
    std::vector<Pt> rim;
    for (int i = 0; i < 36; ++i) rim.push_back(Pt{30, 30} + polar(i % 2 ? 24.5f : 27, i * 10.0f));
    s.path(Path().smooth(rim),
           Style().f(s.radial(0.4f, 0.35f, 0.7f, {{0, rgb(0xd8483a)}, {1, rgb(0x8a1a14)}})).s(rgb(0x4a0a06), 2.5f));
    s.circle(30, 30, 19, stroke(rgb(0x6a100c), 2, 0.6f));
    s.path(Path().M(16, 22).Q(20, 14, 30, 12), shine(3, 0.45f));
}

// The level-up banner: a dark wooden plaque with gold trim and two laurel sprigs, low enough to
// stand in the row of HUD buttons.
constexpr float kBannerW = 640, kBannerH = 134;

void levelup(Svg& s) {
    const float W = kBannerW, H = kBannerH;
    s.rect(6, 10, W - 10, H - 12, fill(pal::black, 0.35f), 30);
    s.rect(2, 2, W - 8, H - 10, Style().f(s.vgrad(rgb(0x4a3020), rgb(0x24160c))).s(rgb(0x140a04), 4), 28);
    s.rect(12, 12, W - 28, H - 30, Style().s(rgb(0xe0b44a), 3), 20);
    s.rect(18, 18, W - 40, 10, fill(pal::white, 0.12f), 5);
    for (int side = 0; side < 2; ++side) {
        Group g(s, side ? Xf().T(W, 0).S(-1, 1) : Xf());
        s.path(Path().M(40, H - 36).Q(30, H / 2 - 5, 58, 30), stroke(rgb(0xc8a03a), 4));
        for (int i = 0; i < 5; ++i) {
            const float t = i / 4.0f;
            const Pt c{40 - 6 * std::sin(t * 3) + 18 * t, H - 41 - 57 * t};
            leaf_shape(s, c + Pt{9, 0}, 18, -20 - 30 * t, rgb(0xe0b44a), false);
        }
    }
}

// ---- the skill steps: a round, raised button with the skill's sign and one pip per step

const Color kStepInk = rgb(0x45464a);

void step_base(Svg& s) {
    s.circle(48, 50, 44, fill(pal::black, 0.25f));
    s.circle(48, 48, 44,
             Style().f(s.radial(0.45f, 0.35f, 0.75f, {{0, pal::white}, {1, rgb(0xcfcfcf)}})).s(kStepInk, 3));
    s.circle(48, 48, 38, stroke(rgb(0xa0a0a0), 2, 0.8f));
    s.path(Path().M(20, 32).Q(28, 14, 48, 10), shine(4, 0.7f));
}

Style sign(Svg& s) { return Style().f(s.vgrad(rgb(0x5a5c62), rgb(0x2e3034))).s(rgb(0x1e1f22), 2); }

void strength_sign(Svg& s) {
    // an axe: strength fells trees faster
    s.path(capsule({36, 78}, {60, 22}, 5, 5), sign(s));
    s.path(Path().M(50, 20).C(62, 12, 80, 16, 84, 30).C(80, 44, 66, 48, 56, 42).Z(), sign(s));
    s.path(Path().M(80, 22).Q(84, 30, 80, 38), stroke(rgb(0xd0d0d0), 2, 0.8f));
}

void energy_sign(Svg& s) { s.polygon({{54, 14}, {30, 52}, {46, 52}, {38, 80}, {66, 38}, {50, 38}, {60, 14}}, sign(s)); }

void durability_sign(Svg& s) {
    Path p;
    p.M(48, 16).L(70, 24).C(70, 50, 62, 68, 48, 78).C(34, 68, 26, 50, 26, 24).Z();
    s.path(p, sign(s));
    s.path(Path().M(48, 24).L(48, 70), stroke(rgb(0xd0d0d0), 2.5f, 0.7f));
}

void foraging_sign(Svg& s) {
    s.path(Path().M(48, 76).Q(46, 56, 52, 40), stroke(rgb(0x2e3034), 4));
    leaf_shape(s, {40, 38}, 34, -130, rgb(0x4a4c52), false);
    leaf_shape(s, {60, 42}, 30, -50, rgb(0x4a4c52), false);
    for (Pt c : {Pt{38, 62}, Pt{58, 64}, Pt{48, 56}}) s.circle(c.x, c.y, 6, sign(s));
}

void pips(Svg& s, int k) {
    const float w = 9, gap = 3, total = k * w + (k - 1) * gap;
    for (int i = 0; i < k; ++i) s.circle(48 - total / 2 + w / 2 + i * (w + gap), 84, 3.6f, fill(kStepInk));
}

struct SkillArt {
    const char* name;
    void (*sign)(Svg&);
};
const SkillArt kSkillArt[] = {
    {"strength", strength_sign}, {"energy", energy_sign}, {"durability", durability_sign}, {"foraging", foraging_sign}};

struct PictureRow {
    const char* path;
    int w, h;
    void (*draw)(Svg&);
};
const PictureRow kPictures[] = {
    {"Assets/UI/Journal/book.png", int(kBookW), int(kBookH), book},
    {"Assets/UI/Journal/tab.png", 184, 96, tab},
    {"Assets/UI/Journal/subtab.png", 200, 96, subtab},
    {"Assets/UI/Journal/badge.png", 60, 62, badge},
    {"Assets/UI/Journal/levelup.png", int(kBannerW), int(kBannerH), levelup},
};

}  // namespace

ART_PICTURES(register_journal) {
    for (const PictureRow& p : kPictures) add(p.path, p.w, p.h, p.draw);
    for (const SkillArt& a : kSkillArt)
        for (int k = 1; k <= 5; ++k)
            add(std::string("Assets/UI/Journal/steps/") + a.name + "_" + std::to_string(k) + ".png", 96, 96,
                [a, k](Svg& s) {
                    step_base(s);
                    {
                        Group g(s, Xf().T(48, 44).S(0.78f).T(-48, -48));
                        a.sign(s);
                    }
                    pips(s, k);
                });
}
