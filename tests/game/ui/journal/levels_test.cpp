// The levels page and the level-up pop-up: the seven rows' texts and bars from the XP bands, and the
// skill points a level gained in play awards, once, while loads and resets award none.
#include "engine/scene/progress_bar.h"
#include "game/ui/journal/LevelUp.h"
#include "game/ui/journal/Levels_and_xp.h"
#include "tests/game/ui/journal/journal_fixture.h"
#include "tests/support/saving_support.h"

namespace {

using journal_test::JournalGame;

class LevelsPage : public JournalGame {
protected:
    bc::Label* level(const game::LevelRow& r) { return label(std::string("Stats/Page/") + r.level_label); }
    bc::Label* xp(const game::LevelRow& r) {
        return label(std::string("Stats/Page/") + r.level_label + "/" + r.xp_label);
    }
    double bar(const game::LevelRow& r) {
        return at<bc::ProgressBar>(std::string("Stats/Page/") + r.level_label + "/" + r.bar)->value;
    }
    void show() {
        h.frames(1);  // the record derives the levels
        ASSERT_TRUE(press("Stats"));
    }
};

TEST_F(LevelsPage, TheWorkedValuesOfEveryRow) {
    struct Case {
        int xp;
        int level;
        const char* xp_text;
        double bar;
    };
    const Case cases[] = {
        {0, 1, "XP: 0/1000", 0},    {999, 1, "XP: 999/1000", 99.9},           {1500, 2, "XP: 500/2000", 25},
        {3000, 3, "XP: 0/3000", 0}, {44999, 9, "XP: 8999/9000", 8999 / 90.0}, {45000, 10, "Max", 100}};
    const char* const texts[] = {"Fishing level : %s", "wood cutting level : %s", "crafting level : %s",
                                 "cooking level : %s", "hunting level : %s",      "mining level : %s",
                                 "foraging level : %s"};
    open();
    const auto rows = game::Levels_and_xp::rows();
    ASSERT_EQ(rows.size(), 7u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const game::LevelRow& r = rows[i];
        SCOPED_TRACE(r.level_label);
        EXPECT_STREQ(r.text, texts[i]);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.xp);
            g().*r.xp = c.xp;
            show();
            std::string want = r.text;
            want.replace(want.find("%s"), 2, std::to_string(c.level));
            EXPECT_EQ(level(r)->text, want);
            EXPECT_EQ(xp(r)->text, c.xp_text);
            EXPECT_NEAR(bar(r), c.bar, 1e-9);
            for (const game::LevelRow& other : rows) {  // the other rows stay fresh
                if (&other != &r) {
                    EXPECT_EQ(xp(other)->text, "XP: 0/1000") << other.level_label;
                }
            }
        }
        g().*r.xp = 0;
        g().reset_for_game_over();  // back to level 1; it closes the book too
        open();
    }
}

TEST_F(LevelsPage, ATopLevelFromALoadShowsMaxWithoutABandAndXPGainedWhileShownWaitsForARefresh) {
    open();
    // A load at 45000 or more leaves the band's end at its start value: the band reads negative.
    g().huntingXP = 50000;
    show();
    ASSERT_EQ(g().huntinglevelXP_MAX - g().huntinglevelXP_MIN, 1000 - 45000);
    EXPECT_EQ(label("Stats/Page/huntinglevel")->text, "hunting level : 10");
    EXPECT_EQ(label("Stats/Page/huntinglevel/huntingxp")->text, "Max");
    EXPECT_EQ(at<bc::ProgressBar>("Stats/Page/huntinglevel/huntingXP")->value, 100);

    g().fishingXP = 1500;
    h.frames(3);
    EXPECT_EQ(label("Stats/Page/fishinglevel/fishingxp")->text, "XP: 0/1000");
    ASSERT_TRUE(press("Stats"));
    EXPECT_EQ(label("Stats/Page/fishinglevel/fishingxp")->text, "XP: 500/2000");
}

