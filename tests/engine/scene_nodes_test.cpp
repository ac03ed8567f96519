// Node kinds: trigger overlaps, bodies, animation players, curves, cameras, buttons, input.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/core/scene_tree.h"
#include "engine/scene/animation.h"
#include "engine/scene/base_button.h"
#include "engine/scene/button.h"
#include "engine/scene/camera_path.h"
#include "engine/scene/canvas.h"
#include "engine/scene/label.h"
#include "engine/scene/physics.h"
#include "engine/scene/sprite.h"
#include "engine/scene/touch_button.h"

namespace {

using namespace bc;

// Makes a T, names it before it enters the tree and gives it to the parent. The typed pointer
// returned is borrowed and is good as long as the node lives.
template <class T>
T* add(Node* parent, const std::string& name) {
    auto n = std::make_unique<T>();
    n->set_name(name);
    return parent->add(std::move(n));
}

// Builds a track from keys of time and value. Without the last two arguments it is linear and not
// eased; the eased tracks below pass true for both.
AnimationTrack track_of(const std::string& path, const std::string& property,
                        std::vector<std::pair<double, Value>> keys, bool linear = true, bool eased = false) {
    AnimationTrack t;
    t.path = path;
    t.property = property;
    t.keys = std::move(keys);
    t.linear = linear;
    t.eased = eased;
    return t;
}

// Counts what an area reports, through function connections.
struct Recorder {
    // One text for each report, in order, such as "body_entered:body". The name is copied when the
    // signal arrives, so the record can still be read after the node is gone.
    std::vector<std::string> events;
    void watch(Area2D* a) {
        // The connection holds this recorder's address, so the recorder must stay in place while
        // the area can still report.
        for (const char* s : {"body_entered", "body_exited", "area_entered", "area_exited"})
            a->connect_fn(s, a, [this, s](const SignalArgs& args) { events.push_back(std::string(s) + ":" + args.node->name()); });
    }
};

TEST(Overlaps, ReportedAtTheNextFixedStepForCreatedMovedAndTeleportedNodes) {
    SceneTree tree;
    auto* area = add<Area2D>(tree.root(), "area");
    area->size = {100, 100};
    Recorder rec;
    rec.watch(area);
    auto* body = add<KinematicBody2D>(tree.root(), "body");
    body->size = {10, 10};
    // Both objects already overlap at the origin, yet adding them reports nothing; the report
    // waits for the fixed step.
    EXPECT_TRUE(rec.events.empty());
    tree.step_fixed();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"body_entered:body"}));
    tree.step_fixed();
    EXPECT_EQ(rec.events.size(), 1u);  // still inside: nothing new

    body->position = {1000, 0};  // teleported out by code
    tree.step_fixed();
    EXPECT_EQ(rec.events.back(), "body_exited:body");
    area->position = {1000, 0};  // the area moves onto it
    tree.step_fixed();
    EXPECT_EQ(rec.events.back(), "body_entered:body");
}

