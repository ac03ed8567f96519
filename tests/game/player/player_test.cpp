// The player character: walking with the stoppers and the busy flag, gaits, the body-animation
// precedence, step sounds, the ripple, the held tool, death, the camera and the save record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/animation.h"
#include "engine/scene/audio_player.h"
#include "engine/scene/camera_path.h"
#include "engine/scene/canvas.h"
#include "game/player/MainPlayer.h"
#include "game/player/Tool.h"
#include "tests/support/game_harness.h"

namespace {

using game::GameHarness;
using game::global;
using game::MainPlayer;

// Each test gets a harness of its own with area 1 loaded. The pointers lead into that area's
// scene, so a test that enters another area would have to fetch them again.
class Player : public ::testing::Test {
protected:
    void SetUp() override {
        h.enter_area(1);
        p = h.node_as<MainPlayer>("SceneLoaded/World/MainPlayer");
        ASSERT_NE(p, nullptr);
        body = h.node_as<bc::AnimationPlayer>("SceneLoaded/World/MainPlayer/AnimationPlayer");
        hip = h.node_as<bc::Node2D>("SceneLoaded/World/MainPlayer/hip");
        // Two frames let the player choose its first animation, so a test starts from a standing
        // figure.
        h.frames(2);
    }
    // The action stays down over any number of frames until release is called with the same action
    // and the same source name, "test".
    void hold(const char* action) { h.tree().input().press_action(action, "test"); }
    void release(const char* action) { h.tree().input().release_action(action, "test"); }
    bc::AudioPlayer* steps(const char* name) { return h.node_as<bc::AudioPlayer>(std::string("SceneLoaded/World/MainPlayer/") + name); }
    double x() const { return p->position.x; }

