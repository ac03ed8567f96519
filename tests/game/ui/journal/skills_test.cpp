// The skill tree: choosing a skill, the detail panel, buying steps with skill points, and the
// tints of bought steps.
#include "game/ui/journal/Skills.h"

#include "tests/game/ui/journal/journal_fixture.h"

namespace {

using journal_test::JournalGame;
using journal_test::kWhite;

// The alpha comes first in the eight digits: 80 is 128 of 255, about half, over plain white.
const bc::Color kHalf = *bc::Color::from_hex("80ffffff");

// Each test starts with the book open on the Skills tab. Buying takes two parts: step() chooses a
// row, whose number skills->upgrading holds, and upgrade() buys that row's next step with
// g().skillpoints. Results are read back from the globals, the detail labels and the tints.
class SkillTree : public JournalGame {
protected:
    game::Skills* skills = nullptr;

    void SetUp() override {
        // The base must come first: it enters the area that at() and open() look into.
        JournalGame::SetUp();
        skills = at<game::Skills>("Skills");
        ASSERT_NE(skills, nullptr);
        open();
        ASSERT_TRUE(press("Skills"));
    }
    // The row's name stands twice in the path: step("Energy", 2) presses
    // Skills/Page/Energy/Energy_2.
    bool step(const std::string& row, int k) {
        return press("Skills/Page/" + row + "/" + row + "_" + std::to_string(k));
    }
    bool upgrade() { return press("Skills/Page/Detail/Upgrade"); }
    std::string detail(const char* name) { return label(std::string("Skills/Page/Detail/") + name)->text; }
    bc::Color upgrade_tint() { return at("Skills/Page/Detail/Upgrade")->modulate; }
    bc::Color step_tint(const std::string& row, int k) {
        return at("Skills/Page/" + row + "/" + row + "_" + std::to_string(k))->modulate;
    }
    std::string points_shown() { return label("Skills/Page/count")->text; }
};

TEST_F(SkillTree, TooFewPointsDescribeTheNextStepHalfTransparentAndBuyNothing) {
    g().skillpoints = 0;
    // Strength is at 0, so pressing its third button still describes step 1, which costs 1 point.
    ASSERT_TRUE(step("Strength", 3));
    EXPECT_EQ(skills->upgrading, 1);
    EXPECT_EQ(detail("Skill_name"), "Strength level 0");
    EXPECT_EQ(detail("Skill_description"), "Cutting down trees is 0% faster");
    EXPECT_EQ(detail("Next_skill"), "Cutting down trees is 20% faster");
    EXPECT_EQ(detail("Requires"), "Requires 1 skill point");
    EXPECT_EQ(upgrade_tint(), kHalf);
    ASSERT_TRUE(upgrade());  // still pressable
    EXPECT_EQ(g().strength, 0);
    EXPECT_EQ(g().skillpoints, 0);
}

// Step 2 costs 2 of the 3 points. The 1 left is short of the 3 that step 3 asks for, so Upgrade
// turns half transparent again.
TEST_F(SkillTree, AnEnergyStepCostsItsNumberRaisesEnergyAndItsCapAndTintsTheStep) {
    g().energyskill = 1;
    // Writing the skill directly bypasses a purchase, so the energy cap is rebuilt to match step 1
    // before step 2 is bought.
    g().rebuild_fatiguemax();
    g().skillpoints = 3;
    // Read before the purchase, because buying adds 50 to the current energy as well as raising
    // the cap.
    const int fatigue = g().fatigue;
    ASSERT_TRUE(step("Energy", 1));
    ASSERT_TRUE(upgrade());
    EXPECT_EQ(g().energyskill, 2);
    EXPECT_EQ(g().skillpoints, 1);
    EXPECT_EQ(g().fatigue, fatigue + 50);
    EXPECT_EQ(g().fatiguemax, 200);
    EXPECT_EQ(step_tint("Energy", 2), *bc::Color::from_hex("ffbf00"));
    EXPECT_EQ(detail("Skill_name"), "Energy level 2");
    EXPECT_EQ(detail("Skill_description"), "Energy maximum increased by 100");
    EXPECT_EQ(detail("Next_skill"), "Energy maximum increased by 150");
    EXPECT_EQ(detail("Requires"), "Requires 3 skill point");
    EXPECT_EQ(upgrade_tint(), kHalf);
    EXPECT_EQ(label("Skills/Page/Energy/Skill")->text, "Energy : 2");
    EXPECT_EQ(points_shown(), "1");
    EXPECT_EQ(label("Skills/count")->text, "1");
}

TEST_F(SkillTree, EachRowBuysOnlyItsOwnSkillAndExactlyTheCostSuffices) {
    for (const game::SkillRow& s : game::skill_rows()) {
        SCOPED_TRACE(s.name);
        // Every row goes back to step 1 on each pass, so the purchase of the pass before can't
        // hide a wrong row being raised.
        for (const game::SkillRow& o : game::skill_rows()) g().*o.step = 1;
        g().skillpoints = 2;
        ASSERT_TRUE(step(s.name, 5));  // which step of a row is pressed does not matter
        EXPECT_EQ(skills->upgrading, s.number);
        EXPECT_EQ(upgrade_tint(), kWhite);
        ASSERT_TRUE(upgrade());
        EXPECT_EQ(g().skillpoints, 0);
        // Rows are told apart by address, which relies on skill_rows() giving the same stored rows
        // on each call.
        for (const game::SkillRow& o : game::skill_rows()) EXPECT_EQ(g().*o.step, &o == &s ? 2 : 1) << o.name;
        EXPECT_EQ(g().get(s.field)->as_int(), 2);  // the name the purchase goes by is the row's field
        EXPECT_EQ(step_tint(s.name, 2), *bc::Color::from_hex("ffbf00"));
    }
}

// The five steps cost 1 + 2 + 3 + 4 + 5 = 15 points, so the row ends with none left. The choice of
// Strength lasts across purchases, and Upgrade alone is pressed again.
TEST_F(SkillTree, OnePressBuysOneStepAndFivePressesBuyTheWholeRow) {
    g().skillpoints = 15;
    ASSERT_TRUE(step("Strength", 1));
    ASSERT_TRUE(upgrade());
    EXPECT_EQ(g().strength, 1);
    EXPECT_EQ(g().skillpoints, 14);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(upgrade());
    EXPECT_EQ(g().strength, 5);
    EXPECT_EQ(g().skillpoints, 0);
    // Entry k - 1 belongs to step k: each bought step keeps its own colour when later ones are
    // bought.
    const char* tints[] = {"ffffff", "ffbf00", "ff8900", "ff4d00", "ff0000"};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(step_tint("Strength", k), *bc::Color::from_hex(tints[k - 1])) << k;
    EXPECT_EQ(detail("Next_skill"), "Max");
    EXPECT_EQ(detail("Skill_name"), "Strength level 5");
}

// The fifth step takes 5 of the 6 points. With no next step, the requirement text stays at 5 and
// Upgrade is white even though only 1 point is left.
TEST_F(SkillTree, TheTopStepShowsMaxKeepsTheLastRequirementAndBuysNothingMore) {
    g().duribility = 4;
    g().skillpoints = 6;
    ASSERT_TRUE(step("Durability", 2));
    ASSERT_TRUE(upgrade());
    EXPECT_EQ(g().duribility, 5);
    EXPECT_EQ(g().skillpoints, 1);
    EXPECT_EQ(detail("Skill_name"), "Durability level 5");
    EXPECT_EQ(detail("Skill_description"), "Hunger, thirst and body temperature drops 100% slower");
    EXPECT_EQ(detail("Next_skill"), "Max");
    EXPECT_EQ(detail("Requires"), "Requires 5 skill point");
    EXPECT_EQ(upgrade_tint(), kWhite);
    // 20 points would pay for any step, so it is the top level, not a lack of points, that stops
    // this press.
    g().skillpoints = 20;
    ASSERT_TRUE(upgrade());
    EXPECT_EQ(g().duribility, 5);
    EXPECT_EQ(g().skillpoints, 20);
}

TEST_F(SkillTree, TheBookChoosesStrengthWhileNothingIsChosenAndAStepButtonChoosesOnlyItsRow) {
    g().skillpoints = 10;
    ASSERT_TRUE(upgrade());  // the opened book shows strength, so strength is what Upgrade buys
    EXPECT_EQ(g().strength, 1);
    EXPECT_EQ(g().energyskill + g().duribility + g().foragingskill, 0);
    EXPECT_EQ(g().skillpoints, 9);
    // The fifth button is pressed with foraging at 0, so Upgrade buys step 1 for 1 point: 9
    // becomes 8.
    ASSERT_TRUE(step("Foraging", 5));
    EXPECT_EQ(detail("Next_skill"), "Gain + 1 extra on vegetation when collecting.");
    ASSERT_TRUE(upgrade());
    EXPECT_EQ(g().foragingskill, 1);
    EXPECT_EQ(g().strength, 1);
    EXPECT_EQ(g().skillpoints, 8);
}

TEST_F(SkillTree, OpeningTheBookShowsTheSkillThatUpgradeBuys) {
    g().skillpoints = 10;
    ASSERT_TRUE(press_book());  // closing
    ASSERT_TRUE(press_book());  // opening, nothing chosen yet: strength, and Upgrade buys it
    EXPECT_EQ(detail("Skill_name"), "Strength level 0");
    ASSERT_TRUE(upgrade());
    EXPECT_EQ(g().strength, 1);
    ASSERT_TRUE(step("Energy", 1));
    // Closing and reopening keeps Energy chosen; strength is only the choice while none has been
    // made.
    ASSERT_TRUE(press_book());
    ASSERT_TRUE(press_book());
    EXPECT_EQ(detail("Skill_name"), "Energy level 0");
    ASSERT_TRUE(upgrade());
    EXPECT_EQ(g().energyskill, 1);
    EXPECT_EQ(g().strength, 1);
}

TEST_F(SkillTree, BoughtStepsAreTintedAtAPressAndStepsAboveALoweredSkillLookUnboughtAgain) {
    // Taken before any skill is raised, as the tint to compare the unbought steps with.
    const bc::Color unbought = step_tint("Strength", 1);
    g().strength = 3;
    g().duribility = 5;
    g().foragingskill = 1;
    // The fields were set directly, so the tints wait for a press of the book. The book is open
    // here, and the closing press refreshes them too.
    ASSERT_TRUE(press_book());
    const char* tints[] = {"ffffff", "ffbf00", "ff8900", "ff4d00", "ff0000"};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(step_tint("Strength", k), k <= 3 ? *bc::Color::from_hex(tints[k - 1]) : unbought) << k;
        EXPECT_EQ(step_tint("Energy", k), unbought) << k;
        EXPECT_EQ(step_tint("Durability", k), *bc::Color::from_hex(tints[k - 1])) << k;
        EXPECT_EQ(step_tint("Foraging", k), k == 1 ? kWhite : unbought) << k;
    }
    // The reset lowers durability from 5, and the next press must take the tints off again, unlike
    // the species entries, which stay lit through a reset.
    g().reset_for_game_over();
    ASSERT_TRUE(press_book());
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(step_tint("Durability", k), unbought) << k;
}

}  // namespace
