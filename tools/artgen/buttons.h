// The look of the round HUD and context buttons (buttons.cpp), for the groups that draw buttons of
// their own beside them.
#pragma once

#include <vector>

#include "art.h"

namespace art {

// The round button of `size` square: a faint disc with a white ring.
void button_base(Svg& s, float size);
// A part of a button's symbol: white, with the grey outline of width `w`.
Style button_face(Svg& s, float w = 4);
// A thick white line of width `w` with the outline around it.
void button_limb(Svg& s, const std::vector<Pt>& pts, float w);

}  // namespace art
