// The journal book: its button and the screen rule it shares with the bag, craft menu and map, the
// refreshes of a press, the tabs and food sub-tabs, and where the panel stands on the screen.
#include "engine/core/scene_tree.h"
#include "engine/scene/base_button.h"
#include "engine/scene/canvas.h"
#include "game/core/hud_layout.h"
#include "game/ui/journal/Objectives.h"
#include "tests/game/ui/journal/journal_fixture.h"

namespace {

using journal_test::JournalGame;
using journal_test::kRed;
using journal_test::kWhite;

const char* const kTabs[] = {"Stats", "Objectives", "Skills", "Empty", "Animals", "Food", "Fish", "Vegetation"};

TEST_F(JournalGame, WithTheBagOpenOnePressClosesTheBagAndOpensTheBookWithItsSound) {
    ASSERT_TRUE(h.press("UI/Inventory/Bag_button"));
    h.frames(1);
    ASSERT_EQ(g().inventoryvisibility, 1);
    ASSERT_TRUE(press_book());
    EXPECT_EQ(g().inventoryvisibility, 0);
    EXPECT_EQ(g().journalvisibility, 1);
    EXPECT_EQ(sound()->play_count(), 1);
    h.frames(1);
    EXPECT_TRUE(panel->visible);
    EXPECT_EQ(h.node_as<bc::Node2D>("UI/Journal/BOOK")->modulate, kRed);
    EXPECT_FALSE(h.node_as<bc::Node2D>("UI/Inventory/Inventory/Background")->is_visible_in_tree());

    // The closing press is silent and clears every screen flag, and the panel hides a frame later.
    g().craftvisibility = 1;
    ASSERT_TRUE(press_book());
    EXPECT_EQ(g().journalvisibility + g().inventoryvisibility + g().craftvisibility + g().mapvisibility, 0);
    EXPECT_EQ(sound()->play_count(), 1);
    h.frames(1);
    EXPECT_FALSE(panel->visible);
    EXPECT_EQ(h.node_as<bc::Node2D>("UI/Journal/BOOK")->modulate, kWhite);
}

TEST_F(JournalGame, OpeningClosesTheOtherScreensAndTheyCloseTheBook) {
    for (const char* other : {"UI/CraftMenu/CraftMenu", "UI/TravelMap/Map", "UI/Inventory/Bag_button"}) {
        SCOPED_TRACE(other);
        open();
        ASSERT_TRUE(h.press(other));  // BOOK and the other buttons of the row stay pressable
        EXPECT_EQ(g().journalvisibility, 0);
        h.frames(1);
        EXPECT_FALSE(panel->visible);
        ASSERT_TRUE(press_book());
        EXPECT_EQ(g().inventoryvisibility + g().craftvisibility + g().mapvisibility, 0);
        EXPECT_EQ(g().journalvisibility, 1);
    }
}

TEST_F(JournalGame, TheButtonHidesInTheMenuAndWhileMenuButtonsHideButNeverClosesTheBook) {
    auto* book = h.node_as<bc::Node2D>("UI/Journal/BOOK");
    open();
    g().hide_menu_buttons = 1;
    h.frames(1);
    EXPECT_FALSE(book->visible);
    EXPECT_TRUE(panel->visible);  // the panel follows its flag alone
    g().hide_menu_buttons = 0;
    g().journalvisibility = 2;  // no screen state: nothing changes
    h.frames(1);
    EXPECT_TRUE(book->visible);
    EXPECT_TRUE(panel->visible);

    g().journalvisibility = 1;
    g().health = 0;  // death closes every screen and hides the menu buttons
    h.frames(2);
    EXPECT_FALSE(panel->visible);
    EXPECT_FALSE(book->visible);

    game::GameHarness menu;
    menu.frames(2);
    EXPECT_EQ(menu.root().current_scene, 0);
    EXPECT_FALSE(menu.node_as<bc::Node2D>("UI/Journal/BOOK")->visible);
}

TEST_F(JournalGame, ATabShowsOnlyItsPageAndTintsOnlyItself) {
    open();
    for (size_t i = 0; i < std::size(kTabs); ++i) {
        const std::string tab = kTabs[i];
        SCOPED_TRACE(tab);
        if (tab == "Empty") continue;
        ASSERT_TRUE(press(tab));
        for (const char* other : kTabs) {
            const bool chosen = tab == other;
            EXPECT_EQ(at(std::string(other) + "/Page")->visible, chosen) << other;
            EXPECT_EQ(at(other)->self_modulate, chosen ? kRed : kWhite) << other;
            EXPECT_EQ(at(other)->modulate, kWhite) << other;  // the tint never colours the page
        }
    }
    // The empty tab changes neither the page shown nor any tint.
    ASSERT_TRUE(press("Empty"));
    EXPECT_TRUE(at("Vegetation/Page")->visible);
    EXPECT_EQ(at("Vegetation")->self_modulate, kRed);
    EXPECT_EQ(at("Empty")->self_modulate, kWhite);
    EXPECT_FALSE(at("Empty/Page")->visible);
}

TEST_F(JournalGame, FoodSubTabsSwitchTheirPagesAndTheFoodTabKeepsTheLastOne) {
    open();
    ASSERT_TRUE(press("Food"));
    const char* const subs[] = {"Mushrooms", "Plants", "flowers", "berries"};
    for (const char* sub : subs) {
        ASSERT_TRUE(press(std::string("Food/Page/") + sub));
        for (const char* other : subs) {
            const std::string o = std::string("Food/Page/") + other;
            EXPECT_EQ(at(o + "/Page")->visible, sub == std::string(other)) << sub << " " << other;
            EXPECT_EQ(at(o)->self_modulate, sub == std::string(other) ? kRed : kWhite) << sub << " " << other;
        }
        EXPECT_EQ(at("Food")->self_modulate, kRed);  // the main tabs are not touched
    }
    ASSERT_TRUE(press("Fish"));
    ASSERT_TRUE(press("Food"));
    EXPECT_TRUE(at("Food/Page/berries/Page")->visible);
    EXPECT_FALSE(at("Food/Page/Mushrooms/Page")->visible);
}

TEST_F(JournalGame, TheStatsAndSkillsTabsRefreshTheirPagesAndTheOthersDoNot) {
    open();
    g().cookingXP = 1500;
    g().skillpoints = 4;
    g().Chanterelle = 1;
    h.frames(1);
    ASSERT_TRUE(press("Animals"));
    ASSERT_TRUE(press("Food"));
    EXPECT_NE(at("Food/Page/Mushrooms/Page/Chanterelle")->self_modulate, kWhite);
    ASSERT_TRUE(press("Stats"));
    EXPECT_EQ(label("Stats/Page/cookinglevel/cookingxp")->text, "XP: 500/2000");
    EXPECT_EQ(label("Skills/count")->text, "0");
    ASSERT_TRUE(press("Skills"));
    EXPECT_EQ(label("Skills/count")->text, "4");
    EXPECT_EQ(label("Skills/Page/count")->text, "4");
}

TEST_F(JournalGame, APressRefreshesThePagesWhenItClosesTheBookToo) {
    open();
    g().blueberry = 1;
    g().collectsticks = 1;
    g().miningXP = 3000;
    g().skillpoints = 3;
    g().strength = 2;
    h.frames(1);
    ASSERT_TRUE(press_book());  // closing
    EXPECT_EQ(at("Food/Page/berries/Page/blueberry")->self_modulate, kWhite);
    EXPECT_EQ(label("Objectives/Page/1")->font_color, game::kReachedObjective);
    EXPECT_EQ(label("Stats/Page/mininglevel")->text, "mining level : 3");
    EXPECT_EQ(label("Skills/count")->text, "3");
    EXPECT_EQ(at("Skills/Page/Strength/Strength_2")->modulate, *bc::Color::from_hex("ffbf00"));
    EXPECT_EQ(label("Skills/Page/Detail/Skill_name")->text, "Strength level 2");
}

// The panel keeps its 1920-wide size where it fits and shrinks on a narrower screen, stands in the
// middle below the row of HUD buttons (where the book's button stands too), and follows a resize.
TEST(JournalPlacement, ThePanelFitsBelowTheButtonRowInTheMiddleAndFollowsTheWindow) {
    struct Case {
        int w, h;
        double scale;
    };
    game::GameHarness h(1920, 1080);
    h.enter_area(1);
    h.frames(1);
    ASSERT_TRUE(h.press("UI/Journal/BOOK"));  // open, it follows the window as it changes
    for (const Case& c : {Case{1920, 1080, 1.0}, Case{2400, 1080, 1.0}, Case{2340, 1080, 1.0}, Case{2560, 1080, 1.0},
                          Case{1440, 1080, 0.75}, Case{800, 600, 0.75}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        h.tree().set_window_size(c.w, c.h);
        h.frames(1);
        const bc::Vec2 screen = h.tree().logical_size();
        auto* journal = h.node_as<game::Journal>("UI/Journal");
        auto* panel = h.node_as<bc::Node2D>("UI/Journal/Journal");
        EXPECT_DOUBLE_EQ(journal->scale_perc, c.scale);
        EXPECT_EQ(panel->scale, (bc::Vec2{c.scale, c.scale}));
        const bc::Rect book_page =
            bc::drawn_on_screen(h.tree(), *h.node_as<bc::Node2D>("UI/Journal/Journal/Background"));
        EXPECT_NEAR(book_page.x + book_page.w / 2, screen.x / 2, 1e-6);
        for (const char* tab : kTabs) {
            auto* b = h.node_as<bc::BaseButton>(std::string("UI/Journal/Journal/") + tab);
            const bc::Rect r = game::button_on_screen(h.tree(), *b);
            EXPECT_GE(r.y, game::kHudRowBottom + game::kHudRowGap - 1e-9) << tab;
            EXPECT_GE(r.x, 24) << tab;
            EXPECT_LE(r.x + r.w, screen.x - 24) << tab;
            EXPECT_LE(r.y + r.h, screen.y - 24) << tab;
        }
        const bc::Vec2 book = bc::screen_position(h.tree(), h.node_as<bc::Node2D>("UI/Journal/BOOK"));
        EXPECT_EQ(book, game::hud_slot_position(screen.x, game::HudSlot::Book));
    }
}

}  // namespace
