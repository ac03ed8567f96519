// The scene tree: paths, groups, handles, lifecycle order, frame order, pausing, deferred frees,
// properties and methods by name, signals.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/core/registry.h"
#include "engine/core/scene_tree.h"
#include "engine/scene/node2d.h"

namespace {

using namespace bc;

// The log every Probe writes its hooks to. It is set only while a TreeTest runs; when it is null,
// note() writes nothing.
std::vector<std::string>* g_log = nullptr;

class Probe : public Node2D {
    BC_CLASS(Probe, Node2D)
public:
    // Ties names to members for the tests that go by name. Only what is listed here answers to a
    // name on Probe itself; on_process, for one, is reached directly from C++.
    static void bind(ClassBuilder<Probe>& b) {
        b.prop("count", &Probe::count).prop("label", &Probe::label);
        b.method("sum", &Probe::sum).method("twice", &Probe::twice);
        b.handler("_on_ping", &Probe::on_ping).handler("_on_body", &Probe::on_body);
    }
    int count = 0;
    std::string label;
    // Adds to count and returns the new total, not just a + b: the same call made twice from zero
    // with 2 and 3 gives 5, then 10.
    int sum(int a, int b) { return count += a + b; }
    Dict twice(const std::string& s) const { return Dict{{"s", s + s}}; }
    void on_ping() { ++count; }
    void on_body(Node* n) { label = n ? n->name() : "?"; }

    void enter_tree() override { note("enter"); }
    void ready() override { note("ready"); }
    void exit_tree() override { note("exit"); }
    void physics_process(double) override { note("physics"); }
    void process(double) override {
        note("process");
        // The exchange empties the member before the callback runs, so the callback may set a new
        // one without it being wiped afterwards. The note above comes first, so whatever the
        // callback logs, such as exits, follows this node's own "process" line.
        if (on_process) std::exchange(on_process, nullptr)();
    }
    std::function<void()> on_process;  // runs once, in the next update

private:
    void note(const char* what) {
        if (g_log) g_log->push_back(name() + ":" + what);
    }
};

// The name is set before the node joins a tree, so that even its "enter" line carries it. The
// caller owns the result until it hands it to a parent.
std::unique_ptr<Probe> probe(const std::string& name) {
    auto p = std::make_unique<Probe>();
    p->set_name(name);
    return p;
}

class TreeTest : public ::testing::Test {
protected:
    void SetUp() override { g_log = &log; }
    // Runs before the fixture's members are destroyed, so nothing the tree does while it is torn
    // down is logged.
    void TearDown() override { g_log = nullptr; }
    std::vector<std::string> log;
    // Declared after log and therefore destroyed before it.
    SceneTree tree;
};

TEST_F(TreeTest, PathsResolveRelativeAbsoluteAndUpward) {
    Probe* a = tree.root()->add(probe("a"));
    Probe* b = a->add(probe("b"));
    Probe* c = b->add(probe("c"));
    EXPECT_EQ(c->path(), "/root/a/b/c");
    EXPECT_EQ(tree.get_node("/root/a/b/c"), c);
    EXPECT_EQ(a->get_node("b/c"), c);
    EXPECT_EQ(c->get_node("../.."), a);
    // Up to b, then down again to c itself.
    EXPECT_EQ(c->get_node("../c"), c);
    EXPECT_EQ(c->get_node("."), c);
    // Ancestors count from the parent as 1, so b is 1 and a is 2.
    EXPECT_EQ(c->ancestor(2), a);
    EXPECT_EQ(a->get_node("b/missing"), nullptr);
    // An absolute path has to begin with the root's own name; an "a" does stand below the root,
    // but that does not help here.
    EXPECT_EQ(tree.get_node("/elsewhere/a"), nullptr);
    EXPECT_EQ(tree.get_node("/root"), tree.root());
}

TEST_F(TreeTest, ARequiredLinkThatIsMissingOrOfAnotherKindIsCountedAndNamed) {
    Probe* a = tree.root()->add(probe("a"));
    Probe* b = a->add(probe("b"));
    EXPECT_EQ(a->require<Probe>("b"), b);
    EXPECT_EQ(b->require_ancestor<Probe>(1), a);
    // Links that are found leave the counter alone.
    EXPECT_EQ(tree.missing_links(), 0);
    EXPECT_EQ(a->require<Probe>("b/missing"), nullptr);
    EXPECT_EQ(b->require_ancestor<Probe>(2), nullptr);  // the tree's root is a plain Node
    // The root is there but is no Probe, so this counts as missing too. Its line then tells what
    // was found, while the line for b/missing has nothing to tell.
    EXPECT_EQ(a->require<Probe>(".."), nullptr);
    EXPECT_EQ(tree.missing_links(), 3);
    EXPECT_EQ(tree.missing_link_lines(),
              (std::vector<std::string>{"missing link: /root/a needs a Probe at b/missing",
                                        "missing link: /root/a/b needs a Probe at ancestor 2 (found a Node)",
                                        "missing link: /root/a needs a Probe at .. (found a Node)"}));
}

TEST_F(TreeTest, EnterIsParentFirstReadyIsChildrenFirstExitIsChildrenFirst) {
    auto a = probe("a");
    // b joins a while a is still outside the tree, so nothing is logged yet; both enter together
    // when a is added to the root.
    a->add(probe("b"));
    tree.root()->add_child(std::move(a));
    EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "b:enter", "b:ready", "a:ready"}));
    log.clear();
    // remove_child hands the ownership back. Keeping it in gone leaves the nodes alive after their
    // exit, so that is_inside_tree can still be asked.
    std::unique_ptr<Node> gone = tree.root()->remove_child(tree.get_node("/root/a"));
    EXPECT_EQ(log, (std::vector<std::string>{"b:exit", "a:exit"}));
    EXPECT_FALSE(gone->is_inside_tree());
}

