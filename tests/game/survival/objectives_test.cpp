// The objectives checklist's flags: 26, from collecting sticks to smelting iron ingots.
#include "game/survival/objectives.h"

#include <gtest/gtest.h>

#include "game/core/global.h"

namespace {

TEST(ObjectiveFlags, TwentySixFromTheSticksToTheIronIngots) {
    const auto flags = game::objective_flags();
    ASSERT_EQ(flags.size(), 26u);
    EXPECT_TRUE(flags.front() == &game::global::collectsticks);
    EXPECT_TRUE(flags.back() == &game::global::craftironingots);
}

}  // namespace
