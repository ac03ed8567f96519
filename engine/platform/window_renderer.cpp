#include "engine/platform/window_renderer.h"

#include <SDL.h>

#include <cctype>

#if defined(__unix__)
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace bc {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
using GetString = const unsigned char* (*)(unsigned);

std::string lower(std::string s) {
    for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// The name of the OpenGL implementation whose context is current, or "".
std::string gl_renderer_name() {
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

bool is_software_gl(const std::string& gl_renderer) {
    const std::string n = lower(gl_renderer);
    for (const char* rasterizer : {"llvmpipe", "softpipe", "swrast"})
        if (n.find(rasterizer) != std::string::npos) return true;
    return false;
}

std::string probe_gl_renderer() {
#if defined(__unix__)
    // In a process of its own, so that the rasterizer's code, loaded to answer, never stays in
    // this one. Before this process opens its own display connection.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return "";
    int fds[2];
    if (pipe(fds) != 0) return "";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        std::string name;
        if (SDL_Init(SDL_INIT_VIDEO) == 0)
            if (SDL_Window* w = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN))
                if (SDL_GL_CreateContext(w)) name = gl_renderer_name();
        const ssize_t wrote = write(fds[1], name.data(), name.size());
        _exit(wrote == ssize_t(name.size()) ? 0 : 1);
    }
    close(fds[1]);
    std::string name;
    if (child > 0) {
        char buf[256];
        pollfd in{fds[0], POLLIN, 0};
        // A probe that hangs (a display that never answers) is given up on.
        while (poll(&in, 1, 5000) > 0) {
            const ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            name.append(buf, size_t(n));
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    close(fds[0]);
    return name;
#else
    return "";
#endif
}

WindowRenderer create_window_renderer(SDL_Window* win, const std::string& gl_renderer) {
    WindowRenderer out;
    // A renderer asked for by name is taken whatever it runs on.
    const bool software_gl = is_software_gl(gl_renderer) && !SDL_getenv("SDL_RENDER_DRIVER");
    if (!software_gl) {
        out.renderer = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (out.renderer) {
            SDL_RendererInfo info;
            SDL_GetRendererInfo(out.renderer, &info);
            out.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
            out.name = info.name;
            if (!gl_renderer.empty() && out.name.rfind("opengl", 0) == 0) out.name += " (" + gl_renderer + ")";
            return out;
        }
    }
    // The window's own framebuffer (the environment's setting wins over this hint).
    if (software_gl) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    out.renderer = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    out.software = out.renderer != nullptr;
    out.name = software_gl ? "software (OpenGL is " + gl_renderer + ")" : "software";
    return out;
}

SDL_Surface* window_screen(SDL_Window* win, const WindowRenderer& r) {
    return r.software ? SDL_GetWindowSurface(win) : nullptr;
}

FramePacer::FramePacer(SDL_Window* win, bool paced) {
    if (!paced) return;
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(win);
    const int hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                       ? mode.refresh_rate
                       : 60;
    frame_ticks_ = SDL_GetPerformanceFrequency() / Uint64(hz);
}

void FramePacer::wait(Uint64 start) const {
    if (frame_ticks_ == 0) return;
    const Uint64 now = SDL_GetPerformanceCounter(), end = start + frame_ticks_;
    if (now >= end) return;
    const Uint64 ms = (end - now) * 1000 / SDL_GetPerformanceFrequency();
    if (ms > 0) SDL_Delay(Uint32(ms));
}

}  // namespace bc
