#include "game/saving/save_game.h"

#include <cstdio>
#include <filesystem>
#include <unordered_map>

#include "engine/core/scene_tree.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "game/core/TheRoot.h"
#include "game/core/global.h"
#include "game/core/links.h"
#include "game/items/Item_data.h"
#include "game/saving/node_loader.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// The game's own print lines go to standard output as they are.
void print_line(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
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

// A field of the globals file, or nothing for a name the file does not hold.
const global::Field* saved_field(const std::string& name) {
    static const std::unordered_map<std::string, const global::Field*> saved = [] {
        std::unordered_map<std::string, const global::Field*> m;
        for (const global::Field& f : global::fields())
            if (f.saved) m[f.name] = &f;
        return m;
    }();
    auto it = saved.find(name);
    return it == saved.end() ? nullptr : it->second;
}

}  // namespace

void save::bind(bc::ClassBuilder<save>& b) {
    b.prop("loading", &save::loading);
    b.method("save_scene", &save::save_scene)
        .method("save_game", &save::save_game)
        .method("save_globals", &save::save_globals)
        .method("load_scene", &save::load_scene);
}

// The singletons come before TheRoot, so Links (TheRoot's) can't serve this one.
void save::ready() {
    g_ = require<global>("/root/global");
    settle();
    worker_ = std::make_unique<bc::CommitWorker>(files());
}

// The run ends only once the last save is on the disk.
save::~save() {
    if (!worker_) return;
    worker_->wait();
    take_outcomes(false);
}

bc::FileGroup save::files() const {
    return bc::FileGroup(tree()->data_dir, SAVE_COMMIT, {SAVE_PATH_SCENE, SAVE_PATH, SAVE_PATH_GLOBALS}, kMaxFileBytes);
}

void save::settle() {
    std::string note;
    switch (files().settle(&note)) {
        case bc::FileGroup::Settled::Clean:
            break;
        case bc::FileGroup::Settled::RolledForward:
            bc::log_line("an interrupted save was put in place");
            break;
        case bc::FileGroup::Settled::Discarded:
            bc::log_line("an unfinished save was discarded" + (note.empty() ? "" : " (" + note + ")"));
            break;
        case bc::FileGroup::Settled::Pending:
            bc::log_line("an interrupted save can't be put in place yet: " + note);
            break;
    }
}

TheRoot* save::root() {
    // TheRoot is created after the singletons, so it is found on first use.
    if (!root_) root_ = require<TheRoot>("/root/TheRoot");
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
    // A save starts here; what an earlier, interrupted one left is settled by the commit.
    staged_.clear();
    abandoned_ = false;
    if (!may_save()) {
        abandoned_ = true;
        return false;
    }
    stage(SAVE_PATH_SCENE, savers_of(*tree(), "persistent_scene"));
    print_line((tree()->data_dir / SAVE_PATH).string());
    return true;
}

bool save::save_game() {
    if (!may_save()) return false;
    stage(SAVE_PATH, savers_of(*tree(), "persistent"));
    return true;
}

bool save::save_globals() {
    bool ok = may_save() && worker_;
    if (ok) {
        stage(SAVE_PATH_GLOBALS, bc::Dict{{"scripts/global", g_->save()}});
        to_apply_.reset();  // a load kept before this save would be stale
        worker_->submit(std::move(staged_));
    }
    staged_.clear();
    abandoned_ = false;
    return ok;
}

bool save::save_all() {
    // Every step runs even after a refused one: the last ends the save in progress either way.
    const bool scene = save_scene();
    const bool nodes = save_game();
    const bool globals = save_globals();
    return scene && nodes && globals;
}

void save::stage(const char* file, const bc::Dict& content) {
    staged_.push_back({file, bc::to_json(bc::Value(content)) + "\n"});
}

void save::take_outcomes(bool tell) {
    if (!worker_) return;
    for (const bc::CommitWorker::Outcome& o : worker_->take_outcomes()) {
        last_saved_ = o.commit != bc::FileGroup::Commit::Failed;
        if (o.commit == bc::FileGroup::Commit::Done) continue;
        if (o.commit == bc::FileGroup::Commit::Pending)
            bc::log_line("the game was saved, but is put in place only at the next start, load or save: " + o.error);
        else
            bc::log_line("the game was not saved: " + o.error);
        // The next saves fail alike until the files can be put in place: the player should know.
        if (tell) Links::of(*this).message("not_saved");
    }
}

