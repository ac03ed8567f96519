/*
 * Runs a game's scene tree in one of two ways under the same options: live in an SDL window, or
 * headless from a script of text commands. Both feed actions and pointer presses into the tree and
 * advance it with `frame`, the window by measured time and the script by a fixed step. The window
 * loop takes events first, then steps, then draws; the script driver does one line at a time and
 * stops at the first failure. Screenshots are drawn into a surface in memory, so the script can
 * take them without a window. The caller owns the tree and the assets, and the window run lends
 * the tree its audio for as long as it lasts.
 */
#include "engine/platform/app.h"

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/platform/assets.h"
#include "engine/platform/sdl_audio.h"
#include "engine/platform/sdl_draw.h"
#include "engine/platform/window_renderer.h"
#include "engine/scene/base_button.h"
#include "engine/scene/canvas.h"

namespace bc {

namespace {

// Text that is all white space, or empty, gives an empty string.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// A whole number in decimal digits (a minus sign allowed) within lo..hi, and nothing else.
std::optional<int64_t> whole_number(const std::string& s, int64_t lo, int64_t hi) {
    // from_chars takes no leading white space and no plus sign, so callers trim first.
    int64_t v = 0;
    const char* end = s.data() + s.size();
    auto [stop, ec] = std::from_chars(s.data(), end, v);
    // `stop != end` refuses trailing text: "12px" reads 12 but stops at the "p". A number too
    // large for 64 bits comes back as an error in `ec`.
    if (s.empty() || ec != std::errc() || stop != end || v < lo || v > hi) return std::nullopt;
    return v;
}

// The bounds of a window or screenshot side, shared by `--size` and the driver's `resize`.
constexpr int kMinSide = 16, kMaxSide = 16384;

// "W<sep>H" with both sides within the bounds.
std::optional<std::pair<int, int>> window_size(const std::string& s, char sep) {
    // Only the first separator splits. "1920x1080" gives "1920" and "1080"; for `resize`, further
    // spaces between the numbers stay with the height and are trimmed off.
    size_t at = s.find(sep);
    if (at == std::string::npos) return std::nullopt;
    std::optional<int64_t> w = whole_number(trim(s.substr(0, at)), kMinSide, kMaxSide);
    std::optional<int64_t> h = whole_number(trim(s.substr(at + 1)), kMinSide, kMaxSide);
    if (!w || !h) return std::nullopt;
    return std::pair<int, int>(int(*w), int(*h));
}

}  // namespace

// Starts from the game's defaults and overwrites what the arguments name, so a later option wins
// over an earlier one. The first fault is printed to standard error and gives nothing back.
std::optional<AppOptions> parse_app_options(int argc, char** argv, AppOptions defaults) {
    AppOptions o = std::move(defaults);
    const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the argument after the current one as its value and moves `i` onto it, so that the
        // loop does not read it again as an option. It is taken whatever it looks like, even with
        // leading dashes.
        auto next = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--show-fps") {
            o.show_fps = true;
        } else if (a == "--script") {
            auto v = next();
            if (!v) return std::nullopt;
            o.script = *v;
        } else if (a == "--data-dir") {
            auto v = next();
            if (!v) return std::nullopt;
            o.data_dir = *v;
        } else if (a == "--size") {
            auto v = next();
            std::optional<std::pair<int, int>> size = v ? window_size(*v, 'x') : std::nullopt;
            if (!size) {
                std::fprintf(stderr, "--size wants WxH, each %d to %d, for example 1920x1080\n", kMinSide, kMaxSide);
                return std::nullopt;
            }
            o.width = size->first;
            o.height = size->second;
        } else if (a == "--seed") {
            auto v = next();
            if (!v) return std::nullopt;
            // stoull throws both for text that does not start with a number and for one out of
            // range; either ends the parse here.
            try {
                o.seed = std::stoull(*v);
            } catch (...) {
                std::fprintf(stderr, "--seed wants a whole number\n");
                return std::nullopt;
            }
        } else {
            std::fprintf(stderr,
                         "unknown argument %s\nusage: %s [--headless [--script FILE|-]] [--data-dir DIR] "
                         "[--size WxH] [--seed N] [--show-fps]\n",
                         a.c_str(), program.c_str());
            return std::nullopt;
        }
    }
    return o;
}

