// The two simpler swamps, stood directly under the area's world as a scene may place them: their
// gates, the menu, a cast with bait from the item lists, a carp or a pike at every press of Hook,
// the bait chooser of the level-3 swamp, and the water.
#include "engine/scene/sprite.h"
#include "game/core/global.h"
#include "game/fishing/Swamp.h"
#include "tests/support/area_fixture.h"

namespace {

using testsupport::kClear;
using testsupport::kLevelXP;

// Places one of the two simpler swamps in the area's world, walks the player into it and works its
// buttons as a player would. The state of a fishing session lives in global flags, which the
// swamp's buttons set and clear, while bait and catch go through the item lists. The order
// matters: the level is set before the player steps in, the rod is equipped before Fish, and the
// chosen bait is in the list before Cast.
class LegacySwamps : public testsupport::AreaFixture {
protected:
    void SetUp() override {
        AreaFixture::SetUp();
        hold_vitals();
    }

    // Sets the experience and the level together, so that they agree, and does so before the
    // player stands in the swamp, because the gate is judged on entry.
    template <class T>
    T* at_swamp(const std::string& cls, int fishing_level) {
        g().fishingXP = kLevelXP[fishing_level];
        g().fishinglevel = fishing_level;
        auto* s = place<T>("MoveableWorldScenes/resources/" + cls, "", kClear);
        stand_at(kClear);
        return s;
    }
    static std::string menu(const std::string& part) { return "Layer/FishingMenu/" + part; }
    std::string bait_picture(bc::Node* s) { return s->get_node_as<bc::Sprite>(menu("Bait/Picture"))->texture; }
};

TEST_F(LegacySwamps, EachOpensAboveItsGateAndLeavingHidesEverything) {
    struct Case {
        const char* cls;
        int level;
        bool open;
    };
    // Each swamp is tried one level below its gate and exactly at it, so the gate's own level
    // already opens.
    for (const Case& c : {Case{"Swamplevel3", 2, false}, Case{"Swamplevel3", 3, true}, Case{"Swamplevel5", 4, false},
                          Case{"Swamplevel5", 5, true}}) {
        SCOPED_TRACE(std::string(c.cls) + " at fishing level " + std::to_string(c.level));
        auto* s = at_swamp<game::LegacySwamp>(c.cls, c.level);
        EXPECT_EQ(g().swampwalking, 1);
        // Water and the box are offered at a locked swamp too. The gate decides just between Fish
        // and the lock.
        EXPECT_TRUE(shown(s, "Fill") && shown(s, "Box"));
        EXPECT_EQ(shown(s, "Fish"), c.open);
        EXPECT_EQ(shown(s, "locked"), !c.open);
        g().fishingXP = kLevelXP[6];  // passing the gate inside changes nothing until the next entry
        h.frames(1);
        EXPECT_EQ(shown(s, "Fish"), c.open);
        walk_away();
        EXPECT_EQ(g().swampwalking, 0);
        for (const char* p : {"Fish", "Fill", "Box", "locked"}) EXPECT_FALSE(shown(s, p)) << p;
        // The next case puts its swamp on the same spot, so this one has to go first.
        s->queue_free();
    }
}

TEST_F(LegacySwamps, EveryHookBringsACarpOrAPikeAndSpendsTheBait) {
    auto* s = at_swamp<game::Swamplevel5>("Swamplevel5", 5);
    // Without the rod the button still answers, but with a message instead of the fishing menu.
    ASSERT_TRUE(press(s, "Fish"));
    EXPECT_EQ(message(), "fish");
    g().tool_equiped = "FishingRod";
    ASSERT_TRUE(press(s, "Fish"));
    // All three flags are set at once, so the sum is 3. One missing flag would make it smaller.
    EXPECT_EQ(g().fishing + g().proformingaction + g().hide_menu_buttons, 3);
    EXPECT_FALSE(shown(s, "Fish") || shown(s, "Fill"));
    EXPECT_TRUE(shown(s, "Box"));

    ASSERT_TRUE(press(s, menu("Cast")));
    EXPECT_EQ(message(), "no_bait");
    // A cast refused for lack of bait leaves the state as it was, so the same button can be
    // pressed again.
    EXPECT_EQ(g().fishingCast, 0);
    give(game::MaterialId::Worm, 3);
    ASSERT_TRUE(press(s, menu("Cast")));
    EXPECT_EQ(g().fishingCast, 1);
    EXPECT_EQ(g().fishing, 0);

    struct Fish {
        game::FoodId id;
        const char *name, *icon;
    };
    const Fish kByRoll[] = {{game::FoodId::RawCarp, "Raw Carp", "Assets/items/icon_carp.png"},
                            {game::FoodId::RawPike, "Raw Pike", "Assets/items/icon_pike.png"}};
    // Four hooks follow one cast and three worms, so the last one is pressed with the bait used
    // up.
    for (int hook = 1; hook <= 4; ++hook) {
        SCOPED_TRACE("hook " + std::to_string(hook));
        // Foretells the catch on a copy, so the game's own generator does not move. This holds as
        // long as Hook reseeds and takes its first number for the fish. Another draw before that
        // one would break the forecast.
        bc::Random copy = h.tree().rng();
        copy.reseed();
        const Fish& want = kByRoll[copy.randi() % 2];
        // Emptied each time, so that the single entry checked below is this hook's catch.
        food->clear();
        probe();
        ASSERT_TRUE(press(s, menu("Hook")));
        EXPECT_EQ(g().fishingHook, 1);
        EXPECT_EQ(g().fishingCast, 0);
        ASSERT_EQ(food->size(), 1u);
        EXPECT_EQ(food->at(0).id, game::item_id(want.id));
        EXPECT_EQ(food->at(0).name, want.name);
        EXPECT_EQ(food->at(0).image, want.icon);
        // Each catch adds 100 to the experience set on arrival, so after the third hook it stands
        // 300 higher.
        EXPECT_EQ(g().fishingXP, kLevelXP[5] + 100 * hook);
        EXPECT_EQ(xp_pop_up(), "FishingXP");
        // The worms go 2, 1, 0 and then stay at 0, since the count cannot fall below nothing.
        EXPECT_EQ(count(*materials, game::MaterialId::Worm), std::max(0, 3 - hook));
    }

    ASSERT_TRUE(press(s, menu("Exit")));
    // Leaving must clear every flag of the session, or the player would stay busy with the menu
    // buttons hidden.
    EXPECT_EQ(g().fishing + g().fishingCast + g().fishingHook + g().proformingaction + g().hide_menu_buttons, 0);
    EXPECT_FALSE(shown(s, menu("")));
    EXPECT_TRUE(shown(s, "Fish") && shown(s, "Fill"));
    g().waterskin = 0;
    ASSERT_TRUE(press(s, "Fill"));
    EXPECT_EQ(g().waterskin, 10);
}

TEST_F(LegacySwamps, TheLevelThreeChooserStepsThroughItsThreeBaits) {
    auto* s = at_swamp<game::Swamplevel3>("Swamplevel3", 3);
    g().tool_equiped = "FishingRod";
    ASSERT_TRUE(press(s, "Fish"));
    const std::string dir = "Assets/Materials and items/Materials/";
    const char* const pictures[] = {"Fly.png", "Leach.png", "FishBait.png"};
    // The first press moves the bait from 0 to 1, so the pictures are listed from there: 1 is the
    // fly, 2 the leach, and the third press wraps to 0, the fish bait.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(press(s, menu("Bait")));
        EXPECT_EQ(s->bait, (i + 1) % 3);
        EXPECT_EQ(bait_picture(s), dir + pictures[i]);
    }
    // The loop ended on 0, so one more press brings back 1.
    ASSERT_TRUE(press(s, menu("Bait")));  // the fly
    give(game::MaterialId::Worm, 5);
    ASSERT_TRUE(press(s, menu("Cast")));
    EXPECT_EQ(message(), "no_bait");  // worms are not the bait chosen
    give(game::MaterialId::Fly, 2);
    ASSERT_TRUE(press(s, menu("Cast")));
    EXPECT_EQ(g().fishingCast, 1);
    ASSERT_TRUE(press(s, menu("Hook")));
    // One cast and one hook together cost a single fly, and the worms carried along are not
    // touched.
    EXPECT_EQ(count(*materials, game::MaterialId::Fly), 1);
    EXPECT_EQ(count(*materials, game::MaterialId::Worm), 5);
}

}  // namespace
