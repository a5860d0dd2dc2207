#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/Bitmap.h"

/// The game's screen: 1280 x 720 screen units from the bottom left, shown in the largest area of that shape that the
/// window holds. Game code never notices the window's size or shape.
class Screen {
public:
    static constexpr int DESIGN_WIDTH = 1280;
    static constexpr int DESIGN_HEIGHT = 720;

    static int Width();
    static int Height();
    static Vec2 Size() { return {Width(), Height()}; }
    /// Gives the game another screen until the engine shuts down; for tests.
    static void SetSize(int width, int height);

    /// From a point of the window, y down as pointer events give it. A point on the bars lies outside the screen.
    /// Without a window, the screen stands in for it.
    static Vec2 FromWindow(Vec2 windowPoint);
    static Vec2 ToWindow(Vec2 screenPoint);
    /// Where the screen lies in a window of that size.
    static PixelRect AreaIn(glm::ivec2 windowSize);
};
