/*
 * Turns scene files into node trees in two stages. Compiling checks a scene's JSON and folds its
 * instances, with the settings put on them, into a tree of SceneProtos that is kept in protos_ for
 * later loads. Building makes a node from each proto, and only when the whole tree stands are
 * connections and animations resolved, since their paths may lead to nodes built later. While a
 * compile runs, error_ says where faults go and instancing_ lists the scenes being worked through,
 * so both must be put back on every way out.
 */
#include "engine/io/scene_loader.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/registry.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/scene/animation.h"

namespace bc {

namespace {

// The file and node a step works on, which a fault names.
struct SceneSite {
    // Only references are held, so the strings must outlive the site; most sites are temporaries
    // made for one call.
    const std::string& file;
    const std::string& node;
    std::string* error;
    // Returns false so that a check can end with `return at.fail(...)`. Functions returning a
    // pointer or an optional write `return at.fail(...), nullptr`, where the comma drops the
    // false.
    bool fail(const std::string& what) const {
        if (error) *error = file + ": node " + (node.empty() ? "(root)" : node) + ": " + what;
        return false;
    }
};

// The keys each kind of entry may hold: a node, an instance, and an override in an instance's "nodes".
const std::set<std::string> kNodeKeys = {"name",     "type",        "class",      "props",     "groups",
                                         "children", "connections", "animations", "pause_mode"};
// No "type" or "animations" here: both come from the root of the instanced scene.
const std::set<std::string> kInstanceKeys = {"instance", "name",        "class",      "props", "groups",
                                             "children", "connections", "pause_mode", "nodes"};
const std::set<std::string> kOverrideKeys = {"class", "props", "groups", "children"};
// Connections point at the elements of this set instead of copying the text, so it must stay
// unchanged while compiled scenes exist.
const std::set<std::string> kSignals = {"pressed",      "body_entered", "body_exited",
                                        "area_entered", "area_exited",  "animation_finished"};
const std::set<std::string> kPauseModes = {"inherit", "stop", "process"};

// The kind each key's value has, and for a list or an object the kind of its members.
struct KeyKind {
    const char* key;
    Kind kind;
    const char* wrong;
    // Nil leaves an object's members unchecked, as for "props" and "animations", whose contents
    // are checked once the node's class is known. A list's members are compared in any case, so a
    // row for a list must name their kind.
    Kind member = Kind::Nil;
    const char* wrong_member = "";
};
// "name" has no row because check_name() handles it. A new key needs a row here and a place in the
// key sets above; without the row its value would be accepted whatever its kind.
const KeyKind kKeyKinds[] = {
    {"type", Kind::Text, "\"type\" must be a text"},
    {"class", Kind::Text, "\"class\" must be a text"},
    {"instance", Kind::Text, "\"instance\" must name a scene"},
    {"pause_mode", Kind::Text, "bad pause_mode"},
    {"props", Kind::Dict, "\"props\" must be an object"},
    {"animations", Kind::Dict, "\"animations\" must be an object"},
    {"groups", Kind::Array, "\"groups\" must be an array", Kind::Text, "a group is a text"},
    {"children", Kind::Array, "\"children\" must be an array", Kind::Dict, "a child must be an object"},
    {"connections", Kind::Array, "\"connections\" must be an array", Kind::Dict, "a connection must be an object"},
    {"nodes", Kind::Dict, "\"nodes\" must be an object", Kind::Dict, "an override must be an object"},
};

// A node's name becomes a part of every path below it: no slash, no "." or "..", no NUL byte.
bool check_name(const Value* name, const SceneSite& at) {
    // A null `name` stands for a missing key and gets the same refusal as a bad one.
    if (name && name->kind() == Kind::Text) {
        const std::string& n = name->as_text();
        if (!n.empty() && n != "." && n != ".." && n.find('/') == std::string::npos &&
            n.find('\0') == std::string::npos)
            return true;
    }
    return at.fail("a node needs a name: not empty, \".\" or \"..\", without slashes or NUL bytes");
}

// {"signal", "from", "method"}, each a text, the signal one the engine emits.
bool check_connection(const Dict& c, const SceneSite& at) {
    for (const auto& [k, v] : c) {
        if (k != "signal" && k != "from" && k != "method") return at.fail("unknown connection key \"" + k + "\"");
        if (v.kind() != Kind::Text) return at.fail("a connection's \"" + k + "\" must be a text");
    }
    const Value* signal = c.find("signal");
    // A missing signal becomes an empty text, which is not in kSignals, so it is refused below. A
    // missing "from" or "method" passes here and gets its default in connection_of().
    const std::string name = signal ? signal->as_text() : "";
    if (!kSignals.count(name)) return at.fail("unknown signal \"" + name + "\"");
    return true;
}

// Checks one value whose key check_entry() has already found in the entry's key set. The kind is
// settled first, which is what allows the as_text(), as_array() and as_dict() calls after the
// table and in the compile steps.
bool check_value(const std::string& key, const Value& v, const SceneSite& at, const std::string& in) {
    if (key == "name") return check_name(&v, at);
    for (const KeyKind& k : kKeyKinds) {
        if (key != k.key) continue;
        if (v.kind() != k.kind) return at.fail(in + k.wrong);
        if (k.kind == Kind::Array)
            for (const Value& m : v.as_array())
                if (m.kind() != k.member) return at.fail(in + k.wrong_member);
        if (k.kind == Kind::Dict && k.member == Kind::Dict)
            for (const auto& [name, m] : v.as_dict())
                if (m.kind() != Kind::Dict) return at.fail(in + k.wrong_member);
    }
    if (key == "pause_mode" && !kPauseModes.count(v.as_text())) return at.fail(in + "bad pause_mode");
    if (key == "connections")
        for (const Value& c : v.as_array())
            if (!check_connection(c.as_dict(), at)) return false;
    return true;
}

// Every key of an entry is one its kind may hold and holds a value of its kind. `in` begins each
// refusal (it names an override).
bool check_entry(const Dict& entry, const std::set<std::string>& keys, const SceneSite& at,
                 const std::string& in = "") {
    for (const auto& [k, v] : entry) {
        if (!keys.count(k)) {
            // Compares addresses, not contents: the hint appears only when the caller passes
            // kNodeKeys itself, not a copy of it.
            if (k == "nodes" && &keys == &kNodeKeys) return at.fail("\"nodes\" belong on an instance");
            return at.fail(in + "unknown key \"" + k + "\"");
        }
        if (!check_value(k, v, at, in)) return false;
    }
    return true;
}

// The text has passed check_value(), so what falls through to the last line is "inherit".
PauseMode pause_mode_of(const std::string& m) {
    if (m == "process") return PauseMode::Process;
    if (m == "stop") return PauseMode::Stop;
    return PauseMode::Inherit;
}

// The kind, from the node's own "type", and the class, from `cls`: the last "class" set on it, whose
// faults are named at `class_at`.
bool resolve_class(const ClassRegistry& registry, const Dict& desc, const SceneSite& at, const Value* cls,
                   const SceneSite& class_at, SceneProto& out) {
    // The type sets the bounds and the class picks what is made. With type "A" and class "B", B
    // must be A or derive from it, and B supplies both the properties and the factory. That holds
    // for a class set by an instance or an override too, so other files can't turn a node into an
    // unrelated kind.
    const Value* t = desc.find("type");
    const std::string type = t ? t->as_text() : "";
    const ClassInfo* type_info = registry.find(type);
    if (type.empty() || !type_info) return at.fail("unknown kind \"" + type + "\"");
    out.info = type_info;
    const std::string* made = &type;
    // An empty "class" counts as none, so an outer layer can take a class off again and get the
    // plain type.
    if (cls && !cls->as_text().empty()) {
        made = &cls->as_text();
        out.info = registry.find(*made);
        if (!out.info) return class_at.fail("unknown class \"" + *made + "\"");
        if (!out.info->is_a(*type_info)) return class_at.fail("class \"" + *made + "\" is not a kind of " + type);
    }
    out.make = registry.factory(*made);
    return true;
}

// A property's setter and its value, converted to the property's kind as setting it by name would.
bool read_prop(SceneProto& out, const std::string& name, const Value& v, const SceneSite& at) {
    const PropertyInfo* p = out.info->property(name);
    // A property without a setter can't be set from a scene and is reported as unknown.
    if (!p || !p->set) return at.fail("unknown property \"" + name + "\"");
    std::optional<Value> c = v.coerced(p->kind);
    if (!c || !p->accepts(*c)) {
        std::string wants = kind_name(p->kind);
        if (p->ranged) wants.append(" ").append(std::to_string(p->lo)).append("..").append(std::to_string(p->hi));
        return at.fail("bad value for \"" + name + "\" (wants " + wants + ")");
    }
    // The converted value is stored with the PropertyInfo's address, so building a node needs no
    // lookup or conversion, but the class's property table must outlive the compiled scene.
    out.props.emplace_back(p, std::move(*c));
    return true;
}

// Of a node's parts (its own description, then the layers on it), the last that sets `key`.
template <class Layer>
const Layer* last_with(const std::vector<Layer>& parts, const char* key) {
    // Searched from the back because later layers win. The result points into `parts` and is good
    // only while that vector is unchanged; null means that no part sets the key.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
        if (it->entry->contains(key)) return &*it;
    return nullptr;
}

// The fallback also covers a value that isn't a text, not just a missing key.
std::string text_or(const Dict& d, const char* key, const std::string& fallback = "") {
    const Value* v = d.find(key);
    return (v && v->kind() == Kind::Text) ? v->as_text() : fallback;
}

// The signal is looked up without a check, so `c` must have passed check_connection(). `file` is
// kept by address and has to be an entry of files_, never a temporary.
SceneConnection connection_of(const Dict& c, const std::string& file) {
    return {&*kSignals.find(c.find("signal")->as_text()), text_or(c, "from", "."), text_or(c, "method"), &file};
}

// ---- the steps resolved once the whole tree is built

bool connect_signal(Node& owner, const SceneConnection& c, const SceneSite& at) {
    // The node that holds the connection is the receiver: `from` is looked up starting at it, and
    // the method must be a handler of its class.
    Node* emitter = owner.get_node(c.from);
    if (!emitter) return at.fail("connection from \"" + c.from + "\": no such node");
    if (!owner.class_info().handler(c.method))
        return at.fail("class " + owner.class_info().name() + " has no handler \"" + c.method + "\"");
    emitter->connect(*c.signal, &owner, c.method);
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
        // A value that isn't a text is turned into JSON only for the message: an interp of 3 gives
        // "bad interp 3".
        const std::string i = interp->kind() == Kind::Text ? interp->as_text() : to_json(*interp);
        if (i != "linear" && i != "nearest" && i != "ease") return at.fail(in + ": bad interp " + i), std::nullopt;
        // "linear" gives linear without eased, "ease" gives both, "nearest" neither; leaving the
        // key out means linear.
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
        // Converted to the target property's kind here, as scene properties are, so that a bad key
        // is refused at load and not in the middle of playback.
        std::optional<Value> val = k.as_array()[1].coerced(prop->kind);
        if (!val || !prop->accepts(*val)) return at.fail(what + ": bad key value"), std::nullopt;
        track.keys.emplace_back(k.as_array()[0].number(), *val);
    }
    // Keys may be written in any order. The sort is stable, so keys at the same time keep the
    // file's order: times 1, 0, 1 become 0, then the first 1, then the second.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    return track;
}

bool read_animations(AnimationPlayer& player, const Dict& anims, const SceneSite& at) {
    // Track paths start at the player's parent; a player that is the root of the loaded scene has
    // none and serves as its own base.
    Node& base = player.parent() ? *player.parent() : player;
    for (const auto& [name, a] : anims) {
        const std::string in = "animation \"" + name + "\"";
        if (a.kind() != Kind::Dict) return at.fail(in + " must be an object");
        Animation anim;
        const Dict& ad = a.as_dict();
        for (const auto& [k, v] : ad)
            if (k != "length" && k != "loop" && k != "tracks") return at.fail(in + ": unknown key \"" + k + "\"");
        if (const Value* l = ad.find("length")) {
            // Zero is allowed. Without the key, `anim` keeps the default length it was made with.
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

// The scene "rooms/hall" becomes rooms/hall.scene.json under the root. The name isn't checked
// here; callers that reach the disk do that first.
std::filesystem::path SceneLoader::file_of(const std::string& scene) const { return root_ / (scene + ".scene.json"); }

bool SceneLoader::exists(const std::string& scene) const {
    // The path check comes first, so a name that leads out of the root never touches the disk.
    return is_safe_asset_path(scene + ".scene.json") && std::filesystem::is_regular_file(file_of(scene));
}

// Hands out a reference to an entry of files_. Protos, layers and connections keep its address for
// their messages, so an entry must not be removed while a compiled scene exists.
const std::string& SceneLoader::file_name(const std::string& scene) {
    auto [it, fresh] = files_.try_emplace(scene);
    if (fresh) it->second = file_of(scene).string();
    return it->second;
}

// Returns the parsed description, read from disk only if descs_ doesn't hold it. The pointer is
// good until load() erases that scene. Failures aren't remembered, so the next request tries the
// file again.
const SceneLoader::Desc* SceneLoader::scene_desc(const std::string& scene, std::string* error) {
    auto it = descs_.find(scene);
    if (it != descs_.end()) return &it->second;
    const std::string& file = file_name(scene);
    const std::string root;
    const SceneSite at{file, root, error};
    if (!is_safe_asset_path(scene + ".scene.json")) return at.fail("not a scene name inside res/"), nullptr;
    std::optional<std::string> text = read_file(file);
    if (!text) return at.fail("missing scene file"), nullptr;
    std::string why;
    std::optional<Value> v = parse_json(*text, &why);
    if (!v || v->kind() != Kind::Dict) return at.fail(v ? "the file is not a JSON object" : why), nullptr;
    // Each reading gets a new number, by which compile_instance() tells whether a compiled scene
    // and a description come from the same reading.
    return &descs_.emplace(scene, Desc{std::move(v->as_dict()), ++readings_}).first->second;
}

// Gives the scene compiled by itself, with no settings from outside. An entry without a proto
// marks a scene that was tried and didn't compile; asking with a null `error` then ends at once,
// so many instances of such a scene don't each repeat the work.
const SceneLoader::Compiled* SceneLoader::scene_proto(const std::string& scene, std::string* error) {
    auto [it, fresh] = protos_.try_emplace(scene);
    if (it->second.proto) return &it->second;
    if (!fresh && !error) return nullptr;  // known not to compile as it stands; a load asks again, for the fault
    const Desc* desc = scene_desc(scene, error);
    if (!desc) return nullptr;
    // compile_instance() calls back into this function with a null `error`, so the caller's
    // destination is saved and restored; otherwise faults found after a nested compile would be
    // lost.
    std::string* outer_error = std::exchange(error_, error);
    // The scene itself goes on the stack too: if "a" instances "b" and "b" instances "a", the
    // second "a" is found while the stack holds both.
    instancing_.push_back(scene);
    ProtoPtr proto;
    const bool ok = compile(desc->dict, file_name(scene), "", {}, nullptr, proto);
    instancing_.pop_back();
    error_ = outer_error;
    if (!ok) return nullptr;
    it->second = {std::move(proto), desc->reading};
    return &it->second;
}

std::unique_ptr<Node> SceneLoader::load(const std::string& scene, std::string* error) {
    // A scene compiled before comes straight from protos_, without reading its file.
    const Compiled* compiled = scene_proto(scene, error);
    // Other scenes' descriptions stay for the next instance of them; this one is compiled.
    descs_.erase(scene);
    if (!compiled) return nullptr;
    std::vector<Pending> pending;
    std::string path;
    std::unique_ptr<Node> root = build(*compiled->proto, path, pending);
    // The entries hold plain pointers to nodes owned by `root` and to protos kept in protos_, so
    // both must stay alive through this loop. On a failure the whole tree is freed with `root`: a
    // caller never gets part of a scene.
    for (const Pending& p : pending)
        if (!resolve(p, error)) return nullptr;
    return root;
}

// `path` is one buffer shared by the whole recursion: "Main" grows to "Main/Door" for the child
// and is cut back to "Main" before returning, so siblings start from the same parent path.
std::unique_ptr<Node> SceneLoader::build(const SceneProto& proto, std::string& path, std::vector<Pending>& pending) {
    std::unique_ptr<Node> node = (*proto.make)();
    node->set_name(proto.name);
    const size_t parent_length = path.size();
    if (!path.empty()) path += '/';
    path += proto.name;
    // For a node from an instanced scene, the file is that scene's own while the path starts at
    // the root being loaded.
    node->origin = *proto.file + ":" + path;
    if (proto.pause != PauseMode::Inherit) node->set_pause_mode(proto.pause);
    // Setters run in the stored order, before the node has children or a parent, so they can't
    // rely on the tree around it.
    for (const auto& [prop, value] : proto.props) prop->set(*node, value);
    for (const std::string& g : proto.groups) node->add_to_group(g);
    for (const ProtoPtr& c : proto.children) node->add_child(build(*c, path, pending));
    // Added after the children, so a child's connections are resolved before its parent's. `path`
    // is copied here because the buffer goes on changing.
    if (!proto.connections.empty() || proto.animations) pending.push_back({node.get(), &proto, path});
    path.resize(parent_length);
    return node;
}

// Compiles one description into `out`. `layers` are the settings other files put on this node or
// on nodes below it, innermost file first; `same`, if not null, is the proto the same description
// gave without layers. `out` is set only on success.
bool SceneLoader::compile(const Dict& desc, const std::string& file, const std::string& parent,
                          std::vector<Layer> layers, const ProtoPtr* same, ProtoPtr& out) {
    // With nothing put on it or below it, the subtree would come out identical, so the proto is
    // shared. It can be, as a proto holds no path, only its own name. An instance's root always
    // carries a layer, so sharing starts among its children.
    if (same && layers.empty()) {
        out = *same;
        return true;
    }
    if (desc.contains("instance")) {
        if (!check_entry(desc, kInstanceKeys, {file, parent, error_})) return false;
        return compile_instance(desc, file, parent, std::move(layers), out);
    }
    // The node's own description comes first, then the layers on it in the order they were put on
    // (the outermost file's last); the layers that go further down are handed to the children.
    std::vector<Layer> parts{{&desc, &file, {}, nullptr, nullptr, nullptr}};
    std::vector<Layer> below;
    // An empty `rest` means the layer's path ends at this node.
    for (const Layer& l : layers) (l.rest.empty() ? parts : below).push_back(l);
    // The name is settled before the keys are checked, because messages need the node's path. An
    // instance's "name" comes in as a layer and replaces that of the instanced scene's root.
    const Layer* named = last_with(parts, "name");
    if (!check_name(named ? named->entry->find("name") : nullptr, {named ? *named->file : file, parent, error_}))
        return false;
    const std::string& name = named->entry->find("name")->as_text();
    const std::string here = parent.empty() ? name : parent + "/" + name;
    // Only the node's own description is checked; layers were checked in compile_instance() when
    // they were made.
    if (!check_entry(desc, kNodeKeys, {file, here, error_})) return false;
    auto proto = std::make_shared<SceneProto>();
    proto->name = name;
    proto->file = &file;
    if (!compile_node(parts, here, *proto) || !compile_children(parts, below, here, same, *proto)) return false;
    out = std::move(proto);
    return true;
}

// Replaces an instance entry by the instanced scene's root, compiled from that scene's description
// with this entry's settings as layers. The root takes the entry's place, so `parent` is passed on
// as it is.
bool SceneLoader::compile_instance(const Dict& desc, const std::string& file, const std::string& parent,
                                   std::vector<Layer> outer, ProtoPtr& out) {
    const SceneSite at{file, parent, error_};
    const std::string& scene = desc.find("instance")->as_text();
    // Must come before the scene is read or compiled, since a cycle would otherwise recurse
    // without end.
    if (std::find(instancing_.begin(), instancing_.end(), scene) != instancing_.end())
        return at.fail("instancing \"" + scene + "\" makes a cycle");
    std::string why;
    const Desc* base = scene_desc(scene, &why);
    if (!base) return at.fail("instanced scene \"" + scene + "\" can't be loaded: " + why);
    // A failure is no fault here: a bad property value in the instanced scene may be replaced by
    // an override, so the layered compile below decides. The plain proto serves only for sharing.
    const Compiled* plain = scene_proto(scene, nullptr);
    // load() drops a scene's description, so the file may have been read again since it was
    // compiled. Protos of another reading can't be used: children are matched by index, and the
    // new text may order them differently.
    const ProtoPtr* same = plain && plain->reading == base->reading ? &plain->proto : nullptr;
    // This entry's settings go on the instanced scene's root and its overrides on the nodes they
    // name, before what the files around this one put there.
    std::vector<Layer> layers{{&desc, &file, {}, nullptr, &scene, &parent}};
    if (const Value* nodes = desc.find("nodes"))
        for (const auto& [path, ov] : nodes->as_dict()) {
            if (!check_entry(ov.as_dict(), kOverrideKeys, at, "override of \"" + path + "\": ")) return false;
            layers.push_back({&ov.as_dict(), &file, path, &path, &scene, &parent});
        }
    // The outer layers go last because the last setting wins: a file that instances this one
    // overrides what this one sets.
    layers.insert(layers.end(), outer.begin(), outer.end());
    instancing_.push_back(scene);
    const bool ok = compile(base->dict, file_name(scene), parent, std::move(layers), same, out);
    instancing_.pop_back();
    return ok;
}

// Merges the node's own description, parts.front(), with the layers on it. The class is resolved
// first, as properties are looked up on it.
bool SceneLoader::compile_node(const std::vector<Layer>& parts, const std::string& here, SceneProto& out) {
    const Layer& own = parts.front();
    const Layer* classed = last_with(parts, "class");
    if (!resolve_class(registry_, *own.entry, {*own.file, here, error_},
                       classed ? classed->entry->find("class") : nullptr,
                       {classed ? *classed->file : *own.file, here, error_}, out))
        return false;
    if (const Layer* paused = last_with(parts, "pause_mode"))
        out.pause = pause_mode_of(paused->entry->find("pause_mode")->as_text());
    // Properties merge by name: each keeps the place of its first setting and takes the value
    // (and the file, for a fault) of its last. Groups and connections add up.
    struct Setting {
        const std::string* name;
        const Value* value;
        const std::string* file;
    };
    std::vector<Setting> settings;
    std::unordered_map<std::string_view, size_t> setting_of;
    for (const Layer& p : parts) {
        if (const Value* props = p.entry->find("props"))
            for (const auto& [k, v] : props->as_dict()) {
                // If the scene sets x = 1 and y = 2 and an override sets x = 5, the result is x =
                // 5, then y = 2: the order in which the setters run doesn't depend on who
                // overrides what.
                auto [it, fresh] = setting_of.try_emplace(k, settings.size());
                if (fresh)
                    settings.push_back({&k, &v, p.file});
                else
                    settings[it->second] = {&k, &v, p.file};
            }
        if (const Value* groups = p.entry->find("groups"))
            for (const Value& g : groups->as_array()) out.groups.push_back(g.as_text());
        if (const Value* conns = p.entry->find("connections"))
            for (const Value& c : conns->as_array()) out.connections.push_back(connection_of(c.as_dict(), *p.file));
    }
    out.props.reserve(settings.size());
    // Only final values are converted, so one that a later layer replaces is never judged. The
    // name of each property is still checked.
    for (const Setting& s : settings)
        if (!read_prop(out, *s.name, *s.value, {*s.file, here, error_})) return false;
    // Read from the node's own description alone, as neither an instance nor an override may hold
    // "animations".
    if (const Value* anims = own.entry->find("animations")) {
        // resolve() casts the node to AnimationPlayer without a check and relies on this one.
        if (!out.info->is_a(AnimationPlayer::static_class()))
            return SceneSite{*own.file, here, error_}.fail("\"animations\" belong on an AnimationPlayer");
        // Copied because load() erases the description before animations are resolved, and later
        // loads read them again from the proto.
        out.animations = std::make_unique<const Value>(*anims);
    }
    return true;
}

bool SceneLoader::compile_children(const std::vector<Layer>& parts, const std::vector<Layer>& below,
                                   const std::string& here, const ProtoPtr* same, SceneProto& out) {
    struct Child {
        const Dict* desc;
        const std::string* file;
        std::vector<Layer> layers;
    };
    std::vector<Child> children;
    size_t own = 0;  // the node's own children come first, in the order `same` has them
    // An override's path names a child by its name, or an unnamed instance by the scene it
    // instances; when two children answer to it, the last one takes it.
    std::unordered_map<std::string_view, size_t> called;
    for (const Layer& p : parts) {
        if (const Value* list = p.entry->find("children"))
            for (const Value& c : list->as_array()) {
                const Dict& d = c.as_dict();
                // A name that isn't a text is passed over here and refused when the child is
                // compiled.
                const Value* key = d.contains("name") ? d.find("name") : d.find("instance");
                if (key && key->kind() == Kind::Text) called[key->as_text()] = children.size();
                children.push_back({&d, p.file, {}});
            }
        if (&p == &parts.front()) own = children.size();
    }
    for (const Layer& l : below) {
        // For "Door/Knob" the layer goes to the child "Door" with "Knob" left over; one level down
        // there is no slash, `rest` becomes empty, and the layer is one of Knob's own parts.
        const size_t slash = l.rest.find('/');
        const auto it = called.find(l.rest.substr(0, slash));
        // Layers that reach further down come from overrides, so their path, scene and instance_at
        // are set. The message names the instance where the override was written, not the depth at
        // which the search ended.
        if (it == called.end())
            return SceneSite{*l.file, *l.instance_at, error_}.fail("override of \"" + *l.path +
                                                                   "\" names no node of \"" + *l.scene + "\"");
        Layer on = l;
        on.rest = slash == std::string_view::npos ? std::string_view() : l.rest.substr(slash + 1);
        children[it->second].layers.push_back(on);
    }
    out.children.reserve(children.size());
    std::unordered_set<std::string_view> names;
    for (size_t i = 0; i < children.size(); ++i) {
        Child& c = children[i];
        ProtoPtr& child = out.children.emplace_back();
        // `same` was compiled without layers, so it has just the node's own children, at the same
        // indexes; children added by layers have no counterpart there.
        if (!compile(*c.desc, *c.file, here, std::move(c.layers), same && i < own ? &(*same)->children[i] : nullptr,
                     child))
            return false;
        // Checked after compiling because an unnamed instance gets its name from the instanced
        // scene's root. The views point into protos that `out.children` keeps alive.
        if (!names.insert(child->name).second)
            return SceneSite{*c.file, here, error_}.fail("two children named \"" + child->name + "\"");
    }
    return true;
}

bool SceneLoader::resolve(const Pending& p, std::string* error) {
    // Each connection's faults name the file that wrote it, which may be an instancing one; those
    // of animations name the node's own file.
    for (const SceneConnection& c : p.proto->connections)
        if (!connect_signal(*p.owner, c, {*c.file, p.path, error})) return false;
    if (p.proto->animations)
        return read_animations(static_cast<AnimationPlayer&>(*p.owner), p.proto->animations->as_dict(),
                               {*p.proto->file, p.path, error});
    return true;
}

}  // namespace bc
