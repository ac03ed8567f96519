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
// overrides, classes and property setters found and values checked. Each load builds nodes from it.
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

class SceneLoader {
public:
    SceneLoader(std::filesystem::path res_root, const ClassRegistry& registry);

    // Builds a new node tree from the scene; on failure returns nothing and sets `error`.
    std::unique_ptr<Node> load(const std::string& scene, std::string* error);
    bool exists(const std::string& scene) const;
    std::filesystem::path file_of(const std::string& scene) const;
    const std::filesystem::path& res_root() const { return root_; }

private:
    // One node of a compiled scene.
    struct Proto {
        std::string name;
        const std::function<std::unique_ptr<Node>()>* make = nullptr;
        std::string origin;
        PauseMode pause = PauseMode::Inherit;
        std::vector<std::pair<const PropertyInfo*, Value>> props;  // values already of the property's kind
        std::vector<std::string> groups;
        std::vector<Proto> children;
        Dict late;  // "connections" and "animations", resolved once the nodes are built
        std::string file;
        std::string node_path;
    };
    struct Pending {
        Node* owner;
        const Proto* proto;
    };
    const Dict* scene_desc(const std::string& scene, std::string* error);
    bool compile(const Dict& desc, const std::string& file, const std::string& node_path,
                 std::vector<std::string>& instancing, Proto& out, std::string* error);
    std::unique_ptr<Node> build(const Proto& proto, std::vector<Pending>& pending) const;
    bool resolve(const Pending& p, std::string* error);

    std::filesystem::path root_;
    const ClassRegistry& registry_;
    std::map<std::string, Dict> cache_;
    std::map<std::string, Proto> protos_;
};

}  // namespace bc
