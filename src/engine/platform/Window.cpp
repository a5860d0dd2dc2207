/*
 * Opens one SDL window with an OpenGL ES 3 context, on a display or in memory, and wraps SDL's
 * calls on it. The constructor starts video, then creates the window and last its context; a
 * failure on the way is undone and thrown. Video is started and stopped in pairs, which SDL
 * counts, so asking for the expected size leaves an open window's video running.
 */
#include "engine/platform/Window.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <glm/vector_relational.hpp>

namespace {

constexpr glm::ivec2 MINIMUM_SIZE{320, 180};

// Set once the constructor has succeeded and cleared before anything is torn down, so it does not
// point to a half-open window.
Window* current = nullptr;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

void StartVideo(bool headless) {
    // Override priority outranks both an SDL_VIDEODRIVER variable and the normal hint below.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
#ifdef __LINUX__
    // Wayland cannot work without this folder, and its library complains aloud if it is tried.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
    const int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // Puts the hint back to the environment's value, so that the check below reads what the user
    // asked for and not what was set here.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (status != 0) Fail("there is no display");

    // Without a display SDL quietly falls back on a driver that shows nothing, which only suits those who ask for it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // With SDL_VIDEODRIVER=dummy the driver equals the request and passes; with the variable
    // unset, the same driver counts as no display.
    if (!headless && (driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display");
    }
}

/// No depth and no stencil: with either attached, software rendering takes twice as long over every pixel.
void AskForPlainColorBuffer() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    for (const SDL_GLattr unused : {SDL_GL_ALPHA_SIZE, SDL_GL_DEPTH_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(unused, 0);
    }
}

}  // namespace

Window::Window(const WindowOptions& options) {
    if (current) throw std::logic_error("a window is already open");
    // Outside the `try`: when this throws, video is already stopped, and `Close` would stop it a
    // second time.
    StartVideo(options.headless);
    try {
        Open(options);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws.
        Close();
        throw;
    }
    current = this;
}

glm::ivec2 Window::ExpectedPixelSize(const WindowOptions& options) {
    if (!options.fullscreen) return {options.width, options.height};
    StartVideo(options.headless);
    SDL_DisplayMode desktop;
    const bool isKnown = SDL_GetDesktopDisplayMode(0, &desktop) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return isKnown ? glm::ivec2(desktop.w, desktop.h) : glm::ivec2(options.width, options.height);
}

Window::~Window() {
    current = nullptr;
    Close();
}

Window* Window::Current() {
    return current;
}

void Window::Open(const WindowOptions& options) {
    // SDL reads these attributes when it creates the window, so they come first.
    AskForPlainColorBuffer();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!_window) Fail("cannot open a window");
    if (options.headless) {
        _memorySize = glm::ivec2(options.width, options.height);
    } else {
        SDL_SetWindowMinimumSize(_window, MINIMUM_SIZE.x, MINIMUM_SIZE.y);
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("OpenGL ES 3 is not available");
}

void Window::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::SetSize(glm::ivec2 size) {
    // One larger side is enough: opened at 1280 x 720, a request for 1000 x 800 is refused.
    if (_memorySize && glm::any(glm::greaterThan(size, *_memorySize))) {
        throw std::logic_error("a window without a display cannot grow");
    }
    SDL_SetWindowSize(_window, size.x, size.y);
}

bool Window::SetVsync(bool on) {
    // Turning it off returns false even when that succeeds.
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0 && on;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}
