// The renderer of the game's window, and the pace of a window drawn without vsync.
#pragma once

#include <SDL_stdinc.h>

#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace bc {

struct WindowRenderer {
    SDL_Renderer* renderer = nullptr;
    bool software = false;  // SDL's software renderer, drawing into the window's framebuffer
    std::string name;       // what draws: "opengl (Mesa Intel ...)", "software", ...
};

// The name of the OpenGL implementation the display offers (GL_RENDERER), asked in a short-lived
// process of its own before this one starts SDL's video; "" where it can't be known.
std::string probe_gl_renderer();

// A hardware renderer with vsync where there is one. Where the only OpenGL is itself drawn on
// the processor (Mesa's llvmpipe, softpipe or swrast: `gl_renderer`), SDL's software renderer
// is faster and much smaller, so that one draws, into the window's own framebuffer
// (framebuffer acceleration off). SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in the
// environment still decide. Without a hardware renderer, the software one.
WindowRenderer create_window_renderer(SDL_Window* win, const std::string& gl_renderer);

// Whether an OpenGL renderer's name (GL_RENDERER) is a software rasterizer's.
bool is_software_gl(const std::string& gl_renderer);

// The surface the software renderer draws the window into, for SdlDraw::set_screen.
SDL_Surface* window_screen(SDL_Window* win, const WindowRenderer& r);

// Keeps a window without vsync to its display's refresh rate: it draws no frame nobody sees.
class FramePacer {
public:
    FramePacer(SDL_Window* win, bool paced);
    // Waits out the rest of the frame begun at `start` (a performance counter).
    void wait(Uint64 start) const;

private:
    Uint64 frame_ticks_ = 0;  // performance-counter ticks a frame; 0 leaves the pace to vsync
};

}  // namespace bc
