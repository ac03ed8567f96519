// Whole-game benchmarks: the headless game in area 1, an area switch, a save, and drawing a frame
// with the software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "engine/platform/sdl_draw.h"
#include "game/saving/save_game.h"
#include "tests/support/game_harness.h"

namespace {

// Peak resident memory of the process, in MiB (VmHWM).
double peak_mib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// One minute of play in area 1 (3600 frames of 1/60 s) per iteration.
void BM_Area1_Minute(benchmark::State& state) {
    game::GameHarness h;
    h.enter_area(1);
    for (auto _ : state) h.frames(3600);
    state.counters["frames_per_second"] =
        benchmark::Counter(double(state.iterations()) * 3600, benchmark::Counter::kIsRate);
    state.counters["peak_MiB"] = peak_mib();
}
BENCHMARK(BM_Area1_Minute)->Unit(benchmark::kMillisecond)->Iterations(5);

// Leaving an area and building the next one, until its first frame has run.
void BM_AreaSwitch(benchmark::State& state) {
    game::GameHarness h;
    h.enter_area(1);
    int next = 2;
    for (auto _ : state) {
        h.enter_area(next);
        next = next == 2 ? 1 : 2;
    }
}
BENCHMARK(BM_AreaSwitch)->Unit(benchmark::kMillisecond);

// A save point in area 1: the three files written and synced on the data folder's disk.
void BM_Save(benchmark::State& state) {
    game::GameHarness h;
    h.enter_area(1);
    auto* saver = h.node_as<game::save>("/root/save");
    for (auto _ : state) {
        bool ok = saver->save_scene() && saver->save_game() && saver->save_globals() && saver->finish_saving();
        if (!ok) state.SkipWithError("the save failed");
    }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

// Drawing one frame of area 1 at 1920x1080 with the software renderer (the screenshot path), at
// a new game's midday. The first frame, which loads the pictures, is not timed. Argument 1 takes
// the drawing shortcuts, 0 draws every call the straightforward way.
void BM_DrawArea1(benchmark::State& state) {
    game::GameHarness h;
    h.enter_area(1);
    h.frames(2);
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* ren = SDL_CreateSoftwareRenderer(surf);
    {
        bc::SdlDraw draw(ren, h.game().assets(), state.range(0) != 0);
        draw.render(h.tree(), {1920, 1080});
        for (auto _ : state) {
            draw.render(h.tree(), {1920, 1080});
            SDL_RenderFlush(ren);
        }
    }
    SDL_DestroyRenderer(ren);
    SDL_FreeSurface(surf);
}
BENCHMARK(BM_DrawArea1)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