// Each way an area's place can change between two fixed steps: the area starts away from the body,
// under a plain node under `holder`, and each change brings it onto the body (or, into the screen
// layer, onto the body there), which the next step reports.
TEST(Overlaps, FollowEveryWayAnAreaOrWhatHoldsItMoves) {
    // The members are initialised in the order written, so the tree comes first and each holder
    // comes before what is added to it. The plain node between holder and area has no position of
    // its own, and the holder's moves must still reach the area through it.
    struct Scene {
        SceneTree tree;
        Node2D* holder = add<Node2D>(tree.root(), "holder");
        Node* plain = add<Node>(holder, "plain");
        Area2D* area = add<Area2D>(plain, "area");
        Node2D* other = add<Node2D>(tree.root(), "other");
        CanvasLayer* screen = add<CanvasLayer>(tree.root(), "screen");
        AnimationPlayer* player = add<AnimationPlayer>(tree.root(), "player");
    };
    using Change = std::function<void(Scene&)>;
    // The area starts at x = -1000 and the body stands at 1000. Most ways shift the area by 2000,
    // turn it about the holder's origin or mirror it; the entered name differs just for the way
    // that ends in the screen layer.
    const struct {
        const char* how;
        Change change;
        const char* entered = "body";
    } ways[] = {
        {"its position",
         [](Scene& s) {
             s.area->position = {1000, 0};
         }},
        {"its position by name", [](Scene& s) { s.area->set("position", Value(Vec2(1000, 0))); }},
        {"its size",
         [](Scene& s) {
             // The area's position stays at -1000; the width alone grows until it reaches the
             // body.
             s.area->size = {4000, 100};
         }},
        {"its shape offset",
         [](Scene& s) {
             s.area->shape_offset = {2000, 0};
         }},
        {"the holder's position",
         [](Scene& s) {
             s.holder->position = {2000, 0};
         }},
        {"the holder teleported by name, as a load places a saved node",
         [](Scene& s) {
             // The position arrives as an array of two numbers instead of a Vec2, and must move
             // the holder all the same.
             s.holder->set("position", Value(Array{Value(2000), Value(0)}));
         }},
        {"the holder's rotation", [](Scene& s) { s.holder->rotation = 180; }},
        {"the holder's scale",
         [](Scene& s) {
             // Mirroring about the holder's origin takes x = -1000 to 1000.
             s.holder->scale = {-1, 1};
         }},
        {"an animation track on the holder",
         [](Scene& s) {
             Animation walk;
             walk.tracks.push_back(track_of("holder", "position", {{0, Value(Vec2())}, {1, Value(Vec2(2000, 0))}}));
             s.player->animations["walk"] = walk;
             s.player->play("walk");
             // Advancing by 1 reaches the second key, so the holder stands at 2000 and the area at
             // 2000 - 1000 = 1000.
             s.player->advance(1);
         }},
        {"the area moved to another parent", [](Scene& s) { s.other->add_child(s.plain->remove_child(s.area)); }},
        {"the plain node above it moved", [](Scene& s) { s.other->add_child(s.holder->remove_child(s.plain)); }},
        {"the holder freed and a new one made in its place",
         [](Scene& s) {
             std::unique_ptr<Node> old = s.tree.root()->remove_child(s.holder);
             // The plain node is taken out before the old holder is destroyed; otherwise the area
             // and the connections under watch would go with it.
             std::unique_ptr<Node> plain = old->remove_child(s.plain);
             old.reset();  // the new holder may well take its memory
             // The old pointer is dead by now, so the scene must be given the new holder. If it
             // has the old one's address, a transform kept by address alone would wrongly put the
             // area back at -1000.
             s.holder = add<Node2D>(s.tree.root(), "holder");
             s.holder->position = {2000, 0};
             s.holder->add_child(std::move(plain));
         }},
        {"the area moved into a screen layer",
         [](Scene& s) {
             // A body stands at 1000 in the world as well as in the layer. Once the area is in the
             // layer, it must report the layer's body and not the world's.
             s.area->position = {1000, 0};
             s.screen->add_child(s.plain->remove_child(s.area));
         },
         "screen_body"},
    };
    for (const auto& way : ways) {
        Scene s;
        // A parent at 2000 puts the area, still at -1000 of its own, at 1000 when it is moved
        // under it.
        s.other->position = {2000, 0};
        s.area->position = {-1000, 0};
        s.area->size = {100, 100};
        // Two bodies at the same numbers, one in the world and one in the screen layer, so a
        // mix-up of the two shows in the reported name.
        for (Node* at : {s.tree.root(), static_cast<Node*>(s.screen)}) {
            auto* body = add<StaticBody2D>(at, at == s.tree.root() ? "body" : "screen_body");
            body->position = {1000, 0};
            body->size = {100, 100};
        }
        Recorder rec;
        rec.watch(s.area);
        // Two steps let anything kept between steps settle with the area away from the bodies, so
        // the change that follows has to be noticed against old values.
        s.tree.step_fixed();
        s.tree.step_fixed();
        ASSERT_TRUE(rec.events.empty()) << way.how;
        way.change(s);
        s.tree.step_fixed();
        // Comparing the whole list also rules out a second report, for instance from the body on
        // the other canvas.
        EXPECT_EQ(rec.events, (std::vector<std::string>{std::string("body_entered:") + way.entered})) << way.how;
    }
}

TEST(Overlaps, LayersAndMasksDecideWhoIsSeen) {
    SceneTree tree;
    auto* area = add<Area2D>(tree.root(), "area");
    // Mask 2 against the wall's layer 1 has no bit in common (2 & 1 = 0). Against the sun's layers
    // 2 | 4 = 6 it gives 2, and one shared bit is enough.
    area->collision_mask = 2;
    Recorder rec;
    rec.watch(area);
    auto* other_layer = add<StaticBody2D>(tree.root(), "wall");
    other_layer->collision_layer = 1;
    auto* seen = add<Area2D>(tree.root(), "sun");
    seen->collision_layer = 2 | 4;
    tree.step_fixed();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"area_entered:sun"}));
}

TEST(Overlaps, FreedNodesReportNoExitAndFreedAreasRunNothing) {
    SceneTree tree;
    auto* area = add<Area2D>(tree.root(), "area");
    Recorder rec;
    rec.watch(area);
    auto* body = add<KinematicBody2D>(tree.root(), "body");
    tree.step_fixed();
    // The body is freed while still inside the area. No exit may follow, because an exit hands its
    // handlers a node pointer and the recorder reads the name through it.
    body->queue_free();
    tree.frame(kFixedStep);
    tree.step_fixed();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"body_entered:body"}));
}

TEST(Overlaps, AHandlerMayFreeWhatItTouches) {
    SceneTree tree;
    auto* area = add<Area2D>(tree.root(), "area");
    auto* a = add<KinematicBody2D>(tree.root(), "a");
    add<KinematicBody2D>(tree.root(), "b");
    int seen = 0;
    // The handler runs while the area is still reporting this step's arrivals, so what it destroys
    // may be part of the list being walked.
    area->connect_fn("body_entered", area, [&](const SignalArgs& args) {
        ++seen;
        // The owner returned by remove_child is dropped at once, which destroys the node here
        // instead of later as queue_free would.
        if (args.node == a) tree.root()->remove_child(a);  // destroyed on the spot
    });
    tree.step_fixed();
    // Destroying a must not cost b its report, so the handler has run for both.
    EXPECT_EQ(seen, 2);
}

