// Scene files with instances: every entry an instancing file writes is checked as a node's own
// description is, a refusal names the file that holds the fault, instances share what they leave as
// it is without taking each other's overrides, and siblings keep their places in the tree.
#include "engine/io/scene_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/registry.h"
#include "engine/core/scene_tree.h"
#include "engine/scene/label.h"

namespace {

using namespace bc;
namespace fs = std::filesystem;

// A res/ folder of scene files of a test's own.
class SceneFiles : public ::testing::Test {
protected:
    // The process id in the folder name keeps two test processes running at once out of each
    // other's files. Tests in one process reuse the same path, so the folder is removed here as
    // well as in the destructor, and each test starts without scenes.
    SceneFiles() : res(fs::temp_directory_path() / ("bc-scenes-" + std::to_string(::getpid()))) { fs::remove_all(res); }
    ~SceneFiles() override { fs::remove_all(res); }
    // Replaces what the scene's file held before. A name with a slash such as "Parts/Button"
    // becomes res/Parts/Button.scene.json, so the folder above the file is made first; an ofstream
    // does not create folders.
    void write(const std::string& scene, const std::string& text) const {
        const fs::path file = res / (scene + ".scene.json");
        fs::create_directories(file.parent_path());
        // The unnamed stream closes at the end of this statement, so the text is on disk before a
        // loader reads it.
        std::ofstream(file) << text;
    }
    // Must spell the path just as the loader does from the same res, because refusals and node
    // origins are compared with it as text.
    std::string file(const std::string& scene) const { return (res / (scene + ".scene.json")).string(); }
    // Loads a scene that is expected to fail and returns the reason. A new loader for each call
    // means that no description kept from an earlier case can answer for a file rewritten since.
    // The check is not fatal, so after an unexpected load the caller's own checks still run.
    std::string refusal(const std::string& scene) const {
        SceneLoader loader(res, ClassRegistry::instance());
        std::string error;
        EXPECT_EQ(loader.load(scene, &error), nullptr) << scene << " loaded";
        return error;
    }
    fs::path res;
};

// The scene the instances here are made of. Inner has a text while Deep has none, so a test can
// tell a kept value ("inner") from a default one (""). Override paths start below the root:
// "Inner", "Other", "Other/Deep".
constexpr const char* kButton = R"({"name": "Ok", "type": "Button", "children": [
    {"name": "Inner", "type": "Label", "props": {"text": "inner"}},
    {"name": "Other", "type": "Node2D", "children": [{"name": "Deep", "type": "Label"}]}]})";