TEST_F(TreeTest, FrameRunsFixedStepsBeforeProcessInTreeOrderAndSkipsNewNodes) {
    Probe* a = tree.root()->add(probe("a"));
    a->add(probe("b"));
    log.clear();
    tree.frame(kFixedStep);
    // All of the tree's physics updates come before the first process update; the passes are not
    // interleaved node by node.
    EXPECT_EQ(log, (std::vector<std::string>{"a:physics", "b:physics", "a:process", "b:process"}));

    // A node added during a frame starts updating with the next frame.
    log.clear();
    tree.call_deferred([&] { a->add(probe("late")); });
    tree.frame(kFixedStep);
    // Drops the lines of the frame in which "late" was added, so the search below can only be
    // satisfied by the frame after it.
    log.clear();
    tree.frame(kFixedStep);
    EXPECT_NE(std::find(log.begin(), log.end(), "late:process"), log.end());
}

TEST_F(TreeTest, UpdatesKeepTreeOrderWhileAnUpdateRemovesAndAddsNodes) {
    Probe* a = tree.root()->add(probe("a"));
    Node* plain = a->add(std::make_unique<Node>());  // no update of its own
    // b hangs below a node without updates, and must still be reached through it.
    plain->add(probe("b"));
    Probe* c = tree.root()->add(probe("c"));
    Probe* d = tree.root()->add(probe("d"));
    tree.frame(kFixedStep);
    // Keeps the process and exit lines, drops the physics, enter and ready ones, and empties the
    // log, so each call covers only what happened since the one before.
    auto updates = [&] {
        std::vector<std::string> out;
        for (const std::string& line : log)
            if (line.ends_with(":process") || line.ends_with(":exit")) out.push_back(line);
        log.clear();
        return out;
    };
    updates();
    // An update frees nodes already updated and adds one further on: each remaining node runs
    // once, and the new one from the next frame, in its place in the tree.
    c->on_process = [&] {
        // The returned pointer is dropped, so a, the plain node and b are freed here, in the
        // middle of c's update. The variable a is given a new node two lines on, before it is used
        // again.
        tree.root()->remove_child(a);
        // d has not run yet in this frame, so e lands ahead of the walk and must still wait for
        // the next one.
        d->add(probe("e"));
        a = c->add(probe("a2"));
    };
    tree.frame(kFixedStep);
    EXPECT_EQ(updates(),
              (std::vector<std::string>{"a:process", "b:process", "c:process", "b:exit", "a:exit", "d:process"}));
    tree.frame(kFixedStep);
    EXPECT_EQ(updates(), (std::vector<std::string>{"c:process", "a2:process", "d:process", "e:process"}));
    // A node moved by an update of its own runs again from the next frame.
    d->on_process = [&] { a->add_child(tree.root()->remove_child(d)); };
    tree.frame(kFixedStep);
    tree.frame(kFixedStep);
    // d takes e along to its new place under a2. e had not run yet at that point, and it waits as
    // well: the first frame has an e:exit but no e:process.
    EXPECT_EQ(updates(), (std::vector<std::string>{"c:process", "a2:process", "d:process", "e:exit", "d:exit",
                                                   "c:process", "a2:process", "d:process", "e:process"}));
}