// What an area overlaps by testing it against every other object, as the overlap rule says.
std::pair<std::vector<Node*>, std::vector<Node*>> every_pair(const Area2D* area,
                                                             const std::vector<CollisionObject2D*>& all) {
    // Results come in the order of the given list. The caller has to keep that list in the order
    // the objects entered the tree, since the area's own lists are compared element by element.
    std::vector<Node*> bodies, areas;
    for (CollisionObject2D* o : all) {
        // The mask test goes one way: the area's mask against the other's layer. With mask 1 and
        // layer 3 the area sees the object (1 & 3 = 1), whatever the other's own mask is.
        if (o == area || canvas_of(o) != canvas_of(area) || !(area->collision_mask & o->collision_layer)) continue;
        if (!area->global_rect().intersects(o->global_rect())) continue;
        if (auto* a = o->as_area()) {
            // An area that is not monitorable is left out altogether; it must not fall through to
            // the bodies.
            if (a->monitorable) areas.push_back(o);
        } else {
            bodies.push_back(o);
        }
    }
    return {bodies, areas};
}

// Besides the objects, the nodes that hold them move, turn, scale and take objects from one another,
// so a rectangle or transform kept from an earlier step shows as a difference.
TEST(Overlaps, TheSweepFindsWhatTestingEveryPairFindsAsThingsMoveJumpAndGo) {
    SceneTree tree;
    // The fixed seed repeats the same run under the same standard library, so a failing step can
    // be reached again.
    std::mt19937 rng(16);
    // Both ends are included: pick(0, 3) can give any of the four holders.
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto* moved = add<Node2D>(tree.root(), "moved");
    // A holder within a holder with a plain node between them, so moving the outer one has to
    // reach objects two levels down.
    auto* inner = add<Node2D>(add<Node>(moved, "plain"), "inner");
    Node* holders[] = {tree.root(), moved, add<CanvasLayer>(tree.root(), "screen"), inner};
    moved->position = {-500, 40};
    inner->position = {200, 0};
    std::vector<CollisionObject2D*> all;
    int made = 0;
    auto make = [&] {
        Node* at = holders[pick(0, 3)];
        // The counter goes up after the name is made, so "o0" is built with made == 1 and is a
        // kinematic body, "o1" a static body and "o2" the first area.
        std::string name = "o" + std::to_string(made++);
        CollisionObject2D* o = nullptr;
        switch (made % 3) {
            case 0:
                o = add<Area2D>(at, name);
                break;
            case 1:
                o = add<KinematicBody2D>(at, name);
                break;
            default:
                o = add<StaticBody2D>(at, name);
                break;
        }
        // Widths include none at all and one span across everything; edges often just touch.
        o->size = Vec2(made == 7 ? 100000 : pick(0, 6) * 50, pick(1, 4) * 50);
        o->position = Vec2(pick(0, 40) * 25, pick(0, 4) * 25);
        // Values 1 to 3 over two bits leave some pairs without a common bit, such as mask 1 and
        // layer 2, so the mask rule is tried along with the rectangles.
        o->collision_layer = pick(1, 3);
        o->collision_mask = pick(1, 3);
        // Needs a multiple of both 3 and 5: the areas made with made at 15, 30 and so on cannot be
        // seen by others.
        if (auto* a = o->as_area(); a && made % 5 == 0) a->monitorable = false;
        all.push_back(o);
    };
    for (int i = 0; i < 40; ++i) make();
    for (int step = 0; step < 120; ++step) {
        for (CollisionObject2D* o : all) {
            // About one object in ten jumps to a new place while the rest drift by at most 10, so
            // both small and large changes of order occur.
            if (pick(0, 9) == 0)
                o->position = Vec2(pick(0, 40) * 25, pick(0, 4) * 25);  // teleported
            else
                o->position.x += pick(-2, 2) * 5;
        }
        // Happens at steps 9, 19 and so on. The object is queued before the erase, which ends the
        // iterator's use, and the step below must already leave it out.
        if (step % 10 == 9) {  // one freed, one made
            auto gone = all.begin() + pick(0, int(all.size()) - 1);
            (*gone)->queue_free();
            all.erase(gone);
            make();
        }
        Node2D* holder = pick(0, 1) ? moved : inner;
        // Values 5 to 7 change nothing, so some steps run with the holders and widths as they
        // were.
        switch (pick(0, 7)) {
            case 0:
                holder->position.x += pick(-4, 4) * 25;
                break;
            case 1:
                // Quarter turns with or without another 30 degrees: 2 * 90 + 30 = 210, for
                // example, leaves the sides slanted to the axes.
                holder->rotation = pick(0, 3) * 90 + pick(0, 1) * 30;
                break;
            case 2:
                holder->scale = Vec2(pick(0, 1) ? 1 : -1, pick(1, 2));
                break;
            case 3: {  // an object changes holders; it enters anew, so it is now the last in
                auto it = all.begin() + pick(0, int(all.size()) - 1);
                CollisionObject2D* o = *it;
                // Ownership passes straight from one parent to the other, so the pointer stays
                // good. The holder picked may be the same one, and the object still enters again
                // as the last.
                holders[pick(0, 3)]->add_child(o->parent()->remove_child(o));
                all.erase(it);
                all.push_back(o);
                break;
            }
            case 4:
                // Changes the width alone, possibly to 0, with position and holder untouched.
                all[pick(0, int(all.size()) - 1)]->size.x = pick(0, 6) * 50;
                break;
            default:
                break;
        }
        tree.step_fixed();
        for (CollisionObject2D* o : all) {
            auto* area = o->as_area();
            if (!area) continue;
            auto [bodies, areas] = every_pair(area, all);
            // Compares order as well as content. It is fatal because after a first difference the
            // later steps would mostly repeat it.
            ASSERT_EQ(area->overlapping_bodies(), bodies) << "step " << step << ", " << area->name();
            ASSERT_EQ(area->overlapping_areas(), areas) << "step " << step << ", " << area->name();
        }
    }
}

