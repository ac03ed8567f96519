// The species pages: each of the 73 discovery flags lights exactly its own entry; the animals and fish
// pages light themselves at the fixed rate, the mushrooms and berries pages at a press of the book.
#include <functional>

#include "game/ui/journal/species.h"
#include "tests/game/ui/journal/journal_fixture.h"
#include "tests/support/saving_support.h"

namespace {

using game::SpeciesRow;
using journal_test::JournalGame;
using journal_test::kWhite;

struct PageCase {
    const char* name;
    std::span<const SpeciesRow> rows;
    size_t count;
    std::string entries;  // below the panel
    bool whole;           // lit by the tint of the whole entry, else by its own
    bool by_book;         // refreshed by a press of the book, else at the fixed rate
};

std::vector<PageCase> pages() {
    return {{"animals", game::animals_table().rows, 8, "Animals/Page/Animals/", true, false},
            {"fish", game::fish_table().rows, 30, "Fish/Page/Fish/", true, false},
            {"mushrooms", game::mushrooms_table().rows, 21, "Food/Page/Mushrooms/Page/", false, true},
            {"berries", game::berries_table().rows, 14, "Food/Page/berries/Page/", false, true}};
}

class SpeciesPages : public JournalGame {
protected:
    bc::Node2D* entry(const PageCase& p, const SpeciesRow& r) { return at(p.entries + r.entry); }
    static bool lit(const PageCase& p, const bc::Node2D* e) {
        return (p.whole ? e->modulate : e->self_modulate) == kWhite;
    }
    void refresh(const PageCase& p) {
        if (p.by_book) {
            ASSERT_TRUE(press_book());
        } else {
            h.frames(1);
        }
    }
};

TEST_F(SpeciesPages, EachFlagAloneLightsExactlyItsOwnEntry) {
    size_t total = 0;
    for (const PageCase& p : pages()) {
        SCOPED_TRACE(p.name);
        ASSERT_EQ(p.rows.size(), p.count);
        total += p.rows.size();
        // Every entry starts unlit: a dark silhouette of its picture.
        std::vector<bc::Color> unlit;
        for (const SpeciesRow& r : p.rows) {
            bc::Node2D* e = entry(p, r);
            ASSERT_NE(e, nullptr) << r.entry;
            ASSERT_FALSE(lit(p, e)) << r.entry;
            unlit.push_back(p.whole ? e->modulate : e->self_modulate);
        }
        for (const SpeciesRow& lighting : p.rows) {
            SCOPED_TRACE(lighting.entry);
            g().*lighting.flag = 1;
            refresh(p);
            for (const SpeciesRow& r : p.rows) EXPECT_EQ(lit(p, entry(p, r)), &r == &lighting) << r.entry;
            // Put the page back as it was for the next flag.
            g().*lighting.flag = 0;
            for (size_t i = 0; i < p.rows.size(); ++i)
                (p.whole ? entry(p, p.rows[i])->modulate : entry(p, p.rows[i])->self_modulate) = unlit[i];
        }
    }
    EXPECT_EQ(total, 73u);
}

TEST_F(SpeciesPages, EntryNamesAreNotTheFlagNames) {
    struct Pair {
        const char* entry;
        int game::global::*flag;
    };
    const std::vector<std::pair<std::span<const SpeciesRow>, Pair>> pairs = {
        {game::fish_table().rows, {"Platies", &game::global::plattyunlocked}},
        {game::fish_table().rows, {"northernpike", &game::global::pikeunlocked}},
        {game::fish_table().rows, {"greensturgeon", &game::global::sturgeonunlocked}},
        {game::mushrooms_table().rows, {"Oyster", &game::global::Oystermushroom}},
        {game::animals_table().rows, {"greywolf", &game::global::wolfunlocked}},
        {game::berries_table().rows, {"holyberry", &game::global::hollyberry}},
    };
    for (const auto& pair : pairs) {
        const std::span<const SpeciesRow> table = pair.first;
        const Pair& want = pair.second;
        auto it = std::find_if(table.begin(), table.end(),
                               [&](const SpeciesRow& r) { return r.entry == std::string(want.entry); });
        ASSERT_NE(it, table.end()) << want.entry;
        EXPECT_TRUE(it->flag == want.flag) << want.entry;
    }
}

TEST_F(SpeciesPages, AnimalsAndFishLightAtTheNextFrameMushroomsAndBerriesOnlyAtAPressOfTheBook) {
    open();
    g().foxunlocked = 1;
    g().troutunlocked = 1;
    g().Morel = 1;
    g().rasberry = 1;
    h.frames(1);
    EXPECT_EQ(at("Animals/Page/Animals/fox")->modulate, kWhite);
    EXPECT_EQ(at("Fish/Page/Fish/trout")->modulate, kWhite);
    auto* morel = at("Food/Page/Mushrooms/Page/Morel");
    auto* rasberry = at("Food/Page/berries/Page/rasberry");
    ASSERT_TRUE(press("Food"));  // choosing a page refreshes nothing
    EXPECT_NE(morel->self_modulate, kWhite);
    EXPECT_NE(rasberry->self_modulate, kWhite);
    ASSERT_TRUE(press_book());  // the closing press lights them
    EXPECT_EQ(morel->self_modulate, kWhite);
    EXPECT_EQ(rasberry->self_modulate, kWhite);

    // A whole entry's caption lights with its picture; an own-tint entry leaves its caption alone.
    EXPECT_EQ(at("Animals/Page/Animals/fox/caption")->modulate, kWhite);
    EXPECT_EQ(morel->modulate, kWhite);
    EXPECT_EQ(at("Food/Page/Mushrooms/Page/Morel/caption")->modulate, kWhite);
}

TEST_F(SpeciesPages, LitEntriesStayLitThroughAResetAndALoadLightsTheSavedOnes) {
    g().deerunlocked = 1;
    g().Enoki = 1;
    h.frames(1);
    ASSERT_TRUE(press_book());
    g().reset_for_game_over();
    h.frames(1);
    ASSERT_TRUE(press_book());
    EXPECT_EQ(g().deerunlocked, 0);
    EXPECT_EQ(at("Animals/Page/Animals/deer")->modulate, kWhite);
    EXPECT_EQ(at("Food/Page/Mushrooms/Page/Enoki")->self_modulate, kWhite);

    g().foxunlocked = 1;
    g().blueberry = 1;
    ASSERT_TRUE(savetest::save_now(h));
    h.restart();
    h.frames(1);
    ASSERT_TRUE(h.press("SceneLoaded/World/Buttons/Load"));
    savetest::frames_until_built(h);
    h.frames(1);  // the save's globals are applied ...
    auto* fox = h.node_as<bc::Node2D>("UI/Journal/Journal/Animals/Page/Animals/fox");
    auto* blueberry = h.node_as<bc::Node2D>("UI/Journal/Journal/Food/Page/berries/Page/blueberry");
    EXPECT_NE(fox->modulate, kWhite);
    h.frames(1);  // ... and the next fixed-rate frame lights the fox
    EXPECT_EQ(fox->modulate, kWhite);
    EXPECT_NE(blueberry->self_modulate, kWhite);
    ASSERT_TRUE(h.press("UI/Journal/BOOK"));
    EXPECT_EQ(blueberry->self_modulate, kWhite);
}

}  // namespace
