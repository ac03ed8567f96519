#include "engine/platform/sdl_draw.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

#include "engine/core/scene_tree.h"
#include "engine/platform/assets.h"
#include "engine/scene/canvas.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
// A picture not drawn for this many frames (ten seconds of play) gives its texture back: the
// pictures of an area left, a screen closed. Drawn again, it is decoded again.
constexpr long kPictureFrames = 600;
// A prepared picture not asked for in this many frames gives its texture back. Long enough to
// keep both sizes of a stretched picture whose fractional place makes it a pixel wider now and then.
constexpr long kPreparedFrames = 60;

Uint32 bytes_of(SDL_Color c) { return Uint32(c.a) << 24 | Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b; }
bool is_white(SDL_Color c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

// Blends a row of ARGB8888 pixels over the screen's: each channel moves from the screen's value
// towards the picture's by the picture's alpha, counted in 256ths (255 is taken as 256), so a clear
// pixel leaves the screen as it is and an opaque one replaces it. The screen stays opaque.
void blend_row(const Uint32* s, Uint32* d, int n) {
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time, each channel in 16 bits: s * a + d * (256 - a) stays within them.
    const __m128i zero = _mm_setzero_si128(), whole = _mm_set1_epi16(256);
    const __m128i alpha = _mm_set1_epi32(int(0xff000000u));
    auto blend = [&](__m128i sp, __m128i dp, __m128i ap) {
        ap = _mm_shufflehi_epi16(_mm_shufflelo_epi16(ap, 0xff), 0xff);  // each pixel's alpha in its four
        ap = _mm_add_epi16(ap, _mm_srli_epi16(ap, 7));
        const __m128i mix = _mm_add_epi16(_mm_mullo_epi16(sp, ap), _mm_mullo_epi16(dp, _mm_sub_epi16(whole, ap)));
        return _mm_srli_epi16(mix, 8);
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sp, alpha), zero)) == 0xffff) continue;  // all clear
        const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i so = _mm_or_si128(sp, alpha);  // the screen's alpha moves towards opaque
        const __m128i lo = blend(_mm_unpacklo_epi8(so, zero), _mm_unpacklo_epi8(dp, zero), _mm_unpacklo_epi8(sp, zero));
        const __m128i hi = blend(_mm_unpackhi_epi8(so, zero), _mm_unpackhi_epi8(dp, zero), _mm_unpackhi_epi8(sp, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) {
        Uint32 a = s[i] >> 24;
        if (a == 0) continue;
        a += a >> 7;
        const Uint32 sp = s[i] | 0xff000000u, dp = d[i];
        Uint32 out = 0;
        for (int shift = 0; shift < 32; shift += 8)
            out |= ((((sp >> shift) & 255) * a + ((dp >> shift) & 255) * (256 - a)) >> 8) << shift;
        d[i] = out;
    }
}

// A picture's shape as its mirror image shows it.
template <class Shape>
Shape mirrored(Shape sh, int w, int h, int flip) {
    if (flip & SDL_FLIP_HORIZONTAL) std::tie(sh.left, sh.right) = std::pair(w - sh.right, w - sh.left);
    if (flip & SDL_FLIP_VERTICAL) {
        std::tie(sh.top, sh.bottom) = std::pair(h - sh.bottom, h - sh.top);
        std::tie(sh.solid_top, sh.solid_bottom) = std::pair(h - sh.solid_bottom, h - sh.solid_top);
    }
    return sh;
}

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