TEST(Bodies, KinematicBodyStopsAtStaticBodiesOnItsMaskOnly) {
    SceneTree tree;
    auto* wall = add<StaticBody2D>(tree.root(), "wall");
    wall->position = {100, 0};
    wall->size = {20, 100};
    wall->collision_layer = 2;
    auto* player = add<KinematicBody2D>(tree.root(), "player");
    player->size = {20, 20};
    player->collision_mask = 2;
    // The move asks for 200 but stops at 80, where the player's right side meets the wall's left
    // one; the return value says that something was hit.
    EXPECT_TRUE(player->move_and_collide({200, 0}));
    EXPECT_DOUBLE_EQ(player->position.x, 80);  // touching the wall's left side
    // Mask 4 shares no bit with the wall's layer 2, so the player passes through and travels the
    // full way: 80 + 200 = 280.
    player->collision_mask = 4;
    EXPECT_FALSE(player->move_and_collide({200, 0}));
    EXPECT_DOUBLE_EQ(player->position.x, 280);
}

class Anim : public ::testing::Test {
protected:
    // Sets up a one-second "move" that takes x from 0 to 100 and hides the target from 0.5 on, and
    // a looping copy named "spin". The copy is made after the tracks are in, so both have the same
    // ones.
    void SetUp() override {
        target = add<Node2D>(tree.root(), "target");
        player = add<AnimationPlayer>(tree.root(), "player");
        Animation move;
        move.length = 1;
        move.tracks.push_back(track_of("target", "position", {{0, Value(Vec2(0, 0))}, {1, Value(Vec2(100, 0))}}));
        // Not linear: the value switches from one key to the next instead of blending.
        move.tracks.push_back(track_of("target", "visible", {{0, Value(true)}, {0.5, Value(false)}}, false));
        player->animations["move"] = move;
        Animation spin = move;
        spin.loop = true;
        player->animations["spin"] = spin;
        player->connect_fn("animation_finished", player, [this](const SignalArgs& a) { finished.push_back(a.text); });
    }
    SceneTree tree;
    Node2D* target;
    AnimationPlayer* player;
    std::vector<std::string> finished;
};

TEST_F(Anim, PlaysTracksLinearAndNearestAndFinishesOnce) {
    player->play("move");
    // Playing puts the target in the first pose at once, before any step.
    EXPECT_EQ(target->position, Vec2(0, 0));
    tree.step_process(0.25);
    EXPECT_NEAR(target->position.x, 25, 1e-9);
    EXPECT_TRUE(target->visible);
    // The time is now 0.75: past the key at 0.5, so the target is hidden.
    tree.step_process(0.5);
    EXPECT_FALSE(target->visible);
    // 1.75 lies past the length of 1, so the target is left on the last pose, not beyond it, and
    // the player stops.
    tree.step_process(1.0);
    EXPECT_EQ(target->position, Vec2(100, 0));
    EXPECT_FALSE(player->is_playing());
    // One more step after the end, to show that the finish is not reported twice.
    tree.step_process(1.0);
    EXPECT_EQ(finished, (std::vector<std::string>{"move"}));
}

TEST_F(Anim, PlayingTheSameNameCarriesOnAnotherStartsOverUnknownDoesNothing) {
    player->play("move");
    tree.step_process(0.5);
    // The name is already running, so its time of 0.5 is kept.
    player->play("move");
    EXPECT_DOUBLE_EQ(player->position(), 0.5);
    player->play("spin");
    EXPECT_DOUBLE_EQ(player->position(), 0);
    // An unknown name neither stops the running animation nor takes its place.
    player->play("nothing");
    EXPECT_EQ(player->current_animation(), "spin");
    EXPECT_EQ(player->last_played(), "spin");
    // A finished one-shot starts again from its beginning.
    player->play("move");
    // Runs far past the end. A finished animation no longer counts as running, so playing the same
    // name again goes back to 0 instead of carrying on.
    player->advance(10);
    EXPECT_FALSE(player->is_playing());
    player->play("move");
    EXPECT_TRUE(player->is_playing());
    EXPECT_DOUBLE_EQ(player->position(), 0);
}

TEST_F(Anim, RestartOnPlayStartsTheRunningNameOver) {
    player->restart_on_play = true;
    player->play("move");
    // Leaves the target at x = 50 and hidden, so the checks below see both tracks put back by play
    // itself, with no step between.
    tree.step_process(0.5);
    player->play("move");
    EXPECT_DOUBLE_EQ(player->position(), 0);
    EXPECT_EQ(target->position, Vec2(0, 0));
    EXPECT_TRUE(target->visible);
}

