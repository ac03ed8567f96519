// The interface kit other groups of pictures build on, so every button and panel shares one look:
// the round HUD button (a faint disc with a white ring; the game tints it) with its white symbol
// parts, and the wooden frame around a parchment face.
#pragma once

#include <vector>

#include "art.h"

namespace art {

// The round button's disc and ring, filling a square `size` wide.
void button_disc(Svg& s, float size);
// A symbol part on the disc: filled white with the grey outline `w` wide.
Style button_face(Svg& s, float w = 4);
// A thick white stroke of width `w` along `pts`, with the outline around it.
void button_limb(Svg& s, const std::vector<Pt>& pts, float w);
// A wooden frame `w` x `h` with nails at the corners around a parchment face.
void wooden_panel(Svg& s, float w, float h);

}  // namespace art
