// Whole-game benchmarks: the headless game in area 1, an area switch, a save, and drawing a frame
// with the software renderer: at midday, over the hours and weathers, and with each screen open.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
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

// A software renderer over a surface the size of the game's window (the screenshot path), with
// the drawing that the window uses. The first frame, which loads the pictures, is not timed.
class SoftwareFrame {
public:
    SoftwareFrame(game::GameHarness& h, bool shortcuts) : h_(h) {
        const bc::Vec2 size = h.tree().window_size();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, int(size.x), int(size.y), 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        draw_ = std::make_unique<bc::SdlDraw>(renderer_, h.game().assets(), shortcuts);
        draw_->set_screen(surface_);
        frame();
    }
    ~SoftwareFrame() {
        draw_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    void frame() {
        draw_->render(h_.tree(), h_.tree().window_size());
        SDL_RenderFlush(renderer_);
    }
    // Times one frame an iteration, the game standing still.
    void time(benchmark::State& state) {
        for (auto _ : state) frame();
    }

private:
    game::GameHarness& h_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<bc::SdlDraw> draw_;
};

// Drawing one frame of area 1 at 1920x1080 at a new game's midday. Argument 1 takes the drawing
// shortcuts, 0 draws every call the straightforward way.
void BM_DrawArea1(benchmark::State& state) {
    game::GameHarness h;
    h.enter_area(1);
    h.frames(2);
    SoftwareFrame(h, state.range(0) != 0).time(state);
}
BENCHMARK(BM_DrawArea1)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);

// Weather states as the weather machine numbers them.
constexpr int kClear = 1, kThunder = 5;

// Area 1 at an hour (0..23) in a weather, settled: the weather's look and its rain faded in, then
// the sun at the hour's marker with its phase's look.
void settle(game::GameHarness& h, int hour, int weather) {
    const std::string sky = "SceneLoaded/World/Sky/Sky/";
    bc::Node* machine = h.node(sky + "WeatherSystem");
    machine->set("current", bc::Value(weather));
    machine->call("load_weather");
    h.frames(400);
    const bc::Value marker = *h.node(sky + "SunPath/at_" + std::to_string(hour == 0 ? 24 : hour))->get("offset");
    h.node(sky + "SunPath/SunPathFollow")->set("offset", bc::Value(marker.number() + 1));
    h.node(sky + "SunPath")->call("set_time");
    h.frames(2);
}

// One frame at 1920x1080 every three hours of the day, clear and in a thunderstorm.
void BM_DrawHour(benchmark::State& state) {
    game::GameHarness h;
    h.enter_area(1);
    settle(h, int(state.range(0)), int(state.range(1)));
    SoftwareFrame(h, true).time(state);
}
BENCHMARK(BM_DrawHour)
    ->ArgsProduct({{0, 3, 6, 9, 12, 15, 18, 21}, {kClear, kThunder}})
    ->ArgNames({"hour", "weather"})
    ->Unit(benchmark::kMillisecond);

// The screens a player opens over area 1 at midday: each opened by its button, as in play.
struct OpenScreen {
    const char* name;
    const char* button;     // pressed to open it
    const char* structure;  // a camp structure stood beside the player and used, if any
};
const OpenScreen kScreens[] = {
    {"world", nullptr, nullptr},
    {"bag", "UI/Inventory/Bag_button", nullptr},
    {"craft menu", "UI/CraftMenu/CraftMenu", nullptr},
    {"journal", "UI/Journal/BOOK", nullptr},
    {"map", "UI/TravelMap/Map", nullptr},
    {"campfire menu", nullptr, "Campfire"},
};

// One frame with a screen open, at 1920x1080 and 2560x1080, at midday in clear weather and at
// midnight in a thunderstorm (the dearest sky).
void BM_DrawScreen(benchmark::State& state) {
    const OpenScreen& screen = kScreens[state.range(0)];
    game::GameHarness h(int(state.range(1)), 1080);
    h.enter_area(1);
    if (state.range(2) == kThunder) settle(h, 0, kThunder);
    h.frames(2);
    bool open = true;
    if (screen.button) open = h.press(screen.button);
    if (screen.structure) {
        const std::string at = std::string("SceneLoaded/World/MoveableWorld/Structures/") + screen.structure;
        auto* s = h.node_as<bc::Node2D>(at);
        auto* player = h.node_as<bc::Node2D>("SceneLoaded/World/MainPlayer");
        s->set_global_position(player->global_position() + bc::Vec2{100, 0});
        h.frames(1);
        open = h.press(at + "/Use");
    }
    if (!open) {
        state.SkipWithError("the screen did not open");
        return;
    }
    h.frames(2);
    state.SetLabel(screen.name);
    SoftwareFrame(h, true).time(state);
}
BENCHMARK(BM_DrawScreen)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1920, 2560}, {kClear, kThunder}})
    ->ArgNames({"screen", "width", "weather"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