TEST_F(Anim, AdvanceLandsOnThePoseLoopsWrapAndSpeedScales) {
    player->play("move");
    // Ten seconds into a one-second animation that does not loop ends on the last key and does not
    // wrap round.
    player->advance(10);
    EXPECT_EQ(target->position, Vec2(100, 0));
    player->play("spin");
    // Half a second at speed 3 is 1.5 s, which wraps to 0.5 s in the loop and gives x = 50.
    player->speed_scale = 3;
    tree.step_process(0.5);  // 1.5 s into a 1 s loop
    EXPECT_NEAR(target->position.x, 50, 1e-9);
}

TEST_F(Anim, PausedTreeHoldsTheAnimation) {
    player->play("move");
    // The first pose set by play stays, as a paused tree does not move the player's time on.
    tree.paused = true;
    tree.step_process(0.5);
    EXPECT_EQ(target->position, Vec2(0, 0));
}

// An eased track slows into its first and last keys and into every turn, never overshoots a key,
// passes the keys between without stopping, and runs on through the end of a looping animation.
TEST(EasedTrack, SlowsIntoTurnsPassesKeysBetweenAndLoopsOn) {
    auto track = [](std::vector<std::pair<double, double>> keys) {
        AnimationTrack t = track_of("target", "rotation", {}, true, true);
        for (auto [time, v] : keys) t.keys.push_back({time, Value(v)});
        return t;
    };
    const AnimationTrack two = track({{0, 0}, {1, 100}});
    // Between two keys with rest at both ends the share is 3t² - 2t³: at t = 0.25 that is 0.1875 -
    // 0.03125 = 0.15625, so 15.625 of 100.
    EXPECT_NEAR(two.sample(0.25).as_real(), 15.625, 1e-9);
    EXPECT_NEAR(two.sample(0.5).as_real(), 50, 1e-9);

    const AnimationTrack turn = track({{0, 0}, {1, 100}, {2, 0}});
    // Fine steps over the whole track catch an overshoot anywhere, not just near the keys.
    for (double t = 0; t <= 2; t += 0.01) {
        EXPECT_GE(turn.sample(t).as_real(), 0) << t;
        EXPECT_LE(turn.sample(t).as_real(), 100) << t;
    }
    // A straight line would be at 98 here; the eased curve is at about 99.9 because it is nearly
    // at rest before the turn.
    EXPECT_GT(turn.sample(0.98).as_real(), 99.8);  // slowed to a stop at the top

    const AnimationTrack ramp = track({{0, 0}, {1, 50}, {2, 100}});
    // If the motion stopped at the middle key it would have gained about 0.4 by now. A straight
    // line gains 2.5.
    EXPECT_GT(ramp.sample(1.05).as_real() - 50, 2);  // moving on through the middle key

    const AnimationTrack wave = track({{0, 0}, {1, 100}, {2, 0}, {3, -100}, {4, 0}});
    EXPECT_LT(wave.sample(0.05).as_real(), 1);      // a one-shot starts from rest
    // The second argument is the length of the loop. Coming from -100 at time 3 through 0 and on
    // to 100, the motion crosses the join at speed, where the same keys without a loop start at
    // rest.
    EXPECT_GT(wave.sample(0.05, 4).as_real(), 5);   // a loop is already moving
    EXPECT_LT(wave.sample(3.95, 4).as_real(), -5);  // and arrives at speed

    const AnimationTrack v2 =
        track_of("target", "position", {{0, Value(Vec2(0, 0))}, {1, Value(Vec2(10, -20))}}, true, true);
    // Each part of a vector is eased on its own: -20 * 0.15625 = -3.125.
    EXPECT_NEAR(v2.sample(0.25).as_vec2().y, -3.125, 1e-9);
}

