#pragma once

#include <fmt/core.h>

#include "engine/graphics/Graphics.h"
#include "engine/platform/Window.h"
#include "support/EngineTest.h"

inline constexpr Color32 RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255};
inline constexpr Color32 WHITE{255, 255, 255, 255}, BLACK{0, 0, 0, 255};

void PrintTo(const Color32& pixel, std::ostream* out);

/// Allows for the rounding of a graphics card.
inline bool IsNear(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

MATCHER_P(Shows, wanted, "") {
    return IsNear(arg, wanted);
}

/// A test on real pixels. It starts without a window, and with two sprites of 100 x 100 units around their pivot:
/// "white#it", and "quarters#it", which is red, green (below) and blue, clear (above).
class DrawingTest : public EngineTest {
protected:
    struct Spot {
        int x, y;
        Color32 color;
    };

    DrawingTest();
    ~DrawingTest() override;

    void OpenWindow(int width = 1280, int height = 720);
    /// Bakes the sprite "NAME#it" on a page of its own, pivot in the middle. `more` adds to its entry.
    void WriteSprite(const std::string& name, Bitmap pixels, float density = 1, std::string_view more = "");
    /// Opens a window if there is none.
    Bitmap Look();
    void ExpectPixels(const std::vector<Spot>& spots);

    std::optional<Window> window;
};
