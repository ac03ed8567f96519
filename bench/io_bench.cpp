// Reading JSON: a save-sized document, and an object of many keys (an ordered dictionary that
// stays linear to build). Saving: the cost of the frame that saves, on a quiet disk and on one
// that another process keeps busy.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "game/saving/save_game.h"
#include "tests/support/game_harness.h"

namespace {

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

// Another process writing and syncing a large file in `dir`, over and over, until it is dropped.
class BusyDisk {
public:
    explicit BusyDisk(const std::filesystem::path& dir) : file_(dir / "busy.bin") {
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
        std::filesystem::remove(file_, ec);
    }

private:
    std::filesystem::path file_;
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
