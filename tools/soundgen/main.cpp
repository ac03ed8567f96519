// Makes every registered sound (sound.h) into OUTDIR/<asset path>, a few at a time in threads.
//
//   soundgen OUTDIR [--only TEXT]
//
// Exits non-zero, naming the asset, if any sound fails to synthesise or encode.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "sound.h"

namespace fs = std::filesystem;

namespace {

// Builds one sound from start to finish and returns an error text, empty on success. The generator
// is seeded from the path alone, so the samples don't depend on which thread runs this or in what
// order.
std::string make(const snd::Sound& s, const fs::path& out) {
    snd::Track t(s.seconds, s.loop);
    snd::Rng rng(snd::hash(s.path));
    s.make(t, rng);
    // Checked here because normalize() passes over NaN samples when it looks for the peak, so they
    // can get this far.
    for (float x : t.samples())
        if (!std::isfinite(x)) return "synthesis produced a non-finite sample";
    const fs::path file = out / s.path;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) return "cannot create folder: " + ec.message();
    // The mask keeps the low 31 bits of the hash, so the serial number is never negative as an
    // int.
    return snd::write_ogg(file.string(), t.samples(), 0.25f, int(snd::hash(s.path) & 0x7fffffff));
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // A trailing --only without a text matches neither this branch nor the next; it clears the
        // output folder, and the usage text follows. A second folder name does the same.
        if (a == "--only" && i + 1 < argc)
            only = argv[++i];
        else if (!a.empty() && a[0] != '-' && out.empty())
            out = a;
        else
            out.clear(), i = argc;
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: soundgen OUTDIR [--only TEXT]\n");
        return 2;
    }
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<const snd::Sound*> list;
    std::set<std::string> seen;
    // Duplicates are looked for before the filter is applied, so a path registered twice stops the
    // run even if --only leaves it out. Past this point no two threads write the same file.
    for (const snd::Sound& s : snd::sounds()) {
        if (!seen.insert(s.path).second) {
            std::fprintf(stderr, "soundgen: %s: registered twice\n", s.path.c_str());
            return 1;
        }
        // An empty filter is found in every path, so without --only the whole registry is listed.
        // The pointers hold as long as nothing more is registered.
        if (s.path.find(only) != std::string::npos) list.push_back(&s);
    }
    // Longest first, so that a long sound isn't begun last while the other threads have run out of
    // work.
    std::stable_sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->seconds > b->seconds; });

    std::atomic<size_t> next{0};
    std::mutex mu;
    std::vector<std::string> failures;
    double audio = 0;
    for (const snd::Sound* s : list) audio += s->seconds;
    auto work = [&] {
        // The atomic increment hands each index to exactly one thread; a thread ends when its
        // index is past the list.
        for (size_t i; (i = next++) < list.size();) {
            const std::string err = make(*list[i], out);
            if (!err.empty()) {
                std::lock_guard<std::mutex> lock(mu);
                failures.push_back(list[i]->path + ": " + err);
            }
        }
    };
    // hardware_concurrency() may return 0 when the count is unknown; the clamp still gives one
    // thread.
    const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < n; ++i) threads.emplace_back(work);
    for (std::thread& t : threads) t.join();
    for (const std::string& f : failures) std::fprintf(stderr, "soundgen: %s\n", f.c_str());
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("soundgen: %zu sounds (%.0f s of audio), %zu failed, %.1f s -> %s\n", list.size(), audio,
                failures.size(), secs, out.c_str());
    return failures.empty() ? 0 : 1;
}
