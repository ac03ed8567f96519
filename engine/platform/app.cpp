#include "engine/platform/app.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <iostream>
#include <sstream>

#include "engine/io/json.h"
#include "engine/platform/assets.h"
#include "engine/platform/sdl_audio.h"
#include "engine/platform/sdl_draw.h"
#include "engine/scene/base_button.h"
#include "engine/scene/canvas.h"

namespace bc {

std::optional<AppOptions> parse_app_options(int argc, char** argv) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        if (a == "--headless") {
            o.headless = true;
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
            int w = 0, h = 0;
            if (!v || std::sscanf(v->c_str(), "%dx%d", &w, &h) != 2 || w < 16 || h < 16 || w > 16384 || h > 16384) {
                std::fprintf(stderr, "--size wants WxH, for example 1920x1080\n");
                return std::nullopt;
            }
            o.width = w;
            o.height = h;
        } else if (a == "--seed") {
            auto v = next();
            if (!v) return std::nullopt;
            try {
                o.seed = std::stoull(*v);
            } catch (...) {
                std::fprintf(stderr, "--seed wants a whole number\n");
                return std::nullopt;
            }
        } else {
            std::fprintf(stderr,
                         "unknown argument %s\nusage: backcountry [--headless [--script FILE|-]] [--data-dir DIR] "
                         "[--size WxH] [--seed N]\n",
                         a.c_str());
            return std::nullopt;
        }
    }
    return o;
}

// ---- window

namespace {

const char* walk_action(SDL_Keycode k) {
    switch (k) {
        case SDLK_a:
        case SDLK_LEFT: return "walk_left";
        case SDLK_d:
        case SDLK_RIGHT: return "walk_right";
        default: return nullptr;
    }
}

constexpr int kMouseFinger = -1;

}  // namespace

int run_window(SceneTree& tree, Assets& assets, const AppOptions& opt) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_Window* win = SDL_CreateWindow(opt.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt.width,
                                       opt.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    if (opt.min_width > 0 && opt.min_height > 0) SDL_SetWindowMinimumSize(win, opt.min_width, opt.min_height);
    SDL_Renderer* ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!ren) ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!ren) {
        std::fprintf(stderr, "cannot draw in the window: %s\n", SDL_GetError());
        SDL_DestroyWindow(win);
        SDL_Quit();
        return 1;
    }
    std::unique_ptr<SdlAudio> audio = SdlAudio::open(assets.paths());
    tree.audio = audio.get();
    {
        SdlDraw draw(ren, assets);
        int pw = 0, ph = 0;
        SDL_GetRendererOutputSize(ren, &pw, &ph);
        tree.set_window_size(pw, ph);
        Uint64 last = SDL_GetPerformanceCounter();
        bool running = true;
        while (running) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                switch (e.type) {
                    case SDL_QUIT: running = false; break;
                    case SDL_WINDOWEVENT:
                        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) tree.notify(Notification::FocusOut);
                        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) tree.notify(Notification::FocusIn);
                        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                            SDL_GetRendererOutputSize(ren, &pw, &ph);
                            tree.set_window_size(pw, ph);
                        }
                        break;
                    case SDL_KEYDOWN:
                    case SDL_KEYUP:
                        if (const char* act = walk_action(e.key.keysym.sym)) {
                            std::string src = "key:" + std::to_string(e.key.keysym.sym);
                            if (e.type == SDL_KEYDOWN) tree.input().press_action(act, src);
                            else tree.input().release_action(act, src);
                        }
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                            int ww = 0, wh = 0;
                            SDL_GetWindowSize(win, &ww, &wh);
                            double sx = double(pw) / std::max(1, ww), sy = double(ph) / std::max(1, wh);
                            tree.pointer_down(tree.window_to_screen({e.button.x * sx, e.button.y * sy}), kMouseFinger);
                        }
                        break;
                    case SDL_MOUSEBUTTONUP:
                        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                            tree.pointer_up(kMouseFinger);
                        break;
                    case SDL_FINGERDOWN:
                        tree.pointer_down(tree.window_to_screen({e.tfinger.x * pw, e.tfinger.y * ph}),
                                          int(e.tfinger.fingerId & 0x7fffffff));
                        break;
                    case SDL_FINGERUP: tree.pointer_up(int(e.tfinger.fingerId & 0x7fffffff)); break;
                    default: break;
                }
            }
            Uint64 now = SDL_GetPerformanceCounter();
            double dt = double(now - last) / double(SDL_GetPerformanceFrequency());
            last = now;
            if (dt > 0.25) dt = 0.25;  // a stalled frame (a dragged window) does not run away
            tree.frame(dt);
            draw.render(tree, {double(pw), double(ph)});
            SDL_RenderPresent(ren);
        }
    }
    tree.audio = nullptr;
    audio.reset();
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}

