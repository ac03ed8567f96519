// Pictures and the font, loaded by asset path through SDL_image and SDL_ttf, once per path.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/io/files.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace bc {

// Frees a decoded picture.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// One row of a picture: its first and last column of solid pixels (none when `first > last`).
struct RowSpan {
    int first = 0, last = -1;
};

class Assets {
public:
    explicit Assets(AssetPaths paths);
    ~Assets();
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    const AssetPaths& paths() const { return paths_; }
    // The picture at an asset path, decoded afresh for the caller, who keeps it only as long as
    // it needs it (a texture is made of it); nothing for a missing or unreadable picture, which
    // is logged once.
    SurfacePtr decode(const std::string& path);
    // Its size in pixels (0 for none). A PNG's comes from its header: the picture itself is
    // decoded only when it is first drawn.
    Vec2 image_size(const std::string& path);
    // Its rows, top to bottom, as spans of the pixels whose alpha is at least `min_alpha` (empty
    // for a missing picture). Decodes the picture; worked out once per path and alpha.
    const std::vector<RowSpan>& solid_rows(const std::string& path, uint8_t min_alpha);
    TTF_Font* font(int pixel_size);
    Vec2 text_size(const std::string& text, int font_size);

private:
    AssetPaths paths_;
    std::map<std::string, Vec2> sizes_;
    std::map<std::pair<std::string, uint8_t>, std::vector<RowSpan>> solid_rows_;
    std::set<std::string> missing_;
    std::map<int, TTF_Font*> fonts_;
    std::string font_file_;
    bool ttf_ok_ = false;
};

}  // namespace bc
