// The world's buttons: drawn above the scenery, spread apart when shown together, kept on the
// screen, standing groups kept in place and moved ones sent home once home is free.
#include "engine/scene/world_buttons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/scene/button.h"
#include "engine/scene/canvas.h"
#include "engine/scene/sprite.h"

namespace {

using namespace bc;

template <class T>
T* add(Node* parent, const std::string& name, Vec2 at = {}) {
    auto n = std::make_unique<T>();
    n->set_name(name);
    n->position = at;
    return parent->add(std::move(n));
}

Button* button(Node* parent, const std::string& name, Vec2 at = {}) {
    auto* b = add<Button>(parent, name, at);
    b->size = {160, 160};
    return b;
}

Rect on_screen(const SceneTree& tree, const BaseButton& b) {
    const Transform2D xf = screen_transform(tree, &b);
    const Vec2 a = xf.apply({0, 0}), c = xf.apply(b.hit_size());
    return {std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y)};
}

bool apart(const Rect& a, const Rect& b) {
    return a.x + a.w + kWorldButtonGap <= b.x + 1e-9 || b.x + b.w + kWorldButtonGap <= a.x + 1e-9 ||
           a.y + a.h + kWorldButtonGap <= b.y + 1e-9 || b.y + b.h + kWorldButtonGap <= a.y + 1e-9;
}

Vec2 centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

TEST(WorldButtons, GroupsShownTogetherSpreadApartAboveTheSceneryAndTakeTheirPressesThere) {
    SceneTree tree;
    tree.set_view_origin({1000, 0});
    Node* world = add<Node2D>(tree.root(), "world");
    auto* tent = add<Node2D>(world, "tent", {1500, 600});
    Button* use = button(tent, "Use", {-80, -300});
    auto* fir = add<Node2D>(world, "fir", {1560, 600});
    Button* axe = button(fir, "Axe", {-180, -280});
    Button* knife = button(fir, "Knife", {20, -280});
    auto* leaves = add<Sprite>(world, "leaves", {1560, 300});
    leaves->z_index = 3;  // scenery drawn in front of the player
    tree.step_process(kFixedStep);

    const Rect u = on_screen(tree, *use), a = on_screen(tree, *axe), k = on_screen(tree, *knife);
    EXPECT_EQ(u, (Rect{420, 300, 160, 160}));  // the first of the two stays home
    EXPECT_TRUE(apart(u, a) && apart(u, k));
    EXPECT_EQ(a.w, 160);
    EXPECT_EQ(axe->layout_shift, knife->layout_shift);  // one object's buttons move as one
    EXPECT_EQ(k.x - a.x, 200);
    EXPECT_EQ(axe->position, Vec2(-180, -280));  // the scene's place is left alone
    for (const Rect& r : {u, a, k}) {
        EXPECT_GE(r.x, 24);
        EXPECT_GE(r.y, 24);
    }

    // Presses find each button where it is drawn.
    EXPECT_EQ(button_at(tree, centre(a)), axe);
    EXPECT_EQ(button_at(tree, centre(u)), use);
    int knife_presses = 0;
    knife->connect_fn("pressed", knife, [&](const SignalArgs&) { ++knife_presses; });
    tree.pointer_down(centre(k), 0);
    tree.pointer_up(0);
    EXPECT_EQ(knife_presses, 1);

    // Drawn after the leaves, though they come later in the tree.
    std::vector<DrawItem> items = collect_draw_items(tree);
    auto at = [&](const Node* n) {
        return std::find_if(items.begin(), items.end(), [&](const DrawItem& i) { return i.node == n; }) - items.begin();
    };
    EXPECT_GT(at(use), at(leaves));
    EXPECT_GT(at(axe), at(leaves));
}

TEST(WorldButtons, AStandingGroupKeepsItsPlaceAndAMovedOneGoesHomeWhenItCan) {
    SceneTree tree;
    tree.world_button_margins = {216, 146, 216, 24};
    auto* bush = add<Node2D>(tree.root(), "bush", {900, 600});
    Button* pick = button(bush, "PickUp", {-80, -300});
    // Mirrored, as a figure facing left is: its button still moves on the screen's axes.
    auto* fire = add<Node2D>(tree.root(), "fire", {1000, 620});
    fire->scale = {-1, 1};
    Button* light = button(fire, "Use", {-80, -300});
    const Rect fire_home = on_screen(tree, *light);

    pick->hide();
    tree.step_process(kFixedStep);
    EXPECT_EQ(on_screen(tree, *light), fire_home);

    // The bush's hand comes second: it gives way, though it stands first in the tree.
    pick->show();
    tree.step_process(kFixedStep);
    const Rect p = on_screen(tree, *pick);
    EXPECT_EQ(on_screen(tree, *light), fire_home);
    EXPECT_TRUE(apart(p, fire_home));
    EXPECT_GE(p.y, 146);  // below the margin the tree keeps free
    const Rect given_way = p;
    tree.step_process(kFixedStep);
    EXPECT_EQ(on_screen(tree, *pick), given_way);  // and stays there while both show

    light->hide();
    tree.step_process(kFixedStep);
    EXPECT_EQ(on_screen(tree, *pick), (Rect{820, 300, 160, 160}));  // home again
    EXPECT_EQ(pick->layout_shift, Vec2());

    // A group that can't stand at home on the screen keeps within the margins.
    bush->position = {100, 200};
    tree.step_process(kFixedStep);
    EXPECT_EQ(on_screen(tree, *pick), (Rect{216, 146, 160, 160}));
}

}  // namespace