// ---- window

namespace {

// The actions the keys hold, by key code.
std::vector<std::pair<SDL_Keycode, std::string>> key_codes(const AppOptions& opt) {
    // A key name SDL does not know is reported and left out; the other keys still work.
    std::vector<std::pair<SDL_Keycode, std::string>> out;
    for (const auto& [key, action] : opt.key_actions) {
        SDL_Keycode code = SDL_GetKeyFromName(key.c_str());
        if (code == SDLK_UNKNOWN)
            std::fprintf(stderr, "no key is named %s\n", key.c_str());
        else
            out.emplace_back(code, action);
    }
    return out;
}

// The first entry wins when a key is listed twice. The pointer returned goes into `keys`, so it
// holds only while that list stands unchanged.
const std::string* action_of(const std::vector<std::pair<SDL_Keycode, std::string>>& keys, SDL_Keycode k) {
    for (const auto& [code, action] : keys)
        if (code == k) return &action;
    return nullptr;
}

// Whether a window can be seen. Without a display SDL falls back to its off-screen and dummy
// video drivers, and the game would run unseen, at full speed, until killed: a window needs X11
// or Wayland, or SDL_VIDEODRIVER naming the driver to use. Asked before SDL starts too, since its
// probes of a display that isn't there print warnings of their own.
bool display_named() {
    // A variable that is set but empty counts as not set.
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = SDL_getenv(name); v && *v) return true;
    return false;
}

// Asked once SDL has started: tells whether it settled on a driver that shows nothing without
// being told to. With SDL_VIDEODRIVER=dummy the names match and the run goes on; with the variable
// unset and "offscreen" chosen, the run is refused.
bool drawing_unseen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return true;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !asked || name != asked;
}

// Fingers from touch events are masked to 31 bits and so never negative, which keeps the mouse
// apart from all of them.
constexpr int kMouseFinger = -1;

// Counts the frames drawn and prints their number once a second, to standard error.
class FrameRate {
public:
    void frame_drawn(Uint64 now) {
        // The first frame only starts the clock. Later counts are of the gaps between frames: if
        // the 61st frame comes 1.0 s after the first, that is 60 gaps, printed as 60.0.
        if (frames_++ == 0) start_ = now;
        double seconds = double(now - start_) / double(SDL_GetPerformanceFrequency());
        if (seconds < 1) return;
        std::fprintf(stderr, "fps: %.1f\n", double(frames_ - 1) / seconds);
        // The frame just drawn also opens the next span, so counting restarts at 1, not 0.
        frames_ = 1;
        start_ = now;
    }

private:
    Uint64 start_ = 0;
    long frames_ = 0;
};

}  // namespace

