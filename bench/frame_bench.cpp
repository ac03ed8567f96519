// The frame's cost in play: the player walking across area 1 and back, in the area as it stands and
// with its content doubled and quadrupled by a generated scene; and the start-up to the first frame
// of a new game.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/scene/node2d.h"
#include "engine/scene/physics.h"
#include "game/boot.h"
#include "game/core/TheRoot.h"

namespace {

namespace fs = std::filesystem;

// The groups of an area's content that the generated scene copies: everything a player meets
// along the way, but not the structures, travel points, walk stoppers or camera switches.
const char* const kContentGroups[] = {"MoveableWorld/Vegetation", "MoveableWorld/Trees", "MoveableWorld/Resources",
                                      "MoveableWorld/Hunting", "MoveableWorld/fireflies"};
constexpr double kAreaLeft = 200, kAreaRight = 7480;

bc::Dict read_scene(const fs::path& file) {
    std::optional<std::string> text = bc::read_file(file);
    std::optional<bc::Value> v = text ? bc::parse_json(*text) : std::nullopt;
    return v && v->kind() == bc::Kind::Dict ? v->as_dict() : bc::Dict{};
}

std::string text_of(const bc::Dict& d, const char* key) {
    const bc::Value* v = d.find(key);
    return v && v->kind() == bc::Kind::Text ? v->as_text() : "";
}

// `factor - 1` more copies of every content node of the area, each named after its original and
// spread evenly over the area's width.
bc::Array copies_of(const bc::Array& children, int factor, const fs::path& res) {
    bc::Array out = children;
    for (int k = 1; k < factor; ++k) {
        for (const bc::Value& c : children) {
            if (c.kind() != bc::Kind::Dict) continue;
            bc::Dict copy = c.as_dict();
            const std::string inst = text_of(copy, "instance");
            if (inst == "MoveableWorldScenes/Travel") continue;
            std::string name = text_of(copy, "name");
            if (name.empty()) name = text_of(read_scene(res / (inst + ".scene.json")), "name");
            if (name.empty()) name = fs::path(inst).filename().string();
            copy.set("name", name + "_copy" + std::to_string(k));
            bc::Value& props = copy["props"];
            if (props.kind() != bc::Kind::Dict) props = bc::Value(bc::Dict{});
            if (bc::Value* pos = props.as_dict().find("position"); pos && pos->kind() == bc::Kind::Array) {
                bc::Array& p = pos->as_array();
                double span = kAreaRight - kAreaLeft;
                double x = p[0].number() - kAreaLeft + span * k / factor;
                while (x >= span) x -= span;
                p[0] = bc::Value(kAreaLeft + x);
            }
            out.push_back(bc::Value(std::move(copy)));
        }
    }
    return out;
}

// A folder of scenes like res/, whose area 1 holds `factor` times the content of the real one.
class ScaledScenes {
public:
    explicit ScaledScenes(int factor) {
        const fs::path res = BC_RES_DIR;
        dir_ =
            fs::temp_directory_path() / ("bc-bench-res-" + std::to_string(::getpid()) + "-" + std::to_string(factor));
        fs::remove_all(dir_);
        fs::copy(res, dir_, fs::copy_options::recursive);
        const fs::path area = "AreaScenes/Forest_one.scene.json";
        bc::Dict scene = read_scene(res / area);
        bc::Value& nodes = scene["nodes"];
        for (auto& [path, ov] : nodes.as_dict()) {
            bool content = path == "MoveableWorld";
            for (const char* group : kContentGroups) content = content || path == group;
            if (!content || ov.kind() != bc::Kind::Dict) continue;
            if (bc::Value* children = ov.as_dict().find("children"); children && children->kind() == bc::Kind::Array)
                *children = bc::Value(copies_of(children->as_array(), factor, res));
        }
        std::ofstream(dir_ / area) << bc::to_json(bc::Value(scene));
    }
    ~ScaledScenes() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
};

// The game booted on a folder of scenes, in a data folder of its own.
class Session {
public:
    explicit Session(const fs::path& res = BC_RES_DIR) {
        data_ = fs::temp_directory_path() / ("bc-bench-data-" + std::to_string(::getpid()));
        fs::remove_all(data_);
        fs::create_directories(data_);
        game::BootOptions opt;
        opt.data_dir = data_.string();
        opt.seed = 1;
        opt.res_dir = res;
        game_ = std::make_unique<game::Game>(opt);
    }
    ~Session() {
        game_.reset();
        std::error_code ec;
        fs::remove_all(data_, ec);
    }
    bool ok() const { return game_->ok(); }
    const std::string& error() const { return game_->error(); }
    bc::SceneTree& tree() { return game_->tree(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) tree().frame(bc::kFixedStep);
    }
    // New game from the main menu, into area 1, until its first frame has run.
    void new_game() {
        frames(1);
        root().switch_to(1);
        frames(2);
    }
    game::TheRoot& root() { return *static_cast<game::TheRoot*>(tree().get_node("/root/TheRoot")); }
    bc::Node2D* player() { return root().get_node_as<bc::Node2D>("SceneLoaded/World/MainPlayer"); }
    size_t node_count() { return count(tree().root()); }

private:
    static size_t count(bc::Node* n) {
        size_t c = 1;
        for (size_t i = 0; i < n->child_count(); ++i) c += count(n->child(i));
        return c;
    }
    fs::path data_;
    std::unique_ptr<game::Game> game_;
};

// Right across area 1 and back: walking at 200 units a second from x = 300 reaches the far end
// (x 7,400) in about 2,150 frames.
constexpr int kLegFrames = 2150;

void BM_Area1_Walk(benchmark::State& state) {
    const int factor = int(state.range(0));
    std::unique_ptr<ScaledScenes> scenes = factor > 1 ? std::make_unique<ScaledScenes>(factor) : nullptr;
    Session s(scenes ? scenes->dir() : fs::path(BC_RES_DIR));
    if (!s.ok()) {
        state.SkipWithError(("the game did not boot: " + s.error()).c_str());
        return;
    }
    s.new_game();
    bc::Input& input = s.tree().input();
    bc::Node* record = s.tree().get_node("/root/global");
    double reached = 0;
    for (auto _ : state) {
        // Fed and watered at every lap, so that every lap is a walk and none ends in a game over.
        for (const char* need : {"health", "hunger", "Thirst"}) record->set(need, bc::Value(100));
        input.press_action("walk_right", "bench");
        s.frames(kLegFrames);
        input.release_action("walk_right", "bench");
        reached = s.player() ? s.player()->position.x : 0;
        input.press_action("walk_left", "bench");
        s.frames(kLegFrames);
        input.release_action("walk_left", "bench");
    }
    const double frames = double(state.iterations()) * 2 * kLegFrames;
    // Seconds a frame, shown with its unit prefix ("16u" is 16 µs).
    state.counters["per_frame"] = benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["frames_per_second"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["nodes"] = double(s.node_count());
    state.counters["collision_objects"] = double(s.tree().physics().objects().size());
    state.counters["far_x"] = reached;
}
// On a shared machine the least of several runs is the steadiest figure
// (--benchmark_repetitions=N adds it).
double least(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
BENCHMARK(BM_Area1_Walk)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->ArgName("content")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2)
    ->ComputeStatistics("min", least);

// From nothing to the first frame of a new game in area 1: the registry, the assets, the host
// scene with its UI, the main menu's frame, and area 1 built and run once.
void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        auto s = std::make_unique<Session>();
        s->new_game();
        benchmark::DoNotOptimize(s->player());
        state.PauseTiming();
        s.reset();  // the teardown is not part of the start-up
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

}  // namespace
