// Garment fabrics, shared by the clothes icons and the player's figure: a region (a polygon) filled
// with hide (tan leather and stitching), fur (shaggy tufts) or leaf (overlapping green leaves).
#pragma once

#include "art.h"

namespace art {

enum class Fabric { Hide, Fur, Leaf };

// Fills the polygon with the fabric. `unit` is the size of one stitch, tuft or leaf in pixels;
// `outline` the outline width; `smooth` rounds the polygon's corners.
void fabric(Svg& s, const std::vector<Pt>& poly, Fabric f, float unit, uint64_t seed, float outline = 3,
            bool smooth = true);
// A seam of stitches from a to b (hide), drawn over a fabric.
void stitches(Svg& s, const std::vector<Pt>& line, float unit);
bool inside(const std::vector<Pt>& poly, Pt p);

}  // namespace art
