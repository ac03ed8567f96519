// The build spot: every blueprint placed ahead of the player by its facing, for its materials,
// experience and objective; the rotations through each area's structure nodes; the cost checked
// again at Build.
#include "engine/scene/sprite.h"
#include "game/camp/BuildSpot.h"
#include "game/camp/recipes.h"
#include "game/core/global.h"
#include "game/ui/craft/CraftMenu.h"
#include "tests/support/camp_fixture.h"

namespace {

using camp_test::Camp;
using camp_test::kGround;
using camp_test::kPlayerX;

class BuildSpotTest : public Camp {
protected:
    game::BuildSpot* spot() { return pos_root->get_node_as<game::BuildSpot>("BuildSpot"); }
    // What the craft menu does once it has found a blueprint's materials.
    void choose_blueprint(int number) {
        const game::Recipe& r = *game::blueprint_recipe(number);
        for (const game::Need& n : r.needs) give(n.id, n.amount);
        g().buildblueprint = number;
        spot()->buildspot();
    }
    bool build() { return press(spot(), "Holder/build"); }
    bc::Vec2 at(const std::string& name) { return structure_as<bc::Node2D>(name)->position; }
};

TEST_F(BuildSpotTest, EveryBlueprintStandsAheadOfThePlayerForItsMaterials) {
    ASSERT_EQ(game::blueprints().size(), 6u);
    for (const game::Blueprint& bp : game::blueprints()) {
        for (const char* side : {"right", "left"}) {
            SCOPED_TRACE(std::to_string(bp.number) + " " + side);
            const game::Recipe& r = *game::blueprint_recipe(bp.number);
            clear_lists();
            face(side);
            g().craftingXP = 0;
            if (r.on_done) g().*(r.on_done) = 0;
            if (bp.counter) g().*(bp.counter) = 0;
            choose_blueprint(bp.number);
            EXPECT_TRUE(spot()->visible);
            EXPECT_EQ(spot()->get_node_as<bc::Sprite>("Preview")->texture, r.icon);
            ASSERT_TRUE(build());
            double dx = std::string(side) == "left" ? -bp.offset : bp.offset;
            EXPECT_EQ(at(bp.nodes[0]), bc::Vec2(kPlayerX + dx, kGround - bp.rise));
            EXPECT_TRUE(materials->stacks.empty());
            EXPECT_EQ(g().craftingXP, r.xp);
            if (r.on_done) {
                EXPECT_EQ(g().*(r.on_done), 1);
            }
            EXPECT_FALSE(spot()->visible);
            h.frames(1);
        }
    }
    EXPECT_EQ(g().buildshelter, 1);  // both tents set it; the tanning rack sets nothing
}

TEST_F(BuildSpotTest, RotationsTurnThroughTheNodesAndCarryOnInTheNextArea) {
    const bc::Vec2 parked = at("Campfire");
    for (int i = 0; i < 6; ++i) {
        player->position.x = 1000 + 300 * i;
        choose_blueprint(1);
        ASSERT_TRUE(build());
    }
    EXPECT_EQ(at("Campfire5").x, 1000 + 300 * 5 + 120);
    EXPECT_EQ(g().campfirespawned, 0);
    player->position.x = 4000;
    choose_blueprint(1);
    ASSERT_TRUE(build());
    EXPECT_EQ(at("Campfire").x, 4120);  // the seventh moves the first again
    EXPECT_NE(parked, at("Campfire"));

    for (int i = 0; i < 4; ++i) {
        choose_blueprint(2);
        ASSERT_TRUE(build());
    }
    EXPECT_EQ(g().tentsspawned, 1);
    EXPECT_EQ(at("StickTent").x, 4180);

    // Two campfires here, then one in the next area: that one is the next area's Campfire3.
    choose_blueprint(1);
    ASSERT_TRUE(build());
    choose_blueprint(1);
    ASSERT_TRUE(build());
    EXPECT_EQ(g().campfirespawned, 3);
    choose_blueprint(1);  // shown when the area is left
    h.enter_area(2);
    install_player();
    EXPECT_FALSE(spot()->visible);
    EXPECT_EQ(g().buildblueprint, 1);
    const bc::Vec2 parked_here = at("Campfire");
    choose_blueprint(1);
    ASSERT_TRUE(build());
    EXPECT_EQ(at("Campfire3").x, kPlayerX + 120);
    EXPECT_EQ(at("Campfire"), parked_here);
}

TEST_F(BuildSpotTest, ChoosingAgainOnlyChangesThePictureAndTheBlueprint) {
    choose_blueprint(2);
    choose_blueprint(5);
    EXPECT_EQ(spot()->get_node_as<bc::Sprite>("Preview")->texture, game::blueprint_recipe(5)->icon);
    ASSERT_TRUE(build());
    EXPECT_EQ(at("WorkBench").x, kPlayerX + 185);
    EXPECT_EQ(count(*materials, 3), 30);  // the stick tent's sticks were never taken
}

TEST_F(BuildSpotTest, MaterialsSpentBeforeBuildBuildNothing) {
    choose_blueprint(5);
    const bc::Vec2 parked = at("WorkBench");
    materials->stacks.remove_from_one_stack(game::item_id(game::MaterialId::Wood), 1);  // a wood burnt meanwhile
    ASSERT_TRUE(build());
    EXPECT_EQ(at("WorkBench"), parked);
    EXPECT_EQ(g().craftingXP, 0);
    EXPECT_EQ(g().craftaworkbench, 0);
    EXPECT_EQ(count(*materials, 3), 10);
    EXPECT_EQ(last(spot(), "AnimationPlayer"), "NoMats");
    EXPECT_TRUE(spot()->visible);  // still offered, for when the wood is back
}

TEST_F(BuildSpotTest, TheBuildButtonReadsTheRightWayRoundWhenThePlayerFacesLeft) {
    choose_blueprint(1);
    face("left");
    h.frames(1);
    auto* holder = spot()->get_node_as<bc::Node2D>("Holder");
    EXPECT_EQ(holder->global_transform().a, 1);
    face("right");
    h.frames(1);
    EXPECT_EQ(holder->global_transform().a, 1);
}

}  // namespace