    GameHarness h;
    MainPlayer* p = nullptr;
    bc::AnimationPlayer* body = nullptr;
    bc::Node2D* hip = nullptr;
};

TEST_F(Player, WalksRightFromRestAndStopsAtOnceOnRelease) {
    EXPECT_EQ(body->current_animation(), "Idle");
    double start = x();
    hold("walk_right");
    h.frames(60);
    // Speed grows by 500 a second, which is 500/60 a frame, and each frame moves by the speed it
    // has just reached. The first 24 frames give 500/3600 * (1 + 2 + ... + 24) = 41.7, the other
    // 36 give 36 * 200/60 = 120, together 161.7.
    EXPECT_NEAR(x() - start, 161.7, 0.5);  // 0.4 s speeding up to 200, then 200 a second
    EXPECT_EQ(p->facing, "right");
    EXPECT_EQ(hip->scale.x, 1);
    EXPECT_EQ(body->current_animation(), "Walk");
    EXPECT_EQ(body->speed_scale, 3);
    release("walk_right");
    // Taken after the release but before the next frame, so even one more frame of movement would
    // show.
    double at = x();
    h.frames(1);
    EXPECT_EQ(x(), at);
    EXPECT_NEAR(p->speed, 200 - 500.0 / 60, 1e-9);  // the speed decays instead
    h.frames(2);
    EXPECT_EQ(body->current_animation(), "Idle");

    hold("walk_left");
    h.frames(10);
    EXPECT_EQ(p->facing, "left");
    // The figure is mirrored by a negative scale on the hip; pos_root is turned separately,
    // through an animation player of its own.
    EXPECT_EQ(hip->scale.x, -1);
    EXPECT_EQ(h.node_as<bc::Node2D>("SceneLoaded/World/MainPlayer/pos_root")->scale.x, -1);
    EXPECT_EQ(h.node_as<bc::AnimationPlayer>("SceneLoaded/World/MainPlayer/pos_root/AnimationPlayer")->last_played(), "facing_left");
}

TEST_F(Player, DirectionFollowsTheInputsTheStoppersAndTheBusyFlag) {
    // The three flags and the two keys go in, and the direction comes out: -1 left, 0 standing, 1
    // right.
    struct Case {
        int stopleft, stopright, busy;
        bool left, right;
        int direction;
    };
    // Left wins when both keys are held, and a blocked left does not fall back to right: stopleft
    // with both keys gives 0. With both stoppers up, left still walks and only right is held, so
    // the stoppers are not simply two independent blocks.
    const Case cases[] = {
        {0, 0, 0, true, false, -1}, {0, 0, 0, false, true, 1}, {0, 0, 0, true, true, -1}, {0, 0, 0, false, false, 0},
        {1, 0, 0, true, false, 0},  {1, 0, 0, false, true, 1}, {1, 0, 0, true, true, 0},  {0, 1, 0, false, true, 0},
        {0, 1, 0, true, false, -1}, {1, 1, 0, true, false, -1}, {1, 1, 0, false, true, 0}, {0, 0, 1, true, false, 0},
        {0, 0, 1, false, true, 0},
    };
    global& g = h.g();
    int moves = 0;
    // Counts how often the player raises "move". The count is set to zero in each case, so three
    // frames with a key held must give exactly 3.
    p->connect_fn("move", p, [&](const bc::SignalArgs&) { ++moves; });
    for (const Case& c : cases) {
        g.stopleft = c.stopleft;
        g.stopright = c.stopright;
        g.proformingaction = c.busy;
        if (c.left) hold("walk_left");
        if (c.right) hold("walk_right");
        double before = x();
        moves = 0;
        h.frames(3);
        std::string what = "stop " + std::to_string(c.stopleft) + std::to_string(c.stopright) + " busy " +
                           std::to_string(c.busy) + " held " + std::to_string(c.left) + std::to_string(c.right);
        EXPECT_EQ(p->direction, c.direction) << what;
        // Brings the distance walked down to its sign, so that it can be compared with the
        // direction: a smaller x gives -1, an unchanged one 0.
        EXPECT_EQ(x() < before ? -1 : x() > before ? 1 : 0, c.direction) << what;
        EXPECT_EQ(moves, c.left || c.right ? 3 : 0) << what;  // raised even when blocked or busy
        // Both keys are let go whichever was held. The 30 frames that follow let the speed run
        // out, so the next case starts from rest.
        release("walk_left");
        release("walk_right");
        h.frames(30);
    }
}

TEST_F(Player, BusyStopsTheStepsAndTheBodyWhileMoveIsStillRaised) {
    hold("walk_right");
    h.frames(5);
    EXPECT_TRUE(steps("walk_steps")->is_playing());
    // The walking sound does not begin at its start but at position 1.
    EXPECT_DOUBLE_EQ(steps("walk_steps")->started_from(), 1);
    h.g().proformingaction = 1;
    // The speed built up over five frames is still there when the flag is raised, so this also
    // shows that no leftover speed carries a busy player on.
    double at = x();
    h.frames(3);
    EXPECT_EQ(x(), at);
    EXPECT_FALSE(steps("walk_steps")->is_playing());
    EXPECT_EQ(p->step_sound, 0);
}

TEST_F(Player, GaitsSetTopSpeedAnimationRippleAndSteps) {
    global& g = h.g();
    g.running = 1;
    hold("walk_right");
    // At 500/60 a frame, 31 frames give 258.3, still under 260; the 32nd would give 266.7 and is
    // cut to 260.
    h.frames(31);
    EXPECT_LT(p->speed, 260);
    h.frames(1);  // 0.52 s from rest
    EXPECT_NEAR(p->speed, 260, 1e-6);
    EXPECT_EQ(body->current_animation(), "Running");
    EXPECT_TRUE(steps("run_steps")->is_playing());
    EXPECT_FALSE(steps("walk_steps")->is_playing());

    g.running = 0;  // the next frame lowers the top speed, the one after clamps the speed to it
    h.frames(1);
    EXPECT_EQ(p->MAX_SPEED, 200);
    EXPECT_GT(p->speed, 200);
    h.frames(1);
    EXPECT_EQ(p->speed, 200);
    EXPECT_TRUE(steps("walk_steps")->is_playing());
    EXPECT_FALSE(steps("run_steps")->is_playing());
    EXPECT_DOUBLE_EQ(steps("walk_steps")->started_from(), 1);

    auto* ripple = h.node_as<bc::Node2D>("SceneLoaded/World/MainPlayer/water_ripple");
    auto* ripple_player = h.node_as<bc::AnimationPlayer>("SceneLoaded/World/MainPlayer/water_ripple/AnimationPlayer");
    // Both flags are up together, and wading must win: the top speed stays 200 instead of 260, and
    // the wading sound plays in place of the running one.
    g.running = 1;
    g.swampwalking = 1;  // running stays wading
    h.frames(2);
    EXPECT_EQ(p->MAX_SPEED, 200);
    EXPECT_EQ(body->current_animation(), "SwampWalking");
    EXPECT_TRUE(steps("wade_steps")->is_playing());
    EXPECT_TRUE(ripple->visible);
    EXPECT_EQ(ripple_player->current_animation(), "water");

    release("walk_right");
    h.frames(2);
    EXPECT_EQ(body->current_animation(), "SwampIdle");
    // The ripple has two animations: "water" while the player wades and "water_ripple" while he
    // stands in the swamp.
    EXPECT_EQ(ripple_player->current_animation(), "water_ripple");
    EXPECT_FALSE(steps("wade_steps")->is_playing());
    g.swampwalking = 0;
    h.frames(2);
    EXPECT_FALSE(ripple->visible);
    EXPECT_EQ(body->current_animation(), "Idle");
}

// The firefly flag stands for night here. While it is up, wading neither shows the ripple nor
// changes it, so the ripple keeps whatever state it had by day.
TEST_F(Player, AtNightTheWadingGaitLeavesTheRippleAsItWas) {
    global& g = h.g();
    auto* ripple = h.node_as<bc::Node2D>("SceneLoaded/World/MainPlayer/water_ripple");
    g.swampwalking = 1;
    g.firefly = 1;
    hold("walk_right");
    h.frames(3);
    EXPECT_FALSE(ripple->visible);
    g.firefly = 0;
    // One frame with the flag down is enough to show the ripple.
    h.frames(1);
    EXPECT_TRUE(ripple->visible);
    g.firefly = 1;
    release("walk_right");
    h.frames(3);
    EXPECT_TRUE(ripple->visible);  // shown until the player walks dry or stands on dry ground
    // By day, standing still would have changed this to the standing ripple; at night it keeps the
    // walking one.
    EXPECT_EQ(p->water_effect, "water");
}

TEST_F(Player, TheLastSetActionFlagWinsAndWalkingWinsOverAll) {
    struct Case {
        std::vector<const char*> flags;
        bool walking;
        const char* animation;
    };
    // The rows fix the ranking by pairs: sitting beats pickup, mineswing beats mine, the cast
    // beats fishing, the hook beats the cast, net beats the hook, and dead beats the three flags
    // raised with it. A new action needs a row against its neighbours in that order.
    const Case cases[] = {
        {{"pickup"}, false, "PickUp"},
        {{"swamppickup"}, false, "Swamp_collect"},
        {{"sitting"}, false, "Sit"},
        {{"treecutting"}, false, "TreeCutting"},
        {{"mine"}, false, "MineIdle"},
        {{"mine", "mineswing"}, false, "MineSwing"},
        {{"fishing"}, false, "Fish"},
        {{"fishing", "fishingCast"}, false, "FishCast"},
        {{"fishingCast", "fishingHook"}, false, "FishHook"},
        {{"fishingHook", "net"}, false, "net"},
        {{"pickup", "sitting", "net", "dead"}, false, "Dead"},
        {{"pickup", "sitting"}, false, "Sit"},
        {{"treecutting"}, true, "Walk"},
        {{}, false, "Idle"},
    };
    global& g = h.g();
    for (const Case& c : cases) {
        // All flags of a row are raised before a frame runs, so the player meets them together.
        for (const char* f : c.flags) g.set(f, bc::Value(1));
        if (c.walking) hold("walk_right");
        h.frames(3);
        EXPECT_EQ(body->current_animation(), c.animation) << c.animation;
        for (const char* f : c.flags) g.set(f, bc::Value(0));
        // Cleared only after the dead flag is down, or the player would take it back. Left at 1 it
        // would spoil the later row that walks, since a busy player has direction 0.
        g.proformingaction = 0;  // the dead player holds it
        release("walk_right");
        h.frames(3);
        EXPECT_EQ(body->current_animation(), "Idle");
    }
}

TEST_F(Player, AFlagRaisedWhileWalkingPlaysFromTheFrameThePlayerStops) {
    hold("walk_right");
    h.frames(3);
    // The flag stays up while the walk hides it; nothing consumes it, so it is still there to be
    // played after the release.
    h.g().pickup = 1;
    h.frames(3);
    EXPECT_EQ(body->current_animation(), "Walk");
    release("walk_right");
    h.frames(2);
    EXPECT_EQ(body->current_animation(), "PickUp");
}

TEST_F(Player, AFinishedOneShotIsNotReplayedWhileItStaysChosen) {
    global& g = h.g();
    g.proformingaction = g.sitting = 1;
    // At 60 frames a second, 80 frames are 1.33 seconds, past the end of the sit.
    h.frames(80);  // the sit lasts a second at three times its rate
    EXPECT_EQ(body->current_animation(), "Sit");
    // A finished animation stays the current one but no longer plays. Comparing names alone could
    // therefore not tell a held last pose from a replay.
    EXPECT_FALSE(body->is_playing());
    h.frames(30);
    EXPECT_FALSE(body->is_playing());
}

// Only the standing animations have a torch form here: once the player walks, the swamp gives the
// plain SwampWalking although the torch is still equipped.
TEST_F(Player, StandingWithTheTorchHoldsItUp) {
    global& g = h.g();
    g.tool_equiped = "Torch";
    h.frames(2);
    EXPECT_EQ(body->current_animation(), "Idle_torch");
    g.swampwalking = 1;
    h.frames(2);
    EXPECT_EQ(body->current_animation(), "SwampIdle_torch");
    hold("walk_right");
    h.frames(2);
    EXPECT_EQ(body->current_animation(), "SwampWalking");
}

TEST_F(Player, TheHandShowsTheEquippedTool) {
    auto* tool = h.node_as<game::Tool>("SceneLoaded/World/MainPlayer/hip/Body/R_Arm/R_forearm/R_Hand/Tool");
    auto* flame = h.node_as<bc::Node2D>("SceneLoaded/World/MainPlayer/hip/Body/R_Arm/R_forearm/R_Hand/Tool/flame");
    ASSERT_NE(tool, nullptr);
    ASSERT_NE(flame, nullptr);
    // Tool names beside picture files. The torch is tested apart, as its file is written in lower
    // case and it alone lights the flame.
    const std::pair<const char*, const char*> pictures[] = {
        {"StonePickaxe", "StonePickaxe"}, {"StoneAxe", "StoneAxe"},         {"StoneKnife", "StoneKnife"},
        {"StoneSpade", "StoneSpade"},     {"FishingRod", "FishingRod"},     {"IronAxe", "IronAxe"},
        {"IronPickaxe", "IronPickaxe"},   {"IronKnife", "IronKnife"},       {"SteelAxe", "SteelAxe"},
        {"SteelPickaxe", "SteelPickaxe"}, {"SteelKnife", "SteelKnife"},     {"Bow", "Bow"}};
    for (auto [name, file] : pictures) {
        // Writing the name into the shared record is all it takes; the tool picks it up on the
        // next frame.
        h.g().tool_equiped = name;
        h.frames(1);
        EXPECT_EQ(tool->texture, std::string("Assets/Player/tools/") + file + ".png");
        EXPECT_FALSE(flame->visible) << name;
    }
    h.g().tool_equiped = "Torch";
    h.frames(1);
    EXPECT_EQ(tool->texture, "Assets/Player/tools/torch.png");
    EXPECT_TRUE(flame->visible);
    // Follows the torch on purpose of order: the picture and the flame are both set at this point,
    // so the loop checks that they are taken away again.
    for (const char* none : {"net", ""}) {
        h.g().tool_equiped = none;
        h.frames(1);
        EXPECT_EQ(tool->texture, "") << none;
        EXPECT_FALSE(flame->visible) << none;
    }
}

TEST_F(Player, DeathShowsDeadFacingRightAndHoldsThePlayerBusy) {
    // Turns the player left first; otherwise the later check that the dead figure faces right
    // would hold without any turning.
    hold("walk_left");
    h.frames(5);
    release("walk_left");
    h.frames(1);
    EXPECT_EQ(hip->scale.x, -1);
    h.g().health = 0;
    // Death takes two frames to show: the first turns health 0 into the dead flag, the second
    // plays the animation.
    h.frames(1);
    EXPECT_EQ(h.g().dead, 1);
    h.frames(1);
    EXPECT_EQ(body->current_animation(), "Dead");
    EXPECT_EQ(hip->scale.x, 1);
    h.g().proformingaction = 0;  // the dead player takes it back at once
    hold("walk_right");
    double at = x();
    h.frames(5);
    EXPECT_EQ(x(), at);
    EXPECT_EQ(h.g().proformingaction, 1);
    EXPECT_EQ(body->current_animation(), "Dead");
}

// At either end the camera goes on for the width of the touch buttons' column (216), so the player
// there stands clear of them.
TEST_F(Player, TheCameraFollowsAndStopsAtTheAreaEnds) {
    // In mid-area the view starts 960 left of the player: 3000 - 960 = 2040. At 300 that would be
    // -660, which stops at -216; at 7600 it would be 6640, which stops at 5976, or 5760 + 216.
    for (auto [at, view] : std::vector<std::pair<double, double>>{{300, -216}, {3000, 2040}, {7600, 5976}}) {
        p->position.x = at;
        h.frames(1);
        EXPECT_DOUBLE_EQ(h.tree().view_origin().x, view) << at;
    }
    EXPECT_DOUBLE_EQ(h.tree().view_origin().y, 0);
}

TEST_F(Player, GroupsTriggerAreaAndSaveRecord) {
    EXPECT_TRUE(p->is_in_group("player"));
    EXPECT_TRUE(p->is_in_group("persistent"));
    auto* own = h.node_as<bc::Area2D>("SceneLoaded/World/MainPlayer/PlayerArea");
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->is_in_group("player"));
    EXPECT_EQ(own->collision_layer, 1);
    // Something that watches for the player's area sees it.
    auto watcher = std::make_unique<bc::Area2D>();
    watcher->set_name("watcher");
    // The mask matches the collision layer 1 checked above; that match is what lets the watcher
    // see the player's area.
    watcher->collision_mask = 1;
    watcher->position = p->position + bc::Vec2(0, -100);
    // The world takes over the watcher, and w is kept only to ask it for its overlaps.
    auto* w = h.world()->add(std::move(watcher));
    h.frames(2);
    // Compares the whole list, so a second area of the player on the same layer, overlapping here,
    // would fail the test too.
    EXPECT_EQ(w->overlapping_areas(), std::vector<bc::Node*>{own});

    // The half shows that the record keeps fractions. No frame runs before save, so nothing can
    // move the player in between.
    p->position = {512.5, 600};
    bc::Dict saved = p->save();
    // Stops the test if the key is absent, because the next line uses the result of find directly.
    ASSERT_TRUE(saved.contains("pos"));
    EXPECT_EQ(saved.find("pos")->as_dict(), (bc::Dict{{"x", 512.5}, {"y", 600.0}}));
}

}  // namespace