TEST_F(SceneFiles, AnInstanceAndItsOverridesAreCheckedAsANodeIs) {
    struct Case {
        const char* instance;  // the members of the instance entry after "instance"
        // A part of the refusal, looked for anywhere after the file and node.
        const char* fault;
    };
    const Case cases[] = {
        // The instance entry itself.
        {R"("type": "Label")", "unknown key \"type\""},
        {R"("animations": {})", "unknown key \"animations\""},
        {R"("class": 5)", "\"class\" must be a text"},
        {R"("props": [1])", "\"props\" must be an object"},
        {R"("groups": "g")", "\"groups\" must be an array"},
        {R"("groups": [1])", "a group is a text"},
        {R"("children": {})", "\"children\" must be an array"},
        {R"("children": [1])", "a child must be an object"},
        {R"("connections": {})", "\"connections\" must be an array"},
        {R"("connections": [1])", "a connection must be an object"},
        {R"("connections": [{"signal": "pressed", "method": 5}])", "a connection's \"method\" must be a text"},
        {R"("connections": [{"signal": "pressed", "from": ".", "method": "x", "to": "y"}])",
         "unknown connection key \"to\""},
        {R"("connections": [{"signal": "clicked", "method": "x"}])", "unknown signal \"clicked\""},
        {R"("pause_mode": "sometimes")", "bad pause_mode"},
        {R"("pause_mode": 1)", "bad pause_mode"},
        {R"("name": "a/b")", "a node needs a name"},
        {R"("nodes": [])", "\"nodes\" must be an object"},
        // An override in its "nodes": what it may hold is "class", "props", "groups", "children".
        {R"("nodes": {"Inner": 5})", "an override must be an object"},
        {R"("nodes": {"Inner": {"colour": 1}})", "override of \"Inner\": unknown key \"colour\""},
        {R"("nodes": {"Inner": {"name": "X"}})", "override of \"Inner\": unknown key \"name\""},
        {R"("nodes": {"Inner": {"type": "Label"}})", "override of \"Inner\": unknown key \"type\""},
        {R"("nodes": {"Inner": {"pause_mode": "process"}})", "override of \"Inner\": unknown key \"pause_mode\""},
        {R"("nodes": {"Inner": {"connections": []}})", "override of \"Inner\": unknown key \"connections\""},
        {R"("nodes": {"Inner": {"nodes": {}}})", "override of \"Inner\": unknown key \"nodes\""},
        {R"("nodes": {"Inner": {"class": []}})", "override of \"Inner\": \"class\" must be a text"},
        {R"("nodes": {"Inner": {"props": "x"}})", "override of \"Inner\": \"props\" must be an object"},
        {R"("nodes": {"Inner": {"groups": {}}})", "override of \"Inner\": \"groups\" must be an array"},
        {R"("nodes": {"Other": {"groups": [true]}})", "override of \"Other\": a group is a text"},
        {R"("nodes": {"Other": {"children": {}}})", "override of \"Other\": \"children\" must be an array"},
        {R"("nodes": {"Other": {"children": ["x"]}})", "override of \"Other\": a child must be an object"},
    };
    write("Parts/Button", kButton);
    for (const Case& c : cases) {
        // The case's members are spliced in after the instance key, and the tail closes the entry,
        // the children array and the root. The first case gives {"instance": "Parts/Button",
        // "type": "Label"} as the single child of Main.
        write("Main", std::string(R"({"name": "Main", "type": "Node2D", "children": [{"instance": "Parts/Button", )") +
                          c.instance + "}]}");
        const std::string error = refusal("Main");
        // Calling rfind with position 0 can match at the very start and nowhere else, so this is a
        // "starts with" check. Faults in the form of an instance entry are reported at the node
        // that holds the entry, here Main, even when the text goes on to name an override.
        EXPECT_EQ(error.rfind(file("Main") + ": node Main: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << "wanted \"" << c.fault << "\" in: " << error;
    }
    // A node's own description has the same checks on the keys both may hold.
    for (const char* node :
         {R"({"name": "Main", "type": "Node", "class": 5})",
          R"({"name": "Main", "type": "Node", "connections": [{"signal": "pressed", "from": 1}]})"}) {
        // These two are roots with no instance in them, so the same kinds of mistake go through
        // the check of a plain description. File and node are compared here, not the wording of
        // the fault.
        write("Main", node);
        const std::string error = refusal("Main");
        EXPECT_EQ(error.rfind(file("Main") + ": node Main: ", 0), 0u) << error;
    }
    // The entries the game's scenes write still load.
    write("Main", R"({"name": "Main", "type": "Node2D", "children": [{"instance": "Parts/Button", "name": "Go",
        "class": "", "props": {"text": "Go"}, "groups": ["g"], "pause_mode": "process", "connections": [],
        "children": [{"name": "Extra", "type": "Node"}],
        "nodes": {"Inner": {"class": "", "props": {"text": "x"}, "groups": [], "children": []}}}]})");
    // The entry just written uses in a right form the keys refused above for a wrong one. Its
    // empty values count too: an empty class text and empty groups, connections and children must
    // pass as they stand.
    SceneLoader loader(res, ClassRegistry::instance());
    std::string error;
    EXPECT_NE(loader.load("Main", &error), nullptr) << error;
}

