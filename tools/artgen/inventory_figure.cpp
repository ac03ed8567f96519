// The bag's equipment view: the player's own figure, standing ("Assets/UI/Inventory/Man_clothes/Man.png"),
// and on the same 160 x 440 canvas the nine garments it can wear, each drawn over it in place as
// the player wears it. The bag lays the trousers over the figure, the foot wraps over them and the
// jacket over all, so each garment's picture also carries again the bare parts the game draws in
// front of it.
#include "player.h"

using namespace art;

namespace {

constexpr int kW = 160, kH = 440;

// At rest, the feet a little apart so neither wrap hides the other leg.
constexpr Pose kStanding{.near_arm = 5,
                         .near_forearm = -8,
                         .far_arm = -3,
                         .far_forearm = -8,
                         .near_leg = -7,
                         .near_foot = 7,
                         .far_leg = 7,
                         .far_foot = -7};

void figure_on_canvas(Svg& s, const std::function<std::optional<Dress>(Piece)>& dress_of) {
    Group g(s, Xf().T(65, 428).S(1.5f));
    standing_figure(s, kStanding, dress_of);
}

void bare(Svg& s) {
    shadow(s, 80, 428, 58, 8);
    figure_on_canvas(s, [](Piece) { return Dress::Naked; });
}

// A jacket: the sleeves, the body and its lower part, the collar and the hat that goes with it,
// and the bare near hand over the sleeve's end (a leaf coat's hands are leaf). The far hand stays
// hidden behind the legs.
void jacket(Svg& s, Dress d) {
    figure_on_canvas(s, [d](Piece p) -> std::optional<Dress> {
        switch (p) {
            case Piece::FarUpperArm:
            case Piece::FarLowerArm:
            case Piece::Chest:
            case Piece::JacketHip:
            case Piece::Neck:
            case Piece::Head:
            case Piece::NearUpperArm:
            case Piece::NearLowerArm:
                return d;
            case Piece::NearHand:
                return d == Dress::Leaf ? d : Dress::Naked;
            default:
                return std::nullopt;
        }
    });
}

// Trousers: both legs, then again the bare feet, the shorts' seat, the chest and the near arm,
// which the game draws over the legs.
void trousers(Svg& s, Dress d) {
    figure_on_canvas(s, [d](Piece p) -> std::optional<Dress> {
        switch (p) {
            case Piece::FarUpperLeg:
            case Piece::FarLowerLeg:
            case Piece::NearUpperLeg:
            case Piece::NearLowerLeg:
                return d;
            case Piece::FarFoot:
            case Piece::NearFoot:
            case Piece::Seat:
            case Piece::Chest:
            case Piece::NearUpperArm:
            case Piece::NearLowerArm:
            case Piece::NearHand:
                return Dress::Naked;
            default:
                return std::nullopt;
        }
    });
}

// Foot wraps: the two wrapped feet.
void wraps(Svg& s, Dress d) {
    figure_on_canvas(s, [d](Piece p) -> std::optional<Dress> {
        if (p == Piece::FarFoot || p == Piece::NearFoot) return d;
        return std::nullopt;
    });
}

struct Row {
    const char* file;
    void (*draw)(Svg&, Dress);
    Dress dress;
};
const Row kGarments[] = {
    {"HideJacket.png", jacket, Dress::Hide},    {"FurJacket.png", jacket, Dress::Fur},
    {"GrassJacket.png", jacket, Dress::Leaf},   {"HideTrousers.png", trousers, Dress::Hide},
    {"FurTrousers.png", trousers, Dress::Fur},  {"GrassTrousers.png", trousers, Dress::Leaf},
    {"HideFootWraps.png", wraps, Dress::Hide},  {"FurFootWraps.png", wraps, Dress::Fur},
    {"GrassFootWraps.png", wraps, Dress::Leaf},
};

}  // namespace

ART_PICTURES(register_inventory_figure) {
    const std::string dir = "Assets/UI/Inventory/Man_clothes/";
    add(dir + "Man.png", kW, kH, bare);
    for (const Row& r : kGarments) add(dir + r.file, kW, kH, [r](Svg& s) { r.draw(s, r.dress); });
}
