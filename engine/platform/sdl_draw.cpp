#include "engine/platform/sdl_draw.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/core/scene_tree.h"
#include "engine/platform/assets.h"
#include "engine/scene/canvas.h"

namespace bc {

namespace {

SDL_Color to_sdl(Color c) {
    auto b = [](float f) { return Uint8(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Colours as drawn: two that round to the same bytes draw the same.
bool same_drawn(Color a, Color b) {
    SDL_Color x = to_sdl(a), y = to_sdl(b);
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

constexpr size_t kMaxCachedTexts = 3000;

// One axis of a picture drawn straight: the source pixels [s0, s1) over the screen span
// [d0, d1) (mirrored: s0 at d1).
struct Axis {
    double d0, d1;
    int s0, s1;
    bool mirrored;

    bool empty() const { return s1 <= s0 || d1 <= d0; }
    double per_pixel() const { return (d1 - d0) / (s1 - s0); }
    bool pixel_for_pixel(double scale) const { return !empty() && std::fabs(per_pixel() * scale - 1) < 1e-9; }
    // Keeps the source pixels [a, b) only, each where it was drawn.
    void keep(int a, int b) {
        a = std::max(a, s0);
        b = std::min(b, s1);
        if (b <= a) {
            s1 = s0;
            return;
        }
        double p = per_pixel();
        if (mirrored)
            std::tie(d0, d1) = std::pair(d1 - (b - s0) * p, d1 - (a - s0) * p);
        else
            std::tie(d0, d1) = std::pair(d0 + (a - s0) * p, d0 + (b - s0) * p);
        s0 = a;
        s1 = b;
    }
    // Keeps the source pixels that reach [0, screen), and one more at a cut end (the renderer
    // rounds a stretched picture's edges down), so it neither stretches nor blends what nobody
    // sees, and what it shows stays where it was.
    void clip(double screen) {
        if (empty() || (d0 >= 0 && d1 <= screen)) return;
        double p = per_pixel();
        int cut_low = d0 < 0 ? std::max(0, int(std::floor(-d0 / p)) - 1) : 0;
        int cut_high = d1 > screen ? std::max(0, int(std::floor((d1 - screen) / p)) - 1) : 0;
        if (mirrored)
            keep(s0 + cut_high, s1 - cut_low);
        else
            keep(s0 + cut_low, s1 - cut_high);
    }
};

// Where a blit lands, its edges on whole screen pixels. The renderer scales the rectangle, then
// cuts its place and its size to whole pixels apart, so two pictures laid edge to edge (the nine
// pieces of a wooden button, the tiles of a strip) could each end a pixel short and let what lies
// behind show through between them. Each edge is rounded to its pixel and passed a hair beyond it
// (towards zero's far side, as the cut goes towards zero), so shared edges always meet.
SDL_FRect on_pixels(double x0, double y0, double x1, double y1, double scale) {
    constexpr double kHair = 1e-3;
    auto at = [&](double v) {
        const double p = std::round(v * scale);
        return float((p + (p < 0 ? -kHair : kHair)) / scale);
    };
    auto span = [&](double a, double b) {
        return float((std::round(b * scale) - std::round(a * scale) + kHair) / scale);
    };
    return {at(x0), at(y0), span(x0, x1), span(y0, y1)};
}

}  // namespace

SdlDraw::PictureShape SdlDraw::shape_of(SDL_Surface* s) {
    PictureShape shape{.right = s->w, .bottom = s->h};
    if (SDL_LockSurface(s) != 0) return shape;  // nothing known: every pixel counts and blends
    int left = s->w, right = 0, top = s->h, bottom = 0, run = 0;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        bool solid = true;
        for (int x = 0; x < s->w; ++x) {
            Uint32 a = row[x] >> 24;
            if (a != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
            solid = solid && a == 255;
        }
        run = solid ? run + 1 : 0;
        if (run > shape.solid_bottom - shape.solid_top)
            std::tie(shape.solid_top, shape.solid_bottom) = std::pair(y + 1 - run, y + 1);
    }
    SDL_UnlockSurface(s);
    if (right <= left) std::tie(left, top, right, bottom) = std::tuple(0, 0, 0, 0);  // fully clear
    shape.left = left;
    shape.top = top;
    shape.right = right;
    shape.bottom = bottom;
    return shape;
}

bool SdlDraw::DrawCall::operator==(const DrawCall& o) const {
    return kind == o.kind && what == o.what && xf == o.xf && size == o.size && src == o.src &&
           same_drawn(color, o.color) && font_size == o.font_size && filled == o.filled;
}

SdlDraw::SdlDraw(SDL_Renderer* r, Assets& assets, bool shortcuts) : r_(r), assets_(assets), shortcuts_(shortcuts) {}

SdlDraw::~SdlDraw() {
    for (auto& [k, t] : textures_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    for (auto& [k, e] : texts_) SDL_DestroyTexture(e.tex);
    for (auto& [k, g] : groups_)
        if (g.tex) SDL_DestroyTexture(g.tex);
}

void SdlDraw::render(const SceneTree& tree, Vec2 pixels) {
    const Vec2 logical = tree.logical_size();
    const Viewport view = fit_viewport(pixels, logical);
    scale_ = view.scale;
    screen_ = logical;
    SDL_RenderSetScale(r_, float(scale_), float(scale_));
    // The viewport is given in scaled units; whatever lies outside it (the bars) stays cleared.
    viewport_ = {int(view.offset.x), int(view.offset.y), int(std::ceil(logical.x)), int(std::ceil(logical.y))};
    SDL_RenderSetViewport(r_, &viewport_);
    SDL_SetRenderDrawColor(r_, 12, 14, 20, 255);
    SDL_RenderClear(r_);
    render_tree(tree, *this);
    // A group not drawn this frame (its area is gone) gives its picture back.
    for (auto it = groups_.begin(); it != groups_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
            continue;
        }
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        it = groups_.erase(it);
    }
}

SdlDraw::TextureEntry SdlDraw::texture(const std::string& path) {
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    TextureEntry e;
    // In the screen's own layout (the renderer's first choice), pictures blit without
    // reordering their channels, by the blitter's fast paths.
    if (SDL_Surface* loaded = assets_.surface(path))
        if (SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0)) {
            e.tex = SDL_CreateTextureFromSurface(r_, s);
            if (e.tex) SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
            e.shape = shape_of(s);
            SDL_FreeSurface(s);
        }
    textures_[path] = e;
    return e;
}

Vec2 SdlDraw::texture_size(const std::string& path) { return assets_.image_size(path); }

bool SdlDraw::off_screen(const Vec2 (&p)[4]) const {
    if (!shortcuts_) return false;
    auto [x0, x1] = std::minmax({p[0].x, p[1].x, p[2].x, p[3].x});
    auto [y0, y1] = std::minmax({p[0].y, p[1].y, p[2].y, p[3].y});
    return x1 <= 0 || y1 <= 0 || x0 >= screen_.x || y0 >= screen_.y;
}

void SdlDraw::draw_texture(const std::string& path, const Transform2D& xf, Vec2 size, Rect src, Color mod) {
    if (group_)
        recording_.push_back(
            {.kind = DrawCall::Kind::Picture, .what = path, .xf = xf, .size = size, .src = src, .color = mod});
    else
        paint_texture(path, xf, size, src, mod);
}

void SdlDraw::draw_rect(const Transform2D& xf, Vec2 size, Color color, bool filled) {
    if (group_)
        recording_.push_back({.kind = DrawCall::Kind::Rect, .xf = xf, .size = size, .color = color, .filled = filled});
    else
        paint_rect(xf, size, color, filled);
}

void SdlDraw::draw_text(const std::string& text, int font_size, const Transform2D& xf, Color color) {
    if (group_)
        recording_.push_back(
            {.kind = DrawCall::Kind::Text, .what = text, .xf = xf, .color = color, .font_size = font_size});
    else
        paint_text(text, font_size, xf, color);
}

void SdlDraw::paint(const DrawCall& call) {
    switch (call.kind) {
        case DrawCall::Kind::Picture:
            paint_texture(call.what, call.xf, call.size, call.src, call.color);
            break;
        case DrawCall::Kind::Rect:
            paint_rect(call.xf, call.size, call.color, call.filled);
            break;
        case DrawCall::Kind::Text:
            paint_text(call.what, call.font_size, call.xf, call.color);
            break;
    }
}

void SdlDraw::begin_cached(const void* group) {
    if (!shortcuts_ || group_ || !SDL_RenderTargetSupported(r_)) return;
    group_ = group;
    recording_.clear();
}

bool SdlDraw::covers_screen(const DrawCall& call) const {
    if (call.kind != DrawCall::Kind::Rect || !call.filled || to_sdl(call.color).a != 255) return false;
    if (call.xf.b != 0 || call.xf.c != 0) return false;
    Vec2 p0 = call.xf.apply({0, 0}), p1 = call.xf.apply(call.size);
    return std::min(p0.x, p1.x) <= 0 && std::min(p0.y, p1.y) <= 0 && std::max(p0.x, p1.x) >= screen_.x &&
           std::max(p0.y, p1.y) >= screen_.y;
}

void SdlDraw::targets_reset() {
    for (auto& [key, g] : groups_) g.calls.clear();
}

SdlDraw::Keeping SdlDraw::keeping(const std::vector<DrawCall>& calls) const {
    if (calls.empty()) return Keeping::No;
    if (covers_screen(calls.front())) return Keeping::OverOpaque;
    // Pictures that don't overlap can be kept with their own alpha, each as it is.
    if (calls.size() > 64) return Keeping::No;
    std::vector<Rect> spans;
    for (const DrawCall& c : calls) {
        if (c.kind != DrawCall::Kind::Picture || c.xf.b != 0 || c.xf.c != 0) return Keeping::No;
        Vec2 p0 = c.xf.apply({0, 0}), p1 = c.xf.apply(c.size);
        Rect r{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
        for (const Rect& o : spans)
            if (r.intersects(o)) return Keeping::No;
        spans.push_back(r);
    }
    return Keeping::Apart;
}

void SdlDraw::end_cached() {
    if (!group_) return;
    CachedGroup& g = groups_[group_];
    group_ = nullptr;
    g.used = true;
    int w = int(std::lround(screen_.x * scale_)), h = int(std::lround(screen_.y * scale_));
    if (!g.tex || g.w != w || g.h != h || g.scale != scale_ || g.calls != recording_) {
        Keeping how = keeping(recording_);
        if (g.tex && (g.w != w || g.h != h || how == Keeping::No)) {
            SDL_DestroyTexture(g.tex);
            g.tex = nullptr;
        }
        if (how != Keeping::No && !g.tex)
            g.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!g.tex || SDL_SetRenderTarget(r_, g.tex) != 0) {
            // No picture to keep (or none that would look the same): the group is drawn as it stands.
            for (const DrawCall& call : recording_) paint(call);
            recording_.clear();
            g.calls.clear();
            return;
        }
        // The target starts clear and unscaled; the screen's scale and viewport come back
        // with the screen.
        SDL_RenderSetScale(r_, float(scale_), float(scale_));
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
        SDL_RenderClear(r_);
        // Over an opaque start everything blends as on the screen. Pictures apart are copied
        // with their alpha, so the kept picture blends onto the screen as each would.
        unblended_ = how == Keeping::Apart;
        for (const DrawCall& call : recording_) paint(call);
        unblended_ = false;
        // Back on the screen the renderer's viewport is the whole window again: the letterbox
        // comes back.
        SDL_SetRenderTarget(r_, nullptr);
        SDL_RenderSetViewport(r_, &viewport_);
        g.w = w;
        g.h = h;
        g.scale = scale_;
        g.opaque = how == Keeping::OverOpaque;
        g.calls = std::move(recording_);
        ++cached_redraws_;
    }
    recording_.clear();
    // Pixel for pixel, so the picture is copied, not stretched.
    SDL_SetTextureBlendMode(g.tex, g.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderSetScale(r_, 1, 1);
    SDL_Rect dr{0, 0, g.w, g.h};
    SDL_RenderCopy(r_, g.tex, nullptr, &dr);
    SDL_RenderSetScale(r_, float(scale_), float(scale_));
}

void SdlDraw::paint_texture(const std::string& path, const Transform2D& xf, Vec2 size, Rect src, Color mod) {
    TextureEntry te = texture(path);
    SDL_Texture* t = te.tex;
    if (!t || mod.a <= 0) return;
    Vec2 full = assets_.image_size(path);
    if (full.x <= 0 || full.y <= 0) return;
    if (src.w <= 0 || src.h <= 0) src = {0, 0, full.x, full.y};
    SDL_Color c = to_sdl(mod);
    Vec2 p[4] = {xf.apply({0, 0}), xf.apply({size.x, 0}), xf.apply({size.x, size.y}), xf.apply({0, size.y})};
    if (off_screen(p)) return;
    // Pictures that are only moved, scaled or mirrored take the renderer's blit, which is much
    // faster than textured triangles in the software renderer; turned ones need the triangles.
    if (xf.b == 0 && xf.c == 0 && xf.a != 0 && xf.d != 0) {
        int sx = int(std::lround(src.x)), sy = int(std::lround(src.y));
        Axis ax{std::min(p[0].x, p[2].x), std::max(p[0].x, p[2].x), sx, sx + int(std::lround(src.w)), xf.a < 0};
        Axis ay{std::min(p[0].y, p[2].y), std::max(p[0].y, p[2].y), sy, sy + int(std::lround(src.h)), xf.d < 0};
        int flip = (xf.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (xf.d < 0 ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureColorMod(t, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t, c.a);
        auto blit = [&](const Axis& x, const Axis& y, SDL_BlendMode mode) {
            if (x.empty() || y.empty()) return;
            SDL_SetTextureBlendMode(t, unblended_ ? SDL_BLENDMODE_NONE : mode);
            SDL_Rect sr{x.s0, y.s0, x.s1 - x.s0, y.s1 - y.s0};
            SDL_FRect dr = on_pixels(x.d0, y.d0, x.d1, y.d1, scale_);
            if (flip)
                SDL_RenderCopyExF(r_, t, &sr, &dr, 0, nullptr, SDL_RendererFlip(flip));
            else
                SDL_RenderCopyF(r_, t, &sr, &dr);
        };
        if (!shortcuts_) return blit(ax, ay, SDL_BLENDMODE_BLEND);
        const PictureShape& sh = te.shape;
        // Clear edges are left out, and a picture is cut, only along an axis where a source pixel
        // is one screen pixel: elsewhere the renderer's stretch would sample a cut picture
        // differently, and cuts could leave seams.
        const bool one_x = ax.pixel_for_pixel(scale_), one_y = ay.pixel_for_pixel(scale_);
        if (one_x) ax.keep(sh.left, sh.right);
        if (one_y) ay.keep(sh.top, sh.bottom);
        ax.clip(screen_.x);
        ay.clip(screen_.y);
        // The rows that cover what lies under them need no blending.
        if (c.a == 255 && sh.solid_top <= ay.s0 && sh.solid_bottom >= ay.s1) return blit(ax, ay, SDL_BLENDMODE_NONE);
        bool cut = c.a == 255 && sh.solid_bottom > sh.solid_top && one_y;
        if (!cut) return blit(ax, ay, SDL_BLENDMODE_BLEND);
        Axis above = ay, solid = ay, below = ay;
        above.keep(ay.s0, sh.solid_top);
        solid.keep(sh.solid_top, sh.solid_bottom);
        below.keep(sh.solid_bottom, ay.s1);
        blit(ax, above, SDL_BLENDMODE_BLEND);
        blit(ax, solid, SDL_BLENDMODE_NONE);
        blit(ax, below, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    float u0 = float(src.x / full.x), v0 = float(src.y / full.y);
    float u1 = float((src.x + src.w) / full.x), v1 = float((src.y + src.h) / full.y);
    SDL_Vertex v[4] = {{{float(p[0].x), float(p[0].y)}, c, {u0, v0}},
                       {{float(p[1].x), float(p[1].y)}, c, {u1, v0}},
                       {{float(p[2].x), float(p[2].y)}, c, {u1, v1}},
                       {{float(p[3].x), float(p[3].y)}, c, {u0, v1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r_, t, v, 4, idx, 6);
}

void SdlDraw::paint_rect(const Transform2D& xf, Vec2 size, Color color, bool filled) {
    if (color.a <= 0) return;
    SDL_Color c = to_sdl(color);
    Vec2 p[4] = {xf.apply({0, 0}), xf.apply({size.x, 0}), xf.apply({size.x, size.y}), xf.apply({0, size.y})};
    if (off_screen(p)) return;
    if (filled && shortcuts_ && xf.b == 0 && xf.c == 0) {
        // A straight fill is a rectangle fill, without blending when it is opaque.
        double x0 = std::max(0.0, std::min(p[0].x, p[2].x)), x1 = std::min(screen_.x, std::max(p[0].x, p[2].x));
        double y0 = std::max(0.0, std::min(p[0].y, p[2].y)), y1 = std::min(screen_.y, std::max(p[0].y, p[2].y));
        SDL_FRect r{float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
        SDL_SetRenderDrawBlendMode(r_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(r_, &r);
        return;
    }
    // Filled shapes (untextured geometry) blend by the renderer's draw mode.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    if (filled) {
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = {{float(p[i].x), float(p[i].y)}, c, {0, 0}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(r_, nullptr, v, 4, idx, 6);
        return;
    }
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
    SDL_FPoint pts[5];
    for (int i = 0; i < 5; ++i) pts[i] = {float(p[i % 4].x), float(p[i % 4].y)};
    SDL_RenderDrawLinesF(r_, pts, 5);
}

Vec2 SdlDraw::text_size(const std::string& text, int font_size) { return assets_.text_size(text, font_size); }

void SdlDraw::paint_text(const std::string& text, int font_size, const Transform2D& xf, Color color) {
    if (text.empty() || color.a <= 0) return;
    // Text is rendered at the window's pixel size, so it stays sharp when the screen is scaled.
    int px = std::max(4, int(std::lround(font_size * scale_)));
    std::string key = std::to_string(px) + "|" + text;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        if (texts_.size() > kMaxCachedTexts) {
            for (auto& [k, e] : texts_) SDL_DestroyTexture(e.tex);
            texts_.clear();
        }
        TTF_Font* f = assets_.font(px);
        if (!f) return;
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) return;
        SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
        Vec2 pixels(s->w, s->h);
        SDL_FreeSurface(s);
        if (!t) return;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        it = texts_.emplace(key, TextEntry{t, pixels}).first;
    }
    Vec2 logical = it->second.pixels * (1.0 / scale_);
    SDL_Color c = to_sdl(color);
    if (xf.b == 0 && xf.c == 0 && xf.a > 0 && xf.d > 0) {
        Vec2 p0 = xf.apply({0, 0}), p1 = xf.apply({logical.x, logical.y});
        SDL_FRect dr{float(p0.x), float(p0.y), float(p1.x - p0.x), float(p1.y - p0.y)};
        SDL_SetTextureColorMod(it->second.tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(it->second.tex, c.a);
        SDL_RenderCopyF(r_, it->second.tex, nullptr, &dr);
        return;
    }
    SDL_SetTextureColorMod(it->second.tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(it->second.tex, 255);
    Vec2 p[4] = {xf.apply({0, 0}), xf.apply({logical.x, 0}), xf.apply({logical.x, logical.y}), xf.apply({0, logical.y})};
    SDL_Vertex v[4] = {{{float(p[0].x), float(p[0].y)}, c, {0, 0}},
                       {{float(p[1].x), float(p[1].y)}, c, {1, 0}},
                       {{float(p[2].x), float(p[2].y)}, c, {1, 1}},
                       {{float(p[3].x), float(p[3].y)}, c, {0, 1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r_, it->second.tex, v, 4, idx, 6);
}

}  // namespace bc
