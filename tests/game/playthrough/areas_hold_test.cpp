// What the fourteen areas hold, loaded as the game loads them: every species of the journal's four
// pages can be met somewhere (an animal at its scent, a fish in the catch table or the net of a
// placed swamp's type, a mushroom or berry at its pick-up), and area 1 holds what the first
// objectives need.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "game/core/TheRoot.h"
#include "game/core/global.h"
#include "game/fishing/Swamp.h"
#include "game/fishing/fishing.h"
#include "game/foraging/PickUp.h"
#include "game/hunting/HuntingScent.h"
#include "game/mining/Dig_area.h"
#include "game/mining/MineStone.h"
#include "game/survival/discoveries.h"
#include "game/trees/Trees.h"
#include "tests/support/game_harness.h"

namespace {

using Flag = int game::global::*;

void each_node(bc::Node* n, const std::function<void(bc::Node*)>& f) {
    f(n);
    for (const auto& c : n->children()) each_node(c.get(), f);
}

// What one area offers: the discovery flags a player can set there, and the kinds of thing it holds.
struct Holdings {
    std::vector<Flag> flags;            // member pointers have no order, so a plain list
    std::multiset<std::string> things;  // "sticks", "Rock", "tree 1" (a tree open at that level), "swamp 0", ...
};

Holdings holdings(bc::Node* moveable) {
    Holdings out;
    each_node(moveable, [&](bc::Node* n) {
        if (auto* p = dynamic_cast<game::PickUp*>(n)) {
            out.things.insert(p->class_info().name());
            if (p->kind().flag) out.flags.push_back(p->kind().flag);
        } else if (auto* s = dynamic_cast<game::AnimalScent*>(n)) {
            const game::ScentRow* row = game::scent_row(s->class_info().name());
            ASSERT_NE(row, nullptr) << s->path();
            out.things.insert(row->cls);
            out.flags.push_back(row->discovered);
        } else if (auto* w = dynamic_cast<game::Swamp*>(n)) {
            const game::SwampKind* k = w->kind();
            ASSERT_NE(k, nullptr) << w->path();
            out.things.insert("swamp " + std::to_string(k->type));
            for (const auto& by_bait : k->table)
                for (const char* key : by_bait)
                    if (const game::Species* sp = key ? game::find_species(key) : nullptr)
                        out.flags.push_back(sp->flag);
            if (k->net) out.flags.insert(out.flags.end(), {k->net->first.flag, k->net->second.flag});
        } else if (auto* t = dynamic_cast<game::Tree*>(n)) {
            out.things.insert("tree " + std::to_string(t->kind().unlock_level));
        } else if (dynamic_cast<game::Dig_area*>(n)) {
            out.things.insert("dig area");
        } else if (dynamic_cast<game::MineStone*>(n)) {
            out.things.insert("mine stone");
        }
    });
    return out;
}

TEST(AreasHold, EveryJournalSpeciesSomewhereAndAreaOneWhatTheFirstObjectivesNeed) {
    game::GameHarness h;
    std::vector<Flag> met;
    for (int area = 1; area <= game::kAreaCount; ++area) {
        SCOPED_TRACE("area " + std::to_string(area));
        h.enter_area(area);
        ASSERT_EQ(h.root().current_scene, area);
        const Holdings held = holdings(h.node("SceneLoaded/World/MoveableWorld"));
        met.insert(met.end(), held.flags.begin(), held.flags.end());
        if (area != 1) continue;
        for (const char* need : {"sticks", "Rock", "tree 1", "swamp 0", "dig area", "HuntingScent", "mine stone"})
            EXPECT_GE(held.things.count(need), 1u) << need;
    }

    struct Page {
        const char* name;
        std::span<const game::SpeciesRow> species;
        size_t rows;
    };
    for (const Page& page :
         {Page{"animals", game::animal_species(), 8}, Page{"fish", game::fish_species(), 30},
          Page{"mushrooms", game::mushroom_species(), 21}, Page{"berries", game::berry_species(), 14}}) {
        SCOPED_TRACE(page.name);
        EXPECT_EQ(page.species.size(), page.rows);
        for (const game::SpeciesRow& row : page.species)
            EXPECT_TRUE(std::find(met.begin(), met.end(), row.flag) != met.end()) << row.entry;
    }
}

}  // namespace
