// The objectives checklist: 26 lines in the order of their flags, green from the next press of the
// book once reached, and never turned back.
#include "game/ui/journal/Objectives.h"

#include "game/survival/objectives.h"
#include "tests/game/ui/journal/journal_fixture.h"

namespace {

using journal_test::JournalGame;

class Checklist : public JournalGame {
protected:
    bc::Label* line(size_t n) { return label("Objectives/Page/" + std::to_string(n)); }
};

TEST_F(Checklist, EachObjectiveTurnsItsOwnLineGreenAtTheNextPressOfTheBook) {
    const auto flags = game::objective_flags();
    ASSERT_EQ(flags.size(), 26u);
    const bc::Color plain = line(1)->font_color;
    ASSERT_NE(plain, game::kReachedObjective);
    open();
    ASSERT_TRUE(press("Objectives"));
    // Reached in the reverse order: each line depends only on its own flag.
    for (size_t i = flags.size(); i-- > 0;) {
        SCOPED_TRACE(i + 1);
        g().*flags[i] = 1;
        ASSERT_TRUE(press("Objectives"));  // choosing the tab shows nothing new
        EXPECT_EQ(line(i + 1)->font_color, plain);
        ASSERT_TRUE(press_book());
        for (size_t n = 1; n <= flags.size(); ++n)
            EXPECT_EQ(line(n)->font_color, n > i ? game::kReachedObjective : plain) << n;
    }
}

TEST_F(Checklist, TheUnlistedObjectiveChangesNoLineAndALoadedZeroKeepsAGreenLine) {
    g().cutdowntree = 1;
    ASSERT_TRUE(press_book());
    for (size_t n = 1; n <= 26; ++n) EXPECT_NE(line(n)->font_color, game::kReachedObjective) << n;
    g().eat = 1;
    ASSERT_TRUE(press_book());
    g().eat = 0;  // as a load of an older save would
    ASSERT_TRUE(press_book());
    EXPECT_EQ(line(13)->font_color, game::kReachedObjective);
}

}  // namespace
