// Scene files: JSON descriptions of node trees under res/, named as the game names its scenes
// ("AreaScenes/Forest_one" is res/AreaScenes/Forest_one.scene.json).
//
// A node: {"name", "type" (engine kind), "class" (game class, optional), "props", "groups",
// "children", "connections": [{"signal", "from" (path relative to this node), "method"}],
// "animations" (animation players only), "pause_mode" ("stop", "process")}.
// An instance: {"instance": "Scene/Name", "name", "class", "props", "groups", "children",
// "connections", "nodes": {"relative/path": {"class", "props", "groups", "children"}}} loads another scene
// with those overrides.
// Every name, kind, class, property, value, handler and track is checked; the first fault is
// reported with the file and the node path.
//
// A scene is compiled once, at its first load, into a prototype: instances merged with their
// overrides, classes and property setters found, values checked. Each load builds from it.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"

namespace bc {

class ClassRegistry;
struct SceneSite;  // the file and node a step of the build works on

// One node of a compiled scene: what building it takes, with every name resolved and every value
// checked.
struct SceneProto {
    std::string name;
    const ClassInfo* info = nullptr;
    const std::function<std::unique_ptr<Node>()>* make = nullptr;
    std::string origin;
    PauseMode pause = PauseMode::Inherit;
    std::vector<std::pair<const PropertyInfo*, Value>> props;  // values already of the property's kind
    std::vector<std::string> groups;
    std::vector<SceneProto> children;
    Dict late;  // "connections" and "animations", resolved once the whole tree stands
    std::string file;
    std::string node_path;
};

class SceneLoader {
public:
    SceneLoader(std::filesystem::path res_root, const ClassRegistry& registry);

    // Builds a new node tree from the scene; on failure returns nothing and sets `error`.
    std::unique_ptr<Node> load(const std::string& scene, std::string* error);
    bool exists(const std::string& scene) const;
    std::filesystem::path file_of(const std::string& scene) const;
    const std::filesystem::path& res_root() const { return root_; }

private:
    struct Pending {
        Node* owner;
        const SceneProto* proto;  // its connections and animations, resolved after the build
    };
    std::optional<Dict> scene_desc(const std::string& scene, std::string* error);

    // Compiling a node, in its steps: the keys are checked; an instance is its scene's description
    // with the overrides merged in, compiled in its place; any other node has its kind and class
    // resolved, then its pause mode, properties, groups and children, and keeps its connections and
    // animations for `resolve` once a built tree stands.
    bool compile(const Dict& desc, const std::string& file, const std::string& node_path,
                 std::vector<std::string>& instancing, SceneProto& out, std::string* error);
    bool compile_instance(const Dict& desc, const std::string& file, const std::string& node_path,
                          std::vector<std::string>& instancing, SceneProto& out, std::string* error);
    bool resolve_class(const Dict& desc, const SceneSite& at, SceneProto& out) const;
    bool compile_children(const Dict& desc, const SceneSite& at, std::vector<std::string>& instancing, SceneProto& out);
    std::unique_ptr<Node> build(const SceneProto& proto, std::vector<Pending>& pending) const;
    bool resolve(const Pending& p, std::string* error);

    std::filesystem::path root_;
    const ClassRegistry& registry_;
    std::map<std::string, Dict> cache_;
    std::map<std::string, SceneProto> protos_;
};

}  // namespace bc
