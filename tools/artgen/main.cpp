// Draws every registered picture (art.h) into OUTDIR/<asset path>, a few at a time in threads.
//
//   artgen OUTDIR [--only TEXT] [--svg] [--sheet FILE.png]
//
// --only (repeatable) keeps the pictures whose path contains one of the TEXTs; --svg also writes each SVG source beside
// its PNG (for debugging a drawing); --sheet tiles the pictures drawn into one PNG to look at. Exits non-zero, naming
// the asset, if any picture fails to draw, rasterise or save.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "art.h"

namespace fs = std::filesystem;

namespace {

// Turns the registry of drawing functions into PNG files. The command line is parsed, the registry
// checked for duplicates and filtered into a list, and the list sorted by area. Worker threads
// then take indices from a shared counter and render each picture from SVG text to a file. Only
// after they have joined are failures reported and the optional sheet built, since it reads the
// finished PNGs back. An empty sheet path means no sheet, and an empty filter keeps all pictures.
struct Options {
    fs::path out;
    std::vector<std::string> only;  // any of these
    bool svg = false;
    fs::path sheet;
};

// An option missing its value fails its test, falls through to the last branch and is refused, as
// are unknown options, empty arguments and a second folder. A value is taken as it stands, even if
// it begins with a dash.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--only" && i + 1 < argc)
            o.only.push_back(argv[++i]);
        else if (a == "--sheet" && i + 1 < argc)
            o.sheet = argv[++i];
        else if (a == "--svg")
            o.svg = true;
        else if (!a.empty() && a[0] != '-' && o.out.empty())
            o.out = a;
        else
            return false;
    }
    return !o.out.empty();
}

// Renders one picture; returns an error text, empty on success.
std::string render(const art::Picture& p, const Options& o) {
    // Runs on several threads at once, so each call has its own canvas and only reads p and o.
    art::Svg svg(p.w, p.h);
    p.draw(svg);
    const std::string src = svg.str();
    const fs::path file = o.out / p.path;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) return "cannot create folder: " + ec.message();
    // Written before rasterising, so the source is there to inspect when that step fails.
    if (o.svg) std::ofstream(fs::path(file).replace_extension(".svg")) << src;

    // The stream reads src in place without copying, so src must outlive it.
    SDL_RWops* rw = SDL_RWFromConstMem(src.data(), int(src.size()));
    if (!rw) return std::string("SDL_RWFromConstMem: ") + SDL_GetError();
    SDL_Surface* surf = IMG_LoadSVG_RW(rw);
    // The loader leaves the stream open; closing it before the check covers success and failure
    // alike.
    SDL_RWclose(rw);
    if (!surf) return std::string("IMG_LoadSVG_RW: ") + IMG_GetError();
    std::string err;
    // From here errors are stored, not returned, so the surface is freed on each path.
    if (surf->w != p.w || surf->h != p.h)
        err = "rasterised at " + std::to_string(surf->w) + "x" + std::to_string(surf->h) + ", not " +
              std::to_string(p.w) + "x" + std::to_string(p.h);
    else if (IMG_SavePNG(surf, file.c_str()) != 0)
        err = std::string("IMG_SavePNG: ") + IMG_GetError();
    SDL_FreeSurface(surf);
    return err;
}

