/*
 * Turns asset paths into pictures, picture sizes, rows of solid pixels and fonts, caching
 * everything but the decoded pictures. Sizes and solid rows fall back on or go through decode(),
 * which records each path that fails so that it is logged once and not tried again. Text is
 * measured with fonts opened on demand, one per pixel size, and closed when the object goes.
 */
#include "engine/platform/assets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>

#include "engine/core/scene_tree.h"

namespace bc {

namespace {
const char* kFontAsset = "Assets/Fonts/DejaVuSans.ttf";
const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Width and height from a PNG's header (the signature, then the IHDR chunk), or nothing for a
// file that does not start as a PNG does.
std::optional<Vec2> png_size(const std::filesystem::path& file) {
    unsigned char head[24];
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head, signature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return std::nullopt;
    // Numbers in a PNG are big-endian: the bytes 0, 0, 1, 44 give 1 * 256 + 44 = 300. The casts
    // come before the shifts so that a high top byte does not overflow a signed int.
    auto word = [&](int at) {
        return uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 |
               uint32_t(head[at + 3]);
    };
    // The signature takes 8 bytes, the chunk's length 4 and its name 4, so the width starts at
    // byte 16 and the height at 20.
    const uint32_t w = word(16), h = word(20);
    // The format allows 1 .. 2^31 - 1 on each side.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
    return Vec2(double(w), double(h));
}

}  // namespace

Assets::Assets(AssetPaths paths) : paths_(std::move(paths)) {
    IMG_Init(IMG_INIT_PNG);
    // If SDL_ttf cannot start, font() returns null and text_size() gives zero.
    ttf_ok_ = TTF_WasInit() || TTF_Init() == 0;
    if (auto f = paths_.resolve(kFontAsset)) font_file_ = f->string();
    else font_file_ = kSystemFont;
}

void SurfaceFree::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

Assets::~Assets() {
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
}

SurfacePtr Assets::decode(const std::string& path) {
    if (path.empty() || missing_.count(path)) return nullptr;
    SurfacePtr s;
    if (auto file = paths_.resolve(path)) s.reset(IMG_Load(file->c_str()));
    if (!s) {
        missing_.insert(path);
        log_line("missing picture: " + path);
    }
    return s;
}

Vec2 Assets::image_size(const std::string& path) {
    if (path.empty()) return {};
    if (auto it = sizes_.find(path); it != sizes_.end()) return it->second;
    std::optional<Vec2> size;
    if (!missing_.count(path))
        if (auto file = paths_.resolve(path)) size = png_size(*file);
    // Without a usable PNG header the picture is decoded just for its size. A failure is stored as
    // zero, so later calls end at the lookup above.
    if (!size) {
        SurfacePtr s = decode(path);
        size = s ? Vec2(s->w, s->h) : Vec2();
    }
    return sizes_[path] = *size;
}

const std::vector<RowSpan>& Assets::solid_rows(const std::string& path, uint8_t min_alpha) {
    // The empty entry goes in before decoding, so a failed picture is remembered too. Map entries
    // do not move, so the returned reference outlasts later insertions.
    auto [it, added] = solid_rows_.try_emplace({path, min_alpha});
    if (!added) return it->second;
    SurfacePtr s = decode(path);
    // In this format alpha is the top byte of each 32-bit pixel, which the shift by 24 below
    // relies on.
    SurfacePtr argb(s ? SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!argb) return it->second;
    std::vector<RowSpan>& rows = it->second;
    rows.resize(size_t(argb->h));
    SDL_LockSurface(argb.get());
    for (int y = 0; y < argb->h; ++y) {
        // The pitch counts bytes and may include padding, so the row is found before the cast to
        // pixels.
        const auto* px = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            if ((px[x] >> 24) < min_alpha) continue;
            // Still the untouched 0 and -1: this is the row's first solid pixel. Clear gaps
            // between first and last stay inside the span.
            if (rows[size_t(y)].first > rows[size_t(y)].last) rows[size_t(y)].first = x;
            rows[size_t(y)].last = x;
        }
    }
    SDL_UnlockSurface(argb.get());
    return rows;
}

TTF_Font* Assets::font(int pixel_size) {
    if (!ttf_ok_) return nullptr;
    pixel_size = std::clamp(pixel_size, 4, 400);
    auto it = fonts_.find(pixel_size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(font_file_.c_str(), pixel_size);
    if (!f) log_line("cannot open the font " + font_file_);
    // A null is stored as well, so a font that fails to open is logged once per size.
    fonts_[pixel_size] = f;
    return f;
}

Vec2 Assets::text_size(const std::string& text, int font_size) {
    TTF_Font* f = font(font_size);
    if (!f || text.empty()) return {};
    int w = 0, h = 0;
    TTF_SizeUTF8(f, text.c_str(), &w, &h);
    return {double(w), double(h)};
}

}  // namespace bc
