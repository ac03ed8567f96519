// The drawing interface over an SDL renderer (a window's, or a software one for screenshots).
#pragma once

#include <SDL_rect.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/node2d.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace bc {

class Assets;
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
    TextureEntry texture(const std::string& path);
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
    double scale_ = 1;
    Vec2 screen_;          // the logical screen, from (0, 0)
    SDL_Rect viewport_{};  // where the logical screen lies in the window, in scaled units
    std::map<std::string, TextureEntry> textures_;
    std::map<std::string, TextEntry> texts_;
    std::map<const void*, CachedGroup> groups_;
    const void* group_ = nullptr;  // the group being recorded, if any
    std::vector<DrawCall> recording_;
    bool unblended_ = false;  // painting a kept group of pictures apart
    int cached_redraws_ = 0;
};

}  // namespace bc
