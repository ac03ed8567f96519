#include "game/scripts/saving/save_game.h"

#include <cstdio>
#include <filesystem>
#include <unordered_set>

#include "engine/core/scene_tree.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "game/scripts/Items/Item_data.h"
#include "game/scripts/TheRoot.h"
#include "game/scripts/global.h"
#include "game/scripts/saving/node_loader.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// The game's own print lines go to standard output as they are.
void print_line(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// The file a save step writes first, beside the one it will replace.
fs::path staged_path(const fs::path& file) {
    fs::path p = file;
    p += ".new";
    return p;
}

bool present(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

// Every saver of a group, in tree order, keyed by its absolute path.
bc::Dict savers_of(const bc::SceneTree& tree, const std::string& group) {
    bc::Dict d;
    for (bc::Node* n : tree.nodes_in_group(group)) {
        std::optional<bc::Value> v = n->call("save", {});
        if (v && v->kind() == bc::Kind::Dict) d.set(n->path(), std::move(*v));
    }
    return d;
}

// Removes the files that a save writes beside the save files, and their temporary files.
void remove_leftovers(const fs::path& dir) {
    std::error_code ec;
    std::vector<fs::path> found;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        for (const char* f : {save::SAVE_PATH, save::SAVE_PATH_SCENE, save::SAVE_PATH_GLOBALS})
            if (name.rfind(staged_path(f).string(), 0) == 0) found.push_back(e.path());
    }
    for (const fs::path& p : found) fs::remove(p, ec);
}

bool is_saved_global(const std::string& name) {
    static const std::unordered_set<std::string> saved = [] {
        std::unordered_set<std::string> s;
        for (const global::Field& f : global::fields())
            if (f.saved) s.insert(f.name);
        return s;
    }();
    return saved.count(name) > 0;
}

}  // namespace

void save::bind(bc::ClassBuilder<save>& b) {
    b.prop("loading", &save::loading);
    b.method("save_scene", &save::save_scene)
        .method("save_game", &save::save_game)
        .method("save_globals", &save::save_globals)
        .method("load_scene", &save::load_scene);
}

void save::ready() { g_ = dynamic_cast<global*>(get_node("/root/global")); }

TheRoot* save::root() {
    // TheRoot is created after the singletons, so it is found on first use.
    if (!root_) root_ = dynamic_cast<TheRoot*>(get_node("/root/TheRoot"));
    return root_.get();
}

// ---- saving

bool save::may_save() {
    TheRoot* r = root();
    if (!g_ || !r || abandoned_) return false;
    // A dead player's save would reopen game over on every load; a save while a load is pending
    // or before the wanted area is built would hold an empty area.
    const bool area_in_place = r->current_scene >= 1 && r->current_scene <= kAreaCount &&
                               r->scene_new == r->current_scene && r->loaded_scene();
    return g_->dead == 0 && g_->health >= 1 && loading == 0 && area_in_place;
}

bool save::save_scene() {
    // A save starts here: whatever an earlier, unfinished one left beside the files goes, also
    // after a run that ended in the middle of a save.
    staged_.clear();
    remove_leftovers(tree()->data_dir);
    abandoned_ = false;
    if (!may_save()) {
        abandoned_ = true;
        return false;
    }
    if (!stage(SAVE_PATH_SCENE, savers_of(*tree(), "persistent_scene"))) return false;
    print_line((tree()->data_dir / SAVE_PATH).string());
    return true;
}

bool save::save_game() { return may_save() && stage(SAVE_PATH, savers_of(*tree(), "persistent")); }

bool save::save_globals() {
    bool ok = may_save() && stage(SAVE_PATH_GLOBALS, bc::Dict{{"scripts/global", g_->save()}}) && commit();
    staged_.clear();
    abandoned_ = false;
    return ok;
}

