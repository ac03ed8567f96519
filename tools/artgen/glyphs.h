// A small stroke alphabet (A-Z, 0-9, space) for lettering, since the rasteriser draws no <text>.
// Letters are centre lines, to be drawn as thick round-capped strokes.
#pragma once

#include <string>

#include "art.h"

namespace art {

// The centre lines of `text` (upper case) with the top-left of the first letter at (x, y), letters
// `height` tall and `gap` apart. Returns the path; `width` receives the text's width.
Path lettering(const std::string& text, float x, float y, float height, float gap, float* width = nullptr);
// The width `lettering` would take.
float lettering_width(const std::string& text, float height, float gap);

}  // namespace art
