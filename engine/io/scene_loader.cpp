#include "engine/io/scene_loader.h"

#include <algorithm>
#include <set>

#include "engine/core/registry.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/scene/animation.h"

namespace bc {

// The file and node a step works on, which a fault names.
struct SceneSite {
    const std::string& file;
    const std::string& node;
    std::string* error;
    bool fail(const std::string& what) const {
        if (error) *error = file + ": node " + (node.empty() ? "(root)" : node) + ": " + what;
        return false;
    }
};

namespace {

const std::set<std::string> kNodeKeys = {"name", "type", "class", "props", "groups", "children", "connections",
                                         "animations", "pause_mode", "instance", "nodes"};
const std::set<std::string> kSignals = {"pressed", "body_entered", "body_exited", "area_entered", "area_exited",
                                        "animation_finished"};

std::string text_or(const Dict& d, const char* key, const std::string& fallback = "") {
    const Value* v = d.find(key);
    return (v && v->kind() == Kind::Text) ? v->as_text() : fallback;
}

bool fail(std::string* error, const std::string& file, const std::string& node, const std::string& what) {
    return SceneSite{file, node, error}.fail(what);
}

void append_array(Dict& into, const char* key, const Value& extra) {
    if (extra.kind() != Kind::Array) return;
    Value& slot = into[key];
    if (slot.kind() != Kind::Array) slot = Value(Array{});
    for (const Value& e : extra.as_array()) slot.as_array().push_back(e);
}

void merge_props(Dict& into, const Value& extra) {
    if (extra.kind() != Kind::Dict) return;
    Value& slot = into["props"];
    if (slot.kind() != Kind::Dict) slot = Value(Dict{});
    for (const auto& [k, v] : extra.as_dict()) slot.as_dict().set(k, v);
}

// Applies an override's {"class", "props", "groups", "children"} to a node's description.
void apply_override(Dict& into, const Dict& ov) {
    if (const Value* c = ov.find("class")) into.set("class", *c);
    if (const Value* p = ov.find("props")) merge_props(into, *p);
    if (const Value* g = ov.find("groups")) append_array(into, "groups", *g);
    if (const Value* c = ov.find("children")) append_array(into, "children", *c);
}

// Hands an override on to an instance's own overrides, merged with one it already has for the path.
void pass_on(Dict& instance, const std::string& path, const Dict& ov) {
    Value& nodes = instance["nodes"];
    if (nodes.kind() != Kind::Dict) nodes = Value(Dict{});
    Value& slot = nodes.as_dict()[path];
    if (slot.kind() != Kind::Dict) slot = Value(Dict{});
    apply_override(slot.as_dict(), ov);
}

// Applies {"class", "props", "groups", "children"} to the descendant of `root` at `path`; a path that runs
// into a nested instance (or a scene that is itself an instance) is handed on to that instance's own
// overrides.
bool override_node(Dict& root, const std::string& path, const Dict& ov) {
    if (root.contains("instance")) {
        pass_on(root, path, ov);
        return true;
    }
    Dict* cur = &root;
    size_t start = 0;
    while (start < path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
        Value* children = cur->find("children");
        if (!children || children->kind() != Kind::Array) return false;
        Dict* next = nullptr;
        for (Value& c : children->as_array())
            if (c.kind() == Kind::Dict && text_or(c.as_dict(), "name", text_or(c.as_dict(), "instance")) == part) next = &c.as_dict();
        if (!next) return false;
        if (!rest.empty() && next->contains("instance")) {
            pass_on(*next, rest, ov);
            return true;
        }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    apply_override(*cur, ov);
    return true;
}

// ---- the steps of building one node

// A node's name becomes a part of every path below it: no slash, no "." or "..", no NUL byte.
bool check_name(const std::string& name, const SceneSite& at) {
    if (!name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
        name.find('\0') == std::string::npos)
        return true;
    return at.fail("a node needs a name: not empty, \".\" or \"..\", without slashes or NUL bytes");
}

bool check_keys(const Dict& desc, const SceneSite& at) {
    for (const auto& [k, v] : desc)
        if (!kNodeKeys.count(k)) return at.fail("unknown key \"" + k + "\"");
    return true;
}

bool read_pause_mode(SceneProto& out, const Dict& desc, const SceneSite& at) {
    const Value* pm = desc.find("pause_mode");
    if (!pm) return true;
    std::string m = pm->kind() == Kind::Text ? pm->as_text() : "";
    if (m == "process")
        out.pause = PauseMode::Process;
    else if (m == "stop")
        out.pause = PauseMode::Stop;
    else if (m != "inherit")
        return at.fail("bad pause_mode");
    return true;
}

// Each property's setter and its value, converted to the property's kind as setting it by name would.
bool read_props(SceneProto& out, const Dict& desc, const SceneSite& at) {
    const Value* props = desc.find("props");
    if (!props) return true;
    if (props->kind() != Kind::Dict) return at.fail("\"props\" must be an object");
    for (const auto& [k, v] : props->as_dict()) {
        const PropertyInfo* p = out.info->property(k);
        if (!p || !p->set) return at.fail("unknown property \"" + k + "\"");
        std::optional<Value> c = v.coerced(p->kind);
        if (!c || !p->accepts(*c)) {
            std::string wants = kind_name(p->kind);
            if (p->ranged) wants += " " + std::to_string(p->lo) + ".." + std::to_string(p->hi);
            return at.fail("bad value for \"" + k + "\" (wants " + wants + ")");
        }
        out.props.emplace_back(p, std::move(*c));
    }
    return true;
}

bool read_groups(SceneProto& out, const Dict& desc, const SceneSite& at) {
    const Value* groups = desc.find("groups");
    if (!groups) return true;
    if (groups->kind() != Kind::Array) return at.fail("\"groups\" must be an array");
    for (const Value& g : groups->as_array()) {
        if (g.kind() != Kind::Text) return at.fail("a group is a text");
        out.groups.push_back(g.as_text());
    }
    return true;
}

bool keep_late(SceneProto& out, const Dict& desc, const SceneSite& at) {
    if (const Value* c = desc.find("connections")) out.late.set("connections", *c);
    if (const Value* a = desc.find("animations")) {
        if (!out.info->is_a(AnimationPlayer::static_class()))
            return at.fail("\"animations\" belong on an AnimationPlayer");
        out.late.set("animations", *a);
    }
    out.file = at.file;
    out.node_path = at.node;
    return true;
}

// ---- the steps resolved once the whole tree is built

bool connect_signals(Node& owner, const Value& conns, const SceneSite& at) {
    if (conns.kind() != Kind::Array) return at.fail("\"connections\" must be an array");
    for (const Value& c : conns.as_array()) {
        if (c.kind() != Kind::Dict) return at.fail("a connection must be an object");
        std::string signal = text_or(c.as_dict(), "signal"), from = text_or(c.as_dict(), "from", "."),
                    method = text_or(c.as_dict(), "method");
        if (!kSignals.count(signal)) return at.fail("unknown signal \"" + signal + "\"");
        Node* emitter = owner.get_node(from);
        if (!emitter) return at.fail("connection from \"" + from + "\": no such node");
        if (!owner.class_info().handler(method))
            return at.fail("class " + owner.class_info().name() + " has no handler \"" + method + "\"");
        emitter->connect(signal, &owner, method);
    }
    return true;
}

// A track of animation `anim`: {"path" (from the player's parent), "property", "interp", "keys"}.
std::optional<AnimationTrack> read_track(const Value& t, Node& base, const std::string& anim, const SceneSite& at) {
    const std::string in = "animation \"" + anim + "\"";
    if (t.kind() != Kind::Dict) return at.fail(in + ": bad track"), std::nullopt;
    const Dict& td = t.as_dict();
    for (const auto& [k, v] : td)
        if (k != "path" && k != "property" && k != "interp" && k != "keys")
            return at.fail(in + ": unknown track key \"" + k + "\""), std::nullopt;
    AnimationTrack track;
    track.path = text_or(td, "path", ".");
    track.property = text_or(td, "property");
    if (const Value* interp = td.find("interp")) {
        const std::string i = interp->kind() == Kind::Text ? interp->as_text() : to_json(*interp);
        if (i != "linear" && i != "nearest" && i != "ease") return at.fail(in + ": bad interp " + i), std::nullopt;
        track.linear = i != "nearest";
        track.eased = i == "ease";
    } else {
        track.linear = true;
    }
    const std::string what = in + ", track " + track.path + ":" + track.property;
    Node* target = base.get_node(track.path);
    if (!target) return at.fail(what + ": no such node"), std::nullopt;
    const PropertyInfo* prop = target->class_info().property(track.property);
    if (!prop || !prop->set) return at.fail(what + ": no such property"), std::nullopt;
    const Value* keys = td.find("keys");
    if (!keys || keys->kind() != Kind::Array) return at.fail(what + ": needs keys"), std::nullopt;
    for (const Value& k : keys->as_array()) {
        if (k.kind() != Kind::Array || k.as_array().size() != 2 || !k.as_array()[0].is_number())
            return at.fail(what + ": a key is [time, value]"), std::nullopt;
        std::optional<Value> val = k.as_array()[1].coerced(prop->kind);
        if (!val || !prop->accepts(*val)) return at.fail(what + ": bad key value"), std::nullopt;
        track.keys.emplace_back(k.as_array()[0].number(), *val);
    }
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    return track;
}

bool read_animations(AnimationPlayer& player, const Value& anims, const SceneSite& at) {
    if (anims.kind() != Kind::Dict) return at.fail("\"animations\" must be an object");
    Node& base = player.parent() ? *player.parent() : player;
    for (const auto& [name, a] : anims.as_dict()) {
        const std::string in = "animation \"" + name + "\"";
        if (a.kind() != Kind::Dict) return at.fail(in + " must be an object");
        Animation anim;
        const Dict& ad = a.as_dict();
        for (const auto& [k, v] : ad)
            if (k != "length" && k != "loop" && k != "tracks") return at.fail(in + ": unknown key \"" + k + "\"");
        if (const Value* l = ad.find("length")) {
            if (!l->is_number() || l->number() < 0) return at.fail(in + ": bad length");
            anim.length = l->number();
        }
        if (const Value* l = ad.find("loop")) {
            if (l->kind() != Kind::Bool) return at.fail(in + ": bad loop");
            anim.loop = l->as_bool();
        }
        if (const Value* tracks = ad.find("tracks")) {
            if (tracks->kind() != Kind::Array) return at.fail(in + ": bad tracks");
            for (const Value& t : tracks->as_array()) {
                std::optional<AnimationTrack> track = read_track(t, base, name, at);
                if (!track) return false;
                anim.tracks.push_back(std::move(*track));
            }
        }
        player.animations[name] = std::move(anim);
    }
    return true;
}

}  // namespace

SceneLoader::SceneLoader(std::filesystem::path res_root, const ClassRegistry& registry)
    : root_(std::move(res_root)), registry_(registry) {}

std::filesystem::path SceneLoader::file_of(const std::string& scene) const { return root_ / (scene + ".scene.json"); }

bool SceneLoader::exists(const std::string& scene) const {
    return is_safe_asset_path(scene + ".scene.json") && std::filesystem::is_regular_file(file_of(scene));
}

std::optional<Dict> SceneLoader::scene_desc(const std::string& scene, std::string* error) {
    auto it = cache_.find(scene);
    if (it != cache_.end()) return it->second;
    std::string file = file_of(scene).string();
    if (!is_safe_asset_path(scene + ".scene.json")) {
        fail(error, file, "", "not a scene name inside res/");
        return std::nullopt;
    }
    std::optional<std::string> text = read_file(file_of(scene));
    if (!text) {
        fail(error, file, "", "missing scene file");
        return std::nullopt;
    }
    std::string why;
    std::optional<Value> v = parse_json(*text, &why);
    if (!v || v->kind() != Kind::Dict) {
        fail(error, file, "", v ? "the file is not a JSON object" : why);
        return std::nullopt;
    }
    cache_[scene] = v->as_dict();
    return v->as_dict();
}

std::unique_ptr<Node> SceneLoader::load(const std::string& scene, std::string* error) {
    auto it = protos_.find(scene);
    if (it == protos_.end()) {
        std::optional<Dict> desc = scene_desc(scene, error);
        if (!desc) return nullptr;
        std::vector<std::string> instancing{scene};
        SceneProto proto;
        if (!compile(*desc, file_of(scene).string(), "", instancing, proto, error)) return nullptr;
        it = protos_.emplace(scene, std::move(proto)).first;
    }
    std::vector<Pending> pending;
    std::unique_ptr<Node> root = build(it->second, pending);
    for (const Pending& p : pending)
        if (!resolve(p, error)) return nullptr;
    return root;
}

std::unique_ptr<Node> SceneLoader::build(const SceneProto& proto, std::vector<Pending>& pending) const {
    std::unique_ptr<Node> node = (*proto.make)();
    node->set_name(proto.name);
    node->origin = proto.origin;
    if (proto.pause != PauseMode::Inherit) node->set_pause_mode(proto.pause);
    for (const auto& [prop, value] : proto.props) prop->set(*node, value);
    for (const std::string& g : proto.groups) node->add_to_group(g);
    for (const SceneProto& c : proto.children) node->add_child(build(c, pending));
    if (!proto.late.empty()) pending.push_back({node.get(), &proto});
    return node;
}

bool SceneLoader::compile(const Dict& desc, const std::string& file, const std::string& node_path,
                          std::vector<std::string>& instancing, SceneProto& out, std::string* error) {
    if (!check_keys(desc, {file, node_path, error})) return false;
    if (desc.contains("instance")) return compile_instance(desc, file, node_path, instancing, out, error);
    const std::string name = text_or(desc, "name");
    if (!check_name(name, {file, node_path, error})) return false;
    const std::string here = node_path.empty() ? name : node_path + "/" + name;
    const SceneSite at{file, here, error};
    if (desc.contains("nodes")) return at.fail("\"nodes\" belong on an instance");
    return resolve_class(desc, at, out) && read_pause_mode(out, desc, at) && read_props(out, desc, at) &&
           read_groups(out, desc, at) && compile_children(desc, at, instancing, out) && keep_late(out, desc, at);
}

bool SceneLoader::compile_instance(const Dict& desc, const std::string& file, const std::string& node_path,
                                   std::vector<std::string>& instancing, SceneProto& out, std::string* error) {
    const SceneSite at{file, node_path, error};
    const Value* inst = desc.find("instance");
    if (inst->kind() != Kind::Text) return at.fail("\"instance\" must name a scene");
    const std::string& scene = inst->as_text();
    if (std::find(instancing.begin(), instancing.end(), scene) != instancing.end())
        return at.fail("instancing \"" + scene + "\" makes a cycle");
    std::string why;
    std::optional<Dict> merged = scene_desc(scene, &why);
    if (!merged) return at.fail("instanced scene \"" + scene + "\" can't be loaded: " + why);
    if (const Value* n = desc.find("name")) {
        if (!check_name(n->kind() == Kind::Text ? n->as_text() : "", at)) return false;
        merged->set("name", *n);
    }
    if (const Value* c = desc.find("class")) merged->set("class", *c);
    if (const Value* p = desc.find("props")) merge_props(*merged, *p);
    if (const Value* g = desc.find("groups")) append_array(*merged, "groups", *g);
    if (const Value* c = desc.find("children")) append_array(*merged, "children", *c);
    if (const Value* c = desc.find("connections")) append_array(*merged, "connections", *c);
    if (const Value* p = desc.find("pause_mode")) merged->set("pause_mode", *p);
    if (const Value* nodes = desc.find("nodes")) {
        if (nodes->kind() != Kind::Dict) return at.fail("\"nodes\" must be an object");
        for (const auto& [path, ov] : nodes->as_dict())
            if (ov.kind() != Kind::Dict || !override_node(*merged, path, ov.as_dict()))
                return at.fail("override of \"" + path + "\" names no node of \"" + scene + "\"");
    }
    instancing.push_back(scene);
    bool ok = compile(*merged, file_of(scene).string(), node_path, instancing, out, error);
    instancing.pop_back();
    return ok;
}

bool SceneLoader::resolve_class(const Dict& desc, const SceneSite& at, SceneProto& out) const {
    const std::string type = text_or(desc, "type");
    const std::string cls = text_or(desc, "class");
    const ClassInfo* type_info = registry_.find(type);
    if (type.empty() || !type_info) return at.fail("unknown kind \"" + type + "\"");
    out.info = type_info;
    if (!cls.empty()) {
        out.info = registry_.find(cls);
        if (!out.info) return at.fail("unknown class \"" + cls + "\"");
        if (!out.info->is_a(*type_info)) return at.fail("class \"" + cls + "\" is not a kind of " + type);
    }
    out.make = registry_.factory(cls.empty() ? type : cls);
    out.name = text_or(desc, "name");
    out.origin = at.file + ":" + at.node;
    return true;
}

bool SceneLoader::compile_children(const Dict& desc, const SceneSite& at, std::vector<std::string>& instancing,
                                   SceneProto& out) {
    const Value* children = desc.find("children");
    if (!children) return true;
    if (children->kind() != Kind::Array) return at.fail("\"children\" must be an array");
    std::set<std::string> names;
    for (const Value& c : children->as_array()) {
        if (c.kind() != Kind::Dict) return at.fail("a child must be an object");
        SceneProto& child = out.children.emplace_back();
        if (!compile(c.as_dict(), at.file, at.node, instancing, child, at.error)) return false;
        if (!names.insert(child.name).second) return at.fail("two children named \"" + child.name + "\"");
    }
    return true;
}

bool SceneLoader::resolve(const Pending& p, std::string* error) {
    const SceneSite at{p.proto->file, p.proto->node_path, error};
    const Dict& late = p.proto->late;
    if (const Value* conns = late.find("connections"); conns && !connect_signals(*p.owner, *conns, at)) return false;
    if (const Value* anims = late.find("animations"))
        return read_animations(static_cast<AnimationPlayer&>(*p.owner), *anims, at);
    return true;
}

}  // namespace bc
