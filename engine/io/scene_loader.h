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
#pragma once

#include <filesystem>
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
        Dict desc;  // "connections" and "animations" of the node, resolved after the build
        std::string file;
        std::string node_path;
    };
    std::optional<Dict> scene_desc(const std::string& scene, std::string* error);

    // Building a node, in its steps: the keys are checked; an instance is its scene's description
    // with the overrides merged in, built in its place; any other node is created from its kind and
    // class, then given its pause mode, properties, groups and children, and its connections and
    // animations are queued for `resolve` once the whole tree stands.
    std::unique_ptr<Node> build(const Dict& desc, const std::string& file, const std::string& node_path,
                                std::vector<std::string>& instancing, std::vector<Pending>& pending, std::string* error);
    std::unique_ptr<Node> build_instance(const Dict& desc, const std::string& file, const std::string& node_path,
                                         std::vector<std::string>& instancing, std::vector<Pending>& pending,
                                         std::string* error);
    std::unique_ptr<Node> create_node(const Dict& desc, const SceneSite& at) const;
    bool build_children(Node& node, const Dict& desc, const SceneSite& at, std::vector<std::string>& instancing,
                        std::vector<Pending>& pending);
    bool queue_late(Node& node, const Dict& desc, const SceneSite& at, std::vector<Pending>& pending) const;
    bool resolve(const Pending& p, std::string* error);

    std::filesystem::path root_;
    const ClassRegistry& registry_;
    std::map<std::string, Dict> cache_;
};

}  // namespace bc