// A node that takes itself out of the tree in its own update: the nodes after it still run in
// that frame, whether it was the first or stood between others.
TEST_F(TreeTest, ANodeThatLeavesInItsOwnUpdateLetsTheNextOneRun) {
    Probe* a = tree.root()->add(probe("a"));
    Probe* b = tree.root()->add(probe("b"));
    tree.root()->add(probe("c"));
    tree.frame(kFixedStep);
    log.clear();
    std::unique_ptr<Node> kept;
    // kept holds on to b, so the node is not destroyed while its own update is still running.
    b->on_process = [&] { kept = tree.root()->remove_child(b); };
    tree.frame(kFixedStep);
    EXPECT_EQ(log, (std::vector<std::string>{"a:physics", "b:physics", "c:physics", "a:process", "b:process", "b:exit",
                                             "c:process"}));
    log.clear();
    // Storing a in kept frees b. It left the tree earlier, so no second b:exit appears.
    a->on_process = [&] { kept = tree.root()->remove_child(a); };
    tree.frame(kFixedStep);
    EXPECT_EQ(log, (std::vector<std::string>{"a:physics", "c:physics", "a:process", "a:exit", "c:process"}));
}

TEST_F(TreeTest, FixedStepsFollowAccumulatedTimeAndAreCapped) {
    tree.frame(kFixedStep);
    EXPECT_EQ(tree.fixed_step_count(), 1u);
    tree.frame(kFixedStep / 2);
    EXPECT_EQ(tree.fixed_step_count(), 1u);
    // The two halves add up to one step: the first was carried over, not lost.
    tree.frame(kFixedStep / 2);
    EXPECT_EQ(tree.fixed_step_count(), 2u);
    tree.frame(1.0);  // a long stall runs at most eight steps
    EXPECT_EQ(tree.fixed_step_count(), 2u + kMaxFixedStepsPerFrame);
    for (int i = 0; i < 600; ++i) tree.frame(kFixedStep);
    // Exactly one step for each of the 600 frames. The time cut off by the cap is not made up
    // later, and rounding in the accumulated time neither drops a step nor adds one.
    EXPECT_EQ(tree.fixed_step_count(), 2u + kMaxFixedStepsPerFrame + 600u);
}

TEST_F(TreeTest, PauseStopsStopModeNodesAndKeepsProcessModeNodes) {
    Probe* panel = tree.root()->add(probe("panel"));
    panel->set_pause_mode(PauseMode::Process);
    // The button gets no mode of its own and follows the panel, both here and when the panel is
    // switched to Stop below.
    panel->add(probe("button"));
    tree.root()->add(probe("world"));
    tree.paused = true;
    log.clear();
    tree.frame(kFixedStep);
    EXPECT_EQ(log, (std::vector<std::string>{"panel:physics", "button:physics", "panel:process", "button:process"}));
    EXPECT_TRUE(tree.get_node("/root/panel/button")->can_process());
    EXPECT_FALSE(tree.get_node("/root/world")->can_process());
    // A mode changed while paused counts from the next update.
    tree.get_node("/root/world")->set_pause_mode(PauseMode::Process);
    panel->set_pause_mode(PauseMode::Stop);
    log.clear();
    tree.frame(kFixedStep);
    EXPECT_EQ(log, (std::vector<std::string>{"world:physics", "world:process"}));
}