// Tiles the PNGs into one sheet, each scaled into a square cell over a checkerboard.
bool write_sheet(const std::vector<const art::Picture*>& list, const Options& o) {
    // At least one column, so an empty list doesn't divide by zero below. With 23 pictures there
    // are 10 columns and (23 + 9) / 10 = 3 rows.
    const int cell = 160, pad = 6, cols = std::max(1, std::min(10, int(list.size())));
    const int rows = (int(list.size()) + cols - 1) / cols;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * (cell + pad) + pad, rows * (cell + pad) + pad, 32,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return false;
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 60, 64, 70));
    for (size_t i = 0; i < list.size(); ++i) {
        const int x0 = pad + int(i % cols) * (cell + pad), y0 = pad + int(i / cols) * (cell + pad);
        // The cell size must stay a multiple of 16, or the last squares would spill over the
        // cell's edge.
        for (int cy = 0; cy < cell; cy += 16)
            for (int cx = 0; cx < cell; cx += 16) {
                SDL_Rect r{x0 + cx, y0 + cy, 16, 16};
                const int v = ((cx + cy) / 16) % 2 ? 150 : 180;
                SDL_FillRect(sheet, &r, SDL_MapRGB(sheet->format, v, v, v));
            }
        SDL_Surface* img = IMG_Load((o.out / list[i]->path).c_str());
        // A picture that can't be loaded leaves its cell bare, and the others keep their places.
        if (!img) continue;
        // The smaller ratio fits both sides: 256 x 160 gives 0.625, so 160 x 100, centred 30 below
        // the cell's top.
        const float k = std::min(float(cell) / img->w, float(cell) / img->h);
        SDL_Rect dst{x0 + int(cell - img->w * k) / 2, y0 + int(cell - img->h * k) / 2, int(img->w * k),
                     int(img->h * k)};
        SDL_SetSurfaceBlendMode(img, SDL_BLENDMODE_BLEND);
        SDL_BlitScaled(img, nullptr, sheet, &dst);
        SDL_FreeSurface(img);
        std::printf("sheet %zu: %s\n", i, list[i]->path.c_str());
    }
    const bool ok = IMG_SavePNG(sheet, o.sheet.c_str()) == 0;
    SDL_FreeSurface(sheet);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: artgen OUTDIR [--only TEXT] [--svg] [--sheet FILE.png]\n");
        return 2;
    }
    const auto t0 = std::chrono::steady_clock::now();
    // PNG support is set up once, before the threads share it.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "artgen: IMG_Init: %s\n", IMG_GetError());
        return 1;
    }

    // Holds pointers into the registry, which must not change while they are in use.
    std::vector<const art::Picture*> list;
    std::set<std::string> seen;
    bool dup = false;
    for (const art::Picture& p : art::pictures()) {
        // Checked before the filter, so a clash shows up even when --only leaves it out. Two
        // threads could otherwise write the same file.
        if (!seen.insert(p.path).second) {
            std::fprintf(stderr, "artgen: %s: registered twice\n", p.path.c_str());
            dup = true;
        }
        const bool wanted = o.only.empty() || std::any_of(o.only.begin(), o.only.end(), [&](const std::string& t) {
                                return p.path.find(t) != std::string::npos;
                            });
        if (wanted) list.push_back(&p);
    }
    if (dup) return 1;
    // Big pictures first, so the threads finish together.
    std::stable_sort(list.begin(), list.end(),
                     [](const art::Picture* a, const art::Picture* b) { return a->w * a->h > b->w * b->h; });

    std::atomic<size_t> next{0};
    std::mutex mu;
    std::vector<std::string> failures;
    auto work = [&] {
        // The atomic increment gives each index to exactly one thread; a thread stops when its
        // index is past the end.
        for (size_t i; (i = next++) < list.size();) {
            std::string err = render(*list[i], o);
            if (!err.empty()) {
                std::lock_guard<std::mutex> lock(mu);
                failures.push_back(list[i]->path + ": " + err);
            }
        }
    };
    // The core count may be reported as 0 when unknown, which becomes 1; 16 becomes 8.
    const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < n; ++i) threads.emplace_back(work);
    // After the joins, failures can be read without the lock.
    for (std::thread& t : threads) t.join();

    std::set<std::string> folders;
    for (const art::Picture* p : list) folders.insert(fs::path(p->path).parent_path().string());
    for (const std::string& f : failures) std::fprintf(stderr, "artgen: %s\n", f.c_str());
    if (!o.sheet.empty() && !write_sheet(list, o)) {
        std::fprintf(stderr, "artgen: cannot write sheet %s: %s\n", o.sheet.c_str(), IMG_GetError());
        return 1;
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("artgen: %zu pictures in %zu folders, %zu failed, %.1f s, %u threads -> %s\n", list.size(),
                folders.size(), failures.size(), secs, n, o.out.c_str());
    IMG_Quit();
    // A filter that matches nothing counts as success.
    return failures.empty() ? 0 : 1;
}