int run_window(SceneTree& tree, Assets& assets, const AppOptions& opt) {
    // Each step depends on the one before: with no display named, neither the renderer probe nor
    // SDL_Init is run, and `drawing_unseen` is asked only once SDL has started.
    const bool named = display_named();
    const std::string gl_renderer = named ? probe_gl_renderer() : "";
    const bool started = named && SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!started || drawing_unseen()) {
        std::fprintf(stderr, "no display to open a window on (%s); without one, run with --headless\n",
                     !named    ? "neither DISPLAY nor WAYLAND_DISPLAY is set"
                     : started ? "none answers"
                               : SDL_GetError());
        SDL_Quit();
        return 1;
    }
    const std::vector<std::pair<SDL_Keycode, std::string>> keys = key_codes(opt);
    // These hints come before the renderer and its textures, since SDL reads the batching hint
    // when it creates a renderer and the scale quality when it creates a texture.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touches arrive as finger events of their own; without this SDL would also send each one as a
    // mouse click, and it would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_Window* win = SDL_CreateWindow(opt.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt.width,
                                       opt.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    // The minimum applies only when both sides are given.
    if (opt.min_width > 0 && opt.min_height > 0) SDL_SetWindowMinimumSize(win, opt.min_width, opt.min_height);
    const WindowRenderer chosen = create_window_renderer(win, gl_renderer);
    SDL_Renderer* ren = chosen.renderer;
    if (opt.show_fps) std::fprintf(stderr, "renderer: %s\n", chosen.name.c_str());
    if (!ren) {
        std::fprintf(stderr, "cannot draw in the window: %s\n", SDL_GetError());
        SDL_DestroyWindow(win);
        SDL_Quit();
        return 1;
    }
    std::unique_ptr<SdlAudio> audio = SdlAudio::open(assets.paths());
    // The tree gets a plain pointer while `audio` keeps ownership, so the pointer has to be
    // cleared before the audio is closed below.
    tree.audio = audio.get();
    {
        // The block around the loop ends `draw` before SDL_DestroyRenderer is called, as it works
        // with that renderer.
        SdlDraw draw(ren, assets);
        int pw = 0, ph = 0;
        // The size in pixels, which on a high-density display is larger than the window size SDL
        // reports. The tree and the drawing both go by pixels.
        SDL_GetRendererOutputSize(ren, &pw, &ph);
        tree.set_window_size(pw, ph);
        Uint64 last = SDL_GetPerformanceCounter();
        FrameRate rate;
        const FramePacer pacer(win, chosen.software);
        bool running = true;
        while (running) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                switch (e.type) {
                    // The events still queued are handled and one more frame is run and drawn
                    // before the loop ends.
                    case SDL_QUIT: running = false; break;
                    case SDL_RENDER_TARGETS_RESET:
                        // SDL sends this when the contents of render target textures were lost, so
                        // whatever was kept in them has to be drawn again.
                        draw.targets_reset();
                        break;
                    case SDL_WINDOWEVENT:
                        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) tree.notify(Notification::FocusOut);
                        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) tree.notify(Notification::FocusIn);
                        // SIZE_CHANGED comes for changes made by the user and by the program
                        // alike, so `pw` and `ph` follow both.
                        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                            SDL_GetRendererOutputSize(ren, &pw, &ph);
                            tree.set_window_size(pw, ph);
                        }
                        break;
                    case SDL_KEYDOWN:
                    case SDL_KEYUP:
                        if (const std::string* act = action_of(keys, e.key.keysym.sym)) {
                            // The source names the key, so its press and its release carry the
                            // same string, and two keys bound to one action carry different ones.
                            // A held key's repeats are not filtered out and press again under the
                            // same source.
                            std::string src = "key:" + std::to_string(e.key.keysym.sym);
                            if (e.type == SDL_KEYDOWN)
                                tree.input().press_action(*act, src);
                            else
                                tree.input().release_action(*act, src);
                        }
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                        // Mouse events that SDL made from a touch are skipped, since the finger
                        // events already cover them.
                        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                            int ww = 0, wh = 0;
                            SDL_GetWindowSize(win, &ww, &wh);
                            // Mouse positions are in window units and must be scaled to pixels.
                            // With a window 960 wide and an output of 1920, `sx` is 2 and a click
                            // at x 100 lands at 200. The max keeps a window of size zero from
                            // dividing by zero.
                            double sx = double(pw) / std::max(1, ww), sy = double(ph) / std::max(1, wh);
                            tree.pointer_down(tree.window_to_screen({e.button.x * sx, e.button.y * sy}), kMouseFinger);
                        }
                        break;
                    case SDL_MOUSEBUTTONUP:
                        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                            tree.pointer_up(kMouseFinger);
                        break;
                    case SDL_FINGERDOWN:
                        // Finger positions run from 0 to 1 across the window, so they scale by the
                        // pixel size directly: 0.5 of 1920 is 960.
                        tree.pointer_down(tree.window_to_screen({e.tfinger.x * pw, e.tfinger.y * ph}),
                                          int(e.tfinger.fingerId & 0x7fffffff));
                        break;
                    // The id must be masked just as on the way down, or the release would not
                    // match its press.
                    case SDL_FINGERUP: tree.pointer_up(int(e.tfinger.fingerId & 0x7fffffff)); break;
                    default: break;
                }
            }
            Uint64 now = SDL_GetPerformanceCounter();
            double dt = double(now - last) / double(SDL_GetPerformanceFrequency());
            last = now;
            // Example: after a stall of 3 s the tree moves on by 0.25 s and the rest of the time
            // is dropped.
            if (dt > 0.25) dt = 0.25;  // a stalled frame (a dragged window) does not run away
            tree.frame(dt);
            draw.set_screen(window_screen(win, chosen));
            draw.render(tree, {double(pw), double(ph)});
            SDL_RenderPresent(ren);
            if (opt.show_fps) rate.frame_drawn(now);
            // `now` was taken before the step and the drawing, so the pacer is told when this
            // frame's work began, not when it ended.
            pacer.wait(now);
        }
    }
    // Clear the tree's pointer first, then close the audio: the tree outlives this function and
    // must not keep a pointer to a closed device. The renderer goes before its window, and SDL
    // itself last.
    tree.audio = nullptr;
    audio.reset();
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}

