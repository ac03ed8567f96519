// The drawing interface over an SDL renderer (a window's, or a software one for screenshots).
#pragma once

#include <SDL_rect.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/assets.h"
#include "engine/scene/node2d.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace bc {

class SceneTree;

class SdlDraw : public DrawContext {
public:
    // With `shortcuts` off every call is drawn the straightforward way (blended, unclipped, no
    // kept pictures): the reference the drawing tests compare the shortcuts with.
    SdlDraw(SDL_Renderer* r, Assets& assets, bool shortcuts = true);
    ~SdlDraw() override;

    // Clears, draws the whole tree with the logical screen stretched over `pixels`, and leaves
    // the result in the renderer (the caller presents or reads it).
    void render(const SceneTree& tree, Vec2 pixels);

    Vec2 texture_size(const std::string& path) override;
    void draw_texture(const std::string& path, const Transform2D& xf, Vec2 size, Rect src, Color mod) override;
    void draw_rect(const Transform2D& xf, Vec2 size, Color color, bool filled) override;
    Vec2 text_size(const std::string& text, int font_size) override;
    void draw_text(const std::string& text, int font_size, const Transform2D& xf, Color color) override;
    void begin_cached(const void* group) override;
    void end_cached() override;

    // The surface a software renderer draws the screen into (its window's, or the one it was
    // made for), where known: there the game blends pictures and fills itself, several times
    // faster than the renderer's own blend. Set it again whenever it may have changed (a window
    // resized); nothing (the default) leaves all drawing to the renderer.
    void set_screen(SDL_Surface* screen);

    // The renderer lost what its targets held (SDL_RENDER_TARGETS_RESET): every kept group is
    // drawn again at its next frame.
    void targets_reset();
    // How often a cached group was drawn into its picture, for tests.
    int cached_redraws() const { return cached_redraws_; }

private:
    // Where a picture shows anything, and its rows that need no blending.
    struct PictureShape {
        int left = 0, top = 0, right = 0, bottom = 0;  // the pixels not fully clear
        int solid_top = 0, solid_bottom = 0;           // the longest run of fully opaque rows
    };
    struct TextureEntry {
        SDL_Texture* tex = nullptr;
        PictureShape shape;
        long drawn = 0;  // the frame it was last drawn in (or kept in a group's picture)
    };
    // A picture made once for the software renderer and then drawn pixel for pixel, which its
    // fastest blitters do: a whole picture with its tint and mirroring, a stretched part of one
    // as it reaches the screen, or a blended fill. The key: the picture's path (empty for a
    // fill), the part of it (x, y, w, h), the size in screen pixels, the colour as bytes, the
    // mirroring.
    using PreparedKey = std::tuple<std::string, int, int, int, int, int, int, Uint32, int>;
    struct Prepared {
        SDL_Texture* tex = nullptr;  // drawn by the renderer, or
        SurfacePtr pixels;           // blended by the game onto the screen
        PictureShape shape;          // a whole picture's, mirrored as it is
        long asked = 0;              // the frame it was last asked for
    };
    struct TextEntry {
        SDL_Texture* tex;
        Vec2 pixels;
    };
    // One recorded drawing call of a cached group.
    struct DrawCall {
        enum class Kind { Picture, Rect, Text } kind;
        std::string what = {};  // the picture's path or the text
        Transform2D xf = {};
        Vec2 size = {};
        Rect src = {};
        Color color = {};
        int font_size = 0;
        bool filled = false;
        bool operator==(const DrawCall& o) const;
    };
    // How a group can be kept so that it looks as drawn directly.
    enum class Keeping {
        No,          // it can't: drawn directly
        OverOpaque,  // its first call covers the screen opaquely
        Apart,       // straight pictures that don't overlap
    };
    struct CachedGroup {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        double scale = 0;
        std::vector<DrawCall> calls;
        bool opaque = false;  // kept over an opaque start
        bool used = false;    // drawn this frame
    };

    // `s` is in ARGB8888.
    static PictureShape shape_of(SDL_Surface* s);
    TextureEntry& texture(const std::string& path);
    // Whether pictures are prepared: the software renderer, shortcuts on, drawing to the screen.
    bool prepares() const { return software_ && shortcuts_ && !painting_group_; }
    // The prepared picture for `key`, `w` x `h` pixels, made by `make` (drawing at scale 1 into
    // it, cleared) once it has been asked for in the frame before too; nothing before that, so
    // that a picture whose tint or size changes every frame is drawn directly, made never.
    Prepared* prepared(const PreparedKey& key, int w, int h, const std::function<void()>& make);
    // Draws `paint` into `target`, cleared, at the render scale `scale`, and copies the result
    // into `read_back` if given; false if it can't.
    bool draw_into(SDL_Texture* target, double scale, const std::function<void()>& paint,
                   SDL_Surface* read_back = nullptr);
    // Whether the game blends onto the screen surface itself now.
    bool blends_itself() const { return screen_surface_ && prepares(); }
    // Where the renderer puts a rectangle given in logical units, in the window's pixels.
    SDL_Rect window_pixels(const SDL_FRect& r) const;
    // Blends (or, `copy`, copies) the pixels from (sx, sy) of an ARGB8888 picture over the
    // window's pixel rectangle `at`, within the viewport, after what the renderer holds queued.
    void put_pixels(const void* pixels, int pitch, int sx, int sy, SDL_Rect at, bool copy);
    // Blends a colour over the window's pixel rectangle `at`, within the viewport.
    void fill_pixels(SDL_Color c, SDL_Rect at);
    // Whether the window's pixel rectangle `at` crosses the edge of a letterboxed viewport.
    bool cut_by_letterbox(const SDL_Rect& at) const;
    // The rectangle of the screen surface `at` covers within the viewport, and where `at` starts
    // outside it; false when nothing is left.
    bool clip_to_viewport(SDL_Rect& at, int& sx, int& sy) const;
    void drop_prepared();
    void paint(const DrawCall& call);
    void paint_texture(const std::string& path, const Transform2D& xf, Vec2 size, Rect src, Color mod);
    void paint_rect(const Transform2D& xf, Vec2 size, Color color, bool filled);
    void paint_text(const std::string& text, int font_size, const Transform2D& xf, Color color);
    bool covers_screen(const DrawCall& call) const;
    Keeping keeping(const std::vector<DrawCall>& calls) const;
    bool off_screen(const Vec2 (&corners)[4]) const;

    SDL_Renderer* r_;
    Assets& assets_;
    bool shortcuts_;
    bool software_ = false;        // SDL's software renderer
    bool painting_group_ = false;  // drawing into a kept group's picture
    SDL_Surface* screen_surface_ = nullptr;
    std::vector<Uint32> fill_row_;  // one row of a fill's colour
    long frame_ = 0;
    double scale_ = 1;
    Vec2 screen_;             // the logical screen, from (0, 0)
    SDL_Rect viewport_{};     // where the logical screen lies in the window, in scaled units
    SDL_Rect view_pixels_{};  // the same in the window's pixels
    bool letterboxed_ = false;
    std::map<std::string, TextureEntry> textures_;
    std::map<std::string, TextEntry> texts_;
    std::map<const void*, CachedGroup> groups_;
    std::map<PreparedKey, Prepared> prepared_;
    const void* group_ = nullptr;  // the group being recorded, if any
    std::vector<DrawCall> recording_;
    bool unblended_ = false;  // painting a kept group of pictures apart
    int cached_redraws_ = 0;
};

}  // namespace bc
