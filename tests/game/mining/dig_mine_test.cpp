// Dig areas and mine stones: the spade's dig at the rate of strength with its room check and its
// clay, mud and bait; the mining mode, swing by swing, with its room check, its yields and Quit.
#include "engine/scene/audio_player.h"
#include "engine/scene/base_button.h"
#include "engine/scene/label.h"
#include "game/core/global.h"
#include "game/mining/Dig_area.h"
#include "game/mining/MineStone.h"
#include "tests/support/area_fixture.h"

namespace {

using game::Dig_area;
using game::MaterialId;
using game::MineStone;
using game::ToolId;
using testsupport::kClear;

// The amounts in these tests follow the materials' limit of 50 to a stack.
constexpr int kClay = item_id(MaterialId::Clay), kMud = item_id(MaterialId::Mud), kWorm = item_id(MaterialId::Worm),
              kCrawler = item_id(MaterialId::Nightcrawler), kStone = item_id(MaterialId::Stone),
              kIronOre = item_id(MaterialId::IronOre), kCoal = item_id(MaterialId::Coal);

// Area 1 with the player away from everything it places.
class FirstForest : public testsupport::AreaFixture {
protected:
    // The base sets the area up first; walking away then keeps the area's own objects from
    // answering the presses meant for a test's own.
    void SetUp() override {
        AreaFixture::SetUp();
        walk_away();
    }
    // Presses a button below `on`; the message it played, "" for none.
    std::string tap(bc::Node* on, const std::string& button) {
        // Has to come before the press, so that the message read afterwards is this press's. The
        // tests take "" to mean the press was accepted.
        probe();
        EXPECT_TRUE(press(on, button)) << button;
        return message();
    }
};

class Digging : public FirstForest {
protected:
    Dig_area* spot = nullptr;
    // The order matters: the spot is placed on clear ground, the player then steps up to it so
    // that its button shows, and the spade goes into the hand last. The asserts stop a test here
    // rather than let it fail later for a reason of the setup's.
    void SetUp() override {
        FirstForest::SetUp();
        spot = place<Dig_area>("MoveableWorldScenes/resources/Dig_area", "MoveableWorld/Resources", kClear);
        ASSERT_NE(spot, nullptr);
        stand_at(kClear);
        ASSERT_TRUE(shown(spot, "Dig"));
        hold(ToolId::StoneSpade);
        ASSERT_EQ(g().tool_equiped, "StoneSpade");
    }
    std::string dig() { return tap(spot, "Dig"); }
    // DigTimerSum is what each frame takes off the work left, so 0 means no dig is under way.
    bool digging() const { return spot->DigTimerSum != 0; }
};

// Area 1's own dig spot, worked with the spade from the tool slot at strength 0.
TEST_F(FirstForest, TheFirstForestsDigSpotGivesClayMudAndBait) {
    auto* dig = h.node_as<Dig_area>("SceneLoaded/World/MoveableWorld/Resources/Dig_area");
    ASSERT_NE(dig, nullptr);
    hold(ToolId::StoneSpade);
    stand_at(dig->position.x);
    ASSERT_TRUE(press(dig, "Dig"));
    EXPECT_EQ(g().pickup, 1);
    EXPECT_EQ(g().proformingaction, 1);
    h.frames(1);
    auto* count_label = dig->get_node_as<bc::Label>("count");
    EXPECT_TRUE(count_label->is_visible_in_tree());
    // The first frame shows the full 1500 and the second 1499: the label is one step behind the
    // number of frames run.
    EXPECT_EQ(count_label->text, "1500");
    h.frames(1);
    EXPECT_EQ(count_label->text, "1499");
    // 1 + 1 + 1498 = 1500 frames bring the work to 0, and the yield comes on the frame after, the
    // 1501st.
    h.frames(1498);
    EXPECT_EQ(count(*materials, kClay), 0);
    h.frames(1);
    EXPECT_EQ(count(*materials, kClay), 10);
    EXPECT_EQ(count(*materials, kMud), 20);
    // One dig gives a single kind of bait, five of it, chosen at random; the pop-up's third line
    // has to name the same kind.
    EXPECT_EQ(count(*materials, kWorm) + count(*materials, kCrawler), 5);
    EXPECT_EQ(pop_up_line(1), "Mud + 20");
    EXPECT_EQ(pop_up_line(2), "Clay + 10");
    EXPECT_EQ(pop_up_line(3), count(*materials, kWorm) ? "Worm + 5" : "nightcrawler + 5");
    EXPECT_EQ(g().collectbait, 1);
    EXPECT_EQ(g().pickup, 0);
    EXPECT_EQ(g().proformingaction, 0);
    // From 100: a dig costs 20.
    EXPECT_EQ(g().fatigue, 80);
    EXPECT_FALSE(count_label->is_visible_in_tree());
    // The work is set back to its full amount, ready for the next dig at the same spot.
    EXPECT_EQ(dig->DigTimerNum, Dig_area::kWork);
    EXPECT_EQ(g().miningXP + g().foragingXP + g().huntingXP, 0);
    EXPECT_NE(h.node("SceneLoaded/World/MoveableWorld/Resources/Dig_area"), nullptr) << "the spot stays";
}

TEST_F(Digging, StrengthSetsTheRate) {
    // Strength s takes s + 1 off 1500 each frame, and one more frame gives the yield: strength 3
    // needs 1500 / 4 + 1 = 376.
    const int frames[] = {1501, 751, 501, 376, 301, 251};
    for (int strength = 0; strength <= 5; ++strength) {
        SCOPED_TRACE(strength);
        g().strength = strength;
        g().fatigue = 5;  // no energy test: a dig starts tired and costs 20 all the same
        ASSERT_EQ(dig(), "");
        EXPECT_EQ(spot->DigTimerSum, strength + 1);
        h.frames(frames[strength] - 1);
        EXPECT_TRUE(digging());
        h.frames(1);
        EXPECT_FALSE(digging());
        // 5 - 20: the energy goes below zero and is not held at 0.
        EXPECT_EQ(g().fatigue, -15);
    }
    // Six digs of 10 clay, summed over stacks since one holds only 50.
    EXPECT_EQ(count(*materials, kClay), 60);
}

TEST_F(Digging, TheSpadeAndRoomForClayMudAndWorms) {
    // Written straight into the record: the dig goes by the name found there.
    g().tool_equiped = "StoneAxe";
    EXPECT_EQ(dig(), "Shovel");
    EXPECT_FALSE(digging());
    hold(ToolId::StoneSpade);

    struct Case {
        int stacks;           // filler stacks besides the ones below
        int clay, mud, worm;  // 0: no such stack
        const char* refusal;
    };
    // A dig brings 10 clay, 20 mud and 5 bait. With 17 stacks three new ones still fit in 20. From
    // 18 on, each of the three needs a stack with room: 40, 30 and 45 are just enough, while one
    // more of any, or no worm stack at all, refuses the dig.
    const Case cases[] = {
        {17, 0, 0, 0, ""},
        {18, 0, 0, 0, "InventorySpace"},
        {15, 40, 30, 45, ""},
        {15, 41, 30, 45, "InventorySpace"},
        {15, 40, 31, 45, "InventorySpace"},
        {15, 40, 30, 46, "InventorySpace"},
        {16, 40, 30, 0, "InventorySpace"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stacks) + ": " + std::to_string(c.clay) + "/" + std::to_string(c.mud) + "/" +
                     std::to_string(c.worm));
        materials->clear();
        fill(*materials, c.stacks, kCoal);
        for (auto [id, n] : {std::pair{kClay, c.clay}, {kMud, c.mud}, {kWorm, c.worm}})
            if (n > 0) put(*materials, id, n);
        EXPECT_EQ(dig(), c.refusal);
        EXPECT_EQ(digging(), !*c.refusal);
        // Ends an accepted dig by hand. Otherwise the next case would press during a dig, and a
        // refusal would leave digging() true.
        spot->DigTimerSum = 0;
        g().pickup = g().proformingaction = 0;
    }
}