// ---- screenshots

namespace {

// A growing buffer behind an SDL_RWops: the picture is encoded whole before it is written, so
// that every failure of the write itself (a full disk) is seen.
struct MemoryOut {
    std::string bytes;
    // Where the next write goes. A seek may put it past the end of `bytes`.
    size_t at = 0;

    // Finds the buffer again from the pointer that `write_screenshot` stored in the RWops.
    static MemoryOut& of(SDL_RWops* rw) { return *static_cast<MemoryOut*>(rw->hidden.unknown.data1); }
    static Sint64 size(SDL_RWops* rw) { return Sint64(of(rw).bytes.size()); }
    static Sint64 seek(SDL_RWops* rw, Sint64 offset, int whence) {
        MemoryOut& m = of(rw);
        // Any `whence` other than SET and CUR counts from the end.
        Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(m.at) : Sint64(m.bytes.size());
        // SDL_SetError returns -1, which is also how a seek reports failure.
        if (base + offset < 0) return SDL_SetError("seek before the start");
        m.at = size_t(base + offset);
        return Sint64(m.at);
    }
    // Write-only: a read gives nothing.
    static size_t read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    static size_t write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
        MemoryOut& m = of(rw);
        const size_t n = size * count;
        // Grows only as far as this write reaches: with 10 bytes held and `at` at 8, writing 4
        // grows the buffer to 12 and overwrites the last two. A gap left by a seek past the end is
        // filled with zeros.
        if (m.bytes.size() < m.at + n) m.bytes.resize(m.at + n);
        std::memcpy(m.bytes.data() + m.at, data, n);
        m.at += n;
        // SDL counts the items written here, not the bytes.
        return count;
    }
    // Frees only the RWops. The bytes belong to the caller's MemoryOut and are still read after
    // the close.
    static int close(SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    }
};

}  // namespace

// Draws the tree as it stands, without stepping it, at its present window size. The surface is the
// renderer's target, so it has to outlive the renderer, and it is freed on each way out.
bool write_screenshot(SceneTree& tree, Assets& assets, const std::string& file, std::string* error) {
    int w = int(tree.window_size().x), h = int(tree.window_size().y);
    // The pictures' own layout, which the software renderer blits fastest.
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surf) {
        if (error) *error = SDL_GetError();
        return false;
    }
    SDL_Renderer* ren = SDL_CreateSoftwareRenderer(surf);
    if (!ren) {
        if (error) *error = SDL_GetError();
        SDL_FreeSurface(surf);
        return false;
    }
    {
        SdlDraw draw(ren, assets);
        draw.set_screen(surf);
        draw.render(tree, {double(w), double(h)});
        // Draw commands may still be queued; presenting carries them out, so the surface holds the
        // whole picture before the renderer is destroyed.
        SDL_RenderPresent(ren);
    }
    SDL_DestroyRenderer(ren);
    MemoryOut png;
    SDL_RWops* rw = SDL_AllocRW();
    bool ok = rw != nullptr;
    if (rw) {
        rw->size = MemoryOut::size;
        rw->seek = MemoryOut::seek;
        rw->read = MemoryOut::read;
        rw->write = MemoryOut::write;
        rw->close = MemoryOut::close;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &png;
        // The 1 hands `rw` over to be closed by the save, whether or not it succeeds, so it is not
        // freed here.
        ok = IMG_SavePNG_RW(surf, rw, 1) == 0;
    }
    if (!ok && error) *error = IMG_GetError();
    SDL_FreeSurface(surf);
    // The file is written only once the encoding has succeeded, so a failed encoding leaves an
    // existing file alone.
    return ok && write_file(file, png.bytes, error);
}

