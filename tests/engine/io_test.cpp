// Files, JSON, asset paths and the scene-file loader with its checks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/registry.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/scene_loader.h"
#include "engine/scene/animation.h"
#include "engine/scene/button.h"
#include "engine/scene/label.h"

namespace {

using namespace bc;
namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() {
        path = fs::temp_directory_path() / ("bc-io-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    void write(const std::string& rel, const std::string& text) const {
        fs::create_directories((path / rel).parent_path());
        std::ofstream(path / rel) << text;
    }
    fs::path path;
    static inline int counter = 0;
};

TEST(Json, RoundTripKeepsOrderKindsAndReals) {
    Value v = *parse_json(R"({"b": 1, "a": [1.5, "x", true, null], "pos": {"x": 512.5, "y": 860.0}})");
    EXPECT_EQ(v.as_dict().begin()->first, "b");
    EXPECT_EQ(to_json(v), R"({"b":1,"a":[1.5,"x",true,null],"pos":{"x":512.5,"y":860.0}})");
    EXPECT_EQ(v.as_dict().find("b")->kind(), Kind::Int);
    EXPECT_EQ(to_json(Value(Vec2(1, 2))), "[1.0,2.0]");
    EXPECT_EQ(to_json(Value(Color(1, 0, 0, 1))), "\"ffff0000\"");
    EXPECT_FALSE(parse_json("{\"a\": "));
    EXPECT_FALSE(parse_json("not json"));
    EXPECT_EQ(parse_json("18446744073709551615")->kind(), Kind::Real);  // too large for a whole number
}

TEST(Json, RefusesDocumentsNestedTooDeeplyInsteadOfExhaustingTheStack) {
    auto nested = [](int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); };
    EXPECT_TRUE(parse_json(nested(kMaxJsonDepth)));
    std::string why;
    EXPECT_FALSE(parse_json(nested(kMaxJsonDepth + 1), &why));
    EXPECT_NE(why.find("nested"), std::string::npos);
    EXPECT_FALSE(parse_json(nested(1000000)));
    EXPECT_FALSE(parse_json("{\"a\": " + nested(100000) + "}"));
}

TEST(AtomicWrite, ReplacesWholeAndLeavesTheOldFileOnEveryFailure) {
    TempDir dir;
    fs::path f = dir.path / "save.json";
    ASSERT_TRUE(write_file_atomic(f, "first\n"));
    ASSERT_TRUE(write_file_atomic(f, "second\n"));
    EXPECT_EQ(*read_file(f), "second\n");
    for (const char* stage : {"open", "write", "sync", "rename"}) {
        set_write_fault_hook([stage](const std::string& s) { return s != stage; });
        std::string why;
        EXPECT_FALSE(write_file_atomic(f, "third\n", &why)) << stage;
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(*read_file(f), "second\n") << stage;
    }
    set_write_fault_hook(nullptr);
    size_t files = 0;
    for (auto& e : fs::directory_iterator(dir.path)) (void)e, ++files;
    EXPECT_EQ(files, 1u);  // no temporary file is left behind
}

TEST(AssetPathsTest, ResolveOnlyInsideTheRoots) {
    TempDir dir;
    dir.write("res/Assets/a.png", "x");
    dir.write("gen/Assets/b.png", "x");
    dir.write("secret.txt", "x");
    AssetPaths paths({dir.path / "res", dir.path / "gen"});
    EXPECT_TRUE(paths.resolve("Assets/a.png"));
    EXPECT_TRUE(paths.resolve("Assets/b.png"));
    for (const char* bad : {"../secret.txt", "Assets/../../secret.txt", "/etc/passwd", "Assets//a.png", "Assets\\a.png",
                            "", "Assets/missing.png", "./Assets/a.png"})
        EXPECT_FALSE(paths.resolve(bad)) << bad;
    fs::create_symlink(dir.path / "secret.txt", dir.path / "res/Assets/link.png");
    EXPECT_FALSE(paths.resolve("Assets/link.png"));
}

TEST(DataDir, OverrideThenEnvironmentThenXdg) {
    EXPECT_EQ(user_data_dir(std::string("/tmp/x")), fs::path("/tmp/x"));
    setenv("BACKCOUNTRY_DATA_DIR", "/tmp/env", 1);
    EXPECT_EQ(user_data_dir(std::nullopt), fs::path("/tmp/env"));
    unsetenv("BACKCOUNTRY_DATA_DIR");
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(user_data_dir(std::nullopt), fs::path("/tmp/xdg/backcountry"));
}

