// Shared pieces of the item icons: 128 x 128 pictures with a transparent background.
#pragma once

#include "art.h"

namespace art {

constexpr int kIcon = 128;

// One icon: its asset path and the function that draws it.
struct IconRow {
    const char* path;
    void (*draw)(Svg&);
};
template <size_t N>
void add_icons(const IconRow (&rows)[N]) {
    for (const IconRow& r : rows) add(r.path, kIcon, kIcon, r.draw);
}

// A rounded, faceted rock around c of radius r.
void rock(Svg& s, Pt c, float r, Color base, uint64_t seed);
// A pointed leaf with its midrib, centre c, length len, turned by deg (0 points right).
void leaf_shape(Svg& s, Pt c, float len, float deg, Color base, bool veins, float width = 0.42f);
// A shaggy patch of fur around c.
void fur_patch(Svg& s, Pt c, float rx, float ry, Color base, uint64_t seed);
// The icon drawn at a mushroom's or a berry's catalogue path (nothing for another path), so a
// picture elsewhere can show the same species.
void mushroom_icon(Svg& s, const std::string& path);
void berry_icon(Svg& s, const std::string& path);
// An acorn in its cup, centre c, scaled by k and turned by deg.
void acorn_at(Svg& s, Pt c, float k, float deg);
// A faceted lump of coal around c of radius about r.
void coal_lump(Svg& s, Pt c, float r, uint64_t seed);
// A glass flask with a cork, filled with liquid of the given colour (fill 0 = empty).
void flask(Svg& s, Pt c, float scale, Color liquid, float fill_level);

}  // namespace art
