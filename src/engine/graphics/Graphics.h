#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Service.h"
#include "engine/graphics/Bitmap.h"

class Device;
class Fonts;

struct GraphicsStats {
    /// Of the last frame that was drawn.
    int drawCalls = 0;
    int triangles = 0;
    /// On the graphics card now.
    int liveTextures = 0;
    size_t textureBytes = 0;
    /// Since drawing began.
    size_t bytesUploaded = 0;
};

/// Draws the scene into the `Window`, which may open at any time and has to outlast the engine. As long as there is
/// none, nothing is drawn and no picture is decoded unless it is read.
class Graphics : public Service<Graphics> {
public:
    Graphics();
    ~Graphics();

    /// A window of about that many pixels is about to open: until it has, pictures are decoded for it, so that a scene
    /// can load while the window opens. Those of a denser display are sharpened once it shows.
    static void ExpectWindow(glm::ivec2 pixelSize);
    /// The frame's step. Whoever runs the frames presents the window.
    static void Draw();
    /// Readies the graphics card, once the first picture is drawn, for what it would otherwise do in a frame: the usual
    /// ways of drawing, at once (a few milliseconds, and a hundred or more the first time on a machine, while only the
    /// first picture stands still on the screen), and room for the page that uploads next.
    static void BetweenFrames();
    /// Off, frames go by without drawing; `Capture` still works.
    static void SetDrawing(bool isDrawing);
    /// Draws the scene as it is now and gives the whole window's pixels. Throws `std::logic_error` without a window.
    static Bitmap Capture();
    /// Waits until the graphics card has done all its work; for measuring.
    static void Finish();
    static GraphicsStats Stats();

    static Fonts& GetFonts();
    /// What draws into textures on the graphics card; null while there is no window.
    static Device* GetDevice();

private:
    struct Display;

    bool FindWindow();
    void Render();

    std::unique_ptr<Display> _display;
    std::unique_ptr<Fonts> _fonts;
    bool _isDrawing = true;
    GraphicsStats _stats;
};