// Three files, each instancing the one before: a fault in any of them is reported against it,
// with the node's path in the built scene.
TEST_F(SceneFiles, ARefusalNamesTheFileThatHoldsTheFault) {
    // The root of this file is itself an instance and has no name of its own. Main names it
    // "Deep", which is why faults in this file are expected under Main/Deep.
    const std::string quiet = R"({"instance": "Parts/Button", "nodes": {"Inner": {"props": {"visible": false}}}})";
    const std::string main = R"({"name": "Main", "type": "Node2D", "children": [
        {"instance": "Parts/Quiet", "name": "Deep", "nodes": {"Other": {"props": {"visible": false}}}}]})";
    struct Case {
        const char* scene;  // the file the fault is put in
        const char* from;   // a part of that file's text ...
        const char* to;     // ... and what it becomes
        const char* node;
        const char* fault;
    };
    // Each row turns one good piece of text into a bad one. A wrong value or class is expected at
    // the built node it would apply to, such as Main/Deep/Inner, while an override path that
    // matches nothing is expected at Main, which holds the instance. The row with two children
    // named "Deep" works because Other already has a Deep from the button's file.
    const Case cases[] = {
        {"Parts/Button", R"("text": "inner")", R"("text": 5)", "Main/Deep/Inner", "bad value for \"text\""},
        {"Parts/Quiet", R"("visible": false)", R"("visible": "no")", "Main/Deep/Inner", "bad value for \"visible\""},
        {"Parts/Quiet", R"("visible": false)", R"("colour": 1)", "Main/Deep/Inner", "unknown property \"colour\""},
        {"Parts/Quiet", R"("props": {"visible": false})", R"("class": "Nope")", "Main/Deep/Inner",
         "unknown class \"Nope\""},
        {"Parts/Quiet", R"("props": {"visible": false})", R"("children": [{"name": "X", "type": "Nope"}])",
         "Main/Deep/Inner/X", "unknown kind \"Nope\""},
        {"Parts/Quiet", R"("Inner")", R"("Nope")", "Main", "override of \"Nope\" names no node of \"Parts/Button\""},
        {"Main", R"("name": "Deep")", R"("name": "Deep", "props": {"text": 5})", "Main/Deep", "bad value for \"text\""},
        {"Main", R"("name": "Deep")", R"("name": "Deep", "class": "Label")", "Main/Deep",
         "class \"Label\" is not a kind of Button"},
        {"Main", R"("visible": false)", R"("visible": 2.5)", "Main/Deep/Other", "bad value for \"visible\""},
        {"Main", R"("props": {"visible": false})", R"("children": [{"name": "Deep", "type": "Node"}])",
         "Main/Deep/Other", "two children named \"Deep\""},
        {"Main", R"("name": "Deep")",
         R"("name": "Deep", "connections": [{"signal": "pressed", "from": ".", "method": "_on_Nothing"}])", "Main/Deep",
         "class Button has no handler \"_on_Nothing\""},
        {"Main", R"("name": "Deep")",
         R"("name": "Deep", "connections": [{"signal": "pressed", "from": "Nowhere", "method": "_on_Nothing"}])",
         "Main/Deep", "connection from \"Nowhere\": no such node"},
        {"Main", R"("Other")", R"("Inner/Nope")", "Main",
         "override of \"Inner/Nope\" names no node of \"Parts/Quiet\""},
    };
    for (const Case& c : cases) {
        // Built afresh from the good texts for each row, so one row's fault does not stay for the
        // next.
        std::map<std::string, std::string> texts = {{"Parts/Button", kButton}, {"Parts/Quiet", quiet}, {"Main", main}};
        std::string& text = texts[c.scene];
        // The first match is the one replaced, so a row's "from" text has to meet the intended
        // place first.
        const size_t at = text.find(c.from);
        // Stops on a mistyped row. A scene name missing from the map gives an empty text through
        // operator[], which ends up here too, and replacing at npos would throw.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        // All three files are written each time, because the file broken by the row before must be
        // mended on disk as well.
        for (const auto& [scene, t] : texts) write(scene, t);
        const std::string error = refusal("Main");
        // The colon and space after the node path make the whole path count: "Main/Deep: " does
        // not match a refusal at "Main/Deep/Inner: ".
        EXPECT_EQ(error.rfind(file(c.scene) + ": node " + c.node + ": ", 0), 0u)
            << "wanted " << c.scene << " at " << c.node << " in: " << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << "wanted \"" << c.fault << "\" in: " << error;
    }
}