// ---- headless driver

namespace {

// Splits "a b [1, 2] \"x y\"" into top-level JSON values.
std::optional<std::vector<std::string>> split_json_args(const std::string& s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (i >= s.size()) break;
        size_t start = i;
        int depth = 0;
        bool in_str = false;
        for (; i < s.size(); ++i) {
            char c = s[i];
            if (in_str) {
                // Skips the escaped character, so the quote in "a\"b" does not end the string. A
                // backslash at the very end steps past the text with the string still open, which
                // is refused below.
                if (c == '\\') ++i;
                else if (c == '"') in_str = false;
                continue;
            }
            if (c == '"') in_str = true;
            else if (c == '[' || c == '{') ++depth;
            else if (c == ']' || c == '}') --depth;
            else if (std::isspace(static_cast<unsigned char>(c)) && depth == 0) break;
        }
        // An open string, an unclosed bracket or one closed too often refuses the whole line of
        // arguments.
        if (in_str || depth != 0) return std::nullopt;
        out.push_back(s.substr(start, i - start));
    }
    return out;
}

// The script commands, one member function each; a command returns 0 to go on, 1 to quit, 2 on a
// failure (with `error` set).
class Driver {
public:
    // `base` is the path that relative paths start from; empty means the tree's root.
    Driver(SceneTree& tree, Assets& assets, std::string base) : tree_(tree), assets_(assets), base_(std::move(base)) {}

    int run_line(const std::string& raw, std::string& error);

private:
    using Run = int (Driver::*)(const std::string& rest, std::string& error);
    struct Command {
        const char* name;
        Run run;
    };
    static const Command kCommands[];

