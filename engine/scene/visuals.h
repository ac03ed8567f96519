// Pictures, texts, buttons and bars.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node2d.h"

namespace bc {

// A picture by asset path. Centred on the node by default; `frame` picks a cell of an
// hframes x vframes sheet; a non-zero `tile_size` repeats the picture over that area instead.
class Sprite : public Node2D {
    BC_CLASS(Sprite, Node2D)
public:
    static void bind(ClassBuilder<Sprite>& b);
    std::string texture;
    bool centered = true;
    Vec2 offset;
    bool flip_h = false;
    bool flip_v = false;
    int hframes = 1;
    int vframes = 1;
    int frame = 0;
    Vec2 tile_size;

    Vec2 picture_size() const;  // one frame (or the tiled area), 0 when the picture is missing
    void draw(DrawContext& dc, const Transform2D& xf, Color mod) override;
};

// A picture that cycles through a list of asset paths at `fps` while `playing`.
class AnimatedSprite : public Node2D {
    BC_CLASS(AnimatedSprite, Node2D)
public:
    static void bind(ClassBuilder<AnimatedSprite>& b);
    Array frames;  // texts
    double fps = 8;
    bool playing = true;
    int frame = 0;
    bool centered = true;
    Vec2 offset;

    void play() { playing = true; }
    void stop() { playing = false; }
    void process(double dt) override;
    void draw(DrawContext& dc, const Transform2D& xf, Color mod) override;

private:
    double elapsed_ = 0;
};

// A filled rectangle from the node's origin, `size` wide and high (panels, backdrops, shades).
class ColorRect : public Node2D {
    BC_CLASS(ColorRect, Node2D)
public:
    static void bind(ClassBuilder<ColorRect>& b);
    Vec2 size{100, 100};
    Color color{1, 1, 1, 1};
    void draw(DrawContext& dc, const Transform2D& xf, Color mod) override;
};

// Text from the node's origin (top-left), aligned within `size.x` when that is set; with
// `autowrap` a line longer than `size.x` breaks between words.
class Label : public Node2D {
    BC_CLASS(Label, Node2D)
public:
    static void bind(ClassBuilder<Label>& b);
    std::string text;
    int font_size = 32;
    Color font_color{1, 1, 1, 1};
    std::string align = "left";  // "left", "center", "right"
    Vec2 size;
    Color shadow_color{0, 0, 0, 0};  // a soft drop shadow when not transparent
    bool autowrap = false;
    // The lines drawn: the text's own lines, each broken between words to fit `size.x` when
    // `autowrap` is on (a word longer than the width keeps a line of its own).
    std::vector<std::string> lines(DrawContext& dc) const;
    void draw(DrawContext& dc, const Transform2D& xf, Color mod) override;
};

// Base of the pressable kinds: a rectangle from the origin, `size` (or the picture's size).
class BaseButton : public Node2D {
    BC_CLASS(BaseButton, Node2D)
public:
    BaseButton() { untinted = true; }
    static void bind(ClassBuilder<BaseButton>& b);
    Vec2 size;
    bool disabled = false;

    virtual Vec2 hit_size() const { return size; }
    bool takes_press() const override { return !disabled; }
    bool hit(Vec2 local) const override;
    // A press: emits "pressed" (buttons act on touch-down, as on a phone).
    void press_down(int finger) override;
    bool is_held() const { return held_; }
    void press_up(int finger) override;

protected:
    bool held_ = false;
};

// A quick press and release, as a player's tap: only a shown, enabled button whose updates
// run now takes it. Returns whether it was taken.
bool tap(BaseButton& b);

class TextureButton : public BaseButton {
    BC_CLASS(TextureButton, BaseButton)
public:
    static void bind(ClassBuilder<TextureButton>& b);
    std::string texture_normal;
    std::string texture_pressed;
    std::string texture_disabled;
    Vec2 hit_size() const override;
    void draw(DrawContext& dc, const Transform2D& xf, Color mod) override;
};

// A captioned button drawn as a rounded panel, or over a picture when `texture` is set.
class Button : public BaseButton {
    BC_CLASS(Button, BaseButton)
public:
    static void bind(ClassBuilder<Button>& b);
    std::string text;
    int font_size = 36;
    Color font_color{1, 1, 1, 1};
    Color bg_color{0.18f, 0.2f, 0.16f, 0.85f};
    Color border_color{0.9f, 0.85f, 0.7f, 1};
    std::string texture;
    void draw(DrawContext& dc, const Transform2D& xf, Color mod) override;
};

// Holds the input action `action` while a finger is on it; several can be held at once.
class TouchButton : public TextureButton {
    BC_CLASS(TouchButton, TextureButton)
public:
    static void bind(ClassBuilder<TouchButton>& b);
    std::string action;
    void press_down(int finger) override;
    void press_up(int finger) override;
    void exit_tree() override;
    // A button hidden under a finger lets go of its action, as a player expects.
    void process(double dt) override;

private:
    std::string source_name(int finger) const;
    int finger_ = -1;
};

// A bar that shows `value` within min..max, filling from the left.
class ProgressBar : public Node2D {
    BC_CLASS(ProgressBar, Node2D)
public:
    static void bind(ClassBuilder<ProgressBar>& b);
    double min_value = 0;
    double max_value = 100;
    double value = 0;
    Vec2 size{200, 24};
    Color fill_color{0.3f, 0.8f, 0.3f, 1};
    Color bg_color{0, 0, 0, 0.5f};
    std::string texture_under;
    std::string texture_progress;
    std::string texture_over;
    double ratio() const;
    void draw(DrawContext& dc, const Transform2D& xf, Color mod) override;
};

}  // namespace bc
