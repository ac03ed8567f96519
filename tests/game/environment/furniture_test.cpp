// The moving decoration and the area furniture: scroller speeds, the drifting background layer,
// walk stoppers, the camera switch, the cave and the firefly swarms.
#include "game/environment/furniture.h"

#include <gtest/gtest.h>

#include "engine/scene/camera_path.h"
#include "engine/scene/label.h"
#include "game/core/links.h"
#include "game/environment/Cave.h"
#include "game/environment/scrollers.h"
#include "game/items/item_stacks.h"
#include "tests/game/environment/sky_fixture.h"

namespace {

using game::GameHarness;
using namespace envtest;

// A long straight path with one follower carrying `picture`, placed in the world.
template <class T>
T* ride(GameHarness& h, int type = 0) {
    // Builds the tree from the leaf up and gives it to the world, which then owns all of it. The
    // returned pointer is good only while that world lives.
    auto path = std::make_unique<bc::Path2D>();
    // Every ride adds a child to the world, so the child count gives each path a name of its own.
    path->set_name("TestPath" + std::to_string(h.world()->child_count()));
    path->set_points({bc::Value(bc::Vec2(0, 0)), bc::Value(bc::Vec2(100000, 0))});
    auto follow = std::make_unique<bc::PathFollow2D>();
    follow->set_name("Follow");
    auto pic = std::make_unique<T>();
    pic->set_name("Picture");
    // Only the clouds use `type`, so for the other pictures the argument is ignored. It is set
    // before the picture joins the world, so the picture has its type from its first frame.
    if constexpr (std::is_same_v<T, game::LightClouds>) pic->type = type;
    T* raw = follow->add(std::move(pic));
    path->add(std::move(follow));
    h.world()->add(std::move(path));
    return raw;
}

// Takes 60 frames as one second and returns how far the follower went along its path. The picture
// must sit directly under a follower, and the path must be long enough not to wrap in that time:
// even the rain's 3000 is far short of the 100000 that `ride` lays out.
double moved_in_a_second(GameHarness& h, bc::Node* picture) {
    auto* f = dynamic_cast<bc::PathFollow2D*>(picture->parent());
    double start = f->offset();
    h.frames(60);
    return f->offset() - start;
}

TEST(Scrollers, EachRunsAtItsSpeedAndUnknownCloudsStandStill) {
    GameHarness h;
    h.enter_area(1);
    // Types 0 to 2 have speeds of their own; 3 and -1 stand for unknown types on either side of
    // that range and must not move at all.
    const std::pair<int, double> clouds[] = {{0, 10}, {1, 5}, {2, 1}, {3, 0}, {-1, 0}};
    for (auto [type, speed] : clouds) EXPECT_NEAR(moved_in_a_second(h, ride<game::LightClouds>(h, type)), speed, 1e-6);
    EXPECT_NEAR(moved_in_a_second(h, ride<game::Rain>(h)), 3000, 1e-6);
    EXPECT_NEAR(moved_in_a_second(h, ride<game::snow>(h)), 500, 1e-6);
    // The area's own rain loops on its path whatever the weather.
    auto* follow = h.node_as<bc::PathFollow2D>("SceneLoaded/World/Rain/Fall/RainPath/RainFollow");
    h.frames(30);
    // At the 3000 a second measured above, 30 frames cover 1500, which is more than the 1080
    // allowed here, so the offset stays in range only by starting over.
    EXPECT_GE(follow->offset(), 0);
    EXPECT_LT(follow->offset(), 1080);
}

class Drift : public ::testing::Test {
protected:
    void SetUp() override {
        h.enter_area(1);
        layer = h.node_as<game::MovingBackGround>("SceneLoaded/World/Sky/Sky/Background/Far");
        ASSERT_NE(layer, nullptr);
    }
    // Press and release must give the same source name, here "test", for the release to end this
    // hold.
    void hold(const char* action) { h.tree().input().press_action(action, "test"); }
    void release(const char* action) { h.tree().input().release_action(action, "test"); }
    GameHarness h;
    game::MovingBackGround* layer = nullptr;
};

// The layer moves against the walk: right gives -1 and left gives 1. Input read in a frame first
// fills `Input_direction`, and `direction` follows later, which is why x hasn't changed after the
// first frame. After the release the layer keeps its direction while the speed runs down, reaching
// 0 within 11 frames.
TEST_F(Drift, TheLayerDriftsAgainstTheWalkAfterOneFrameAndGlidesToAStop) {
    EXPECT_EQ(layer->MAX_SPEED, 10);
    double x0 = layer->position.x;
    hold("walk_right");
    h.frames(1);
    EXPECT_EQ(layer->Input_direction, -1);
    EXPECT_EQ(layer->direction, 0);  // the first frame still moves the old way: not at all
    EXPECT_EQ(layer->position.x, x0);
    h.frames(59);
    EXPECT_EQ(layer->direction, -1);
    EXPECT_EQ(layer->speed, 10);
    EXPECT_LT(layer->position.x, x0);
    release("walk_right");
    double x1 = layer->position.x;
    h.frames(1);
    EXPECT_LT(layer->position.x, x1);  // glides on
    h.frames(10);
    EXPECT_EQ(layer->speed, 0);
    hold("walk_left");
    hold("walk_right");
    h.frames(2);
    EXPECT_EQ(layer->direction, 1);  // both held: as for walk-left
    release("walk_left");
    release("walk_right");
}

// Walk-left stays held from start to end, so a speed of 0 can come only from the busy flag or the
// camera switch. Being busy makes the layer slow down as a release does, not stop dead: after 2
// frames it is below 10 and after 12 it stands.
TEST_F(Drift, BusyOrInACameraSwitchTheWalkIsIgnoredAndSpeedNeverPassesTheMaximum) {
    hold("walk_left");
    h.frames(30);
    h.g().proformingaction = 1;
    h.frames(2);
    EXPECT_EQ(layer->Input_direction, 0);
    EXPECT_LT(layer->speed, 10);
    h.frames(10);
    EXPECT_EQ(layer->speed, 0);
    h.g().proformingaction = 0;
    h.g().camera_switch = 1;
    h.frames(5);
    EXPECT_EQ(layer->speed, 0);
    h.g().camera_switch = 0;
    // `process` is called directly because a normal frame can't be this long. The speed is capped
    // at 10 however much the long step would add, and the velocity is speed times step, 10 * 5 =
    // 50.
    layer->process(5.0);  // one very long frame
    EXPECT_EQ(layer->speed, 10);
    EXPECT_EQ(layer->velocity, 50);
    release("walk_left");
    // Types 0, 1 and 2 give 10, 20 and 30, and one outside that range falls back to 10.
    const std::pair<int, double> speeds[] = {{0, 10}, {1, 20}, {2, 30}, {3, 10}, {-4, 10}};
    for (auto [type, max] : speeds) EXPECT_EQ(game::MovingBackGround::max_speed_for(type), max);
}

// A body standing in for the player, or a stranger.
bc::KinematicBody2D* add_body(GameHarness& h, const char* group, bc::Vec2 at) {
    // A null group makes the stranger, a body like the player's that belongs to no group. The
    // empty collision mask leaves it nothing to collide with, so it stays where the test puts it.
    // The world owns the body.
    auto b = std::make_unique<bc::KinematicBody2D>();
    b->set_name(std::string("Body_") + (group ? group : "none"));
    if (group) b->add_to_group(group);
    b->collision_mask = 0;
    b->size = {56, 230};
    b->shape_offset = {0, -115};
    b->position = at;
    return h.world()->add(std::move(b));
}

TEST(Furniture, WalkStoppersHoldTheFlagOfTheirOwnSideWhileThePlayerIsInside) {
    GameHarness h;
    h.enter_area(1);
    game::global& g = h.g();
    auto* player = h.node_as<bc::Node2D>("SceneLoaded/World/MainPlayer");
    auto* stranger = add_body(h, nullptr, {60, 860});
    h.frames(1);
    EXPECT_EQ(g.stopleft, 0);  // only the player counts
    // The stranger is moved out of the left stopper before the player's turn, so the flags below
    // depend on the player alone.
    stranger->position = {3000, 860};
    struct Row {
        double x;
        int left, right;
    };
    // The rows run in order and depend on each other: each return to 3000 checks that leaving a
    // stopper clears the flag raised in the row before.
    for (Row r : {Row{60, 1, 0}, Row{3000, 0, 0}, Row{7630, 0, 1}, Row{3000, 0, 0}}) {
        player->position = {r.x, 860};
        h.frames(1);
        EXPECT_EQ(g.stopleft, r.left) << r.x;
        EXPECT_EQ(g.stopright, r.right) << r.x;
    }
    // Leaving one stopper clears only its own flag; a stopper of another type does nothing.
    g.stopright = 1;
    player->position = {60, 860};
    h.frames(1);
    player->position = {3000, 860};
    h.frames(1);
    EXPECT_EQ(g.stopright, 1);
    // The type is changed while the area runs, and the next entry must raise no flag, so the
    // stopper has to look at its type when the player enters, not only at the start.
    h.node_as<game::WalkStopper>("SceneLoaded/World/MoveableWorld/WalkStopperLeft")->type = 2;
    player->position = {60, 860};
    h.frames(1);
    EXPECT_EQ(g.stopleft, 0);
}

// The walk goes from the mouth at 5400 to the chamber at 9000, on into the stretch where the view
// holds, and back. Presses move the player at once, so its position is checked without a frame,
// while the view, the flags and the buttons need one to follow.
TEST(Furniture, TheCaveTakesThePlayerInAndTheViewHoldsStillInside) {
    GameHarness h;
    h.enter_area(7);
    h.frames(1);  // the entry animation places the player: let it finish first
    game::global& g = h.g();
    auto* player = h.node_as<bc::Node2D>("SceneLoaded/World/MainPlayer");
    auto* camera = h.node_as<bc::Camera2D>("SceneLoaded/World/MainPlayer/Camera2D");
    const std::string cave = "SceneLoaded/World/MoveableWorld/Cave";
    EXPECT_FALSE(h.press(cave + "/enter"));  // hidden until the player stands at the mouth
    player->position = {5400, 860};
    h.frames(1);
    ASSERT_TRUE(h.press(cave + "/enter"));
    EXPECT_EQ(player->position.x, 9000);
    h.frames(1);
    bc::Vec2 view = h.tree().view_origin();
    EXPECT_GE(view.x, 8400 - 1);  // the view has come to the chamber
    player->position = {9700, 860};  // walking on into the still stretch
    h.frames(1);
    EXPECT_EQ(g.camera_switch, 1);
    EXPECT_FALSE(camera->is_current());
    // The player walks 400 further, yet the view must equal the one saved before the still
    // stretch, so the hold keeps the view and doesn't snap it elsewhere.
    player->position = {10100, 860};
    h.frames(1);
    EXPECT_EQ(h.tree().view_origin(), view);
    player->position = {9000, 860};
    h.frames(1);
    // The player has left the mouth, so the way in is hidden again and only the way out can be
    // pressed.
    EXPECT_FALSE(h.node_as<bc::Node2D>(cave + "/enter")->visible);
    ASSERT_TRUE(h.press(cave + "/exit"));
    EXPECT_EQ(player->position.x, 5400);
    h.frames(2);
    EXPECT_EQ(g.camera_switch, 0);
    EXPECT_TRUE(camera->is_current());
    // The camera is current again and the view has left the chamber, where its x was at least
    // 8399.
    EXPECT_LT(h.tree().view_origin().x, 7680);
}

class Swarm : public ::testing::Test {
protected:
    void enter(int carried_time) {
        // The time has to be carried in before the area is entered, because the swarm takes its
        // state from it as the area starts. The tests use 1900 for day and 4000 for night.
        envtest::carry(h).time = carried_time;
        h.enter_area(1);
        h.frames(1);  // the entry animation's pose settles
        swarm = h.node_as<game::fireflies>("SceneLoaded/World/MoveableWorld/fireflies/Swarm1");
        ASSERT_NE(swarm, nullptr);
        collect = h.node_as<bc::Node2D>("SceneLoaded/World/MoveableWorld/fireflies/Swarm1/Collect");
        player = h.node_as<bc::Node2D>("SceneLoaded/World/MainPlayer");
    }
    // The player's own trigger area goes with it.
    void step_in() {
        // Only the swarm's x is used; y stays at the ground height of 860. The frame lets the
        // swarm notice the player, and `step_out` needs its own frame in the same way.
        player->position = {swarm->position.x, 860};
        h.frames(1);
    }
    void step_out() {
        player->position = {4000, 860};
        h.frames(1);
    }
    GameHarness h;
    game::fireflies* swarm = nullptr;
    bc::Node2D* collect = nullptr;
    bc::Node2D* player = nullptr;
};

// The swarm's visibility follows `firefly` on the next frame, but the Collect button is decided
// only at the moment the player enters. A player already inside at nightfall therefore sees the
// flies without the button until it steps out and in again.
TEST_F(Swarm, ByDayTheSwarmHidesAndOffersNothingUntilEnteredAgainAtNight) {
    enter(1900);  // the area's first frame has run
    EXPECT_FALSE(swarm->visible);
    EXPECT_EQ(swarm->temp_firefly, 0);
    step_in();
    EXPECT_FALSE(collect->visible);
    h.g().firefly = 1;  // night falls while the player stands in it
    h.frames(1);
    EXPECT_TRUE(swarm->visible);
    EXPECT_FALSE(collect->visible);
    step_out();
    step_in();
    EXPECT_TRUE(collect->visible);
}

// The frames add up to 50 + 50 + 1: after 100 the stacks are still empty, and the next frame gives
// the flies. The second press comes halfway; if it started the count again, nothing would be there
// at frame 101.
TEST_F(Swarm, CollectingTakesAHundredAndOneFramesAndGivesTenFlies) {
    enter(4000);
    const game::ItemStacks& materials = *game::Links::of(h.root()).material_stacks;
    step_in();
    ASSERT_TRUE(h.press("SceneLoaded/World/MoveableWorld/fireflies/Swarm1/Collect"));
    game::global& g = h.g();
    // Three flags of 1 each: the pickup, the busy player and the swarm's own count are all started
    // by the press itself, before a frame runs.
    EXPECT_EQ(g.pickup + g.proformingaction + swarm->minus, 3);
    h.frames(50);
    ASSERT_TRUE(h.press("SceneLoaded/World/MoveableWorld/fireflies/Swarm1/Collect"));  // changes nothing
    g.firefly = 0;  // the night ends meanwhile: the swarm hides, the collect goes on
    h.frames(50);
    EXPECT_FALSE(swarm->visible);
    EXPECT_TRUE(materials.empty());
    h.frames(1);
    ASSERT_EQ(materials.size(), 1u);
    EXPECT_EQ(materials[0].id, 16);
    EXPECT_EQ(materials[0].quantity, 10);
    EXPECT_EQ(g.collectbait, 1);
    EXPECT_EQ(h.node_as<bc::Label>("UI/Labels/items/content/lines/line1")->text, "Fly + 10");
    EXPECT_EQ(g.pickup + g.proformingaction, 0);
    // The collected swarm is removed from the tree, so the fixture's `swarm` and `collect`
    // pointers must not be used from here on. Its neighbour stays, which shows that only the swarm
    // collected from is taken away.
    EXPECT_EQ(h.node("SceneLoaded/World/MoveableWorld/fireflies/Swarm1"), nullptr);
    EXPECT_NE(h.node("SceneLoaded/World/MoveableWorld/fireflies/Swarm2"), nullptr);
}

}  // namespace