    int frames(const std::string& rest, std::string& error) {
        // Any count the game's own whole numbers can hold, so a run always ends.
        std::optional<int64_t> n = whole_number(rest, 0, INT_MAX);
        if (!n) return bad(error, "frames wants a count from 0 to " + std::to_string(INT_MAX));
        // Steps follow each other without waiting for real time, so the game time passed depends
        // on the count alone.
        for (int64_t i = 0; i < *n; ++i) tree_.frame(kFixedStep);
        return 0;
    }
    int hold(const std::string& rest, std::string& error) {
        if (rest.empty()) return bad(error, "hold wants an action");
        // `hold` and `release` use the same source, so that a release matches the hold before it.
        tree_.input().press_action(rest, "script");
        return 0;
    }
    int release(const std::string& rest, std::string& error) {
        if (rest.empty()) return bad(error, "release wants an action");
        tree_.input().release_action(rest, "script");
        return 0;
    }
    int press(const std::string& rest, std::string& error) {
        Node* n = find(rest);
        if (!n) return bad(error, "no node at " + rest);
        auto* button = dynamic_cast<BaseButton*>(n);
        if (!button) return bad(error, rest + " is not a button");
        // A press with no effect is logged but is not a failure: the script goes on.
        if (!tap(*button)) log_line("press " + rest + ": the button is hidden, disabled or paused; nothing happens");
        return 0;
    }
    int tap_at(const std::string& rest, std::string& error) {
        double x = 0, y = 0;
        // %lf also reads "inf" and "nan", hence the check for finite numbers.
        if (std::sscanf(rest.c_str(), "%lf %lf", &x, &y) != 2 || !std::isfinite(x) || !std::isfinite(y))
            return bad(error, "tap wants X Y, two finite numbers");
        // X and Y are passed on as screen positions, without the window_to_screen step the window
        // loop applies. The finger is neither the mouse's -1 nor a touch's, and it goes down and
        // up with no frame between.
        tree_.pointer_down({x, y}, -3);
        tree_.pointer_up(-3);
        return 0;
    }
    int set(const std::string& rest, std::string& error) {
        // The first space ends the target, so the path cannot hold a space while the value can.
        size_t sp = rest.find(' ');
        if (sp == std::string::npos) return bad(error, "set wants PATH.PROP VALUE");
        std::string target = rest.substr(0, sp), value_text = trim(rest.substr(sp + 1));
        auto [node, prop] = split_member(target);
        if (!node) return bad(error, "no node at " + target);
        std::optional<Value> v = parse_json(value_text);
        if (!v) return bad(error, "not a JSON value: " + value_text);
        // A value of the wrong kind, or a whole number the property can't hold, is refused.
        if (!node->set(prop, *v)) return bad(error, "cannot set " + prop + " of " + node->path() + " to " + value_text);
        return 0;
    }
    int call(const std::string& rest, std::string& error) {
        size_t sp = rest.find(' ');
        // Without a space the method is called with no arguments.
        std::string target = sp == std::string::npos ? rest : rest.substr(0, sp);
        std::string args_text = sp == std::string::npos ? "" : rest.substr(sp + 1);
        auto [node, method] = split_member(target);
        if (!node) return bad(error, "no node at " + target);
        if (!node->has_method(method)) return bad(error, node->path() + " has no method " + method);
        auto parts = split_json_args(args_text);
        if (!parts) return bad(error, "bad arguments: " + args_text);
        std::vector<Value> args;
        // Each piece must be JSON by itself, so a text argument needs its quotes.
        for (const std::string& p : *parts) {
            std::optional<Value> v = parse_json(p);
            if (!v) return bad(error, "not a JSON value: " + p);
            args.push_back(*v);
        }
        std::optional<Value> result = node->call(method, args);
        if (!result) return bad(error, "wrong arguments for " + method);
        print_answer(node->path() + "." + method, *result);
        return 0;
    }
    int print(const std::string& rest, std::string& error) {
        if (rest.empty()) return bad(error, "print wants a path");
        // The whole text is tried as a node path first and prints all of that node's properties.
        // Only if no node is there is it split at its last dot into a node and a property.
        if (Node* n = find(rest)) {
            print_answer(n->path(), Value(n->all_properties()));
            return 0;
        }
        auto [node, prop] = split_member(rest);
        if (!node) return bad(error, "no node at " + rest);
        std::optional<Value> v = node->get(prop);
        if (!v) return bad(error, node->path() + " has no property " + prop);
        print_answer(node->path() + "." + prop, *v);
        return 0;
    }
    int tree(const std::string& rest, std::string& error) {
        // With no path this prints from the tree's root, whereas an empty path given to `find`
        // means the base node.
        Node* n = rest.empty() ? tree_.root() : find(rest);
        if (!n) return bad(error, "no node at " + rest);
        print_tree(n);
        return 0;
    }
    int screenshot(const std::string& rest, std::string& error) {
        if (rest.empty()) return bad(error, "screenshot wants a file");
        std::string why;
        if (!write_screenshot(tree_, assets_, rest, &why)) return bad(error, "screenshot failed: " + why);
        return 0;
    }
    int focus_out(const std::string&, std::string&) {
        tree_.notify(Notification::FocusOut);
        return 0;
    }
    int resize(const std::string& rest, std::string& error) {
        // The bounds of --size: a screenshot is as large as the window.
        std::optional<std::pair<int, int>> size = window_size(rest, ' ');
        if (!size)
            return bad(error, "resize wants W H, each " + std::to_string(kMinSide) + " to " + std::to_string(kMaxSide));
        tree_.set_window_size(size->first, size->second);
        return 0;
    }
    int quit(const std::string&, std::string&) { return 1; }

