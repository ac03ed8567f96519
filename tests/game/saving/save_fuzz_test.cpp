// The save loader against damaged files: save sets made by saving real games are mutated
// (values swapped for boundary numbers, other kinds, hostile paths; members dropped, repeated or
// renamed; lists repeated past their caps; deep nesting; bytes flipped, cut and inserted), and
// each set is loaded as a Load would load it. Nothing may crash, trip the sanitizers or break what
// the loader promises (ARCHITECTURE.md, "Saving"). A few hundred sets run by default;
// BC_FUZZ_ITERATIONS sets the number for a longer run by hand, BC_FUZZ_SEED the generator's seed.
// The files of the set being loaded stay in the data folder named at the start, so a crash
// leaves them behind to reproduce.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "game/camp/Campfire.h"
#include "game/environment/weather.h"
#include "game/items/Item_data.h"
#include "game/items/item_ids.h"
#include "game/items/item_stacks.h"
#include "game/saving/node_loader.h"
#include "tests/support/saving_support.h"

namespace {

using game::GameHarness;
using game::item_id;
using game::Worn;
using enum game::FoodId;
using enum game::MaterialId;
using enum game::ToolId;
using enum game::ClothesId;

namespace fs = std::filesystem;

// The three files of a save, in the order of kFiles.
using SaveSet = std::array<std::string, 3>;
const char* const kFiles[] = {game::save::SAVE_PATH_SCENE, game::save::SAVE_PATH, game::save::SAVE_PATH_GLOBALS};
const char* const kLists[] = {"FoodAndDrink", "Materials", "ToolsAndWeapons", "Clothes"};

uint64_t from_environment(const char* name, uint64_t fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

// Mutations of one save file.
class Mutator {
public:
    explicit Mutator(uint64_t seed) : rng_(seed) {}

    size_t below(size_t n) { return n ? size_t(rng_() % n) : 0; }
    bool one_in(size_t n) { return below(n) == 0; }

    std::string mutate(const std::string& text) {
        std::string out = text;
        if (!one_in(4)) {
            std::optional<bc::Value> v = bc::parse_json(text.substr(0, text.find('\n')));
            if (v) {
                for (size_t n = 1 + below(4); n > 0; --n) mutate_value(*v);
                out = bc::to_json(*v) + "\n";
            }
        }
        if (out == text || one_in(3))
            for (size_t n = 1 + below(3); n > 0; --n) mutate_bytes(out);
        return out;
    }

private:
    const std::vector<bc::Value>& interesting() {
        static const std::vector<bc::Value> values = {0,
                                                      1,
                                                      -1,
                                                      2,
                                                      5,
                                                      6,
                                                      9,
                                                      10,
                                                      14,
                                                      15,
                                                      19,
                                                      20,
                                                      21,
                                                      50,
                                                      51,
                                                      100,
                                                      101,
                                                      1000,
                                                      1001,
                                                      45000,
                                                      10000000,
                                                      10000001,
                                                      1000000,
                                                      -1000001,
                                                      1000000000,
                                                      1000000001,
                                                      -1000000001,
                                                      INT_MAX,
                                                      INT_MIN,
                                                      int64_t(INT_MAX) + 1,
                                                      int64_t(INT_MIN) - 1,
                                                      INT64_MAX,
                                                      INT64_MIN,
                                                      0.5,
                                                      -0.0,
                                                      3.0,
                                                      1e308,
                                                      -1e308,
                                                      1e-300,
                                                      9007199254740993.0,
                                                      1.8446744073709552e19,
                                                      "",
                                                      "x",
                                                      "../../../etc/passwd",
                                                      "/dev/zero",
                                                      "Assets/../../secret.png",
                                                      "/root/TheRoot",
                                                      "/root/TheRoot/UI/Inventory",
                                                      "/root/global",
                                                      std::string("a\0b", 3),
                                                      std::string(3000, 'a'),
                                                      "Assets/items/icon_StoneAxe.png",
                                                      "stacks_past_twenty",
                                                      nullptr,
                                                      true,
                                                      false,
                                                      bc::Array{},
                                                      bc::Dict{},
                                                      bc::Array{1, 2},
                                                      bc::Dict{{"x", 1}, {"y", 2}},
                                                      bc::Dict{{"data", 1}},
                                                      bc::Dict{{"id", 0}}};
        return values;
    }

    static void collect(bc::Value& v, std::vector<bc::Value*>& all) {
        all.push_back(&v);
        if (v.kind() == bc::Kind::Array)
            for (bc::Value& e : v.as_array()) collect(e, all);
        if (v.kind() == bc::Kind::Dict)
            for (auto& [k, e] : v.as_dict()) collect(e, all);
    }

    void mutate_value(bc::Value& root) {
        std::vector<bc::Value*> all;
        collect(root, all);
        bc::Value& at = *all[below(all.size())];
        switch (below(6)) {
            case 0:
                at = interesting()[below(interesting().size())];
                break;
            case 1:
                at = bc::Value(*all[below(all.size())]);
                break;  // a copy of another part
            case 2:     // drop a member or an element
                if (at.kind() == bc::Kind::Array && !at.as_array().empty()) {
                    at.as_array().erase(at.as_array().begin() + long(below(at.as_array().size())));
                } else if (at.kind() == bc::Kind::Dict && !at.as_dict().empty()) {
                    rebuild(at, below(at.as_dict().size()), std::nullopt);
                }
                break;
            case 3:  // repeat an element, now and then past any cap
                if (at.kind() == bc::Kind::Array && !at.as_array().empty()) {
                    const bc::Value e = at.as_array()[below(at.as_array().size())];
                    at.as_array().insert(at.as_array().end(), one_in(8) ? 1100 : 1 + below(30), e);
                }
                break;
            case 4:  // rename a member: another key of the file, or a hostile one
                if (at.kind() == bc::Kind::Dict && !at.as_dict().empty()) {
                    std::vector<std::string> keys;
                    for (bc::Value* v : all)
                        if (v->kind() == bc::Kind::Dict)
                            for (const auto& [k, e] : v->as_dict()) keys.push_back(k);
                    const bc::Value& odd = interesting()[below(interesting().size())];
                    rebuild(at, below(at.as_dict().size()),
                            one_in(2) || odd.kind() != bc::Kind::Text ? keys[below(keys.size())] : odd.as_text());
                }
                break;
            default: {  // nesting, sometimes deeper than a file may be
                const size_t depth = one_in(4) ? 240 + below(40) : 1 + below(5);
                bc::Value v = at;
                for (size_t i = 0; i < depth; ++i)
                    v = one_in(2) ? bc::Value(bc::Array{v}) : bc::Value(bc::Dict{{"x", v}});
                at = std::move(v);
            }
        }
    }

    // The dictionary `d` with its member `i` dropped, or renamed to `key`.
    static void rebuild(bc::Value& d, size_t i, const std::optional<std::string>& key) {
        bc::Dict out;
        size_t n = 0;
        for (const auto& [k, v] : d.as_dict()) {
            if (n++ != i)
                out.set(k, v);
            else if (key)
                out.set(*key, v);
        }
        d = bc::Value(std::move(out));
    }

    void mutate_bytes(std::string& s) {
        static const std::string kPunctuation = "{}[]\",:-.0123456789eE\\ntu\x80\xff";
        const size_t at = below(s.size() + 1);
        switch (below(5)) {
            case 0:
                if (at < s.size()) s[at] = char(s[at] ^ (1 << below(8)));
                break;
            case 1:
                s.insert(at, 1, kPunctuation[below(kPunctuation.size())]);
                break;
            case 2:
                s.erase(at, 1 + below(16));
                break;
            case 3:
                s.resize(at);
                break;
            default:
                s.insert(at, s.substr(below(s.size() + 1), below(64)));
                break;
        }
    }

    std::mt19937_64 rng_;
};

class SaveFuzz : public ::testing::Test {
protected:
    // A broken promise, noted rather than reported at once: the loop's output is captured.
    void check(bool kept, const std::string& what) {
        if (!kept) broken_.push_back(what);
    }

    void TearDown() override { bc::set_write_fault_hook(nullptr); }

    game::save& saver() { return savetest::saver(h); }
    game::StackHolder& list(const std::string& name) { return savetest::list(h, name); }
    game::Equipment& equipment() { return savetest::equipment(h); }

    SaveSet folder() {
        SaveSet set;
        for (size_t i = 0; i < 3; ++i) set[i] = bc::read_file(h.data_dir() / kFiles[i]).value_or("");
        return set;
    }
    void put(const SaveSet& set) {
        for (const auto& e : fs::directory_iterator(h.data_dir())) fs::remove_all(e.path());
        for (size_t i = 0; i < 3; ++i) std::ofstream(h.data_dir() / kFiles[i], std::ios::binary) << set[i];
    }

    // Two real saves: a played game in area 7 (every list, more than twenty stacks, all five
    // slots worn, a lit campfire, weather and sky), and a plainer one in area 3.
    std::vector<SaveSet> seeds() {
        std::vector<SaveSet> out;
        h.enter_area(7);
        h.frames(1);
        game::ItemStacks& food = list("FoodAndDrink").stacks;
        food.add(game::ItemStack::food(item_id(BlueBerry), "BlueBerry", "Assets/items/berries/icon_blueberry.png", 25,
                                       2, 5, 5, 5));
        game::ItemStacks& materials = list("Materials").stacks;
        for (int i = 0; i < 23; ++i)
            materials.add(game::ItemStack::described(item_id(Wood), "Wood", "Assets/Materials and items/icon_wood.png",
                                                     50, "Crafting material"));
        materials.add(game::ItemStack::described(item_id(Bark), "Bark", "Assets/Materials and items/icon_bark.png", 7,
                                                 "Crafting material"));
        list("ToolsAndWeapons")
            .stacks.add(game::ItemStack::described(item_id(StoneKnife), "StoneKnife",
                                                   "Assets/items/icon_StoneKnife.png", 1, "Level 1 Tool"));
        list("Clothes").stacks.add(
            game::ItemStack::garment(item_id(LeafCoat), "LeafCoat", "Assets/items/icon_LeafCoat.png", 2, 10, 10));
        game::Equipment& worn = equipment();
        worn.equip(Worn::Tool, game::ItemStack::described(item_id(StoneAxe), "Stone Axe",
                                                          "Assets/items/icon_StoneAxe.png", 1, "Level 1 Tool"));
        worn.equip(Worn::Extra, game::ItemStack::described(item_id(WoodenArrow), "WoodenArrow",
                                                           "Assets/items/icon_WoodArrow.png", 12, "Level 1 Tool"));
        worn.equip(Worn::Chest, game::ItemStack::garment(item_id(HideJacket), "HideJacket",
                                                         "Assets/items/icon_HideJacket.png", 1, 30, 20));
        worn.equip(Worn::Legs, game::ItemStack::garment(item_id(HideTrousers), "HideTrousers",
                                                        "Assets/items/icon_HideTrousers.png", 1, 20, 10));
        worn.equip(Worn::Feet, game::ItemStack::garment(item_id(HideFootWraps), "HideFootWraps",
                                                        "Assets/items/icon_HideFootWraps.png", 1, 10, 5));
        auto* fire = h.node_as<game::Campfire>("SceneLoaded/World/MoveableWorld/Structures/Campfire");
        fire->position = {1500, 860};
        fire->set("campfirelit", 1);
        h.node_as<game::WeatherMachine>("SceneLoaded/World/Sky/Sky/WeatherSystem")->current = 3;
        h.g().craftingXP = 1500;
        h.g().energyskill = 2;
        h.g().rebuild_fatiguemax();
        EXPECT_TRUE(savetest::save_now(h));
        out.push_back(folder());
        h.enter_area(3);
        h.frames(1);
        h.g().craftingXP = 2500;  // every file differs from the first save's
        EXPECT_TRUE(savetest::save_now(h));
        out.push_back(folder());
        return out;
    }

    // A Load of what the folder holds, on the area in place: the scene file as the menu applies
    // it, then the poll with the globals and node files.
    // Returns the area the scene file asked for.
    int load(const std::string& what) {
        savetest::frames_until_built(h);
        const int area = h.root().current_scene;
        for (const char* l : kLists) list(l).call("clear", {});
        saver().load_scene();
        const int asked = h.root().current_scene;
        check(asked == area || (asked >= 1 && asked <= 14), what + ": area " + std::to_string(asked));
        h.root().current_scene = area;  // the area in place stays, so the poll finds it
        saver().loading = 1;
        saver().process(bc::kFixedStep);  // the poll alone
        check(saver().loading == 0, what + ": the load did not end");
        return asked;
    }

    // What the loader promises of what it applied (before any rule has run on it).
    void expect_promises_kept(const std::string& what) {
        for (const game::global::Field& f : game::global::fields()) {
            if (!f.saved) continue;
            const int v = h.g().*f.member;
            check(v >= f.lowest && v <= f.highest, what + ": " + f.name + " " + std::to_string(v));
        }
        check(h.g().fatiguemax == 100 + 50 * h.g().energyskill, what + ": fatiguemax");
        auto& catalogue = *h.node_as<game::Item_data>("/root/Item_data");
        for (const char* name : kLists) {
            for (const game::ItemStack& s : list(name).stacks) {
                const std::string stack =
                    what + ": " + name + " " + std::to_string(s.id) + " x" + std::to_string(s.quantity);
                check(catalogue.known_item(name, s.id), stack + ": no such item");
                check(s.quantity >= 1 && s.quantity <= catalogue.stack_limit(name), stack + ": quantity");
                check(s.image.empty() || bc::is_safe_asset_path(s.image), stack + ": icon " + s.image);
                for (int stat : {s.health, s.hunger, s.energy, s.bodytemp, s.warmth, s.waterproof})
                    check(stat >= 0 && stat <= game::saving::kMostItemStat, stack + ": value " + std::to_string(stat));
            }
        }
        const game::ItemStack* tool = equipment().worn(Worn::Tool);
        const game::ItemStack* extra = equipment().worn(Worn::Extra);
        check(!tool || !game::is_arrow(tool->id), what + ": arrows worn as the tool");
        check(!extra || game::is_arrow(extra->id), what + ": no arrows in the extra slot");
        int warmth = 0, waterproof = 0;
        const std::pair<Worn, game::BodyPart> garments[] = {{Worn::Chest, game::BodyPart::Chest},
                                                            {Worn::Legs, game::BodyPart::Legs},
                                                            {Worn::Feet, game::BodyPart::Feet}};
        for (auto [slot, part] : garments) {
            if (const game::ItemStack* g = equipment().worn(slot)) {
                check(game::worn_on(g->id) == part, what + ": garment " + std::to_string(g->id) + " in another slot");
                warmth += g->warmth;
                waterproof += g->waterproof;
            }
        }
        check(h.g().gear_warmth == warmth && h.g().gear_waterproof == waterproof, what + ": gear sums");
        const int weather = h.node_as<game::WeatherMachine>("SceneLoaded/World/Sky/Sky/WeatherSystem")->current;
        check(weather >= 1 && weather <= 5, what + ": weather " + std::to_string(weather));
        for (const char* fire : {"Campfire", "Campfire1", "Campfire2", "Campfire3", "Campfire4", "Campfire5"}) {
            auto* c = h.node_as<game::Campfire>(std::string("SceneLoaded/World/MoveableWorld/Structures/") + fire);
            check(c && (c->campfirelit == 0 || c->campfirelit == 1), what + ": " + fire);
        }
    }

    // A commit stopped after its commit point (the record in place, the files beside their
    // names), then perhaps damaged: the next settle puts in place all of it or none of it.
    void expect_settle_whole(Mutator& m, const SaveSet& previous, const SaveSet& next, const std::string& what) {
        put(previous);
        bc::FileGroup group(h.data_dir(), game::save::SAVE_COMMIT, {kFiles[0], kFiles[1], kFiles[2]},
                            game::save::kMaxFileBytes);
        int renames = 0;
        bc::set_write_fault_hook([&](const std::string& stage) { return !(stage == "rename" && ++renames == 2); });
        check(group.commit({{kFiles[0], next[0]}, {kFiles[1], next[1]}, {kFiles[2], next[2]}}, nullptr) ==
                  bc::FileGroup::Commit::Pending,
              what + ": the commit did not stop after its commit point");
        bc::set_write_fault_hook(nullptr);
        const size_t target = m.below(5);  // the record, one of the three, or nothing
        const fs::path damaged = target == 0   ? h.data_dir() / game::save::SAVE_COMMIT
                                 : target <= 3 ? h.data_dir() / (std::string(kFiles[target - 1]) + ".new")
                                               : fs::path();
        if (!damaged.empty()) {
            const std::string text = bc::read_file(damaged).value_or("");
            std::string changed = m.mutate(text);
            if (changed == text) changed += " ";
            std::ofstream(damaged, std::ios::binary) << changed;
        }
        const int area = h.root().current_scene;
        saver().load_scene();  // which settles first
        h.root().current_scene = area;
        const SaveSet after = folder();
        check(after == (damaged.empty() ? next : previous), what + ": not the whole save expected after settling");
        size_t entries = 0;
        for (const auto& e : fs::directory_iterator(h.data_dir())) (void)e, ++entries;
        check(entries == 3, what + ": something left beside the files");
    }

    // The three files as every load reads them: each from where the last commit left it.
    SaveSet committed() {
        SaveSet set;
        const std::vector<fs::path> from = group().committed_paths();
        for (size_t i = 0; i < 3; ++i) set[i] = bc::read_file(from[i]).value_or("");
        return set;
    }
    bc::FileGroup group() const {
        return bc::FileGroup(h.data_dir(), game::save::SAVE_COMMIT, {kFiles[0], kFiles[1], kFiles[2]},
                             game::save::kMaxFileBytes);
    }
    std::vector<bc::FileGroup::File> files_of(const SaveSet& set) const {
        return {{kFiles[0], set[0]}, {kFiles[1], set[1]}, {kFiles[2], set[2]}};
    }

    // A commit of `next` over `previous` that meets either a disk whose every step fails from
    // the K-th on, through the load that follows, or something other than a file in the place of
    // one of the files, their new copies or the record. Every load then reads wholly `next` if the
    // commit reached its commit point, else wholly `previous`, and keeps the loader's promises.
    void expect_load_whole(Mutator& m, const SaveSet& previous, const SaveSet& next, std::string what) {
        put(previous);
        std::string how;
        if (m.one_in(2)) {
            const size_t from = m.below(24);
            how = "steps failing from " + std::to_string(from);
            size_t seen = 0;
            bc::set_write_fault_hook([seen, from](const std::string&) mutable { return seen++ < from; });
        } else {
            // One of the three files, one of their new copies, or the record.
            const size_t place = m.below(7);
            const fs::path at = h.data_dir() / (place < 3   ? std::string(kFiles[place])
                                                : place < 6 ? std::string(kFiles[place - 3]) + ".new"
                                                            : std::string(game::save::SAVE_COMMIT));
            fs::remove(at);
            switch (m.below(5)) {
                case 0:
                    how = "an empty folder at ";
                    fs::create_directory(at);
                    break;
                case 1:
                    how = "a folder at ";
                    fs::create_directories(at / "inside");
                    break;
                case 2:
                    how = "a FIFO at ";
                    ::mkfifo(at.c_str(), 0644);
                    break;
                case 3:
                    how = "a link to a folder at ";
                    fs::create_directories(h.data_dir() / "elsewhere");
                    fs::create_directory_symlink(h.data_dir() / "elsewhere", at);
                    break;
                default:
                    how = "a link to nothing at ";
                    fs::create_symlink(h.data_dir() / "nothing", at);
            }
            how += at.filename().string();
        }
        what += " (" + how + ")";
        const SaveSet before = committed();
        const bool stands = group().commit(files_of(next), nullptr) != bc::FileGroup::Commit::Failed;
        const SaveSet& whole = stands ? next : before;
        const int area = h.root().current_scene;
        const int asked = load(what);
        const SaveSet after = committed();
        bc::set_write_fault_hook(nullptr);
        check(after == whole, what + ": the files are not wholly one save");
        // What the load applied: the area of that save's scene file, and its record.
        std::optional<bc::Value> scene = bc::parse_json(whole[0]);
        const bc::Value* root =
            scene && scene->kind() == bc::Kind::Dict ? scene->as_dict().find("/root/TheRoot") : nullptr;
        const bc::Value* named = root ? root->as_dict().find("current_scene") : nullptr;
        check(asked == (named ? int(named->as_int()) : area), what + ": the area of another save");
        std::optional<bc::Value> globals = bc::parse_json(whole[2]);
        if (globals && globals->kind() == bc::Kind::Dict)
            check(bc::Value(h.g().save()) == *globals->as_dict().find("scripts/global"),
                  what + ": another save's record");
        expect_promises_kept(what);
    }

    GameHarness h;
    std::vector<std::string> broken_;
};

TEST_F(SaveFuzz, DamagedSaveSetsNeverCrashTheLoaderOrBreakWhatItPromises) {
    const uint64_t iterations = from_environment("BC_FUZZ_ITERATIONS", 300);
    const uint64_t seed = from_environment("BC_FUZZ_SEED", 20261231);
    std::printf("save fuzz: %llu sets from seed %llu in %s\n", (unsigned long long)iterations, (unsigned long long)seed,
                h.data_dir().c_str());
    const std::vector<SaveSet> corpus = seeds();
    Mutator m(seed);
    // The loader's log lines and the game's own prints, thousands of them, are not shown.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    for (uint64_t i = 0; i < iterations; ++i) {
        const std::string what = "set " + std::to_string(i) + " of seed " + std::to_string(seed);
        const SaveSet& base = corpus[m.below(corpus.size())];
        if (m.one_in(10)) {
            expect_settle_whole(m, corpus[m.below(corpus.size())], base, what);
            continue;
        }
        if (m.one_in(9)) {
            expect_load_whole(m, corpus[m.below(corpus.size())], base, what);
            continue;
        }
        SaveSet set = base;
        const size_t always = m.below(3);
        for (size_t f = 0; f < 3; ++f)
            if (f == always || m.one_in(3)) set[f] = m.one_in(20) ? "" : m.mutate(set[f]);
        put(set);
        if (m.one_in(20)) fs::remove(h.data_dir() / kFiles[m.below(3)]);
        load(what);
        expect_promises_kept(what);
        if (i % 5 == 0) h.frames(2);  // the rules run on what was loaded
        if (i % 25 == 0) savetest::save_now(h);
    }
    testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    std::string first;
    for (size_t i = 0; i < broken_.size() && i < 20; ++i) first += "\n  " + broken_[i];
    EXPECT_TRUE(broken_.empty()) << broken_.size() << " broken promises, the first:" << first;
}

}  // namespace
