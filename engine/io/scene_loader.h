// Scene files: JSON descriptions of node trees under res/, named as the game names its scenes
// ("AreaScenes/Forest_one" is res/AreaScenes/Forest_one.scene.json).
//
// A node: {"name", "type" (engine kind), "class" (game class, optional), "props", "groups",
// "children", "connections": [{"signal", "from" (path relative to this node), "method"}],
// "animations" (animation players only), "pause_mode" ("inherit", "stop", "process")}.
// An instance: {"instance": "Scene/Name", "name", "class", "props", "groups", "children",
// "connections", "pause_mode", "nodes": {"relative/path": {"class", "props", "groups", "children"}}}
// loads another scene with those settings on its root and those overrides on the nodes below.
// Every key, name, kind, class, property, value, handler and track is checked; the first fault is
// reported with the file that holds it and the node path.
//
// A scene is compiled once, at its first load, into a prototype: instances merged with their
// overrides, classes and property setters found, values checked. Each load builds from it. The
// parts of an instanced scene that an instance leaves as they are are shared with that scene's
// own prototype, and a loaded scene's description is dropped once it is compiled.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"

namespace bc {

class ClassRegistry;

// A signal connection of a compiled node, made once the whole tree stands.
struct SceneConnection {
    const std::string* signal;  // one of the engine's signal names
    std::string from;           // the emitting node, relative to this one
    std::string method;         // this node's handler
    const std::string* file;    // the file that holds the connection
};

// One node of a compiled scene: what building it takes, with every name resolved and every value
// checked. Nodes are shared between prototypes, never changed once compiled.
struct SceneProto {
    std::string name;
    const ClassInfo* info = nullptr;
    const std::function<std::unique_ptr<Node>()>* make = nullptr;
    const std::string* file = nullptr;  // the file of the node's own description
    PauseMode pause = PauseMode::Inherit;
    std::vector<std::pair<const PropertyInfo*, Value>> props;  // values already of the property's kind
    std::vector<std::string> groups;
    std::vector<std::shared_ptr<const SceneProto>> children;
    std::vector<SceneConnection> connections;
    std::unique_ptr<const Value> animations;  // an animation player's, read once the whole tree stands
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
    using ProtoPtr = std::shared_ptr<const SceneProto>;
    // A part of a node's description: the node's own, or one an instancing file sets on it (an
    // instance's settings for the instanced scene's root, or one of its overrides), with the
    // path below the node being compiled that it still has to go ("" for that node itself).
    struct Layer {
        const Dict* entry;
        const std::string* file;         // the file that holds it
        std::string_view rest;           // into `path`
        const std::string* path;         // an override's path as written (for a refusal)
        const std::string* scene;        // the scene instanced where it was written
        const std::string* instance_at;  // the node path of that instance's parent
    };
    struct Pending {
        Node* owner;
        const SceneProto* proto;  // its connections and animations, resolved after the build
        std::string path;
    };
    // A scene's description as read, and which reading of its file that was: a prototype is
    // shared only with compiles of the description it was compiled from.
    struct Desc {
        Dict dict;
        unsigned reading = 0;
    };
    struct Compiled {
        ProtoPtr proto;  // none: the scene does not compile as it stands
        unsigned reading = 0;
    };
    const std::string& file_name(const std::string& scene);
    const Desc* scene_desc(const std::string& scene, std::string* error);
    // The scene compiled as it stands, once: what a load builds from and what instances share.
    // Nothing when it does not compile; `error` (if given) says why.
    const Compiled* scene_proto(const std::string& scene, std::string* error);

    // Compiling a node from its description in `file` and the layers instancing files put on it
    // and below it: an instance is its scene's description with this entry's settings and
    // overrides layered on, compiled in its place; any other node has its kind and class
    // resolved, then its pause mode, properties, groups and children, and keeps its connections
    // and animations for `resolve` once a built tree stands. `same` is the node compiled from
    // the same description without layers, shared where no layer reaches.
    bool compile(const Dict& desc, const std::string& file, const std::string& parent, std::vector<Layer> layers,
                 const ProtoPtr* same, ProtoPtr& out);
    bool compile_instance(const Dict& desc, const std::string& file, const std::string& parent,
                          std::vector<Layer> outer, ProtoPtr& out);
    bool compile_node(const std::vector<Layer>& parts, const std::string& here, SceneProto& out);
    bool compile_children(const std::vector<Layer>& parts, const std::vector<Layer>& below, const std::string& here,
                          const ProtoPtr* same, SceneProto& out);
    static std::unique_ptr<Node> build(const SceneProto& proto, std::string& path, std::vector<Pending>& pending);
    static bool resolve(const Pending& p, std::string* error);

    std::filesystem::path root_;
    const ClassRegistry& registry_;
    std::map<std::string, std::string> files_;  // scene -> its file's path, which prototypes point to
    std::map<std::string, Desc> descs_;         // the descriptions of scenes that others instance
    std::map<std::string, Compiled> protos_;
    unsigned readings_ = 0;
    std::vector<std::string> instancing_;  // the scenes being compiled, outermost first
    std::string* error_ = nullptr;         // where the compile under way reports a fault
};

}  // namespace bc