class Loader : public ::testing::Test {
protected:
    std::string load_error(const std::string& scene) {
        SceneLoader loader(dir.path, ClassRegistry::instance());
        std::string err;
        EXPECT_EQ(loader.load(scene, &err), nullptr);
        return err;
    }
    TempDir dir;
};

TEST_F(Loader, BuildsNodesPropsGroupsConnectionsAndAnimations) {
    dir.write("Parts/Button.scene.json",
              R"({"name": "Ok", "type": "Button", "props": {"text": "OK", "size": [100, 40]}, "children": [
                    {"name": "Inner", "type": "Label", "props": {"text": "inner"}}]})");
    dir.write("Main.scene.json", R"({"name": "Main", "type": "Node2D", "groups": ["persistent"], "children": [
        {"instance": "Parts/Button", "name": "Go", "props": {"text": "Go"}, "nodes": {"Inner": {"props": {"text": "changed"}}}},
        {"name": "Player", "type": "AnimationPlayer", "animations": {
           "fade": {"length": 1, "tracks": [{"path": "Go", "property": "modulate", "keys": [[0, "ffffffff"], [1, "00ffffff"]]}]}}}]})");
    SceneLoader loader(dir.path, ClassRegistry::instance());
    std::string err;
    std::unique_ptr<Node> root = loader.load("Main", &err);
    ASSERT_TRUE(root) << err;
    EXPECT_TRUE(root->is_in_group("persistent"));
    auto* go = root->get_node_as<Button>("Go");
    ASSERT_TRUE(go);
    EXPECT_EQ(go->text, "Go");
    EXPECT_EQ(go->size, Vec2(100, 40));
    EXPECT_EQ(root->get_node_as<Label>("Go/Inner")->text, "changed");
    auto* player = root->get_node_as<AnimationPlayer>("Player");
    ASSERT_TRUE(player->has_animation("fade"));
    EXPECT_EQ(player->animations["fade"].tracks[0].keys[1].second.kind(), Kind::Color);
}

TEST_F(Loader, EveryFaultNamesTheFileAndTheNode) {
    struct Case {
        const char* text;
        const char* expect;
    };
    const Case cases[] = {
        {R"({"name": "R", "type": "Node", "children": [{"name": "X", "type": "Nope"}]})", "node R/X: unknown kind"},
        {R"({"name": "R", "type": "Node", "children": [{"name": "X", "type": "Node", "class": "Nope"}]})", "node R/X: unknown class"},
        {R"({"name": "R", "type": "Node2D", "children": [{"name": "X", "type": "Label", "props": {"colour": 1}}]})",
         "node R/X: unknown property \"colour\""},
        {R"({"name": "R", "type": "Node2D", "children": [{"name": "X", "type": "Label", "props": {"text": 5}}]})",
         "node R/X: bad value for \"text\""},
        {R"({"name": "R", "type": "Node2D", "connections": [{"signal": "pressed", "from": ".", "method": "_on_x"}]})",
         "node R: class Node2D has no handler \"_on_x\""},
        {R"({"name": "R", "type": "Node", "children": [{"name": "X", "type": "Node"}, {"name": "X", "type": "Node"}]})",
         "two children named"},
        {R"({"name": "R", "type": "Node", "children": [{"instance": "Missing"}]})", "instanced scene \"Missing\""},
        {R"({"name": "R", "type": "Node", "children": [{"instance": "Bad"}]})", "instancing \"Bad\" makes a cycle"},
        {R"({"name": "R", "type": "Node2D", "children": [{"name": "P", "type": "AnimationPlayer", "animations": {
              "a": {"tracks": [{"path": "Nope", "property": "visible", "keys": [[0, true]]}]}}}]})",
         "track Nope:visible: no such node"},
        {R"({"name": "R", "type": "Node", "colour": 1})", "unknown key \"colour\""},
    };
    for (const Case& c : cases) {
        dir.write("Bad.scene.json", c.text);
        std::string err = load_error("Bad");
        EXPECT_NE(err.find("Bad.scene.json"), std::string::npos) << err;
        EXPECT_NE(err.find(c.expect), std::string::npos) << "wanted \"" << c.expect << "\" in: " << err;
    }
    dir.write("Broken.scene.json", "{\"name\": ");
    EXPECT_NE(load_error("Broken").find("Broken.scene.json"), std::string::npos);
    EXPECT_NE(load_error("../outside").find("not a scene name"), std::string::npos);
}

}  // namespace