TEST_F(Digging, APressDuringADigRereadsStrengthAndGoesOnFromWhereItStands) {
    ASSERT_EQ(dig(), "");
    h.frames(100);
    EXPECT_EQ(spot->DigTimerNum, 1400);
    g().strength = 3;
    materials->clear();
    fill(*materials, 18, kCoal);
    // A refused press leaves the running dig alone: it goes on at the old rate of 1 although
    // strength is already 3.
    EXPECT_EQ(dig(), "InventorySpace");
    EXPECT_EQ(spot->DigTimerSum, 1);
    materials->clear();
    EXPECT_EQ(dig(), "");
    EXPECT_EQ(spot->DigTimerSum, 4);
    h.frames(1);
    // 1400 - 4: the accepted press changes the rate but keeps the 100 frames of work already done.
    EXPECT_EQ(spot->DigTimerNum, 1396);
}

TEST_F(Digging, TheBaitIsWormsOrNightcrawlersAboutHalfEach) {
    int worms = 0, crawlers = 0;
    for (int i = 0; i < 60; ++i) {
        materials->clear();
        g().collectbait = 0;
        ASSERT_EQ(dig(), "");
        // Skips the 1500 frames of work, so the next frame yields at once and sixty digs stay
        // quick.
        spot->DigTimerNum = 0;
        h.frames(1);
        ASSERT_FALSE(digging());
        EXPECT_EQ(g().collectbait, 1);
        worms += count(*materials, kWorm);
        crawlers += count(*materials, kCrawler);
    }
    // Sixty digs of 5. Each kind is expected near 150; more than 50 takes at least 11 of the 60
    // digs, a bound so loose that an even chance practically never misses it.
    EXPECT_EQ(worms + crawlers, 300);
    EXPECT_GT(worms, 50);
    EXPECT_GT(crawlers, 50);
}