bool save::finish_saving() {
    if (!worker_) return false;
    worker_->wait();
    take_outcomes(true);
    return last_saved_;
}

// ---- loading

save::SaveSet save::read_committed() {
    finish_saving();
    settle();
    SaveSet set;
    const std::vector<fs::path> from = files().committed_paths();
    for (size_t i = 0; i < set.size(); ++i) {
        SaveFile& f = set[i];
        f.from = from[i];
        f.present = present(f.from);
        if (f.present) f.text = bc::read_file(f.from, &f.why, kMaxFileBytes);
    }
    return set;
}

std::optional<bc::Dict> save::parse(const SaveFile& file) {
    if (!file.present) return std::nullopt;
    const std::string p = file.from.string();
    if (!file.text) {
        bc::log_line("cannot read " + p + " (" + file.why + "); treated as missing");
        return std::nullopt;
    }
    std::string why;
    std::optional<bc::Value> v = bc::parse_json(file.text->substr(0, file.text->find('\n')), &why);
    if (!v || v->kind() != bc::Kind::Dict) {
        bc::log_line(p + " holds no JSON object (" + (v ? "another kind of value" : why) + "); treated as missing");
        return std::nullopt;
    }
    return std::move(v->as_dict());
}

bool save::load_scene() {
    to_apply_ = read_committed();
    const SaveFile& scene = (*to_apply_)[kScene];
    std::optional<bc::Dict> file = parse(scene);
    if (!file) return false;
    for (const auto& [path, values] : *file) {
        print_line("loading scene");
        bc::Node* n = path.rfind("/root/", 0) == 0 ? get_node(path) : nullptr;
        if (!n || !n->is_in_group("persistent_scene") || values.kind() != bc::Kind::Dict) continue;
        const bc::Value* number = values.as_dict().find("current_scene");
        std::optional<int> area = number ? saving::whole(*number) : std::nullopt;
        if (area && *area >= 1 && *area <= kAreaCount && n->set("current_scene", *area)) return true;
    }
    bc::log_line(scene.from.string() + " names no area; treated as missing");
    return false;
}

void save::process(double) {
    take_outcomes(true);
    if (loading != 1) return;
    TheRoot* r = root();
    // The area asked for is in place once TheRoot has built it; the scene being freed never counts.
    if (!r || r->scene_new != r->current_scene || !r->loaded_scene()) return;
    loading = 0;
    // The save whose scene file the request applied; a request made without one reads it now.
    const SaveSet set = to_apply_ ? std::move(*to_apply_) : read_committed();
    to_apply_.reset();
    load_globals(set[kGlobals]);
    load_nodes(set[kNodes]);
    // The loaded XP gives levels that were awarded before the save: no points for them again.
    Links::of(*this).settle_levels();
}

void save::load_globals(const SaveFile& globals) {
    if (!g_ || !globals.present) return;
    print_line("loading globals");
    std::optional<bc::Dict> file = parse(globals);
    if (!file) return;
    for (const auto& [key, values] : *file) {
        if (values.kind() != bc::Kind::Dict) continue;
        for (const auto& [name, v] : values.as_dict()) {
            // Only the saved fields come back; the others keep what they hold. A number outside a
            // field's range is brought to the range's nearest end.
            const global::Field* f = saved_field(name);
            std::optional<int> fit = f ? saving::nearest_within(v, f->lowest, f->highest) : std::nullopt;
            if (!fit || !g_->set_field(name, bc::Value(*fit))) {
                bc::log_line("save_globals.json: skipped " + name);
            } else if (saving::whole(v) != fit) {
                bc::log_line("save_globals.json: " + name + " brought to " + std::to_string(*fit));
            }
        }
    }
    g_->rebuild_fatiguemax();
}

void save::load_nodes(const SaveFile& nodes) {
    auto* catalogue = require<Item_data>("/root/Item_data");
    if (!catalogue || !nodes.present) return;
    print_line("loading data");
    std::optional<bc::Dict> file = parse(nodes);
    if (!file) return;
    saving::NodeLoader(*tree(), *catalogue).apply(*file);
}

}  // namespace game
