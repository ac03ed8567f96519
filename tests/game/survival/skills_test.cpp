// The skill table: each skill's number, name, field and wording, as the game must have them.
#include "game/survival/skills.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row the table must match; its descriptions are compared as a whole list, so a missing or
// extra step fails too.
struct Expected {
    const char* name;
    const char* field;
    std::vector<std::string> descriptions;  // steps 0 .. 5
};

// Joins the pieces with no separator, so the callers' text carries its own spaces: "Cutting down
// trees is ", "20" and "% faster" give "Cutting down trees is 20% faster".
std::vector<std::string> steps(const std::string& before, const std::vector<const char*>& numbers,
                               const std::string& after) {
    std::vector<std::string> out;
    for (const char* n : numbers) out.push_back(before + n + after);
    return out;
}

TEST(SkillTable, TheFourSkillsInTheirOrderWithTheirFieldsAndWording) {
    const Expected expected[] = {
        {"Strength", "strength", steps("Cutting down trees is ", {"0", "20", "40", "60", "80", "100"}, "% faster")},
        {"Energy", "energyskill", steps("Energy maximum increased by ", {"0", "50", "100", "150", "200", "250"}, "")},
        {"Durability", "duribility",
         steps("Hunger, thirst and body temperature drops ", {"0", "20", "40", "60", "80", "100"}, "% slower")},
        {"Foraging", "foragingskill",
         steps("Gain + ", {"0", "1", "3", "5", "7", "10"}, " extra on vegetation when collecting.")},
    };
    // Stops the test on a size mismatch, since the loop below would index past the end of a
    // shorter table.
    ASSERT_EQ(game::skill_rows().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const game::SkillRow& row = game::skill_rows()[i];
        SCOPED_TRACE(expected[i].name);
        // Numbers count from 1, so index 0 (Strength) is 1 and index 3 (Foraging) is 4.
        EXPECT_EQ(row.number, int(i) + 1);
        EXPECT_STREQ(row.name, expected[i].name);
        EXPECT_STREQ(row.field, expected[i].field);
        // Compares addresses: the lookup must return the table's own row, not an equal copy.
        EXPECT_EQ(game::skill_named(expected[i].field), &row);
        EXPECT_EQ(row.raises_energy, std::string(row.field) == "energyskill");
        EXPECT_EQ(std::vector<std::string>(row.descriptions.begin(), row.descriptions.end()), expected[i].descriptions);
    }
    // An unknown field yields null rather than a default row.
    EXPECT_EQ(game::skill_named("health"), nullptr);
}

}  // namespace
