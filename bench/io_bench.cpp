// Reading JSON: a save-sized document, and an object of many keys (an ordered dictionary that
// stays linear to build). Scene files: a scene of many siblings built into a tree and freed, and
// the game's memory after a run through all fourteen areas with the area switch that follows.
// Saving: the cost of the frame that saves, on a quiet disk and on one that another process keeps
// busy.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/scene_tree.h"
#include "engine/io/json.h"
#include "engine/io/scene_loader.h"
#include "game/saving/save_game.h"
#include "tests/support/game_harness.h"

namespace {

namespace fs = std::filesystem;

std::string object_of(int keys) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) {
        const std::string n = std::to_string(i);
        text += (i ? ",\"k" : "\"k") + n + "\":" + n;
    }
    return text + "}";
}

void BM_ParseObject(benchmark::State& state) {
    const std::string text = object_of(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(bc::parse_json(text));
}
BENCHMARK(BM_ParseObject)->Arg(100)->Arg(6000)->Arg(60000)->Unit(benchmark::kMillisecond);

// A folder holding one scene, "Flat": a Node2D with `count` Node2D children.
class FlatScene {
public:
    explicit FlatScene(int count) {
        dir_ = fs::temp_directory_path() / ("bc-bench-flat-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        std::string text = R"({"name": "Flat", "type": "Node2D", "children": [)";
        for (int i = 0; i < count; ++i) {
            if (i) text += ",";
            text += R"({"name": "n)" + std::to_string(i) + R"(", "type": "Node2D"})";
        }
        std::ofstream(dir_ / "Flat.scene.json") << text << "]}";
    }
    ~FlatScene() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
};

// 10,000 to 80,000 siblings, with the growth of the time fitted to N.
void sibling_counts(benchmark::internal::Benchmark* b) {
    for (int n : {10'000, 20'000, 40'000, 80'000}) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

// Building a scene of N siblings from its compiled form, adding it to a tree and freeing it again
// (an area switch's work on the scene). The time grows with N alone.
void BM_SceneOfSiblings(benchmark::State& state) {
    FlatScene scene(int(state.range(0)));
    bc::SceneLoader loader(scene.dir(), bc::ClassRegistry::instance());
    bc::SceneTree tree;
    std::string error;
    if (!loader.load("Flat", &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        bc::Node* root = tree.root()->add_child(loader.load("Flat", &error));
        tree.root()->remove_child(root);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SceneOfSiblings)->Apply(sibling_counts);

// The first load of the same scene: reading, compiling and building it.
void BM_SceneOfSiblings_FirstLoad(benchmark::State& state) {
    FlatScene scene(int(state.range(0)));
    std::string error;
    for (auto _ : state) {
        bc::SceneLoader loader(scene.dir(), bc::ClassRegistry::instance());
        benchmark::DoNotOptimize(loader.load("Flat", &error));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SceneOfSiblings_FirstLoad)->Apply(sibling_counts);

// A line of /proc/self/status in MiB ("VmRSS:" resident now, "VmHWM:" the peak).
double status_mib(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024.0;
    return 0;
}

// One run through all fourteen areas, then area switches around them. Counters: the resident
// memory after the run (run this benchmark alone for a clean figure: --benchmark_filter=AllAreas),
// its peak and the run's time; the timed part is one switch to the next area, until its first frame
// has run.
void BM_AllAreas(benchmark::State& state) {
    game::GameHarness h;
    const auto start = std::chrono::steady_clock::now();
    for (int area = 1; area <= 14; ++area) h.enter_area(area);
    const std::chrono::duration<double, std::milli> first_visits = std::chrono::steady_clock::now() - start;
    state.counters["resident_MiB"] = status_mib("VmRSS:");
    state.counters["peak_MiB"] = status_mib("VmHWM:");
    state.counters["first_visits_ms"] = first_visits.count();
    int next = 1;
    for (auto _ : state) {
        h.enter_area(next);
        next = next % 14 + 1;
    }
}
BENCHMARK(BM_AllAreas)->Unit(benchmark::kMillisecond);

// Another process writing and syncing a large file in `dir`, over and over, until it is dropped.
class BusyDisk {
public:
    explicit BusyDisk(const fs::path& dir) : file_(dir / "busy.bin") {
        pid_ = ::fork();
        if (pid_ != 0) return;
        const std::string block(1 << 20, 'x');
        for (;;) {
            const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            for (int i = 0; i < 64 && fd >= 0; ++i)
                if (::write(fd, block.data(), block.size()) < 0) break;
            if (fd >= 0) {
                ::fsync(fd);
                ::close(fd);
            }
        }
    }
    ~BusyDisk() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        std::error_code ec;
        fs::remove(file_, ec);
    }

private:
    fs::path file_;
    pid_t pid_ = -1;
};

double median_of(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The frame that saves: the save point's call and the rest of its frame, in area 1, on a quiet disk
// (argument 0) or a busy one (1). Each save starts once the one before is on the disk; the time
// until then is the "commit" counter, which no frame waits for.
void BM_SavingFrame(benchmark::State& state) {
    game::GameHarness h;
    h.enter_area(1);
    h.frames(1);
    auto* saver = h.node_as<game::save>("/root/save");
    std::unique_ptr<BusyDisk> busy;
    if (state.range(0) != 0) busy = std::make_unique<BusyDisk>(h.data_dir());
    using Clock = std::chrono::steady_clock;
    std::vector<double> frames, commits;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        if (!saver->save_all()) state.SkipWithError("the save was refused");
        h.frames(1);
        const Clock::time_point framed = Clock::now();
        if (!saver->finish_saving()) state.SkipWithError("the save failed");
        const Clock::time_point committed = Clock::now();
        frames.push_back(std::chrono::duration<double, std::milli>(framed - start).count());
        commits.push_back(std::chrono::duration<double, std::milli>(committed - start).count());
        state.SetIterationTime(std::chrono::duration<double>(framed - start).count());
    }
    state.counters["frame_median_ms"] = median_of(frames);
    state.counters["frame_max_ms"] = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
    state.counters["commit_median_ms"] = median_of(commits);
}
BENCHMARK(BM_SavingFrame)->Arg(0)->Arg(1)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