// An eased track keeps its slopes between samples: after its keys or the loop it plays in change,
// the first sample, wherever it falls, must be what a track made afresh from the same keys gives.
TEST(EasedTrack, SamplesAfterTheKeysOrTheLoopChangeMatchAFreshTrack) {
    using Keys = std::vector<std::pair<double, Value>>;
    // Across the loop the motion runs on through the first key (from -60 up to 100).
    const Keys start = {{0, Value(0.0)}, {1, Value(100.0)}, {2, Value(40.0)}, {3, Value(-60.0)}, {4, Value(0.0)}};
    // Each row changes either the keys or the loop length, from loop_before to loop_after; 0 means
    // no loop. The loop rows leave the keys alone, so kept slopes that are compared by keys only
    // would be found out there.
    const struct {
        const char* what;
        std::function<void(Keys&)> change;
        double loop_before = 4, loop_after = 4;
    } changes[] = {
        {"the second key's value (the last stretch reads it across the loop)",
         [](Keys& k) { k[1].second = Value(10.0); }},
        {"the next to last key's value (the first stretch reads it across the loop)",
         [](Keys& k) { k[3].second = Value(-10.0); }},
        {"a key's time", [](Keys& k) { k[2].first = 2.5; }},
        {"a key's kind", [](Keys& k) { k[2].second = Value(Vec2(40, 0)); }},
        {"the first key's time, so the ends no longer meet", [](Keys& k) { k[0].first = 0.5; }},
        {"the last key's time, so the ends no longer meet", [](Keys& k) { k[4].first = 3.5; }},
        {"a key added", [](Keys& k) { k.emplace_back(5, Value(50.0)); }},
        {"a key taken away", [](Keys& k) { k.pop_back(); }},
        {"the loop it plays in", [](Keys&) {}, 0, 4},
        {"no loop any more", [](Keys&) {}, 4, 0},
    };
    for (const auto& c : changes) {
        AnimationTrack sampled = track_of("target", "rotation", start, true, true);
        // Samples all stretches and beyond the last key, so slopes are already kept before the
        // change. Steps of 0.125 are exact in binary, so t gathers no rounding error.
        for (double t = 0; t < 5; t += 0.125) sampled.sample(t, c.loop_before);
        Keys changed = start;
        c.change(changed);
        const AnimationTrack fresh = track_of("target", "rotation", changed, true, true);
        for (double t = 0; t < 5; t += 0.125) {
            // A new copy for each t, as the first sample after the change may renew what was kept
            // and hide a fault from the later ones.
            AnimationTrack kept = sampled;  // with what it kept
            kept.keys = changed;
            // Equality is exact: both tracks must do the same sums on the same keys, also where
            // the kinds of the keys are mixed.
            EXPECT_EQ(kept.sample(t, c.loop_after), fresh.sample(t, c.loop_after)) << c.what << " at " << t;
        }
    }
}

TEST(Curves, FollowerMovesByArcLengthAndLoops) {
    SceneTree tree;
    auto* path = add<Path2D>(tree.root(), "path");
    path->set_points({Value(Vec2(0, 0)), Value(Vec2(100, 0)), Value(Vec2(100, 50))});
    auto* follow = add<PathFollow2D>(path, "follow");
    EXPECT_DOUBLE_EQ(path->length(), 150);
    // 100 of the 120 goes along the first stretch and 20 down the second.
    follow->set_offset(120);
    EXPECT_EQ(follow->position, Vec2(100, 20));
    follow->set_offset(160);  // past the end: from the start again
    EXPECT_NEAR(follow->offset(), 10, 1e-9);
    EXPECT_EQ(follow->position, Vec2(10, 0));
    // Closing adds the straight way back from (100, 50) to (0, 0), about 111.8 long.
    path->set_closed(true);
    EXPECT_NEAR(path->length(), 150 + std::sqrt(100.0 * 100 + 50 * 50), 1e-9);
}

TEST(Curves, PlacesAtTheEndsAtJoinsAndAfterThePointsChange) {
    SceneTree tree;
    auto* path = add<Path2D>(tree.root(), "path");
    // A doubled point makes a join of no length.
    path->set_points({Value(Vec2(0, 0)), Value(Vec2(100, 0)), Value(Vec2(100, 0)), Value(Vec2(100, 50))});
    auto* follow = add<PathFollow2D>(path, "follow");
    // Without the loop, offsets outside the path are held at its ends: -5 gives the first point
    // and 400 the last.
    follow->loop = false;
    const struct {
        double offset;
        Vec2 at;
    } places[] = {{-5, {0, 0}}, {0, {0, 0}}, {100, {100, 0}}, {101, {100, 1}}, {150, {100, 50}}, {400, {100, 50}}};
    for (const auto& p : places) {
        follow->set_offset(p.offset);
        EXPECT_EQ(follow->position, p.at) << p.offset;
    }
    follow->loop = true;
    follow->set_offset(150);  // the whole length is the start again
    EXPECT_EQ(follow->position, Vec2(0, 0));
    // Counts back from the end: 150 - 10 = 140, which is 40 into the second stretch.
    follow->set_offset(-10);
    EXPECT_EQ(follow->position, Vec2(100, 40));
    path->set_closed(true);  // the way back from the last point to the first is part of the loop
    // Half of the closing stretch past the 150 of the open path, so the follower stands midway
    // between (100, 50) and (0, 0).
    follow->set_offset(150 + std::sqrt(100.0 * 100 + 50 * 50) / 2);
    EXPECT_NEAR(follow->position.x, 50, 1e-9);
    EXPECT_NEAR(follow->position.y, 25, 1e-9);
    // The path is still closed, so two points 30 apart make a length of 60, there and back. Offset
    // 45 is then 15 into the way back, at y = 15.
    path->set_points({Value(Vec2(0, 0)), Value(Vec2(0, 30))});
    EXPECT_DOUBLE_EQ(path->length(), 60);
    follow->set_offset(45);
    EXPECT_EQ(follow->position, Vec2(0, 15));
    // Setting the points by property name must bring the lengths up to date just as set_points
    // does.
    EXPECT_TRUE(path->set("points", Value(Array{Value(Vec2(0, 0)), Value(Vec2(8, 0))})));
    follow->set_offset(4);
    EXPECT_EQ(follow->position, Vec2(4, 0));
}