// ---- screenshots

bool write_screenshot(SceneTree& tree, Assets& assets, const std::string& file, std::string* error) {
    int w = int(tree.window_size().x), h = int(tree.window_size().y);
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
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
        draw.render(tree, {double(w), double(h)});
        SDL_RenderPresent(ren);
    }
    SDL_DestroyRenderer(ren);
    bool ok = IMG_SavePNG(surf, file.c_str()) == 0;
    if (!ok && error) *error = IMG_GetError();
    SDL_FreeSurface(surf);
    return ok;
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
                if (c == '\\') ++i;
                else if (c == '"') in_str = false;
                continue;
            }
            if (c == '"') in_str = true;
            else if (c == '[' || c == '{') ++depth;
            else if (c == ']' || c == '}') --depth;
            else if (std::isspace(static_cast<unsigned char>(c)) && depth == 0) break;
        }
        if (in_str || depth != 0) return std::nullopt;
        out.push_back(s.substr(start, i - start));
    }
    return out;
}

class Driver {
public:
    Driver(SceneTree& tree, Assets& assets) : tree_(tree), assets_(assets) {}

    // Returns 0 to go on, 1 to quit, 2 on a failure (with `error` set).
    int run_line(const std::string& raw, std::string& error) {
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') return 0;
        std::istringstream in(line);
        std::string cmd;
        in >> cmd;
        std::string rest;
        std::getline(in, rest);
        rest = trim(rest);
        if (cmd == "frames") {
            long n = 0;
            if (!parse_long(rest, n) || n < 0) return bad(error, "frames wants a count");
            for (long i = 0; i < n; ++i) tree_.frame(kFixedStep);
            return 0;
        }
        if (cmd == "hold" || cmd == "release") {
            if (rest.empty()) return bad(error, cmd + " wants an action");
            if (cmd == "hold") tree_.input().press_action(rest, "script");
            else tree_.input().release_action(rest, "script");
            return 0;
        }
        if (cmd == "press") {
            Node* n = find(rest);
            if (!n) return bad(error, "no node at " + rest);
            auto* button = dynamic_cast<BaseButton*>(n);
            if (!button) return bad(error, rest + " is not a button");
            if (!tap(*button)) log_line("press " + rest + ": the button is hidden, disabled or paused; nothing happens");
            return 0;
        }
        if (cmd == "tap") {
            double x = 0, y = 0;
            if (std::sscanf(rest.c_str(), "%lf %lf", &x, &y) != 2) return bad(error, "tap wants X Y");
            tree_.pointer_down({x, y}, -3);
            tree_.pointer_up(-3);
            return 0;
        }
        if (cmd == "set") {
            size_t sp = rest.find(' ');
            if (sp == std::string::npos) return bad(error, "set wants PATH.PROP VALUE");
            std::string target = rest.substr(0, sp), value_text = trim(rest.substr(sp + 1));
            auto [node, prop] = split_member(target);
            if (!node) return bad(error, "no node at " + target);
            std::optional<Value> v = parse_json(value_text);
            if (!v) return bad(error, "not a JSON value: " + value_text);
            if (!node->set(prop, *v)) return bad(error, "cannot set " + prop + " of " + node->path() + " to " + value_text);
            return 0;
        }
        if (cmd == "call") {
            size_t sp = rest.find(' ');
            std::string target = sp == std::string::npos ? rest : rest.substr(0, sp);
            std::string args_text = sp == std::string::npos ? "" : rest.substr(sp + 1);
            auto [node, method] = split_member(target);
            if (!node) return bad(error, "no node at " + target);
            if (!node->has_method(method)) return bad(error, node->path() + " has no method " + method);
            auto parts = split_json_args(args_text);
            if (!parts) return bad(error, "bad arguments: " + args_text);
            std::vector<Value> args;
            for (const std::string& p : *parts) {
                std::optional<Value> v = parse_json(p);
                if (!v) return bad(error, "not a JSON value: " + p);
                args.push_back(*v);
            }
            std::optional<Value> result = node->call(method, args);
            if (!result) return bad(error, "wrong arguments for " + method);
            Dict out;
            out.set(node->path() + "." + method, *result);
            std::cout << to_json(Value(out)) << std::endl;
            return 0;
        }
        if (cmd == "print") {
            if (rest.empty()) return bad(error, "print wants a path");
            if (Node* n = find(rest)) {
                Dict out;
                out.set(n->path(), Value(n->all_properties()));
                std::cout << to_json(Value(out)) << std::endl;
                return 0;
            }
            auto [node, prop] = split_member(rest);
            if (!node) return bad(error, "no node at " + rest);
            std::optional<Value> v = node->get(prop);
            if (!v) return bad(error, node->path() + " has no property " + prop);
            Dict out;
            out.set(node->path() + "." + prop, *v);
            std::cout << to_json(Value(out)) << std::endl;
            return 0;
        }
        if (cmd == "tree") {
            Node* n = rest.empty() ? tree_.root() : find(rest);
            if (!n) return bad(error, "no node at " + rest);
            print_tree(n);
            return 0;
        }
        if (cmd == "screenshot") {
            if (rest.empty()) return bad(error, "screenshot wants a file");
            std::string why;
            if (!write_screenshot(tree_, assets_, rest, &why)) return bad(error, "screenshot failed: " + why);
            return 0;
        }
        if (cmd == "focus_out") {
            tree_.notify(Notification::FocusOut);
            return 0;
        }
        if (cmd == "resize") {
            int w = 0, h = 0;
            if (std::sscanf(rest.c_str(), "%d %d", &w, &h) != 2 || w < 16 || h < 16) return bad(error, "resize wants W H");
            tree_.set_window_size(w, h);
            return 0;
        }
        if (cmd == "quit") return 1;
        return bad(error, "unknown command " + cmd);
    }

private:
    static std::string trim(const std::string& s) {
        size_t a = s.find_first_not_of(" \t\r\n");
        if (a == std::string::npos) return "";
        size_t b = s.find_last_not_of(" \t\r\n");
        return s.substr(a, b - a + 1);
    }
    static bool parse_long(const std::string& s, long& out) {
        char* end = nullptr;
        out = std::strtol(s.c_str(), &end, 10);
        return end && *end == '\0' && !s.empty();
    }
    static int bad(std::string& error, const std::string& why) {
        error = why;
        return 2;
    }