bool save::stage(const char* file, const bc::Dict& content) {
    std::string why;
    if (!bc::write_file_atomic(staged_path(tree()->data_dir / file), bc::to_json(bc::Value(content)) + "\n", &why)) {
        abandon(why);
        return false;
    }
    staged_.push_back(file);
    return true;
}

bool save::commit() {
    for (const std::string& f : staged_) {
        const fs::path final_path = tree()->data_dir / f;
        if (!bc::rename_durably(staged_path(final_path), final_path)) {
            abandon("cannot replace " + final_path.string());
            return false;
        }
    }
    return true;
}

void save::abandon(const std::string& why) {
    bc::log_line("the game was not saved: " + why);
    staged_.clear();
    remove_leftovers(tree()->data_dir);
    abandoned_ = true;
}

// ---- loading

std::optional<bc::Dict> save::read(const char* file) const {
    const fs::path p = tree()->data_dir / file;
    if (!present(p)) return std::nullopt;
    std::optional<std::string> text = bc::read_file(p);
    if (!text) {
        bc::log_line("cannot read " + p.string() + "; treated as missing");
        return std::nullopt;
    }
    std::string why;
    std::optional<bc::Value> v = bc::parse_json(text->substr(0, text->find('\n')), &why);
    if (!v || v->kind() != bc::Kind::Dict) {
        bc::log_line(p.string() + " holds no JSON object (" + (v ? "another kind of value" : why) + "); treated as missing");
        return std::nullopt;
    }
    return std::move(v->as_dict());
}

bool save::load_scene() {
    std::optional<bc::Dict> file = read(SAVE_PATH_SCENE);
    if (!file) return false;
    for (const auto& [path, values] : *file) {
        print_line("loading scene");
        bc::Node* n = path.rfind("/root/", 0) == 0 ? get_node(path) : nullptr;
        if (!n || !n->is_in_group("persistent_scene") || values.kind() != bc::Kind::Dict) continue;
        const bc::Value* number = values.as_dict().find("current_scene");
        std::optional<int> area = number ? saving::whole(*number) : std::nullopt;
        if (area && *area >= 1 && *area <= kAreaCount && n->set("current_scene", *area)) return true;
    }
    bc::log_line((tree()->data_dir / SAVE_PATH_SCENE).string() + " names no area; treated as missing");
    return false;
}

void save::process(double) {
    if (loading != 1) return;
    TheRoot* r = root();
    // The area asked for is in place once TheRoot has built it; the scene being freed never counts.
    if (!r || r->scene_new != r->current_scene || !r->loaded_scene()) return;
    loading = 0;
    load_globals();
    load_nodes();
    // The loaded XP gives levels that were awarded before the save: no points for them again.
    Links::of(*this).settle_levels();
}

void save::load_globals() {
    if (!g_ || !present(tree()->data_dir / SAVE_PATH_GLOBALS)) return;
    print_line("loading globals");
    std::optional<bc::Dict> file = read(SAVE_PATH_GLOBALS);
    if (!file) return;
    for (const auto& [key, values] : *file) {
        if (values.kind() != bc::Kind::Dict) continue;
        for (const auto& [name, v] : values.as_dict()) {
            // Only the saved fields come back; the others keep what they hold.
            std::optional<bc::Value> fit = is_saved_global(name) ? saving::fitting_value(*g_, name, v) : std::nullopt;
            if (!fit || !g_->set_field(name, *fit)) bc::log_line("save_globals.json: skipped " + name);
        }
    }
    g_->rebuild_fatiguemax();
}

void save::load_nodes() {
    auto* catalogue = dynamic_cast<Item_data*>(get_node("/root/Item_data"));
    if (!catalogue || !present(tree()->data_dir / SAVE_PATH)) return;
    print_line("loading data");
    std::optional<bc::Dict> file = read(SAVE_PATH);
    if (!file) return;
    saving::NodeLoader(*tree(), *catalogue).apply(*file);
}

}  // namespace game