TEST_F(SceneFiles, InstancesTakeOnlyTheirOwnOverrides) {
    write("Parts/Button", kButton);
    write("Main", R"({"name": "Main", "type": "Node2D", "children": [
        {"instance": "Parts/Button", "name": "A", "nodes": {"Inner": {"props": {"text": "a"}},
                                                           "Other": {"children": [{"name": "Added", "type": "Node"}]}}},
        {"instance": "Parts/Button", "name": "B"},
        {"instance": "Parts/Button", "name": "C", "nodes": {"Other/Deep": {"props": {"text": "c"}}}}]})");
    // One loader serves the whole test, unlike in refusal(), so whatever it keeps from one load is
    // there to spoil the next.
    SceneLoader loader(res, ClassRegistry::instance());
    std::string error;
    // The second round is the one that shows an override of A or C written into a description the
    // instances share.
    for (int round = 0; round < 2; ++round) {
        std::unique_ptr<Node> main = loader.load("Main", &error);
        ASSERT_TRUE(main) << error;
        std::unique_ptr<Node> alone = loader.load("Parts/Button", &error);
        ASSERT_TRUE(alone) << error;
        // The button loaded alone and instance B, which has no overrides, must both look as the
        // button's file says, although A and C were built from the same file just before.
        for (Node* scene : {alone.get(), main->get_node("B")}) {
            EXPECT_EQ(scene->get_node_as<Label>("Inner")->text, "inner");
            EXPECT_EQ(scene->get_node_as<Label>("Other/Deep")->text, "");
            // Deep alone. A count of 2 would mean that A's "Added" had reached the shared
            // children.
            EXPECT_EQ(scene->get_node("Other")->child_count(), 1u);
        }
        EXPECT_EQ(main->get_node_as<Label>("A/Inner")->text, "a");
        EXPECT_EQ(main->get_node_as<Label>("A/Other/Deep")->text, "");
        EXPECT_EQ(main->get_node_as<Label>("C/Inner")->text, "inner");
        EXPECT_EQ(main->get_node_as<Label>("C/Other/Deep")->text, "c");
        // Each node names the file its description is in.
        EXPECT_EQ(main->get_node("A/Other/Added")->origin, file("Main") + ":Main/A/Other/Added");
        // The file is the button's, yet the path still starts at the root of the scene that was
        // loaded.
        EXPECT_EQ(main->get_node("B/Other/Deep")->origin, file("Parts/Button") + ":Main/B/Other/Deep");
    }
    // A scene that does not load on its own is refused at every load, and an instance that mends it
    // (here by naming its root) loads.
    write("Parts/Nameless", R"({"type": "Node2D", "children": [{"name": "Inner", "type": "Label"}]})");
    write("Mended", R"({"name": "Mended", "type": "Node", "children": [{"instance": "Parts/Nameless", "name": "N"}]})");
    // Loading in turn, twice, shows that the good load does not make the nameless scene pass
    // later, and that its refusal does not spoil the next good load.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(loader.load("Mended", &error)) << error;
        // Cleared so that the text searched below can come from this load alone.
        error.clear();
        EXPECT_FALSE(loader.load("Parts/Nameless", &error));
        EXPECT_NE(error.find("a node needs a name"), std::string::npos) << error;
    }
    // A scene read again after its file changed is built whole from what the file holds now.
    write("Parts/Button", R"({"name": "Ok", "type": "Button", "children": [{"name": "Inner", "type": "Label"},
        {"name": "Fresh", "type": "Node"}, {"name": "Third", "type": "Node"}]})");
    // "Later" is new to this loader, while the button it instances was loaded before under other
    // contents: Other is gone, Fresh and Third are new, and Inner has lost its text.
    write("Later", R"({"name": "Later", "type": "Node", "children": [
        {"instance": "Parts/Button", "name": "A", "nodes": {"Inner": {"props": {"text": "a"}}}}]})");
    std::unique_ptr<Node> later = loader.load("Later", &error);
    ASSERT_TRUE(later) << error;
    std::vector<std::string> names;
    // Names are collected in child order, so both a leftover child and a wrong order show in the
    // comparison.
    for (size_t i = 0; i < later->get_node("A")->child_count(); ++i)
        names.push_back(later->get_node("A")->child(i)->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Inner", "Fresh", "Third"}));
    EXPECT_EQ(later->get_node_as<Label>("A/Inner")->text, "a");
}

// A node that counts its updates, in the order they run.
std::vector<std::string>* g_updates = nullptr;
class Counted : public Node {
    BC_CLASS(Counted, Node)
public:
    static void bind(ClassBuilder<Counted>&) {}
    // Records nothing while g_updates is null, so updates outside the measured frames leave no
    // trace.
    void process(double) override {
        if (g_updates) g_updates->push_back(name());
    }
};

TEST(SiblingPlaces, EachChildKnowsItsPlaceAndUpdatesRunInTreeOrder) {
    SceneTree tree;
    Node* parent = tree.root()->add_child(std::make_unique<Node>());
    // Names the node before it enters the tree, then hands it over. The pointer returned is
    // borrowed from the parent.
    auto add = [&](Node* to, const std::string& name) {
        auto n = std::make_unique<Counted>();
        n->set_name(name);
        return to->add_child(std::move(n));
    };
    for (const char* name : {"a", "b", "c", "d"}) add(parent, name);
    // Taking b from the middle moves c from place 2 to 1 and d from 3 to 2. The returned owner
    // keeps b alive, so the next line can pass its pointer again.
    std::unique_ptr<Node> b = parent->remove_child(parent->get_node("b"));
    EXPECT_EQ(parent->remove_child(b.get()), nullptr);  // no longer a child
    add(parent, "e");
    // Added after e but expected to run before c, because order follows the tree and not the time
    // of adding.
    add(parent->get_node("a"), "a1");
    add(parent, "f");
    // The children are now a, c, d, e, f at places 0 to 4; an index not corrected after the
    // removal would be one too high for c and d.
    for (size_t i = 0; i < parent->child_count(); ++i) EXPECT_EQ(parent->child(i)->index(), i);
    std::vector<std::string> updates;
    g_updates = &updates;
    tree.frame(kFixedStep);
    tree.frame(kFixedStep);
    // Reset while the vector still exists, since the tree and its nodes outlive it.
    g_updates = nullptr;
    EXPECT_EQ(updates, (std::vector<std::string>{"a", "a1", "c", "d", "e", "f", "a", "a1", "c", "d", "e", "f"}));
}

}  // namespace