    // Sets the message and returns the failure code, so that a command can refuse in one
    // statement.
    static int bad(std::string& error, const std::string& why) {
        error = why;
        return 2;
    }
    static void print_answer(const std::string& key, const Value& v) {
        Dict out;
        out.set(key, v);
        // endl flushes, so a program reading the output gets each answer as soon as it is given.
        std::cout << to_json(Value(out)) << std::endl;
    }

    // Paths are relative to the base node unless they start with a slash.
    Node* find(const std::string& path) const {
        if (!path.empty() && path[0] == '/') return tree_.get_node(path);
        // The base is looked up again on each use, so it may appear or be replaced while the
        // script runs. If it is missing, relative paths find nothing and those with a slash still
        // work.
        Node* base = base_.empty() ? tree_.root() : tree_.get_node(base_);
        if (!base || path.empty()) return base;
        return base->get_node(path);
    }

    std::pair<Node*, std::string> split_member(const std::string& target) const {
        // The last dot splits, so "Forest/Player.speed" gives the node Forest/Player and "speed",
        // and ".speed" means the base node's own. Without a dot the node is null, which callers
        // report as not found.
        size_t dot = target.rfind('.');
        if (dot == std::string::npos) return {nullptr, ""};
        return {find(target.substr(0, dot)), target.substr(dot + 1)};
    }

    void print_tree(Node* n) const {
        // A parent is printed before its children, one full path to a line.
        std::cout << n->path() << "\n";
        for (size_t i = 0; i < n->child_count(); ++i) print_tree(n->child(i));
        std::cout.flush();
    }

    SceneTree& tree_;
    Assets& assets_;
    std::string base_;
};

// A new command needs a member function and an entry here; `run_line` finds it by its exact name.
const Driver::Command Driver::kCommands[] = {
    {"frames", &Driver::frames},       {"hold", &Driver::hold},
    {"release", &Driver::release},     {"press", &Driver::press},
    {"tap", &Driver::tap_at},          {"set", &Driver::set},
    {"call", &Driver::call},           {"print", &Driver::print},
    {"tree", &Driver::tree},           {"screenshot", &Driver::screenshot},
    {"focus_out", &Driver::focus_out}, {"resize", &Driver::resize},
    {"quit", &Driver::quit},
};

int Driver::run_line(const std::string& raw, std::string& error) {
    std::string line = trim(raw);
    // Blank lines and those starting with # do nothing and count as success.
    if (line.empty() || line[0] == '#') return 0;
    size_t sp = line.find_first_of(" \t");
    std::string cmd = line.substr(0, sp);
    // The command gets its text trimmed: "set Player.speed 5" runs `set` with "Player.speed 5". A
    // bare command gets an empty string.
    std::string rest = sp == std::string::npos ? "" : trim(line.substr(sp));
    for (const Command& c : kCommands)
        if (cmd == c.name) return (this->*c.run)(rest, error);
    return bad(error, "unknown command " + cmd);
}

}  // namespace

// Returns 0 when the script ends or quits and 2 at the first line that fails, leaving the lines
// after it unread.
int run_headless(SceneTree& tree, Assets& assets, std::istream& script, const AppOptions& opt) {
    Driver d(tree, assets, opt.driver_base);
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        // Counts blank and comment lines too, so the number in a message matches the script's own
        // lines.
        ++number;
        std::string error;
        int r = d.run_line(line, error);
        if (r == 1) break;
        if (r == 2) {
            // Flushed before the message, so that the answers already given come ahead of it when
            // both streams go to one place.
            std::cout.flush();
            std::fprintf(stderr, "script line %d: %s: %s\n", number, line.c_str(), error.c_str());
            return 2;
        }
    }
    std::cout.flush();
    return 0;
}

}  // namespace bc