    // Paths are relative to /root/TheRoot unless they start with a slash.
    Node* find(const std::string& path) const {
        if (!path.empty() && path[0] == '/') return tree_.get_node(path);
        Node* base = tree_.get_node("/root/TheRoot");
        if (!base || path.empty()) return base;
        return base->get_node(path);
    }

    std::pair<Node*, std::string> split_member(const std::string& target) const {
        size_t dot = target.rfind('.');
        if (dot == std::string::npos) return {nullptr, ""};
        return {find(target.substr(0, dot)), target.substr(dot + 1)};
    }

    void print_tree(Node* n) const {
        std::cout << n->path() << "\n";
        for (size_t i = 0; i < n->child_count(); ++i) print_tree(n->child(i));
        std::cout.flush();
    }

    SceneTree& tree_;
    Assets& assets_;
};

}  // namespace

int run_headless(SceneTree& tree, Assets& assets, std::istream& script, const AppOptions&) {
    Driver d(tree, assets);
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        std::string error;
        int r = d.run_line(line, error);
        if (r == 1) break;
        if (r == 2) {
            std::cout.flush();
            std::fprintf(stderr, "script line %d: %s: %s\n", number, line.c_str(), error.c_str());
            return 2;
        }
    }
    std::cout.flush();
    return 0;
}

}  // namespace bc
