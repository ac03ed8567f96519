// The journal as the rest of the game reaches it: its animation player through the shared links.
#include <gtest/gtest.h>

#include "engine/scene/animation.h"
#include "game/core/links.h"
#include "tests/support/game_harness.h"

namespace {

TEST(JournalLinks, TheJournalPlayerOffersTheFellingFlourish) {
    game::GameHarness h;
    h.enter_area(1);
    const game::Links& links = game::Links::of(h.root());
    ASSERT_NE(links.journal, nullptr);
    EXPECT_EQ(links.journal, h.node("UI/Journal/AnimationPlayer"));
    links.journal->play("CutDownTree");
    EXPECT_EQ(links.journal->last_played(), "CutDownTree");
    EXPECT_TRUE(links.journal->is_playing());
    EXPECT_EQ(h.tree().missing_links(), 0);
}

}  // namespace
