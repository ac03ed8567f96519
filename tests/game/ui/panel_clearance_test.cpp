// What the screens leave in sight: the level-up banner covers no open panel and no button of the
// top row, the journal, the map, the bag and the hunt's board leave the survival bars readable,
// and the places the map can't reach yet keep readable names on their darkened boards, on every
// shape of screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/animation.h"
#include "engine/scene/button.h"
#include "engine/scene/canvas.h"
#include "engine/scene/label.h"
#include "game/core/hud_layout.h"
#include "game/travel/Travel.h"
#include "game/ui/map/TravelMap.h"
#include "tests/game/ui/window_game.h"
#include "tests/support/game_harness.h"

namespace {

using bc::Rect;
using game::GameHarness;
using screens_test::under;
using screens_test::where;

const screens_test::Window kWindows[] = {{800, 600},   {1280, 720},  {1920, 1080},
                                         {2340, 1080}, {2560, 1080}, {3440, 1440}};

// What everything shown under `root` draws on the screen, one rectangle a node.
std::vector<Rect> drawn_under(GameHarness& h, const bc::Node* root) {
    std::vector<Rect> out;
    for (const bc::DrawItem& it : bc::collect_draw_items(h.tree())) {
        if (!under(it.node, root) || it.mod.a < 0.5f) continue;
        const Rect r = bc::drawn_rect(h.tree(), *it.node, it.xf);
        if (r.w > 0 && r.h > 0) out.push_back(r);
    }
    return out;
}

class Clearance : public screens_test::WindowGame {
protected:
    std::vector<Rect> bars() { return drawn_under(*h, h->node("UI/survival_bars")); }
    void expect_clear_of_bars(const bc::Node* root, const std::string& what) {
        ASSERT_NE(root, nullptr) << what;
        const std::vector<Rect> drawn = drawn_under(*h, root);
        ASSERT_FALSE(drawn.empty()) << what;
        for (const Rect& bar : bars())
            for (const Rect& r : drawn)
                EXPECT_FALSE(r.intersects(bar)) << what << " at " << where(r) << " covers a bar at " << where(bar);
    }
};

// The corner the panels keep out of holds every bar and icon.
TEST_P(Clearance, TheBarsStandInTheCornerThePanelsKeepOutOf) {
    const std::vector<Rect> drawn = bars();
    ASSERT_GE(drawn.size(), 6u);
    for (const Rect& r : drawn) {
        EXPECT_GE(r.x, game::kSurvivalBars.x) << where(r);
        EXPECT_GE(r.y, game::kSurvivalBars.y) << where(r);
        EXPECT_LE(r.x + r.w, game::kSurvivalBars.x + game::kSurvivalBars.w) << where(r);
        EXPECT_LE(r.y + r.h, game::kSurvivalBars.y + game::kSurvivalBars.h) << where(r);
    }
}

// (The journal's shade dims the bars with the rest of the world; its book leaves them in sight.)
TEST_P(Clearance, TheJournalTheMapAndTheBagLeaveTheSurvivalBarsReadable) {
    ASSERT_TRUE(press("UI/Journal/BOOK"));
    for (const char* part : {"Background", "Stats", "Vegetation"})
        expect_clear_of_bars(h->node(std::string("UI/Journal/Journal/") + part), std::string("the journal's ") + part);
    ASSERT_TRUE(press("UI/TravelMap/Map"));
    expect_clear_of_bars(h->node("UI/TravelMap/Holder/Map"), "the map");
    ASSERT_TRUE(press("UI/TravelMap/Holder/Map/Forest2"));
    expect_clear_of_bars(h->node("UI/TravelMap/Holder/Travel"), "the travel confirmation");
    ASSERT_TRUE(press("UI/TravelMap/Holder/Travel/no"));
    ASSERT_TRUE(press("UI/Inventory/Bag_button"));
    expect_clear_of_bars(h->node("UI/Inventory/Inventory"), "the bag");
}

// The board at the top of the screen during a hunt shrinks with the screen as the panels do.
TEST_P(Clearance, TheHuntsBoardLeavesTheSurvivalBarsReadable) {
    bc::Node2D* scent = stand_at("Hunting/HuntingScent", "StoneKnife");
    ASSERT_NE(scent, nullptr);
    ASSERT_TRUE(press(scent->path() + "/Hunt"));
    auto* board = scent->get_node_as<bc::Node2D>("Layer/AnimationPlayer/Picture");
    ASSERT_TRUE(board && board->is_visible_in_tree());
    EXPECT_DOUBLE_EQ(board->scale.x, std::min(1.0, h->tree().logical_size().x / game::kDesignWidth));
    expect_clear_of_bars(scent->get_node("Layer"), "the hunt's board");
    // Its text stays on the board.
    const Rect on = bc::drawn_on_screen(h->tree(), *board);
    const Rect text = bc::drawn_on_screen(h->tree(), *scent->get_node_as<bc::Node2D>("Layer/AnimationPlayer/Text"));
    EXPECT_TRUE(text.x >= on.x && text.y >= on.y && text.x + text.w <= on.x + on.w && text.y + text.h <= on.y + on.h)
        << where(text) << " off the board at " << where(on);
}

// A level-up comes while the bag, the craft menu, the journal or the map is open: the banner, at
// rest and at the top of its pop, covers none of the panel, none of the top row's buttons and
// not the clock, and its lines stay large enough to read.
TEST_P(Clearance, TheLevelUpBannerCoversNoOpenPanelAndNoButton) {
    const struct {
        const char* button;
        const char* panel;
    } screens[] = {{"UI/Inventory/Bag_button", "UI/Inventory/Inventory"},
                   {"UI/CraftMenu/CraftMenu", "UI/CraftMenu/Holder/CraftMenu"},
                   {"UI/Journal/BOOK", "UI/Journal/Journal"},
                   {"UI/TravelMap/Map", "UI/TravelMap/Holder/Map"}};
    auto* banner = h->node_as<bc::Node2D>("UI/LevelUp/Panel");
    auto* pop = h->node_as<bc::AnimationPlayer>("UI/LevelUp/AnimationPlayer");
    ASSERT_TRUE(banner && pop);
    const Rect clock = bc::drawn_on_screen(h->tree(), *h->node_as<bc::Node2D>("UI/time"));
    // Fishing XP that reaches levels 2, 3, 4 and 5.
    const int kNextLevelXP[] = {1000, 3000, 6000, 10000};
    int level = 0;
    for (const auto& s : screens) {
        SCOPED_TRACE(s.panel);
        ASSERT_TRUE(press(s.button));
        const std::vector<Rect> panel = drawn_under(*h, h->node(s.panel));
        ASSERT_FALSE(panel.empty());
        const std::vector<game::ScreenButton> row = game::screen_buttons(h->tree());
        h->g().fishingXP = kNextLevelXP[level++];
        h->frames(2);
        ASSERT_EQ(pop->last_played(), "levelup");
        for (double t : {0.25, 1.5}) {  // the top of the pop, then at rest
            pop->seek(t);
            const std::vector<Rect> drawn = drawn_under(*h, banner);
            ASSERT_FALSE(drawn.empty());
            for (const Rect& r : drawn) {
                for (const Rect& p : panel) EXPECT_FALSE(r.intersects(p)) << where(r) << " over " << where(p);
                for (const game::ScreenButton& b : row)
                    EXPECT_FALSE(r.intersects(b.rect)) << where(r) << " over " << b.button->path();
                EXPECT_FALSE(r.intersects(clock)) << where(r) << " over the clock";
                EXPECT_GE(r.y, 0);
            }
        }
        for (const char* line : {"Title", "Points"})
            EXPECT_GE(banner->get_node_as<bc::Label>(line)->font_size * banner->scale.y, 20) << line;
        ASSERT_TRUE(press(s.button));
    }
}

// The relative luminance of a colour, and the contrast of two (1 to 21).
double luminance(bc::Color c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
double contrast(bc::Color a, bc::Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colours a node draws its picture and its text in.
class Colours : public bc::DrawContext {
public:
    explicit Colours(bc::SceneTree& tree) : tree_(tree) {}
    bc::Color picture{0, 0, 0, 0}, text{0, 0, 0, 0};
    bc::Vec2 texture_size(const std::string& path) override { return tree_.assets->image_size(path); }
    void draw_texture(const std::string&, const bc::Transform2D&, bc::Vec2, Rect, bc::Color mod) override {
        picture = mod;
    }
    void draw_rect(const bc::Transform2D&, bc::Vec2, bc::Color, bool) override {}
    bc::Vec2 text_size(const std::string& s, int size) override { return tree_.assets->text_size(s, size); }
    void draw_text(const std::string&, int, const bc::Transform2D&, bc::Color color) override { text = color; }

private:
    bc::SceneTree& tree_;
};

// From Forest 1 most places are out of reach: their boards are drawn dark, and their names as
// they are drawn stand out from the dark wood.
TEST_P(Clearance, ThePlacesOutOfReachKeepReadableNamesOnTheirDarkBoards) {
    ASSERT_TRUE(press("UI/TravelMap/Map"));
    // The wood of the board's face.
    const bc::Color wood = *bc::Color::from_hex("a8703e");
    int dark = 0;
    for (const bc::DrawItem& it : bc::collect_draw_items(h->tree())) {
        auto* b = dynamic_cast<bc::Button*>(it.node);
        if (!b || !under(b, h->node("UI/TravelMap/Holder/Map"))) continue;
        const game::MapArea* a = nullptr;
        for (const game::MapArea& m : game::kMapAreas)
            if (b->name() == m.button) a = &m;
        ASSERT_NE(a, nullptr) << b->path();
        Colours drawn(h->tree());
        b->draw(drawn, it.xf, it.mod);
        const bc::Color face = wood * drawn.picture;
        const bool reachable = a->area == 1 || game::map_neighbours(1, a->area);
        EXPECT_EQ(luminance(face) < luminance(wood) / 4, !reachable) << a->button;
        if (reachable) continue;
        ++dark;
        EXPECT_GE(contrast(drawn.text, face), 7.0) << a->button;
    }
    EXPECT_EQ(dark, 10);
}

INSTANTIATE_TEST_SUITE_P(Screens, Clearance, ::testing::ValuesIn(kWindows), screens_test::window_name);

}  // namespace
