// The tool table: what each tool the hand holds can do, by the name `tool_equiped` gives it.
#include "game/items/tools.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/core/global.h"

namespace {

// What a tool can do, in words: "fell N", "bark", "dig", "mine", "hunt small game", "shoot",
// "fish", "net", "burn"; "" for nothing.
std::string abilities(const game::HeldTool& t) {
    std::string out;
    auto add = [&](bool has, const std::string& what) {
        if (has) out += (out.empty() ? "" : ", ") + what;
    };
    add(t.fells > 0, "fell " + std::to_string(t.fells));
    add(t.barks, "bark");
    add(t.digs, "dig");
    add(t.mines, "mine");
    add(t.hunts_small_game, "hunt small game");
    add(t.shoots, "shoot");
    add(t.fishes, "fish");
    add(t.nets, "net");
    add(t.burns, "burn");
    return out;
}

// The game's tools as they must be: the name the hand holds each by, and what it can do. The
// iron and steel pickaxes mine nothing, and only the stone knife cuts bark.
const std::map<std::string, std::string> kCanDo = {
    {"FishingRod", "fish"},
    {"StoneKnife", "bark, hunt small game"},
    {"StoneAxe", "fell 1"},
    {"StonePickaxe", "mine"},
    {"Bow", "shoot"},
    {"StoneSpade", "dig"},
    {"IronAxe", "fell 2"},
    {"IronPickaxe", ""},
    {"IronKnife", "hunt small game"},
    {"SteelAxe", "fell 3"},
    {"SteelPickaxe", ""},
    {"SteelKnife", "hunt small game"},
    {"Torch", "burn"},
    {"net", "net"},
};

TEST(ToolTable, EachToolCanDoWhatItMustByTheNameItIsHeldBy) {
    std::map<std::string, std::string> table;
    for (const game::HeldTool& t : game::tool_table()) table[t.name] = abilities(t);
    EXPECT_EQ(table, kCanDo);

    game::global g;
    for (const auto& [name, can] : kCanDo) {
        g.tool_equiped = name;
        EXPECT_EQ(game::held_tool(g).name, name);
        EXPECT_EQ(abilities(game::held_tool(g)), can) << name;
    }
    for (const char* none : {"", "Stone Axe", "Pot", "stoneaxe"}) {
        g.tool_equiped = none;
        EXPECT_FALSE(game::held_tool(g).id) << none;
        EXPECT_EQ(abilities(game::held_tool(g)), "") << none;
    }
}

}  // namespace
