// The mushrooms in the world: each species as its bag icon shows it, grown out of a patch of forest
// floor, so a player who has picked one knows it again. The hen of the woods, which has no icon of its
// own, is a frilly grey-brown rosette. Also the copies of icons that some pick-ups name at paths of
// their own (the mixed spot's, the fly agaric's).
#include "icons.h"

using namespace art;

namespace {

constexpr int kSize = 160;

// Fallen leaves and moss around a foot at (80, 150).
void litter(Svg& s, uint64_t seed) {
    Rng rng(seed);
    shadow(s, 80, 152, 62, 7);
    const Color leaves[] = {rgb(0x9a6a34), rgb(0xb8843a), rgb(0x7a5a2e)};
    for (int i = 0; i < 7; ++i) {
        const Pt p{rng.range(26, 134), rng.range(146, 154)};
        leaf_shape(s, p, rng.range(18, 26), rng.range(-30, 30) + (i % 2 ? 180 : 0), leaves[i % 3], false, 0.38f);
    }
}

// The icon (128 square, its foot at y 108) scaled onto the picture with its foot on the ground.
void species(Svg& s, const char* icon, uint64_t seed) {
    litter(s, seed);
    Group g(s, Xf().T(80 - 64 * 1.1f, 150 - 110 * 1.1f).S(1.1f));
    mushroom_icon(s, icon);
}

void hen_of_the_woods(Svg& s) {
    litter(s, 11);
    // overlapping spoon-shaped fronds, the back ones darker
    const Color c = rgb(0x8a7660);
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 6 - row; ++i) {
            const float f = float(i) / std::max(1, 5 - row) - 0.5f;
            const Pt at{80 + f * (84 - row * 24.0f), 140 - row * 26.0f};
            Group g(s, Xf().T(at.x, at.y).R(f * 40).S(0.9f));
            const Color col = row == 1 ? c : (row == 0 ? darken(c, 0.12f) : lighten(c, 0.1f));
            s.path(Path().M(-4, 8).C(-26, -4, -22, -34, 0, -36).C(22, -34, 26, -4, 4, 8).Z(), body(s, col, 2.5f));
            s.path(Path().M(-14, -26).Q(0, -34, 14, -26), stroke(lighten(col, 0.3f), 3));
            for (int k = -1; k <= 1; ++k) s.line(k * 6.0f, 4, k * 9.0f, -24, stroke(darken(col, 0.25f), 1.2f, 0.7f));
        }
    s.rect(70, 136, 20, 16, body(s, rgb(0xe8dcc4), 2), 5);
}

struct World {
    const char* file;
    const char* icon;
};
const World kWorld[] = {
    {"beech", "Assets/items/mushrooms/icon_beech_mushroom.png"},
    {"blacktrumpet", "Assets/items/mushrooms/icon_blacktrumpet_mushroom.png"},
    {"browncap", "Assets/items/mushrooms/icon_browncap_mushroom.png"},
    {"chanterella", "Assets/items/mushrooms/chanterella.png"},
    {"crimini", "Assets/items/mushrooms/icon_criminimushroom.png"},
    {"deathcap", "Assets/items/mushrooms/icon_deathcap.png"},
    {"enoki", "Assets/items/mushrooms/icon_enoki_mushroom.png"},
    {"falseparasol", "Assets/items/mushrooms/icon_FalseParasol_mushroom.png"},
    {"giantpuffball", "Assets/items/mushrooms/icon_giantpuffball_mushroom.png"},
    {"hedgehog", "Assets/items/mushrooms/icon_hedgehog_mushroom.png"},
    {"kingtrumpet", "Assets/items/mushrooms/icon_kingtrumpet_mushroom.png"},
    {"libertycap", "Assets/items/mushrooms/Icon_libertycap.png"},
    {"meadow", "Assets/items/mushrooms/icon_meadow_mushroom.png"},
    {"morel", "Assets/items/mushrooms/icon_morel_mushroom.png"},
    {"oyster", "Assets/items/mushrooms/icon_oyster_mushroom.png"},
    {"porchini", "Assets/items/mushrooms/icon__porcini_mushroom.png"},
    {"portablella", "Assets/items/mushrooms/icon_portobella_mushroom.png"},
    {"shiitake", "Assets/items/mushrooms/icon_Shiitakemushroom.png"},
    {"sulfurtuft", "Assets/items/mushrooms/icon_sulfurtuft.png"},
    {"mushrooms", "Assets/items/icon_mushroom.png"},
};

// Icons some pick-ups give their stacks at other paths than the catalogue's: the same pictures.
struct Copy {
    const char* path;
    const char* of;
    void (*draw)(Svg&, const std::string&);
};
const Copy kCopies[] = {
    {"Assets/items/mushrooms/icon_mushroom2.png", "Assets/items/icon_mushroom2.png", mushroom_icon},
    {"Assets/items/icon_browncap_mushroom.png", "Assets/items/mushrooms/icon_browncap_mushroom.png", mushroom_icon},
    {"Assets/items/icon_meadow_mushroom.png", "Assets/items/mushrooms/icon_meadow_mushroom.png", mushroom_icon},
    {"Assets/items/icon_giantpuffball_mushroom.png", "Assets/items/mushrooms/icon_giantpuffball_mushroom.png",
     mushroom_icon},
    {"Assets/items/chanterella.png", "Assets/items/mushrooms/chanterella.png", mushroom_icon},
    {"Assets/items/icon_deathcap.png", "Assets/items/mushrooms/icon_deathcap.png", mushroom_icon},
    {"Assets/items/icon_blueberry.png", "Assets/items/berries/icon_blueberry.png", berry_icon},
    {"Assets/items/icon_Rasberry.png", "Assets/items/berries/icon_Rasberry.png", berry_icon},
    {"Assets/items/icon_BlackCurrant.png", "Assets/items/berries/icon_BlackCurrant.png", berry_icon},
    {"Assets/items/icon_redCurrant.png", "Assets/items/berries/icon_redCurrant.png", berry_icon},
};

}  // namespace

ART_PICTURES(register_world_mushrooms) {
    const std::string dir = "Assets/Vegatation/mushrooms/";
    for (const World& w : kWorld)
        add(dir + w.file + ".png", kSize, kSize, [&w](Svg& s) { species(s, w.icon, hash(w.file)); });
    add(dir + "henofthewoods.png", kSize, kSize, hen_of_the_woods);
    for (const Copy& c : kCopies) add(c.path, kIcon, kIcon, [&c](Svg& s) { c.draw(s, c.of); });
}