SdlDraw::SdlDraw(SDL_Renderer* r, Assets& assets, bool shortcuts) : r_(r), assets_(assets), shortcuts_(shortcuts) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlDraw::~SdlDraw() {
    drop_prepared();
    for (auto& [k, t] : textures_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    for (auto& [k, e] : texts_) SDL_DestroyTexture(e.tex);
    for (auto& [k, g] : groups_)
        if (g.tex) SDL_DestroyTexture(g.tex);
}

void SdlDraw::render(const SceneTree& tree, Vec2 pixels) {
    ++frame_;
    const Vec2 logical = tree.logical_size();
    const Viewport view = fit_viewport(pixels, logical);
    scale_ = view.scale;
    screen_ = logical;
    SDL_RenderSetScale(r_, float(scale_), float(scale_));
    // The viewport is given in scaled units; whatever lies outside it (the bars) stays cleared.
    viewport_ = {int(view.offset.x), int(view.offset.y), int(std::ceil(logical.x)), int(std::ceil(logical.y))};
    SDL_RenderSetViewport(r_, &viewport_);
    // The viewport in the window's pixels, as the renderer cuts it.
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(r_, &out_w, &out_h);
    const float s = float(scale_);
    const int x0 = std::max(0, int(std::floor(double(viewport_.x) * s)));
    const int y0 = std::max(0, int(std::floor(double(viewport_.y) * s)));
    view_pixels_ = {x0, y0, std::min(out_w, x0 + int(std::floor(double(viewport_.w) * s))) - x0,
                    std::min(out_h, y0 + int(std::floor(double(viewport_.h) * s))) - y0};
    letterboxed_ = x0 > 0 || y0 > 0 || view_pixels_.w < out_w || view_pixels_.h < out_h;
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
    for (auto it = prepared_.begin(); it != prepared_.end();) {
        const long idle = frame_ - it->second.asked;
        if (it->second.tex || it->second.pixels ? idle < kPreparedFrames : idle < 1) {
            ++it;
            continue;
        }
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        it = prepared_.erase(it);
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.drawn < kPictureFrames) {
            ++it;
            continue;
        }
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        it = textures_.erase(it);
    }
}

void SdlDraw::set_screen(SDL_Surface* screen) {
    // Pixels laid out as the pictures' (ARGB8888, or the same without alpha).
    const SDL_PixelFormat* f = screen ? screen->format : nullptr;
    const bool layout = f && f->BytesPerPixel == 4 && f->Rmask == 0xff0000 && f->Gmask == 0xff00 && f->Bmask == 0xff;
    screen_surface_ = layout && software_ ? screen : nullptr;
}

SDL_Rect SdlDraw::window_pixels(const SDL_FRect& r) const {
    const float s = float(scale_);
    const double vx = double(viewport_.x) * s, vy = double(viewport_.y) * s;
    return {int(std::floor(vx)) + int(r.x * s), int(std::floor(vy)) + int(r.y * s), int(r.w * s), int(r.h * s)};
}

bool SdlDraw::cut_by_letterbox(const SDL_Rect& at) const {
    if (!letterboxed_) return false;
    return at.x < view_pixels_.x || at.y < view_pixels_.y || at.x + at.w > view_pixels_.x + view_pixels_.w ||
           at.y + at.h > view_pixels_.y + view_pixels_.h;
}

bool SdlDraw::clip_to_viewport(SDL_Rect& at, int& sx, int& sy) const {
    const int x0 = view_pixels_.x, y0 = view_pixels_.y;
    const int x1 = std::min(screen_surface_->w, x0 + view_pixels_.w);
    const int y1 = std::min(screen_surface_->h, y0 + view_pixels_.h);
    const int left = std::max(0, x0 - at.x), top = std::max(0, y0 - at.y);
    sx += left;
    sy += top;
    at.x += left;
    at.y += top;
    at.w = std::min(at.w - left, x1 - at.x);
    at.h = std::min(at.h - top, y1 - at.y);
    return at.w > 0 && at.h > 0;
}

void SdlDraw::put_pixels(const void* pixels, int pitch, int sx, int sy, SDL_Rect at, bool copy) {
    if (!clip_to_viewport(at, sx, sy)) return;
    // What the renderer holds queued lies under this.
    SDL_RenderFlush(r_);
    if (SDL_MUSTLOCK(screen_surface_) && SDL_LockSurface(screen_surface_) != 0) return;
    const auto* src = static_cast<const Uint8*>(pixels) + size_t(sy) * size_t(pitch) + size_t(sx) * 4;
    auto* dst =
        static_cast<Uint8*>(screen_surface_->pixels) + size_t(at.y) * size_t(screen_surface_->pitch) + size_t(at.x) * 4;
    for (int y = 0; y < at.h; ++y, src += pitch, dst += screen_surface_->pitch) {
        if (copy)
            std::memcpy(dst, src, size_t(at.w) * 4);
        else
            blend_row(reinterpret_cast<const Uint32*>(src), reinterpret_cast<Uint32*>(dst), at.w);
    }
    if (SDL_MUSTLOCK(screen_surface_)) SDL_UnlockSurface(screen_surface_);
}

