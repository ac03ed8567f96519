// 2D nodes: transform, visibility, tint, draw order; screen layers; the drawing interface.
#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "engine/core/node.h"

namespace bc {

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct Transform2D {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static Transform2D translation(Vec2 p) { return {1, 0, 0, 1, p.x, p.y}; }
    static Transform2D make(Vec2 pos, double rotation_degrees, Vec2 scale);
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 origin() const { return {tx, ty}; }
    Transform2D operator*(const Transform2D& o) const;  // this after o
    Transform2D inverse() const;
    bool operator==(const Transform2D&) const = default;
};

// Bit for bit: a value kept beside what it was made from is made again whenever that changed,
// whatever it holds (a NaN, a signed zero).
inline bool same_bits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }
inline bool same_bits(Vec2 a, Vec2 b) { return same_bits(a.x, b.x) && same_bits(a.y, b.y); }

// What nodes draw through. The platform implements it over SDL; sizes come from the same assets.
class DrawContext {
public:
    virtual ~DrawContext() = default;
    virtual Vec2 texture_size(const std::string& path) = 0;
    // Draws the part `src` (in pixels; w = 0 for the whole picture) of a picture over the rectangle
    // (0, 0)-(size) of the local space that `xf` maps to the screen.
    virtual void draw_texture(const std::string& path, const Transform2D& xf, Vec2 size, Rect src, Color mod) = 0;
    virtual void draw_rect(const Transform2D& xf, Vec2 size, Color color, bool filled) = 0;
    virtual Vec2 text_size(const std::string& text, int font_size) = 0;
    virtual void draw_text(const std::string& text, int font_size, const Transform2D& xf, Color color) = 0;
    // The drawing between the two calls is one cached group (see Node2D::cached_picture): a
    // context that keeps pictures may draw it from the picture it kept while the calls stay
    // the same. Others just draw.
    virtual void begin_cached(const void* /*group*/) {}
    virtual void end_cached() {}
};

class Node2D : public Node {
    BC_CLASS(Node2D, Node)
public:
    static void bind(ClassBuilder<Node2D>& b);
    Node2D* as_node2d() override { return this; }

    Vec2 position;
    double rotation = 0;  // degrees, clockwise on screen (y grows downward)
    Vec2 scale{1, 1};
    bool visible = true;
    Color modulate;       // tints this node and its children
    Color self_modulate;  // tints this node's own picture only
    int z_index = 0;      // added to the parent's; higher draws later
    // Drawn, with its children, without the canvas tint (buttons stay readable at night).
    bool untinted = false;
    // Drawn, with the children drawn right after it, into a picture of the screen that is kept
    // until what they draw changes (the sky's gradient: large, stretched and tinted, but
    // still for minutes). Its first drawing should cover the group's area opaquely.
    bool cached_picture = false;

    // Where the engine's layout has moved the node from `position`, in its parent's space (the
    // world's buttons kept apart); not a property.
    Vec2 layout_shift;

    Transform2D local_transform() const { return Transform2D::make(position + layout_shift, rotation, scale); }
    // The same without the layout's move.
    Transform2D unshifted_transform() const { return Transform2D::make(position, rotation, scale); }
    // Transform into the node's canvas: the world (for nodes outside screen layers) or the
    // screen layer it sits in. Plain nodes in between are transparent.
    Transform2D global_transform() const;
    // The same, and the canvas (as `canvas_of` gives it), from one walk up the tree.
    Transform2D global_transform(const CanvasLayer*& canvas) const;
    // The same, in a pass over many nodes during which nothing moves (the overlap scan), which
    // takes its number from `new_pass()`. The transform is kept from pass to pass, checked once a
    // pass, and made again only when the node's position, rotation or scale, the node it is placed
    // in, or that node's transform differ from what it was made from, so unmoved nodes cost a few
    // comparisons and nodes that share a parent check it once.
    const Transform2D& global_transform(uint64_t pass, const CanvasLayer*& canvas) const {
        if (kept_.pass != pass) keep_transform(pass);
        canvas = kept_.canvas;
        return kept_.xf;
    }
    static uint64_t new_pass();
    // A number that changes whenever the transform of the last pass was made again (unique among
    // all nodes, so a node made where a freed one stood never matches what was seen of the old).
    uint64_t transform_version() const { return kept_.version; }
    Vec2 global_position() const { return global_transform().origin(); }
    void set_global_position(Vec2 p);
    // Shown, and every 2D ancestor shown.
    bool is_visible_in_tree() const;

    void show() { visible = true; }
    void hide() { visible = false; }

    // Drawing: `xf` maps local space to the screen; `mod` is the inherited tint.
    virtual void draw(DrawContext& /*dc*/, const Transform2D& /*xf*/, Color /*mod*/) {}
    // Buttons: whether a press at `local` (in this node's space) lands on it.
    virtual bool takes_press() const { return false; }
    virtual bool hit(Vec2 /*local*/) const { return false; }
    virtual void press_down(int /*finger*/) {}
    virtual void press_up(int /*finger*/) {}

protected:
    // The size of the picture at asset path `path`; 0 for none, or outside a tree with pictures.
    Vec2 asset_size(const std::string& path) const;

private:
    void keep_transform(uint64_t pass) const;
    struct Kept {
        uint64_t pass = 0;  // the last pass that checked it
        uint64_t version = 0;
        Transform2D xf;
        const CanvasLayer* canvas = nullptr;
        // What it was made from: the version of the node it is placed in (0 for none; versions
        // are unique, so another node there shows too), the node's own position, rotation and scale.
        uint64_t up_version = 0;
        Vec2 position, scale;
        double rotation = 0;
    };
    mutable Kept kept_;
};

// Screen space above (positive layers) or below (negative layers) the world. Its children are
// placed in screen units and ignore the camera.
class CanvasLayer : public Node {
    BC_CLASS(CanvasLayer, Node)
public:
    static void bind(ClassBuilder<CanvasLayer>& b);
    CanvasLayer* as_canvas_layer() override { return this; }
    int layer = 1;
    bool visible = true;
};

// A layer of scenery that follows the world view by `motion_scale` (0: fixed to the screen,
// 1: moves with the world), so far layers drift slower than near ones.
class ParallaxLayer : public Node2D {
    BC_CLASS(ParallaxLayer, Node2D)
public:
    static void bind(ClassBuilder<ParallaxLayer>& b);
    double motion_scale = 0.5;
};

// Tints everything drawn on its canvas (the world, or its screen layer) by `color` while shown.
class CanvasModulate : public Node2D {
    BC_CLASS(CanvasModulate, Node2D)
public:
    static void bind(ClassBuilder<CanvasModulate>& b);
    Color color{1, 1, 1, 1};
};

// The canvas a node draws on: nullptr for the world, else its screen layer.
const CanvasLayer* canvas_of(const Node* n);

}  // namespace bc