TEST_F(TreeTest, QueueFreeRemovesAtTheEndOfTheFrameAndHandlesGoEmpty) {
    Probe* a = tree.root()->add(probe("a"));
    NodeHandle h = a->handle();
    // A plain and a typed handle to the same node; both have to empty by themselves once it is
    // freed.
    Handle<Probe> typed(a);
    a->queue_free();
    EXPECT_EQ(h.get(), a);  // still there until the deferred step
    tree.frame(kFixedStep);
    EXPECT_EQ(h.get(), nullptr);
    EXPECT_FALSE(typed);
    EXPECT_EQ(tree.get_node("/root/a"), nullptr);
}

// Reads a handle while it is destroyed, as a class that lets go of a link in its destructor does.
class HandleReader : public Node {
public:
    NodeHandle watched;
    Node** seen = nullptr;
    // Writes through seen without a check, so a test must set it before the node is destroyed.
    ~HandleReader() override { *seen = watched.get(); }
};

TEST_F(TreeTest, AHandleReadsEmptyFromTheMomentItsNodesDestructionBegins) {
    auto parent = std::make_unique<Node>();
    auto child = std::make_unique<HandleReader>();
    // Starts out non-null, so the final check passes only if the child's destructor ran and read
    // an empty handle.
    Node* seen = parent.get();
    child->watched = parent->handle();
    child->seen = &seen;
    parent->add_child(std::move(child));
    parent.reset();  // the parent goes first, then its child
    EXPECT_EQ(seen, nullptr);
}

TEST_F(TreeTest, GroupsListMembersInTreeOrder) {
    Probe* a = tree.root()->add(probe("a"));
    Probe* b = a->add(probe("b"));
    Probe* c = tree.root()->add(probe("c"));
    // c joins before b, so a list in order of joining would come out as c, b; the tree's order
    // puts b, below a, first.
    c->add_to_group("persistent");
    b->add_to_group("persistent");
    a->add_to_group("other");
    EXPECT_EQ(tree.nodes_in_group("persistent"), (std::vector<Node*>{b, c}));
    b->remove_from_group("persistent");
    EXPECT_EQ(tree.nodes_in_group("persistent"), (std::vector<Node*>{c}));
}

TEST_F(TreeTest, PropertiesByNameRefuseUnknownNamesAndWrongKinds) {
    Probe* a = tree.root()->add(probe("a"));
    EXPECT_TRUE(a->set("count", Value(5)));
    EXPECT_TRUE(a->set("count", Value(6.0)));  // a whole real is a whole number
    EXPECT_FALSE(a->set("count", Value(6.5)));
    // Text is not read as a number, even when it looks like one.
    EXPECT_FALSE(a->set("count", Value("7")));
    EXPECT_FALSE(a->set("nothing", Value(1)));
    // The refused values left the last accepted one, 6, in place.
    EXPECT_EQ(a->count, 6);
    // position is not among Probe's own bindings, so the lookup goes on to the base class. An
    // array of two numbers is taken as a Vec2.
    EXPECT_TRUE(a->set("position", Value(Array{Value(1), Value(2.5)})));
    EXPECT_EQ(a->position, Vec2(1, 2.5));
    EXPECT_TRUE(a->set("modulate", Value("80ff0000")));
    // The first pair of digits is the alpha: 0x80 is 128, about 0.502 of full.
    EXPECT_NEAR(a->modulate.a, 128 / 255.0, 1e-6);
    // An empty label is still a value, unlike the unknown name below, which gives none.
    EXPECT_EQ(a->get("label"), Value(""));
    EXPECT_FALSE(a->get("nothing"));
}

TEST_F(TreeTest, MethodsByNameCheckArgumentKindsAndCount) {
    Probe* a = tree.root()->add(probe("a"));
    // The total is 5 only because count starts at zero.
    EXPECT_EQ(a->call("sum", {Value(2), Value(3)}), Value(5));
    EXPECT_FALSE(a->call("sum", {Value(2)}));
    EXPECT_FALSE(a->call("sum", {Value(2), Value("x")}));
    EXPECT_FALSE(a->call("missing", {}));
    EXPECT_EQ(a->call("twice", {Value("ab")})->as_dict().find("s")->as_text(), "abab");
}