class LevelUpPopUp : public JournalGame {
protected:
    game::LevelUp* pop_up() { return h.node_as<game::LevelUp>("UI/LevelUp"); }
    bc::AnimationPlayer* player() { return h.node_as<bc::AnimationPlayer>("UI/LevelUp/AnimationPlayer"); }
    std::string title() { return h.node_as<bc::Label>("UI/LevelUp/Panel/Title")->text; }
    std::string points() { return h.node_as<bc::Label>("UI/LevelUp/Panel/Points")->text; }
};

TEST_F(LevelUpPopUp, ALevelGainedInPlayAwardsItsNumberOnceAndForagingAwardsNothing) {
    g().craftingXP = 1000;
    h.frames(1);  // the level rule raises crafting ...
    h.frames(1);  // ... and the pop-up sees it at its next fixed-rate frame
    EXPECT_EQ(g().skillpoints, 2);
    EXPECT_EQ(player()->last_played(), "levelup");
    EXPECT_EQ(title(), "Crafting level up!");
    EXPECT_EQ(points(), "Skill points + 2");
    h.frames(120);
    EXPECT_EQ(g().skillpoints, 2);

    g().foragingXP = 1000;
    h.frames(5);
    EXPECT_EQ(g().foraginglevel, 2);
    EXPECT_EQ(g().skillpoints, 2);
    EXPECT_EQ(title(), "Crafting level up!");

    g().huntingXP = 36000;
    h.frames(2);
    g().huntingXP = 45000;
    h.frames(2);
    EXPECT_EQ(g().skillpoints, 2 + 9 + 10);  // a jump counts the new level only
    EXPECT_EQ(title(), "hunting level up!");
    EXPECT_EQ(points(), "Skill points + 10");
}

TEST_F(LevelUpPopUp, TwoGainsBeforeOneCheckAwardBothAndTheLastNamesThePopUp) {
    g().fishingXP = 1000;
    g().miningXP = 3000;
    h.frames(2);
    EXPECT_EQ(g().skillpoints, 2 + 3);
    EXPECT_EQ(title(), "mining level up!");
    EXPECT_EQ(points(), "Skill points + 3");

    // A gain while the pop-up still plays starts it again.
    h.frames(60);
    ASSERT_TRUE(player()->is_playing());
    const double into = player()->position();
    g().cookingXP = 1000;
    h.frames(2);
    EXPECT_LT(player()->position(), into);
    EXPECT_EQ(title(), "cooking level up!");
}

TEST_F(LevelUpPopUp, ALoadAtStartUpAndAGameOverResetAwardNothingAndShowNothing) {
    g().craftingXP = 10000;  // level 5
    g().miningXP = 3000;     // level 3
    h.frames(2);
    ASSERT_EQ(g().skillpoints, 5 + 3);
    g().skillpoints = 1;
    ASSERT_TRUE(savetest::save_now(h));

    h.restart();
    h.frames(1);
    ASSERT_TRUE(h.press("SceneLoaded/World/Buttons/Load"));
    savetest::frames_until_built(h);
    h.frames(30);
    EXPECT_EQ(g().craftinglevel, 5);
    EXPECT_EQ(g().mininglevel, 3);
    EXPECT_EQ(g().skillpoints, 1);
    EXPECT_EQ(player()->last_played(), "");
    EXPECT_EQ(pop_up()->craftinglevel_old, 5);

    // Death, then New Game: every level back to 1 without a pop-up; then a new level awards again.
    g().health = 0;
    h.frames(2);
    ASSERT_TRUE(h.press("UI/gameover/NewGame"));
    h.frames(30);
    EXPECT_EQ(g().craftinglevel, 1);
    EXPECT_EQ(player()->last_played(), "");
    EXPECT_EQ(pop_up()->craftinglevel_old, 1);
    g().craftingXP = 1000;
    h.frames(2);
    EXPECT_EQ(g().skillpoints, 2);
}

}  // namespace
