// The build spot: every blueprint placed ahead of the player by its facing, for its materials,
// experience and objective; the rotations through each area's structure nodes; the cost checked
// again at Build.
#include "engine/scene/sprite.h"
#include "game/camp/BuildSpot.h"
#include "game/camp/recipes.h"
#include "game/core/global.h"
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

// The blueprints as the game must have them, written out here on its own: the preview, the nodes
// of the area's structures in the order they are used, the counter of that rotation, and how far
// ahead of the player and how much higher the structure stands.
struct Want {
    int number;
    const char* picture;
    std::vector<std::string> nodes;
    int game::global::*counter;
    double offset, rise;
};
// clang-format off
const Want kBlueprints[] = {
    {1, "Assets/structures/buildspots/Campfire-logs.png",
     {"Campfire", "Campfire1", "Campfire2", "Campfire3", "Campfire4", "Campfire5"}, &game::global::campfirespawned, 120, 0},
    {2, "Assets/structures/buildspots/sticktent.png", {"StickTent", "StickTent1", "StickTent2"},
     &game::global::tentsspawned, 180, 0},
    {3, "Assets/structures/buildspots/hideten.png", {"HideTent", "HideTent2", "HideTent3"},
     &game::global::hidetentspawned, 180, 0},
    {4, "Assets/structures/buildspots/TanningRack.png", {"TanningRack"}, nullptr, 155, 115},
    {5, "Assets/structures/buildspots/workbench.png", {"WorkBench"}, nullptr, 185, 0},
    {7, "Assets/structures/buildspots/FurnaceNormal.png", {"Furnace"}, nullptr, 185, 0},
};
// clang-format on

TEST_F(BuildSpotTest, EveryBlueprintStandsAheadOfThePlayerForItsMaterials) {
    ASSERT_EQ(game::blueprints().size(), std::size(kBlueprints));
    for (const Want& bp : kBlueprints) {
        const game::Blueprint* game_bp = game::blueprint(bp.number);
        ASSERT_NE(game_bp, nullptr) << bp.number;
        EXPECT_EQ(std::vector<std::string>(game_bp->nodes.begin(), game_bp->nodes.end()), bp.nodes);
        EXPECT_EQ(game_bp->counter, bp.counter);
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
            EXPECT_EQ(spot()->get_node_as<bc::Sprite>("Preview")->texture, bp.picture);
            ASSERT_TRUE(build());
            double dx = std::string(side) == "left" ? -bp.offset : bp.offset;
            EXPECT_EQ(at(bp.nodes[0]), bc::Vec2(kPlayerX + dx, kGround - bp.rise));
            EXPECT_TRUE(materials->empty());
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
        stand_at(1000 + 300 * i);
        choose_blueprint(1);
        ASSERT_TRUE(build());
    }
    EXPECT_EQ(at("Campfire5").x, 1000 + 300 * 5 + 120);
    EXPECT_EQ(g().campfirespawned, 0);
    stand_at(4000);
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
    enter(2);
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
    materials->remove_from_one_stack(game::item_id(game::MaterialId::Wood), 1);  // a wood burnt meanwhile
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