TEST_F(TreeTest, SignalsReachHandlersByNameAndSkipFreedTargets) {
    Probe* emitter = tree.root()->add(probe("emitter"));
    Probe* target = tree.root()->add(probe("target"));
    EXPECT_TRUE(emitter->connect("pressed", target, "_on_ping"));
    // A handler name that is not bound is refused on connecting, not when the signal is emitted.
    EXPECT_FALSE(emitter->connect("pressed", target, "_on_missing"));
    EXPECT_TRUE(emitter->connect("body_entered", target, "_on_body"));
    emitter->emit("pressed");
    // The node in the arguments is what _on_body receives, hence the label "emitter" below.
    emitter->emit("body_entered", SignalArgs{emitter, {}});
    EXPECT_EQ(target->count, 1);
    EXPECT_EQ(target->label, "emitter");
    target->queue_free();
    tree.frame(kFixedStep);
    emitter->emit("pressed");  // the target is gone: nothing runs
}

// The logical screen scales evenly into the window and is centred; a window pixel maps back to the
// same logical point that was drawn there, bars outside the screen included.
TEST(ViewportTest, TheScreenFitsTheWindowEvenlyAndPixelsMapBackToIt) {
    const Viewport same = fit_viewport({1920, 1080}, {1920, 1080});
    EXPECT_EQ(same.offset, Vec2(0, 0));
    EXPECT_DOUBLE_EQ(same.scale, 1);
    const Viewport tall = fit_viewport({1080, 1920}, {1440, 1080});  // a portrait window, bars above and below
    EXPECT_DOUBLE_EQ(tall.scale, 0.75);
    // At 0.75 the screen takes 1080 by 810 pixels and leaves 1110, or 555 for each bar. The offset
    // is counted in logical points, before scaling: 555 / 0.75 = 740.
    EXPECT_EQ(tall.offset, Vec2(0, 740));
    EXPECT_EQ(fit_viewport({0, 600}, {1440, 1080}).scale, 1);  // no window yet: left as it is
    SceneTree tree;
    tree.set_logical_size({1440, 1080});
    tree.set_window_size(1080, 1920);
    EXPECT_EQ(tree.window_to_screen({0, 555}), Vec2(0, 0));
    // The bottom edge of the drawn screen: 1365 / 0.75 - 740 = 1080.
    EXPECT_EQ(tree.window_to_screen({1080, 555 + 810}), Vec2(1440, 1080));
    // 10 / 0.75 - 740 is about -727. Points on the bars are not clamped to the screen's edge.
    EXPECT_LT(tree.window_to_screen({540, 10}).y, 0);  // a tap on the top bar lies above the screen
}

TEST(ValueTest, ColoursReadSixAndEightDigitsAlphaFirst) {
    // Six digits carry no alpha and read as opaque, so the written form gains a leading ff.
    EXPECT_EQ(Color::from_hex("ff0000")->to_hex(), "ffff0000");
    EXPECT_EQ(Color::from_hex("a0ffffff")->a, float(0xa0) / 255.0f);
    EXPECT_FALSE(Color::from_hex("fff"));
    EXPECT_FALSE(Color::from_hex("zz0000"));
}

TEST(ValueTest, DisplayFormWritesWholeNumbersWithoutFraction) {
    EXPECT_EQ(Value(87).to_display(), "87");
    // A real with a whole value reads the same as the whole number, without ".0".
    EXPECT_EQ(Value(87.0).to_display(), "87");
    EXPECT_EQ(Value(-3).to_display(), "-3");
    EXPECT_EQ(Value(2.5).to_display(), "2.5");
    EXPECT_EQ(Value("x").to_display(), "x");
}

TEST(RegistryTest, KnowsEveryEngineKind) {
    for (const char* kind : {"Node", "Node2D", "CanvasLayer", "ParallaxLayer", "CanvasModulate", "Sprite", "AnimatedSprite",
                             "ColorRect", "Label", "TextureButton", "Button", "TouchButton", "ProgressBar", "Camera2D",
                             "Path2D", "PathFollow2D", "Area2D", "StaticBody2D", "KinematicBody2D", "AnimationPlayer",
                             "AudioPlayer"}) {
        // Stops at the first kind that is not registered and names it, since creating it would
        // make no sense.
        ASSERT_NE(ClassRegistry::instance().find(kind), nullptr) << kind;
        EXPECT_NE(ClassRegistry::instance().create(kind), nullptr) << kind;
    }
}

}  // namespace
