/*
 * Draws the visual nodes and keeps the pressed state of the buttons. The draw methods work in the
 * node's local space and multiply the colour they are given with the node's own. While drawing,
 * picture sizes come from the DrawContext; picture_size() and hit_size() have no context and ask
 * the tree's assets instead. press_down() and press_up() set `held_`, which later draws read to
 * choose a look, and AnimatedSprite::process() likewise moves on the `frame` that its draw()
 * shows.
 */
#include "engine/scene/visuals.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/platform/assets.h"

namespace bc {

namespace {

// An empty path, a node outside a tree and a tree without assets all give a zero size, so callers
// need no checks of their own.
Vec2 asset_size(const Node* n, const std::string& path) {
    if (path.empty() || !n->tree() || !n->tree()->assets) return {};
    return n->tree()->assets->image_size(path);
}

// A mirrored picture is drawn by mirroring the local space around the picture's centre.
Transform2D flipped(const Transform2D& xf, Vec2 at, Vec2 size, bool fh, bool fv) {
    Transform2D m = Transform2D::translation(at);
    // The shift by the size puts the mirrored rectangle back in place: with `fv` and a height of
    // 48, y becomes 48 - y. `at` is applied outside the mirroring, so a flip does not reverse the
    // offset.
    if (fh || fv) m = m * Transform2D{fh ? -1.0 : 1.0, 0, 0, fv ? -1.0 : 1.0, fh ? size.x : 0.0, fv ? size.y : 0.0};
    return xf * m;
}

// Keeps empty lines and returns at least one entry: "a\n\nb" gives "a", "" and "b". After a
// trailing newline `start` equals the text's length, which substr accepts, and a last empty line
// is added.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace

// ---- Sprite

void Sprite::bind(ClassBuilder<Sprite>& b) {
    b.prop("texture", &Sprite::texture)
        .prop("centered", &Sprite::centered)
        .prop("offset", &Sprite::offset)
        .prop("flip_h", &Sprite::flip_h)
        .prop("flip_v", &Sprite::flip_v)
        .prop("hframes", &Sprite::hframes)
        .prop("vframes", &Sprite::vframes)
        .prop("frame", &Sprite::frame)
        .prop("tile_size", &Sprite::tile_size);
}

Vec2 Sprite::picture_size() const {
    if (tile_size.x > 0 && tile_size.y > 0) return tile_size;
    Vec2 s = asset_size(this, texture);
    // Counts below 1 are taken as 1, which avoids dividing by zero; draw() does the same, so both
    // use one cell size.
    return {s.x / std::max(1, hframes), s.y / std::max(1, vframes)};
}

void Sprite::draw(DrawContext& dc, const Transform2D& xf, Color mod) {
    if (texture.empty()) return;
    Vec2 full = dc.texture_size(texture);
    if (full.x <= 0 || full.y <= 0) return;
    Color c = mod * self_modulate;
    if (tile_size.x > 0 && tile_size.y > 0) {
        // Centring goes by the whole tiled area, not by a single tile.
        Vec2 at = centered ? Vec2(-tile_size.x / 2, -tile_size.y / 2) + offset : offset;
        for (double y = 0; y < tile_size.y; y += full.y)
            for (double x = 0; x < tile_size.x; x += full.x) {
                double w = std::min(full.x, tile_size.x - x), h = std::min(full.y, tile_size.y - y);
                dc.draw_texture(texture, xf * Transform2D::translation(at + Vec2(x, y)), {w, h}, {0, 0, w, h}, c);
            }
        return;
    }
    int hf = std::max(1, hframes), vf = std::max(1, vframes);
    Vec2 cell{full.x / hf, full.y / vf};
    // A frame outside the sheet shows the nearest cell: with 4 x 2 cells, 9 becomes 7 and -1
    // becomes 0.
    int f = std::clamp(frame, 0, hf * vf - 1);
    // Cells count along a row, then down: with 4 columns, frame 6 is column 2 of row 1, both from
    // 0. The division must stay in integers to give a whole row.
    Rect src{(f % hf) * cell.x, (f / hf) * cell.y, cell.x, cell.y};
    Vec2 at = centered ? Vec2(-cell.x / 2, -cell.y / 2) + offset : offset;
    dc.draw_texture(texture, flipped(xf, at, cell, flip_h, flip_v), cell, src, c);
}

// ---- AnimatedSprite

void AnimatedSprite::bind(ClassBuilder<AnimatedSprite>& b) {
    b.prop("frames", &AnimatedSprite::frames)
        .prop("fps", &AnimatedSprite::fps)
        .prop("playing", &AnimatedSprite::playing)
        .prop("frame", &AnimatedSprite::frame)
        .prop("centered", &AnimatedSprite::centered)
        .prop("offset", &AnimatedSprite::offset);
    b.method("play", &AnimatedSprite::play).method("stop", &AnimatedSprite::stop);
}

void AnimatedSprite::process(double dt) {
    // The later lines divide by `fps` and take a remainder by the number of frames, so neither may
    // be zero.
    if (!playing || frames.empty() || fps <= 0) return;
    elapsed_ += dt;
    double per = 1.0 / fps;
    // A long step can pass several frames, and the rest is carried over: at 8 fps a frame lasts
    // 0.125, so a `dt` of 0.3 moves two frames on and leaves 0.05.
    while (elapsed_ >= per) {
        elapsed_ -= per;
        frame = (frame + 1) % int(frames.size());
    }
}

void AnimatedSprite::draw(DrawContext& dc, const Transform2D& xf, Color mod) {
    if (frames.empty()) return;
    // `frame` and `frames` can be set separately, so the index is clamped before use.
    const Value& f = frames[size_t(std::clamp(frame, 0, int(frames.size()) - 1))];
    if (f.kind() != Kind::Text) return;
    Vec2 s = dc.texture_size(f.as_text());
    if (s.x <= 0) return;
    Vec2 at = centered ? Vec2(-s.x / 2, -s.y / 2) + offset : offset;
    dc.draw_texture(f.as_text(), xf * Transform2D::translation(at), s, {}, mod * self_modulate);
}

// ---- ColorRect

void ColorRect::bind(ClassBuilder<ColorRect>& b) { b.prop("size", &ColorRect::size).prop("color", &ColorRect::color); }

void ColorRect::draw(DrawContext& dc, const Transform2D& xf, Color mod) { dc.draw_rect(xf, size, mod * self_modulate * color, true); }

// ---- Label

void Label::bind(ClassBuilder<Label>& b) {
    b.prop("text", &Label::text)
        .prop("font_size", &Label::font_size)
        .prop("font_color", &Label::font_color)
        .prop("align", &Label::align)
        .prop("size", &Label::size)
        .prop("shadow_color", &Label::shadow_color)
        .prop("autowrap", &Label::autowrap);
}

// Fills lines greedily: a word joins `cur` while the result still fits, otherwise `cur` is
// finished and the word starts the next line. If "aa bb" fits but "aa bb cc" does not, the result
// is "aa bb" and "cc".
std::vector<std::string> Label::lines(DrawContext& dc) const {
    std::vector<std::string> out;
    for (const std::string& line : split_lines(text)) {
        // A line that fits keeps its spaces as written; only a line that goes through the breaking
        // below loses leading and repeated ones.
        if (!autowrap || size.x <= 0 || dc.text_size(line, font_size).x <= size.x) {
            out.push_back(line);
            continue;
        }
        std::string cur;
        size_t start = 0;
        while (start < line.size()) {
            size_t space = line.find(' ', start);
            std::string word = line.substr(start, space == std::string::npos ? std::string::npos : space - start);
            start = space == std::string::npos ? line.size() : space + 1;
            if (word.empty()) continue;
            std::string longer = cur.empty() ? word : cur + " " + word;
            // The test for an empty `cur` lets an overlong word start a line without an empty line
            // being put out before it.
            if (!cur.empty() && dc.text_size(longer, font_size).x > size.x) {
                out.push_back(cur);
                cur = word;
            } else {
                cur = longer;
            }
        }
        // The last words are still waiting here. A line of nothing but spaces leaves `cur` empty
        // and still takes up one line.
        out.push_back(cur);
    }
    return out;
}

void Label::draw(DrawContext& dc, const Transform2D& xf, Color mod) {
    if (text.empty()) return;
    Color c = mod * self_modulate * font_color;
    double line_h = font_size * 1.2;
    double y = 0;
    for (const std::string& line : lines(dc)) {
        if (!line.empty()) {
            Vec2 ts = dc.text_size(line, font_size);
            double x = 0;
            if (align == "center") x = (size.x - ts.x) / 2;
            else if (align == "right") x = size.x - ts.x;
            if (shadow_color.a > 0) {
                Color sc = mod * shadow_color;
                // The shadow's distance is 2 up to font size 28 and grows from there, to 4 at 56.
                // It is drawn first so that the text covers it.
                double o = std::max(2.0, font_size / 14.0);
                dc.draw_text(line, font_size, xf * Transform2D::translation({x + o, y + o}), sc);
            }
            dc.draw_text(line, font_size, xf * Transform2D::translation({x, y}), c);
        }
        // Empty lines move down too, which keeps the gaps between paragraphs.
        y += line_h;
    }
}

// ---- buttons

void BaseButton::bind(ClassBuilder<BaseButton>& b) {
    b.prop("size", &BaseButton::size).prop("disabled", &BaseButton::disabled);
}

bool BaseButton::hit(Vec2 local) const {
    // hit_size() is virtual, so a TextureButton without a `size` is tested against its picture.
    Vec2 s = hit_size();
    return Rect{0, 0, s.x, s.y}.contains(local);
}

void BaseButton::press_down(int) {
    // Set before the signal, so is_held() is already true when "pressed" goes out.
    held_ = true;
    emit("pressed");
}

void BaseButton::press_up(int) { held_ = false; }

bool tap(BaseButton& b) {
    if (!b.is_visible_in_tree() || b.disabled || !b.can_process()) return false;
    // Both calls are virtual and get the same number, so a TouchButton presses and releases its
    // action under one source name.
    b.press_down(-2);
    b.press_up(-2);
    return true;
}

void TextureButton::bind(ClassBuilder<TextureButton>& b) {
    b.prop("texture_normal", &TextureButton::texture_normal)
        .prop("texture_pressed", &TextureButton::texture_pressed)
        .prop("texture_disabled", &TextureButton::texture_disabled);
}

Vec2 TextureButton::hit_size() const {
    if (size.x > 0 && size.y > 0) return size;
    return asset_size(this, texture_normal);
}

void TextureButton::draw(DrawContext& dc, const Transform2D& xf, Color mod) {
    const std::string* tex = &texture_normal;
    // Disabled wins over held; a state without its own picture keeps the normal one.
    if (disabled && !texture_disabled.empty()) tex = &texture_disabled;
    else if (held_ && !texture_pressed.empty()) tex = &texture_pressed;
    if (tex->empty()) return;
    Vec2 ts = dc.texture_size(*tex);
    if (ts.x <= 0) return;
    Vec2 s = (size.x > 0 && size.y > 0) ? size : ts;
    dc.draw_texture(*tex, xf, s, {}, mod * self_modulate);
}

void Button::bind(ClassBuilder<Button>& b) {
    b.prop("text", &Button::text)
        .prop("font_size", &Button::font_size)
        .prop("font_color", &Button::font_color)
        .prop("bg_color", &Button::bg_color)
        .prop("border_color", &Button::border_color)
        .prop("texture", &Button::texture);
}

void Button::draw(DrawContext& dc, const Transform2D& xf, Color mod) {
    Color m = mod * self_modulate;
    // A picture that reports no width falls back to the panel, so the button still shows.
    if (!texture.empty() && dc.texture_size(texture).x > 0) {
        dc.draw_texture(texture, xf, size, {}, m);
    } else {
        Color bg = m * bg_color;
        // Only the colour is brightened while held; alpha stays, so the panel gets no more opaque.
        if (held_) bg = Color(bg.r * 1.3f, bg.g * 1.3f, bg.b * 1.3f, bg.a);
        dc.draw_rect(xf, size, bg, true);
        dc.draw_rect(xf, size, m * border_color, false);
    }
    if (!text.empty()) {
        Vec2 ts = dc.text_size(text, font_size);
        // A caption wider than the button gets a negative x and sticks out equally on both sides.
        Vec2 at{(size.x - ts.x) / 2, (size.y - ts.y) / 2};
        dc.draw_text(text, font_size, xf * Transform2D::translation(at), m * font_color);
    }
}

void TouchButton::bind(ClassBuilder<TouchButton>& b) { b.prop("action", &TouchButton::action); }

// Finger and path keep apart the sources of one action when several fingers or buttons hold it.
std::string TouchButton::source_name(int finger) const { return "touch:" + std::to_string(finger) + ":" + path(); }

void TouchButton::press_down(int finger) {
    held_ = true;
    finger_ = finger;
    if (!action.empty() && tree()) tree()->input().press_action(action, source_name(finger));
    emit("pressed");
}

void TouchButton::press_up(int finger) {
    held_ = false;
    if (!action.empty() && tree()) tree()->input().release_action(action, source_name(finger));
}

void TouchButton::exit_tree() {
    // No finger is passed in here, so the one stored by press_down() is used. The release needs
    // tree() to be still set, or the action is not let go.
    if (held_) press_up(finger_);
}

void TouchButton::process(double) {
    // press_up() clears `held_`, so this releases once, not at every update while hidden.
    if (held_ && !is_visible_in_tree()) press_up(finger_);
}

// ---- ProgressBar

void ProgressBar::bind(ClassBuilder<ProgressBar>& b) {
    b.prop("min_value", &ProgressBar::min_value)
        .prop("max_value", &ProgressBar::max_value)
        .prop("value", &ProgressBar::value)
        .prop("size", &ProgressBar::size)
        .prop("fill_color", &ProgressBar::fill_color)
        .prop("bg_color", &ProgressBar::bg_color)
        .prop("texture_under", &ProgressBar::texture_under)
        .prop("texture_progress", &ProgressBar::texture_progress)
        .prop("texture_over", &ProgressBar::texture_over);
}

double ProgressBar::ratio() const {
    if (max_value <= min_value) return 0;
    // Values outside the range stop at its ends: in 0 to 100, 130 gives 1 and -5 gives 0.
    return std::clamp((value - min_value) / (max_value - min_value), 0.0, 1.0);
}

void ProgressBar::draw(DrawContext& dc, const Transform2D& xf, Color mod) {
    Color m = mod * self_modulate;
    double r = ratio();
    if (!texture_under.empty()) dc.draw_texture(texture_under, xf, size, {}, m);
    else dc.draw_rect(xf, size, m * bg_color, true);
    if (r > 0) {
        if (!texture_progress.empty()) {
            Vec2 ts = dc.texture_size(texture_progress);
            // Cutting the source by `r` as well keeps the picture's scale steady as the bar grows.
            dc.draw_texture(texture_progress, xf, {size.x * r, size.y}, {0, 0, ts.x * r, ts.y}, m);
        } else {
            dc.draw_rect(xf, {size.x * r, size.y}, m * fill_color, true);
        }
    }
    if (!texture_over.empty()) dc.draw_texture(texture_over, xf, size, {}, m);
}

}  // namespace bc
