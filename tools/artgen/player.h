// The player's figure (player.cpp), for the pictures that show the player whole: its parts, drawn as
// the game draws the player, in any of the dresses the player can wear.
#pragma once

#include <functional>
#include <optional>

#include "art.h"

namespace art {

// Bare (skin and the olive shorts), or a garment's fabric.
enum class Dress { Naked, Hide, Fur, Leaf };

// The pictures of one standing figure in the order the game draws them: the far arm and both legs
// behind the body (each leg with its foot), then the shorts' seat, the chest, a jacket's lower part,
// the neck, the head and the near arm in front.
enum class Piece {
    FarUpperArm,
    FarLowerArm,
    FarHand,
    FarUpperLeg,
    FarLowerLeg,
    FarFoot,
    NearUpperLeg,
    NearLowerLeg,
    NearFoot,
    Seat,
    Chest,
    JacketHip,
    Neck,
    Head,
    NearUpperArm,
    NearLowerArm,
    NearHand,
};

// How the figure stands: each joint's turn in degrees (clockwise), as the game's animation sets it.
struct Pose {
    float near_arm = 0, near_forearm = 0, near_hand = 0, far_arm = 0, far_forearm = 0, far_hand = 0;
    float near_leg = 0, near_shin = 0, near_foot = 0, far_leg = 0, far_shin = 0, far_foot = 0;
};

// Draws the figure facing right with its feet on the ground at (0, 0), as the game puts its parts
// together (SCENES.md "The player's figure"), the far limbs a little darker; each piece in the
// dress `dress_of` gives it, or left out where it gives nothing.
void standing_figure(Svg& s, const Pose& pose, const std::function<std::optional<Dress>(Piece)>& dress_of);

}  // namespace art
