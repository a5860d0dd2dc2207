#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Draws into memory and needs no display.
    bool headless = false;
};

/// The one window and its OpenGL ES 3 context. Destroy it after the `Engine`, which may have been made before it; an
/// engine that finds no window simulates without drawing.
class Window {
public:
    /// Throws `std::runtime_error`, with a reason of one line, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    /// The pixels that such a window will have, known before the long wait for its opening. A dense display, which has
    /// several pixels to the point, turns out to have more. Throws as the constructor does when there is no display.
    static glm::ivec2 ExpectedPixelSize(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Null when none is open.
    static Window* Current();

    /// In the points that pointer events are given in.
    glm::ivec2 Size() const;
    /// In pixels, of which a dense display has several to the point.
    glm::ivec2 PixelSize() const;
    bool IsMinimized() const;
    /// As when the user drags the window's frame; in points. A window without a display draws into the memory that
    /// it opened with, so it can shrink but not grow: throws `std::logic_error` if asked to.
    void SetSize(glm::ivec2 size);

    /// Returns whether `Present` now waits for the display.
    bool SetVsync(bool on);
    void Present();

private:
    void Open(const WindowOptions& options);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    /// Without a display, the size that it opened with.
    std::optional<glm::ivec2> _memorySize;
};