class Mining : public FirstForest {
protected:
    MineStone* rock = nullptr;
    void SetUp() override {
        FirstForest::SetUp();
        rock = place<MineStone>("MoveableWorldScenes/MineStone", "MoveableWorld", kClear);
        ASSERT_NE(rock, nullptr);
        stand_at(kClear);
        ASSERT_TRUE(shown(rock, "Mine"));
        hold(ToolId::StonePickaxe);
    }
    std::string tap(const std::string& button) {
        // "Mine" sits on the stone itself, the mode's own buttons below its menu, so tests can
        // name each by its last part.
        return FirstForest::tap(rock, button == "Mine" ? button : "Layer/Menu/" + button);
    }
    bool mode_shown() {
        return shown(rock, "Layer/Menu/Stone") && shown(rock, "Layer/Menu/IronOre") && shown(rock, "Layer/Menu/Quit");
    }
};

// Area 1's own mine stone: one stone swing.
TEST_F(FirstForest, OneSwingAtTheFirstForestsMineStoneGivesTwoStone) {
    auto* rock = h.node_as<MineStone>("SceneLoaded/World/MoveableWorld/MineStone");
    ASSERT_NE(rock, nullptr);
    // Every link between nodes in the loaded scene must have found its target before the stone is
    // used.
    EXPECT_EQ(h.tree().missing_links(), 0);
    hold(ToolId::StonePickaxe);
    stand_at(rock->position.x);
    ASSERT_TRUE(press(rock, "Mine"));
    EXPECT_EQ(g().mine, 1);
    EXPECT_EQ(g().proformingaction, 1);
    EXPECT_EQ(g().hide_menu_buttons, 1);
    ASSERT_TRUE(press(rock, "Layer/Menu/Stone"));
    EXPECT_EQ(g().mineswing, 1);
    // Quit is hidden while a swing runs and comes back when it ends.
    EXPECT_FALSE(shown(rock, "Layer/Menu/Quit"));
    auto* strike = rock->get_node_as<bc::AudioPlayer>("StrikeSound");
    // The strike sounds on frame 30 of the 300, not at the press. The count then reads 300 - 30 =
    // 270, and the yield comes on frame 300 itself, without the extra frame a dig takes.
    h.frames(29);
    EXPECT_EQ(strike->play_count(), 0);
    h.frames(1);
    EXPECT_EQ(strike->play_count(), 1);
    EXPECT_EQ(rock->get_node_as<bc::Label>("Layer/Menu/Stone/count")->text, "270");
    h.frames(269);
    EXPECT_EQ(count(*materials, kStone), 0);
    h.frames(1);
    EXPECT_EQ(count(*materials, kStone), 2);
    EXPECT_EQ(g().minestone, 1);
    EXPECT_EQ(g().miningXP, 100);
    EXPECT_EQ(xp->last_played(), "Mining+100");
    EXPECT_EQ(pop_up_line(1), "Stone + 2");
    EXPECT_EQ(g().fatigue, 90);
    // The end of a swing doesn't end the mode: mine and proformingaction stay set until Quit, and
    // only mineswing is cleared.
    EXPECT_EQ(g().mine, 1);
    EXPECT_EQ(g().mineswing, 0);
    EXPECT_EQ(g().proformingaction, 1);
    EXPECT_TRUE(shown(rock, "Layer/Menu/Quit"));
    EXPECT_FALSE(shown(rock, "Layer/Menu/Stone/count"));
}

TEST_F(Mining, OnlyTheStonePickaxeOpensTheMode) {
    // The better pickaxes are refused just as an axe is, and the refusal must leave the player
    // free, with no mode or action set.
    for (ToolId t : {ToolId::IronPickaxe, ToolId::SteelPickaxe, ToolId::StoneAxe}) {
        hold(t);
        EXPECT_EQ(tap("Mine"), "mining");
        EXPECT_EQ(g().mine, 0);
        EXPECT_EQ(g().proformingaction, 0);
        EXPECT_FALSE(mode_shown());
    }
    hold(ToolId::StonePickaxe);
    EXPECT_EQ(tap("Mine"), "");
    EXPECT_TRUE(mode_shown());
}

