#include "engine/io/scene_loader.h"

#include <algorithm>
#include <set>

#include "engine/core/registry.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/scene/animation.h"

namespace bc {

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
    if (error) *error = file + ": node " + (node.empty() ? "(root)" : node) + ": " + what;
    return false;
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

// Hands an override on to an instance's own overrides, merged with one it already has for the path.
void pass_on(Dict& instance, const std::string& path, const Dict& ov) {
    Value& nodes = instance["nodes"];
    if (nodes.kind() != Kind::Dict) nodes = Value(Dict{});
    Value& slot = nodes.as_dict()[path];
    if (slot.kind() != Kind::Dict) slot = Value(Dict{});
    Dict& into = slot.as_dict();
    if (const Value* c = ov.find("class")) into.set("class", *c);
    if (const Value* p = ov.find("props")) merge_props(into, *p);
    if (const Value* g = ov.find("groups")) append_array(into, "groups", *g);
    if (const Value* c = ov.find("children")) append_array(into, "children", *c);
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
    if (const Value* c = ov.find("class")) cur->set("class", *c);
    if (const Value* p = ov.find("props")) merge_props(*cur, *p);
    if (const Value* g = ov.find("groups")) append_array(*cur, "groups", *g);
    if (const Value* c = ov.find("children")) append_array(*cur, "children", *c);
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
    std::optional<Dict> desc = scene_desc(scene, error);
    if (!desc) return nullptr;
    std::vector<std::string> instancing{scene};
    std::vector<Pending> pending;
    std::unique_ptr<Node> root = build(*desc, file_of(scene).string(), "", instancing, pending, error);
    if (!root) return nullptr;
    for (const Pending& p : pending)
        if (!resolve(p, error)) return nullptr;
    return root;
}

std::unique_ptr<Node> SceneLoader::build(const Dict& desc_in, const std::string& file, const std::string& node_path,
                                         std::vector<std::string>& instancing, std::vector<Pending>& pending,
                                         std::string* error) {
    for (const auto& [k, v] : desc_in)
        if (!kNodeKeys.count(k)) {
            fail(error, file, node_path, "unknown key \"" + k + "\"");
            return nullptr;
        }

    if (const Value* inst = desc_in.find("instance")) {
        if (inst->kind() != Kind::Text) {
            fail(error, file, node_path, "\"instance\" must name a scene");
            return nullptr;
        }
        const std::string& scene = inst->as_text();
        if (std::find(instancing.begin(), instancing.end(), scene) != instancing.end()) {
            fail(error, file, node_path, "instancing \"" + scene + "\" makes a cycle");
            return nullptr;
        }
        std::string why;
        std::optional<Dict> base = scene_desc(scene, &why);
        if (!base) {
            fail(error, file, node_path, "instanced scene \"" + scene + "\" can't be loaded: " + why);
            return nullptr;
        }
        Dict merged = *base;
        if (const Value* n = desc_in.find("name")) merged.set("name", *n);
        if (const Value* c = desc_in.find("class")) merged.set("class", *c);
        if (const Value* p = desc_in.find("props")) merge_props(merged, *p);
        if (const Value* g = desc_in.find("groups")) append_array(merged, "groups", *g);
        if (const Value* c = desc_in.find("children")) append_array(merged, "children", *c);
        if (const Value* c = desc_in.find("connections")) append_array(merged, "connections", *c);
        if (const Value* p = desc_in.find("pause_mode")) merged.set("pause_mode", *p);
        if (const Value* nodes = desc_in.find("nodes")) {
            if (nodes->kind() != Kind::Dict) {
                fail(error, file, node_path, "\"nodes\" must be an object");
                return nullptr;
            }
            for (const auto& [path, ov] : nodes->as_dict()) {
                if (ov.kind() != Kind::Dict || !override_node(merged, path, ov.as_dict())) {
                    fail(error, file, node_path, "override of \"" + path + "\" names no node of \"" + scene + "\"");
                    return nullptr;
                }
            }
        }
        instancing.push_back(scene);
        std::unique_ptr<Node> n = build(merged, file_of(scene).string(), node_path, instancing, pending, error);
        instancing.pop_back();
        return n;
    }

    std::string name = text_or(desc_in, "name");
    if (name.empty() || name.find('/') != std::string::npos) {
        fail(error, file, node_path, "a node needs a name without slashes");
        return nullptr;
    }
    std::string here = node_path.empty() ? name : node_path + "/" + name;
    std::string type = text_or(desc_in, "type");
    std::string cls = text_or(desc_in, "class");
    const ClassInfo* type_info = registry_.find(type);
    if (type.empty() || !type_info) {
        fail(error, file, here, "unknown kind \"" + type + "\"");
        return nullptr;
    }
    std::unique_ptr<Node> node;
    if (!cls.empty()) {
        const ClassInfo* ci = registry_.find(cls);
        if (!ci) {
            fail(error, file, here, "unknown class \"" + cls + "\"");
            return nullptr;
        }
        if (!ci->is_a(*type_info)) {
            fail(error, file, here, "class \"" + cls + "\" is not a kind of " + type);
            return nullptr;
        }
        node = registry_.create(cls);
    } else {
        node = registry_.create(type);
    }
    node->set_name(name);
    node->origin = file + ":" + here;

    if (const Value* pm = desc_in.find("pause_mode")) {
        std::string m = pm->kind() == Kind::Text ? pm->as_text() : "";
        if (m == "process") node->set_pause_mode(PauseMode::Process);
        else if (m == "stop") node->set_pause_mode(PauseMode::Stop);
        else if (m != "inherit") {
            fail(error, file, here, "bad pause_mode");
            return nullptr;
        }
    }

    if (const Value* props = desc_in.find("props")) {
        if (props->kind() != Kind::Dict) {
            fail(error, file, here, "\"props\" must be an object");
            return nullptr;
        }
        for (const auto& [k, v] : props->as_dict()) {
            const PropertyInfo* p = node->class_info().property(k);
            if (!p || !p->set) {
                fail(error, file, here, "unknown property \"" + k + "\"");
                return nullptr;
            }
            if (!node->set(k, v)) {
                std::string wants = kind_name(p->kind);
                if (p->ranged) wants += " " + std::to_string(p->lo) + ".." + std::to_string(p->hi);
                fail(error, file, here, "bad value for \"" + k + "\" (wants " + wants + ")");
                return nullptr;
            }
        }
    }

    if (const Value* groups = desc_in.find("groups")) {
        if (groups->kind() != Kind::Array) {
            fail(error, file, here, "\"groups\" must be an array");
            return nullptr;
        }
        for (const Value& g : groups->as_array()) {
            if (g.kind() != Kind::Text) {
                fail(error, file, here, "a group is a text");
                return nullptr;
            }
            node->add_to_group(g.as_text());
        }
    }

    if (const Value* children = desc_in.find("children")) {
        if (children->kind() != Kind::Array) {
            fail(error, file, here, "\"children\" must be an array");
            return nullptr;
        }
        std::set<std::string> names;
        for (const Value& c : children->as_array()) {
            if (c.kind() != Kind::Dict) {
                fail(error, file, here, "a child must be an object");
                return nullptr;
            }
            std::unique_ptr<Node> child = build(c.as_dict(), file, here, instancing, pending, error);
            if (!child) return nullptr;
            if (!names.insert(child->name()).second) {
                fail(error, file, here, "two children named \"" + child->name() + "\"");
                return nullptr;
            }
            node->add_child(std::move(child));
        }
    }

    Dict late;
    if (const Value* c = desc_in.find("connections")) late.set("connections", *c);
    if (const Value* a = desc_in.find("animations")) {
        if (!dynamic_cast<AnimationPlayer*>(node.get())) {
            fail(error, file, here, "\"animations\" belong on an AnimationPlayer");
            return nullptr;
        }
        late.set("animations", *a);
    }
    if (!late.empty()) pending.push_back({node.get(), std::move(late), file, here});
    return node;
}

bool SceneLoader::resolve(const Pending& p, std::string* error) {
    const std::string& file = p.file;
    const std::string& here = p.node_path;

    if (const Value* conns = p.desc.find("connections")) {
        if (conns->kind() != Kind::Array) return fail(error, file, here, "\"connections\" must be an array");
        for (const Value& c : conns->as_array()) {
            if (c.kind() != Kind::Dict) return fail(error, file, here, "a connection must be an object");
            std::string signal = text_or(c.as_dict(), "signal"), from = text_or(c.as_dict(), "from", "."),
                        method = text_or(c.as_dict(), "method");
            if (!kSignals.count(signal)) return fail(error, file, here, "unknown signal \"" + signal + "\"");
            Node* emitter = p.owner->get_node(from);
            if (!emitter) return fail(error, file, here, "connection from \"" + from + "\": no such node");
            if (!p.owner->class_info().handler(method))
                return fail(error, file, here, "class " + p.owner->class_info().name() + " has no handler \"" + method + "\"");
            emitter->connect(signal, p.owner, method);
        }
    }

    if (const Value* anims = p.desc.find("animations")) {
        auto* player = static_cast<AnimationPlayer*>(p.owner);
        if (anims->kind() != Kind::Dict) return fail(error, file, here, "\"animations\" must be an object");
        Node* base = player->parent() ? player->parent() : player;
        for (const auto& [name, a] : anims->as_dict()) {
            if (a.kind() != Kind::Dict) return fail(error, file, here, "animation \"" + name + "\" must be an object");
            Animation anim;
            const Dict& ad = a.as_dict();
            for (const auto& [k, v] : ad)
                if (k != "length" && k != "loop" && k != "tracks")
                    return fail(error, file, here, "animation \"" + name + "\": unknown key \"" + k + "\"");
            if (const Value* l = ad.find("length")) {
                if (!l->is_number() || l->number() < 0) return fail(error, file, here, "animation \"" + name + "\": bad length");
                anim.length = l->number();
            }
            if (const Value* l = ad.find("loop")) {
                if (l->kind() != Kind::Bool) return fail(error, file, here, "animation \"" + name + "\": bad loop");
                anim.loop = l->as_bool();
            }
            if (const Value* tracks = ad.find("tracks")) {
                if (tracks->kind() != Kind::Array) return fail(error, file, here, "animation \"" + name + "\": bad tracks");
                for (const Value& t : tracks->as_array()) {
                    if (t.kind() != Kind::Dict) return fail(error, file, here, "animation \"" + name + "\": bad track");
                    const Dict& td = t.as_dict();
                    AnimationTrack track;
                    track.path = text_or(td, "path", ".");
                    track.property = text_or(td, "property");
                    std::string interp = text_or(td, "interp", "linear");
                    if (interp != "linear" && interp != "nearest" && interp != "ease")
                        return fail(error, file, here, "animation \"" + name + "\": bad interp \"" + interp + "\"");
                    track.linear = interp != "nearest";
                    track.eased = interp == "ease";
                    Node* target = base->get_node(track.path);
                    std::string what = "animation \"" + name + "\", track " + track.path + ":" + track.property;
                    if (!target) return fail(error, file, here, what + ": no such node");
                    const PropertyInfo* prop = target->class_info().property(track.property);
                    if (!prop || !prop->set) return fail(error, file, here, what + ": no such property");
                    const Value* keys = td.find("keys");
                    if (!keys || keys->kind() != Kind::Array) return fail(error, file, here, what + ": needs keys");
                    for (const Value& k : keys->as_array()) {
                        if (k.kind() != Kind::Array || k.as_array().size() != 2 || !k.as_array()[0].is_number())
                            return fail(error, file, here, what + ": a key is [time, value]");
                        std::optional<Value> val = k.as_array()[1].coerced(prop->kind);
                        if (!val) return fail(error, file, here, what + ": bad key value");
                        track.keys.emplace_back(k.as_array()[0].number(), *val);
                    }
                    std::stable_sort(track.keys.begin(), track.keys.end(),
                                     [](const auto& x, const auto& y) { return x.first < y.first; });
                    anim.tracks.push_back(std::move(track));
                }
            }
            player->animations[name] = std::move(anim);
        }
    }
    return true;
}

}  // namespace bc