void SdlDraw::fill_pixels(SDL_Color c, SDL_Rect at) {
    int sx = 0, sy = 0;
    if (!clip_to_viewport(at, sx, sy)) return;
    fill_row_.assign(size_t(at.w), bytes_of(c));
    put_pixels(fill_row_.data(), 0, 0, 0, at, c.a == 255);
}

void SdlDraw::drop_prepared() {
    for (auto& [k, p] : prepared_)
        if (p.tex) SDL_DestroyTexture(p.tex);
    prepared_.clear();
}

bool SdlDraw::draw_into(SDL_Texture* target, double scale, const std::function<void()>& paint, SDL_Surface* read_back) {
    if (SDL_SetRenderTarget(r_, target) != 0) return false;
    // The target starts clear and unscaled; the screen's scale and viewport come back with the
    // screen (the renderer's viewport is the whole window again there: the letterbox comes back).
    SDL_RenderSetScale(r_, float(scale), float(scale));
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderClear(r_);
    paint();
    const bool read = !read_back || SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, read_back->pixels,
                                                         read_back->pitch) == 0;
    SDL_SetRenderTarget(r_, nullptr);
    SDL_RenderSetViewport(r_, &viewport_);
    SDL_RenderSetScale(r_, float(scale_), float(scale_));
    return read;
}

SdlDraw::Prepared* SdlDraw::prepared(const PreparedKey& key, int w, int h, const std::function<void()>& make) {
    auto [it, fresh] = prepared_.try_emplace(key);
    Prepared& p = it->second;
    const bool asked_before = !fresh && p.asked < frame_;
    p.asked = frame_;
    // Pixels the game blends itself serve only while it does.
    if (p.tex || (p.pixels && blends_itself())) return &p;
    p.pixels.reset();
    if (!asked_before || w <= 0 || h <= 0) return nullptr;
    SDL_Texture* target = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return nullptr;
    if (blends_itself()) {
        p.pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        const bool made = p.pixels && draw_into(target, 1, make, p.pixels.get());
        SDL_DestroyTexture(target);
        if (!made) p.pixels.reset();
        return made ? &p : nullptr;
    }
    p.tex = target;
    if (draw_into(p.tex, 1, make)) return &p;
    SDL_DestroyTexture(p.tex);
    p.tex = nullptr;
    return nullptr;
}

SdlDraw::TextureEntry& SdlDraw::texture(const std::string& path) {
    auto [it, fresh] = textures_.try_emplace(path);
    TextureEntry& e = it->second;
    e.drawn = frame_;
    if (!fresh) return e;
    // In the screen's own layout (the renderer's first choice), pictures blit without
    // reordering their channels, by the blitter's fast paths. The decoded picture is freed once
    // its texture holds it.
    if (SurfacePtr loaded = assets_.decode(path))
        if (SurfacePtr s{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0)}) {
            loaded.reset();
            // The software renderer's pictures can be read where the game blends them itself.
            if (software_) {
                e.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
                if (e.tex && SDL_UpdateTexture(e.tex, nullptr, s->pixels, s->pitch) != 0) {
                    SDL_DestroyTexture(e.tex);
                    e.tex = nullptr;
                }
            } else {
                e.tex = SDL_CreateTextureFromSurface(r_, s.get());
            }
            if (e.tex) SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
            e.shape = shape_of(s.get());
        }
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
    drop_prepared();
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
        // Over an opaque start everything blends as on the screen. Pictures apart are copied
        // with their alpha, so the kept picture blends onto the screen as each would.
        auto paint_all = [&] {
            painting_group_ = true;
            unblended_ = how == Keeping::Apart;
            for (const DrawCall& call : recording_) paint(call);
            unblended_ = false;
            painting_group_ = false;
        };
        if (!g.tex || !draw_into(g.tex, scale_, paint_all)) {
            // No picture to keep (or none that would look the same): the group is drawn as it stands.
            for (const DrawCall& call : recording_) paint(call);
            recording_.clear();
            g.calls.clear();
            return;
        }
        g.w = w;
        g.h = h;
        g.scale = scale_;
        g.opaque = how == Keeping::OverOpaque;
        g.calls = std::move(recording_);
        ++cached_redraws_;
    }
    recording_.clear();
    // The pictures the kept one was drawn from stay at hand for its next change.
    for (const DrawCall& call : g.calls)
        if (call.kind == DrawCall::Kind::Picture)
            if (auto it = textures_.find(call.what); it != textures_.end()) it->second.drawn = frame_;
    // Pixel for pixel, so the picture is copied, not stretched.
    SDL_SetTextureBlendMode(g.tex, g.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderSetScale(r_, 1, 1);
    SDL_Rect dr{0, 0, g.w, g.h};
    SDL_RenderCopy(r_, g.tex, nullptr, &dr);
    SDL_RenderSetScale(r_, float(scale_), float(scale_));
}