TEST(CameraTest, FollowsWithinLimitsAndReleaseKeepsTheView) {
    SceneTree tree;
    // Half of this size, 960 by 540, lies between the camera and the view's origin. The top and
    // bottom limits are exactly one view apart, so y stays 0 although the body is at 860.
    tree.set_logical_size({1920, 1080});
    auto* body = add<Node2D>(tree.root(), "body");
    auto* cam = add<Camera2D>(body, "cam");
    cam->limit_left = 0;
    cam->limit_right = 7680;
    cam->limit_top = 0;
    cam->limit_bottom = 1080;
    cam->make_current();
    // 300 - 960 = -660 would show what lies left of the limit.
    body->position = {300, 860};
    tree.step_process(kFixedStep);
    EXPECT_EQ(tree.view_origin(), Vec2(0, 0));  // held at the left end
    body->position = {4000, 860};
    tree.step_process(kFixedStep);
    EXPECT_EQ(tree.view_origin(), Vec2(4000 - 960, 0));
    cam->release();
    // If the camera still followed, the origin would be 5000 - 960 = 4040, which is within the
    // limits, so the unchanged view comes from the release.
    body->position = {5000, 860};
    tree.step_process(kFixedStep);
    EXPECT_EQ(tree.view_origin(), Vec2(4000 - 960, 0));
    EXPECT_FALSE(cam->is_current());
}

TEST(Buttons, PressGoesToTheTopmostShownButtonAndTouchButtonsHoldActions) {
    SceneTree tree;
    auto* ui = add<CanvasLayer>(tree.root(), "ui");
    auto* low = add<Button>(ui, "low");
    low->size = {100, 100};
    // Same place and size as the button before it. The one added later is on top and takes the
    // press; the lower one gets it once the upper is hidden.
    auto* high = add<Button>(ui, "high");
    high->size = {100, 100};
    int low_hits = 0, high_hits = 0;
    low->connect_fn("pressed", low, [&](const SignalArgs&) { ++low_hits; });
    high->connect_fn("pressed", high, [&](const SignalArgs&) { ++high_hits; });
    tree.pointer_down({50, 50}, 0);
    tree.pointer_up(0);
    EXPECT_EQ(high_hits, 1);
    high->visible = false;
    tree.pointer_down({50, 50}, 0);
    tree.pointer_up(0);
    EXPECT_EQ(low_hits, 1);
    EXPECT_FALSE(tap(*high));  // hidden buttons take no press

    auto* walk = add<TouchButton>(ui, "walk");
    walk->position = {500, 0};
    walk->size = {100, 100};
    walk->action = "walk_left";
    tree.pointer_down({550, 50}, 1);
    tree.pointer_down({50, 50}, 2);  // a second finger elsewhere
    EXPECT_TRUE(tree.input().is_action_pressed("walk_left"));
    // A second source now holds the same action. Holds are told apart by source, so lifting finger
    // 1 ends the button's hold alone and the action lasts until the key lets go too.
    tree.input().press_action("walk_left", "key:a");
    tree.pointer_up(1);
    EXPECT_TRUE(tree.input().is_action_pressed("walk_left"));  // the key still holds it
    tree.input().release_action("walk_left", "key:a");
    EXPECT_FALSE(tree.input().is_action_pressed("walk_left"));

    tree.pointer_down({550, 50}, 3);
    EXPECT_TRUE(tree.input().is_action_pressed("walk_left"));
    walk->hide();  // a screen opens over the controls while the finger stays down
    // The step ends the hold of a button that is no longer shown, with no pointer_up to do it. The
    // finger lifts only after that.
    tree.step_process(kFixedStep);
    EXPECT_FALSE(tree.input().is_action_pressed("walk_left"));
    tree.pointer_up(3);
}

TEST(Buttons, WorldButtonsAreHitThroughTheViewAndPausedOnesIgnored) {
    SceneTree tree;
    auto* b = add<Button>(tree.root(), "b");
    b->position = {2000, 500};
    b->size = {100, 100};
    tree.set_view_origin({1900, 0});
    // Screen point (150, 550) plus the view's origin gives (2050, 550) in the world, inside the
    // button that spans 2000 to 2100 and 500 to 600.
    EXPECT_EQ(button_at(tree, {150, 550}), b);
    // The reverse way: 2000 - 1900 = 100.
    EXPECT_EQ(screen_position(tree, b), Vec2(100, 500));
    tree.paused = true;
    EXPECT_EQ(button_at(tree, {150, 550}), nullptr);
}

}  // namespace