TEST_F(Mining, EachKindNeedsRoomOfItsOwn) {
    ASSERT_EQ(tap("Mine"), "");
    struct Case {
        const char* button;
        std::vector<int> stacks;  // quantities of the kind's stacks, among 20 stacks in all
        const char* refusal;
    };
    // With 19 stacks there is a place for a new one. With 20 the kind needs a stack with room for
    // 2: 48 passes, 49 doesn't, and 49 beside 30 passes by the second stack. Iron ore is held to
    // the same 2, though a swing gives one ore.
    const Case cases[] = {
        {"Stone", {}, ""},  // 19 stacks
        {"Stone", {48}, ""},     {"Stone", {49}, "InventorySpace"},
        {"Stone", {49, 30}, ""}, {"IronOre", {49}, "InventorySpace"},
        {"IronOre", {48}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.stacks.size()));
        materials->clear();
        for (int q : c.stacks) put(*materials, std::string(c.button) == "Stone" ? kStone : kIronOre, q);
        fill(*materials, c.stacks.empty() ? 19 : 20, kCoal);
        EXPECT_EQ(tap(c.button), c.refusal);
        EXPECT_EQ(rock->minesum, *c.refusal ? 0 : 1);
        EXPECT_TRUE(shown(rock, "Layer/Menu/Stone"));  // the mode stays open
        // Stops the accepted swing without its yield, so the next case starts from rest.
        rock->minesum = 0;
    }
}

TEST_F(Mining, IronOreChosenDuringAStoneSwingIsWhatThatSwingYields) {
    ASSERT_EQ(tap("Mine"), "");
    ASSERT_EQ(tap("Stone"), "");
    h.frames(100);
    ASSERT_EQ(tap("IronOre"), "");
    // Choosing another kind doesn't restart the swing: the 100 frames done still count, and 200
    // more finish it.
    EXPECT_EQ(rock->minetimer, 200);
    h.frames(200);
    EXPECT_EQ(count(*materials, kIronOre), 1);
    EXPECT_EQ(count(*materials, kStone), 0);
    // Set only by a stone yield, and this swing gave ore.
    EXPECT_EQ(g().minestone, 0);
    EXPECT_EQ(pop_up_line(1), "Iron Ore + 1");
    // The finished kind's count hides; the stone's, chosen first, stays, back at the full swing.
    EXPECT_FALSE(shown(rock, "Layer/Menu/IronOre/count"));
    EXPECT_TRUE(shown(rock, "Layer/Menu/Stone/count"));
    h.frames(1);
    EXPECT_EQ(rock->get_node_as<bc::Label>("Layer/Menu/Stone/count")->text, "300");
    // Ten swings in all: 1000 XP for 100 energy.
    for (int i = 0; i < 9; ++i) {
        // Even turns take ore, odd ones stone: 5 more ore make 6 with the first, and 4 stone
        // swings of 2 make 8.
        ASSERT_EQ(tap(i % 2 ? "Stone" : "IronOre"), "");
        h.frames(300);
    }
    EXPECT_EQ(g().miningXP, 1000);
    EXPECT_EQ(g().fatigue, 0);
    EXPECT_EQ(count(*materials, kIronOre), 6);
    EXPECT_EQ(count(*materials, kStone), 8);
    EXPECT_EQ(g().minestone, 1);
}

TEST_F(Mining, QuitLeavesTheModeAndEndsASwingUnderWay) {
    ASSERT_EQ(tap("Mine"), "");
    ASSERT_EQ(tap("Quit"), "");
    EXPECT_EQ(g().mine + g().mineswing + g().proformingaction + g().hide_menu_buttons, 0);
    EXPECT_FALSE(shown(rock, "Layer/Menu"));

    // Mine again during a swing brings Quit back; quitting then ends the swing without a yield.
    ASSERT_EQ(tap("Mine"), "");
    ASSERT_EQ(tap("Stone"), "");
    h.frames(50);
    // A second press of Mine is taken during a swing, and it is what makes Quit reachable before
    // the swing ends.
    ASSERT_EQ(tap("Mine"), "");
    EXPECT_TRUE(mode_shown());
    ASSERT_EQ(tap("Quit"), "");
    // Longer than the 250 frames the swing had left, so a swing still running in the background
    // would show up as stone, XP or lost energy.
    h.frames(300);
    EXPECT_EQ(count(*materials, kStone), 0);
    EXPECT_EQ(g().miningXP, 0);
    EXPECT_EQ(g().fatigue, 100);
    EXPECT_EQ(g().mine + g().mineswing + g().proformingaction + g().hide_menu_buttons, 0);
    // Quitting also resets the timer, so the next swing is a full one and doesn't begin 50 frames
    // in.
    EXPECT_EQ(rock->minetimer, MineStone::kSwing);
    EXPECT_FALSE(shown(rock, "Layer/Menu"));
    EXPECT_FALSE(rock->get_node_as<bc::AudioPlayer>("StrikeSound")->is_playing());
}

}  // namespace