void SdlDraw::paint_texture(const std::string& path, const Transform2D& xf, Vec2 size, Rect src, Color mod) {
    const TextureEntry& te = texture(path);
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
        PictureShape sh = te.shape;
        const SDL_Surface* own = nullptr;  // pixels of a prepared copy, which the game blends
        auto blit = [&](const Axis& x, const Axis& y, SDL_BlendMode mode) {
            if (x.empty() || y.empty()) return;
            if (own ||
                (blends_itself() && !flip && is_white(c) && x.pixel_for_pixel(scale_) && y.pixel_for_pixel(scale_))) {
                SDL_Rect at = window_pixels(on_pixels(x.d0, y.d0, x.d1, y.d1, scale_));
                at.w = x.s1 - x.s0;
                at.h = y.s1 - y.s0;
                const bool copy = mode == SDL_BLENDMODE_NONE;
                if (own) return put_pixels(own->pixels, own->pitch, x.s0, y.s0, at, copy);
                void* pixels = nullptr;
                int pitch = 0;
                if (SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
                    put_pixels(pixels, pitch, x.s0, y.s0, at, copy);
                    SDL_UnlockTexture(t);
                    return;
                }
            }
            SDL_SetTextureColorMod(t, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(t, c.a);
            SDL_SetTextureBlendMode(t, unblended_ ? SDL_BLENDMODE_NONE : mode);
            SDL_Rect sr{x.s0, y.s0, x.s1 - x.s0, y.s1 - y.s0};
            SDL_FRect dr = on_pixels(x.d0, y.d0, x.d1, y.d1, scale_);
            if (flip)
                SDL_RenderCopyExF(r_, t, &sr, &dr, 0, nullptr, SDL_RendererFlip(flip));
            else
                SDL_RenderCopyF(r_, t, &sr, &dr);
        };
        if (!shortcuts_) return blit(ax, ay, SDL_BLENDMODE_BLEND);
        // Clear edges are left out, and a picture is cut, only along an axis where a source pixel
        // is one screen pixel: elsewhere the renderer's stretch would sample a cut picture
        // differently, and cuts could leave seams.
        const bool one_x = ax.pixel_for_pixel(scale_), one_y = ay.pixel_for_pixel(scale_);
        const int w = int(full.x), h = int(full.y);
        if (prepares() && one_x && one_y && (flip || !is_white(c))) {
            // The software renderer tints and mirrors by its slowest blitters: the picture is
            // drawn from a copy that holds its tint and mirroring, by the plain ones.
            Prepared* v = prepared({path, 0, 0, w, h, w, h, bytes_of(c), flip}, w, h, [&] {
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
                SDL_SetTextureColorMod(t, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(t, c.a);
                const SDL_Rect whole{0, 0, w, h};
                SDL_RenderCopyEx(r_, t, nullptr, &whole, 0, nullptr, SDL_RendererFlip(flip));
            });
            if (v) {
                if (!v->shape.right && !v->shape.bottom) {
                    v->shape = mirrored(te.shape, w, h, flip);
                    if (c.a != 255) v->shape.solid_top = v->shape.solid_bottom = 0;
                }
                // The copy's pixels stand where the mirror put them.
                auto unmirror = [](Axis& a, int n) {
                    if (a.mirrored) std::tie(a.s0, a.s1, a.mirrored) = std::tuple(n - a.s1, n - a.s0, false);
                };
                unmirror(ax, w);
                unmirror(ay, h);
                t = v->tex;
                own = v->pixels.get();
                sh = v->shape;
                c = {255, 255, 255, 255};
                flip = 0;
            }
        }
        if (one_x) ax.keep(sh.left, sh.right);
        if (one_y) ay.keep(sh.top, sh.bottom);
        ax.clip(screen_.x);
        ay.clip(screen_.y);
        // The rows that cover what lies under them need no blending.
        const bool opaque = c.a == 255 && sh.solid_top <= ay.s0 && sh.solid_bottom >= ay.s1;
        const SDL_FRect dr = on_pixels(ax.d0, ay.d0, ax.d1, ay.d1, scale_);
        // The pixels the renderer makes of the rectangle, as it counts them.
        const SDL_Rect at = window_pixels(dr);
        // Where a letterbox's edge cuts a stretched picture, the renderer stretches only the part
        // within it, which samples the picture apart from a whole stretch by a fraction of a
        // pixel: such a picture is drawn directly.
        if (prepares() && !(one_x && one_y) && !ax.empty() && !ay.empty() && !cut_by_letterbox(at)) {
            // A stretched picture is stretched once, tint and mirroring with it, into a copy as
            // large as it shows on the screen, which then draws pixel for pixel.
            const SDL_Rect sr{ax.s0, ay.s0, ax.s1 - ax.s0, ay.s1 - ay.s0};
            const int pw = at.w, ph = at.h;
            const PreparedKey key{path, sr.x, sr.y, sr.w, sr.h, pw, ph, bytes_of(c), flip};
            Prepared* s = prepared(key, pw, ph, [&] {
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
                SDL_SetTextureColorMod(t, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(t, c.a);
                const SDL_Rect whole{0, 0, pw, ph};
                SDL_RenderCopyEx(r_, t, &sr, &whole, 0, nullptr, SDL_RendererFlip(flip));
            });
            if (s && s->pixels) {
                return put_pixels(s->pixels->pixels, s->pixels->pitch, 0, 0, at, opaque);
            }
            if (s) {
                SDL_SetTextureBlendMode(s->tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_RenderCopyF(r_, s->tex, nullptr, &dr);
                return;
            }
        }
        if (opaque) return blit(ax, ay, SDL_BLENDMODE_NONE);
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
        if (blends_itself()) return fill_pixels(c, window_pixels(r));
        if (c.a != 255 && prepares()) {
            // The software renderer blends a fill pixel by pixel; a picture of the colour as
            // large as the fill blends by its fast blitter.
            const int pw = int(r.w * float(scale_)), ph = int(r.h * float(scale_));
            Prepared* fill = prepared({"", 0, 0, 0, 0, pw, ph, bytes_of(c), 0}, pw, ph, [&] {
                SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
                SDL_RenderClear(r_);
            });
            if (fill) {
                SDL_SetTextureBlendMode(fill->tex, SDL_BLENDMODE_BLEND);
                SDL_RenderCopyF(r_, fill->tex, nullptr, &r);
                return;
            }
        }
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
    SDL_Color c = to_sdl(color);
    // The software renderer tints by its slowest blitter: there a text is rendered in its colour.
    const bool coloured = software_ && shortcuts_;
    const SDL_Color ink = coloured ? SDL_Color{c.r, c.g, c.b, 255} : SDL_Color{255, 255, 255, 255};
    std::string key = std::to_string(px) + "|" + std::to_string(bytes_of(ink)) + "|" + text;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        if (texts_.size() > kMaxCachedTexts) {
            for (auto& [k, e] : texts_) SDL_DestroyTexture(e.tex);
            texts_.clear();
        }
        TTF_Font* f = assets_.font(px);
        if (!f) return;
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), ink);
        if (!s) return;
        SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
        Vec2 pixels(s->w, s->h);
        SDL_FreeSurface(s);
        if (!t) return;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        it = texts_.emplace(key, TextEntry{t, pixels}).first;
    }
    Vec2 logical = it->second.pixels * (1.0 / scale_);
    if (xf.b == 0 && xf.c == 0 && xf.a > 0 && xf.d > 0) {
        Vec2 p0 = xf.apply({0, 0}), p1 = xf.apply({logical.x, logical.y});
        SDL_FRect dr{float(p0.x), float(p0.y), float(p1.x - p0.x), float(p1.y - p0.y)};
        const SDL_Color tint = coloured ? SDL_Color{255, 255, 255, c.a} : c;
        SDL_SetTextureColorMod(it->second.tex, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(it->second.tex, tint.a);
        SDL_RenderCopyF(r_, it->second.tex, nullptr, &dr);
        return;
    }
    if (coloured) c = {255, 255, 255, c.a};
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