namespace {

// Measures every letter as 10 units wide and records the lines drawn.
class CountingDraw : public bc::DrawContext {
public:
    std::vector<std::string> drawn;
    bc::Vec2 texture_size(const std::string&) override { return {}; }
    void draw_texture(const std::string&, const bc::Transform2D&, bc::Vec2, bc::Rect, bc::Color) override {}
    void draw_rect(const bc::Transform2D&, bc::Vec2, bc::Color, bool) override {}
    // Width depends on the number of characters and not on the font size, so line breaks can be
    // worked out by counting.
    bc::Vec2 text_size(const std::string& t, int) override { return {10.0 * double(t.size()), 10}; }
    void draw_text(const std::string& t, int, const bc::Transform2D&, bc::Color) override { drawn.push_back(t); }
};

TEST(LabelText, AutowrapBreaksBetweenWordsOnlyWhenAsked) {
    bc::Label l;
    // Room for ten letters at 10 units each.
    l.size = {100, 0};
    l.text = "Fishing net used to catch\nsmall fish";
    CountingDraw dc;
    EXPECT_EQ(l.lines(dc), (std::vector<std::string>{"Fishing net used to catch", "small fish"}));
    l.autowrap = true;
    // "Fishing net" has 11 letters and breaks, "net used" has 8 and fits, and "small fish" with
    // exactly 10 fits to the edge. The line break in the text still holds under wrapping.
    EXPECT_EQ(l.lines(dc), (std::vector<std::string>{"Fishing", "net used", "to catch", "small fish"}));
    // A word of 19 letters is wider than the label and still stays whole, on a line of its own.
    l.text = "Unbreakablewordhere ok";
    EXPECT_EQ(l.lines(dc), (std::vector<std::string>{"Unbreakablewordhere", "ok"}));
    // Drawing must use the same broken lines as lines() gives, one text for each.
    l.draw(dc, {}, {});
    EXPECT_EQ(dc.drawn, (std::vector<std::string>{"Unbreakablewordhere", "ok"}));
}

// Records the pieces of pictures drawn, in screen units, for a 380 x 110 button picture.
class PieceDraw : public CountingDraw {
public:
    struct Piece {
        // Where the piece lands on the screen, and which part of the picture it shows.
        Rect screen, part;
    };
    std::vector<Piece> pieces;
    bc::Vec2 texture_size(const std::string&) override { return {380, 110}; }
    void draw_texture(const std::string&, const bc::Transform2D& xf, bc::Vec2 size, bc::Rect part, bc::Color) override {
        // Two opposite corners are enough to give the rectangle as long as the transform does not
        // turn, which holds for the one used below.
        const bc::Vec2 at = xf.apply({0, 0}), end = xf.apply(size);
        pieces.push_back({{at.x, at.y, end.x - at.x, end.y - at.y}, part});
    }
};

// The kit's wooden button is one picture cut in nine: its corners keep their shape (shrunk with a
// button lower than the picture) while the edges and the middle stretch, and the pieces cover the
// button edge to edge, without a gap or an overlap.
TEST(NinePatch, CornersKeepTheirShapeAndThePiecesCoverTheButton) {
    bc::Button b;
    b.texture = "Assets/UI/button.png";
    // Measured in the picture's own units, so a corner is cut 40 by 40 from the picture whatever
    // the button's size.
    b.patch_margin = 40;
    b.size = {300, 55};  // half the picture's height: the corners are drawn 20 square
    PieceDraw dc;
    // A place off whole units and a scale of 1.5 would bring out gaps from rounding. The corners
    // of 20 become 30 on the screen.
    const bc::Transform2D xf = bc::Transform2D::make({10.3, 5.6}, 0, {1.5, 1.5});
    b.draw(dc, xf, {});
    ASSERT_EQ(dc.pieces.size(), 9u);
    const auto& corner = dc.pieces.front();
    EXPECT_EQ(corner.part.w, 40);
    EXPECT_NEAR(corner.screen.w, 30, 1e-9);  // still square
    EXPECT_NEAR(corner.screen.h, 30, 1e-9);
    // Starts from extremes so that the first piece sets all four sides of the box around the
    // pieces.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9, area = 0;
    for (const auto& p : dc.pieces) {
        left = std::min(left, p.screen.x), top = std::min(top, p.screen.y);
        right = std::max(right, p.screen.x + p.screen.w), bottom = std::max(bottom, p.screen.y + p.screen.h);
        area += p.screen.w * p.screen.h;
    }
    // A gap would make the sum of the pieces smaller than the box around them, and an overlap
    // would make it larger.
    EXPECT_NEAR(area, (right - left) * (bottom - top), 1e-6);  // no gap and no overlap
    // 300 * 1.5 = 450 across and 55 * 1.5 = 82.5 down: the pieces reach the button's full size and
    // no further.
    EXPECT_NEAR(right - left, 450, 1e-9);
    EXPECT_NEAR(bottom - top, 82.5, 1e-9);

    b.patch_margin = 0;  // without a margin the whole picture stretches over the button
    dc.pieces.clear();
    b.draw(dc, xf, {});
    ASSERT_EQ(dc.pieces.size(), 1u);
    // A part of width 0 stands for the whole picture.
    EXPECT_EQ(dc.pieces[0].part.w, 0);
}

}  // namespace

namespace {

TEST(Tint, TheCanvasTintDarkensPicturesButNotButtons) {
    bc::SceneTree tree;
    auto* tint = add<bc::CanvasModulate>(tree.root(), "tint");
    tint->color = bc::Color(0.2f, 0.2f, 0.4f, 1);
    auto* tree_picture = add<bc::Sprite>(tree.root(), "tree");
    // The button hangs under a tinted picture and holds a picture itself, so the tint must stop at
    // the button and stay off what is below it too.
    auto* use = add<bc::Button>(tree_picture, "Use");
    auto* glow = add<bc::Sprite>(use, "glow");
    for (const bc::DrawItem& it : bc::collect_draw_items(tree)) {
        if (it.node == tree_picture) {
            EXPECT_EQ(it.mod, tint->color);
        } else if (it.node == use || it.node == glow) {
            // The default colour means that no tint was mixed in.
            EXPECT_EQ(it.mod, bc::Color()) << it.node->name();
        }
    }
}

}  // namespace
