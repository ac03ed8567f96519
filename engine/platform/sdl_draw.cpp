#include "engine/platform/sdl_draw.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/platform/assets.h"
#include "engine/scene/canvas.h"

namespace bc {

namespace {

SDL_Color to_sdl(Color c) {
    auto b = [](float f) { return Uint8(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

constexpr size_t kMaxCachedTexts = 3000;

}  // namespace

SdlDraw::SdlDraw(SDL_Renderer* r, Assets& assets) : r_(r), assets_(assets) {}

SdlDraw::~SdlDraw() {
    for (auto& [k, t] : textures_)
        if (t) SDL_DestroyTexture(t);
    for (auto& [k, e] : texts_) SDL_DestroyTexture(e.tex);
}

void SdlDraw::render(const SceneTree& tree, Vec2 pixels) {
    const Vec2 logical = tree.logical_size();
    const Viewport view = fit_viewport(pixels, logical);
    scale_ = view.scale;
    SDL_RenderSetScale(r_, float(scale_), float(scale_));
    // The viewport is given in scaled units; whatever lies outside it (the bars) stays cleared.
    const SDL_Rect area{int(view.offset.x), int(view.offset.y), int(std::ceil(logical.x)), int(std::ceil(logical.y))};
    SDL_RenderSetViewport(r_, &area);
    SDL_SetRenderDrawColor(r_, 12, 14, 20, 255);
    SDL_RenderClear(r_);
    // Filled shapes (untextured geometry) blend by the renderer's draw mode.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    render_tree(tree, *this);
}

SDL_Texture* SdlDraw::texture(const std::string& path) {
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    SDL_Texture* t = nullptr;
    if (SDL_Surface* s = assets_.surface(path)) {
        t = SDL_CreateTextureFromSurface(r_, s);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    textures_[path] = t;
    return t;
}

Vec2 SdlDraw::texture_size(const std::string& path) { return assets_.image_size(path); }

void SdlDraw::draw_texture(const std::string& path, const Transform2D& xf, Vec2 size, Rect src, Color mod) {
    SDL_Texture* t = texture(path);
    if (!t || mod.a <= 0) return;
    Vec2 full = assets_.image_size(path);
    if (full.x <= 0 || full.y <= 0) return;
    if (src.w <= 0 || src.h <= 0) src = {0, 0, full.x, full.y};
    SDL_Color c = to_sdl(mod);
    // Pictures that are only moved, scaled or mirrored take the renderer's blit, which is much
    // faster than textured triangles in the software renderer; turned ones need the triangles.
    if (xf.b == 0 && xf.c == 0 && xf.a != 0 && xf.d != 0) {
        SDL_Rect sr{int(std::lround(src.x)), int(std::lround(src.y)), int(std::lround(src.w)), int(std::lround(src.h))};
        Vec2 p0 = xf.apply({0, 0}), p1 = xf.apply({size.x, size.y});
        SDL_FRect dr{float(std::min(p0.x, p1.x)), float(std::min(p0.y, p1.y)), float(std::fabs(p1.x - p0.x)),
                     float(std::fabs(p1.y - p0.y))};
        int flip = (xf.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (xf.d < 0 ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureColorMod(t, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t, c.a);
        SDL_RenderCopyExF(r_, t, &sr, &dr, 0, nullptr, SDL_RendererFlip(flip));
        return;
    }
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    float u0 = float(src.x / full.x), v0 = float(src.y / full.y);
    float u1 = float((src.x + src.w) / full.x), v1 = float((src.y + src.h) / full.y);
    Vec2 p[4] = {xf.apply({0, 0}), xf.apply({size.x, 0}), xf.apply({size.x, size.y}), xf.apply({0, size.y})};
    SDL_Vertex v[4] = {{{float(p[0].x), float(p[0].y)}, c, {u0, v0}},
                       {{float(p[1].x), float(p[1].y)}, c, {u1, v0}},
                       {{float(p[2].x), float(p[2].y)}, c, {u1, v1}},
                       {{float(p[3].x), float(p[3].y)}, c, {u0, v1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r_, t, v, 4, idx, 6);
}

void SdlDraw::draw_rect(const Transform2D& xf, Vec2 size, Color color, bool filled) {
    if (color.a <= 0) return;
    SDL_Color c = to_sdl(color);
    Vec2 p[4] = {xf.apply({0, 0}), xf.apply({size.x, 0}), xf.apply({size.x, size.y}), xf.apply({0, size.y})};
    if (filled) {
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = {{float(p[i].x), float(p[i].y)}, c, {0, 0}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(r_, nullptr, v, 4, idx, 6);
        return;
    }
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
    SDL_FPoint pts[5];
    for (int i = 0; i < 5; ++i) pts[i] = {float(p[i % 4].x), float(p[i % 4].y)};
    SDL_RenderDrawLinesF(r_, pts, 5);
}

Vec2 SdlDraw::text_size(const std::string& text, int font_size) { return assets_.text_size(text, font_size); }

void SdlDraw::draw_text(const std::string& text, int font_size, const Transform2D& xf, Color color) {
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
