// The drawing interface over an SDL renderer (a window's, or a software one for screenshots).
#pragma once

#include <map>
#include <string>

#include "engine/scene/node2d.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace bc {

class Assets;
class SceneTree;

class SdlDraw : public DrawContext {
public:
    SdlDraw(SDL_Renderer* r, Assets& assets);
    ~SdlDraw() override;

    // Clears, draws the whole tree with the logical screen stretched over `pixels`, and leaves
    // the result in the renderer (the caller presents or reads it).
    void render(const SceneTree& tree, Vec2 pixels);

    Vec2 texture_size(const std::string& path) override;
    void draw_texture(const std::string& path, const Transform2D& xf, Vec2 size, Rect src, Color mod) override;
    void draw_rect(const Transform2D& xf, Vec2 size, Color color, bool filled) override;
    Vec2 text_size(const std::string& text, int font_size) override;
    void draw_text(const std::string& text, int font_size, const Transform2D& xf, Color color) override;

private:
    SDL_Texture* texture(const std::string& path);
    struct TextEntry {
        SDL_Texture* tex;
        Vec2 pixels;
    };
    SDL_Renderer* r_;
    Assets& assets_;
    double scale_ = 1;
    std::map<std::string, SDL_Texture*> textures_;
    std::map<std::string, TextEntry> texts_;
};

}  // namespace bc
