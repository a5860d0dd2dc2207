#include <fmt/core.h>

#include "engine/graphics/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "playtest/fixture/GameTest.h"
#include "shell/main/MainSceneCommunicateManager.h"

namespace {

/// The pictures are compared in cells of 8 × 8 screen units.
constexpr int CELLS_ACROSS = 160;
constexpr int CELLS_UP = 90;
/// Resampling softens edges, so a few cells may differ by more than this in one channel.
constexpr int CELL_TOLERANCE = 40;
constexpr double MOST_CELLS = 0.98;

struct Shape {
    const char* name;
    glm::ivec2 opened;
    /// While the carousel runs, then in the island; zero keeps the size.
    glm::ivec2 inCarousel{0};
    glm::ivec2 inIsland{0};
};

/// What the game looked like on the way from the carousel into an island; a picture stays empty if the way ended
/// before it.
struct Journey {
    Bitmap carousel;
    Bitmap island;
};

bool IsBar(Color32 pixel) {
    return pixel.r == 0 && pixel.g == 0 && pixel.b == 0;
}

/// Where the picture lies in the window, found from the pixels alone: every row and column outside it is black.
PixelRect PictureArea(const Bitmap& window) {
    const auto isBarColumn = [&](int x) {
        for (int y = 0; y < window.Height(); ++y) {
            if (!IsBar(window.At(x, y))) return false;
        }
        return true;
    };
    const auto isBarRow = [&](int y) {
        for (int x = 0; x < window.Width(); ++x) {
            if (!IsBar(window.At(x, y))) return false;
        }
        return true;
    };
    int left = 0, right = window.Width(), bottom = 0, top = window.Height();
    while (left < right && isBarColumn(left)) ++left;
    while (right > left && isBarColumn(right - 1)) --right;
    while (bottom < top && isBarRow(bottom)) ++bottom;
    while (top > bottom && isBarRow(top - 1)) --top;
    return {left, bottom, right - left, top - bottom};
}

/// The game in windows of any shape, by real pixels and touches given in window points as the system gives them.
class WindowShapeTest : public GameTest {
protected:
    /// From the carousel, where it taps an icon and the start button, into an island, where it taps the home button.
    /// The window changes size where the shape says so; each tap goes where the picture shows the thing tapped.
    void Travel(const Shape& shape, Journey& journey) {
        CloseWindow();
        OpenWindow(shape.opened.x, shape.opened.y);
        Restart();
        MainSceneCommunicateManager::_firstStarted = true;
        OpenScene("MainScene");
        Wait(0.5);
        Resize(shape.inCarousel);
        Wait(0.5);

        journey.carousel = Picture();
        ASSERT_NO_FATAL_FAILURE(TapWhereDrawn(journey.carousel, "microraptor"));
        ASSERT_TRUE(WaitUntil([] { return Find("ring")->Parent()->Name() == "microraptor"; }, 1));
        ASSERT_TRUE(WaitUntil([] { return Find("start")->IsActive(); }, 10));
        Wait(1);
        ASSERT_NO_FATAL_FAILURE(TapWhereDrawn(Picture(), "start"));
        // The pictures are decoded in real time, and a loaded machine takes its time while the simulated clock runs on:
        // three seconds of the launch, up to three more while the carousel waits for the island's pictures, and up to
        // `HOLD_LIMIT` while the island's scene waits for them.
        ASSERT_TRUE(WaitUntil([] { return Scenes::Current() == "Microraptor"; }, 6 + Scenes::HOLD_LIMIT + 1));
        Wait(2);
        Resize(shape.inIsland);
        Wait(0.5);

        journey.island = Picture();
        ASSERT_NO_FATAL_FAILURE(TapWhereDrawn(journey.island, "home"));
        ASSERT_TRUE(WaitUntil([] { return Find("yes")->IsActive(); }, 2)) << "the home button asks first";
    }

    void Resize(glm::ivec2 size) {
        if (size.x > 0) Window::Current()->SetSize(size);
    }

    /// Finds the picture in the window and taps the object where it shows in it, by window points, y down.
    void TapWhereDrawn(const Bitmap& window, std::string_view name) {
        const Ref<SceneObject> target = Find(name);
        ASSERT_TRUE(target && target->IsActive()) << name;
        const PixelRect area = PictureArea(window);
        const Vec2 onScreen = ToScreen(MiddleOf(target)) / Vec2(Screen::DESIGN_WIDTH, Screen::DESIGN_HEIGHT);
        const Vec2 inPicture = Vec2(area.x, area.y) + onScreen * Vec2(area.width, area.height);
        const Vec2 at{inPicture.x, float(window.Height()) - inPicture.y};
        InputSystem::Get().Push(InputEvent::FingerDown(0, at));
        Wait(0.1);
        InputSystem::Get().Push(InputEvent::FingerUp(0, at));
        Step(2);
    }

    /// The picture fills the largest area of its shape, in the middle of the window, and shows what the reference
    /// shows, neither cut nor stretched.
    static void ExpectWholePicture(const Bitmap& window, const Bitmap& reference) {
        const PixelRect area = PictureArea(window);
        SCOPED_TRACE(fmt::format("picture at {}, {}, {} x {}", area.x, area.y, area.width, area.height));
        EXPECT_TRUE(area.width == window.Width() || area.height == window.Height()) << "it spans the window one way";
        EXPECT_NEAR(area.width * Screen::DESIGN_HEIGHT, area.height * Screen::DESIGN_WIDTH, Screen::DESIGN_WIDTH);
        EXPECT_LE(std::abs(area.x - (window.Width() - area.Right())), 1);
        EXPECT_LE(std::abs(area.y - (window.Height() - area.Top())), 1);

        const Bitmap shown = window.Cropped(area).Reduced(CELLS_ACROSS, CELLS_UP);
        const Bitmap wanted = reference.Reduced(CELLS_ACROSS, CELLS_UP);
        int alike = 0;
        for (int y = 0; y < CELLS_UP; ++y) {
            for (int x = 0; x < CELLS_ACROSS; ++x) {
                const Color32 a = shown.At(x, y), b = wanted.At(x, y);
                const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                alike += difference <= CELL_TOLERANCE;
            }
        }
        EXPECT_GE(alike, MOST_CELLS * CELLS_ACROSS * CELLS_UP);
    }
};

TEST_F(WindowShapeTest, AnyWindowShowsTheWholePictureAndTouchesLandWhereThingsAreDrawn) {
    Journey reference;
    ASSERT_NO_FATAL_FAILURE(Travel({"design size", {Screen::DESIGN_WIDTH, Screen::DESIGN_HEIGHT}}, reference));
    ASSERT_EQ(PictureArea(reference.carousel), reference.carousel.Area());

    // A window without a display cannot grow, so the resized one starts large.
    for (const Shape& shape : {Shape{"wide", {2560, 1080}}, Shape{"square", {1000, 1000}},
                               Shape{"resized", {2560, 1080}, {1100, 1000}, {2000, 900}}}) {
        SCOPED_TRACE(shape.name);
        Journey journey;
        Travel(shape, journey);
        ExpectWholePicture(journey.carousel, reference.carousel);
        if (!journey.island.IsEmpty()) ExpectWholePicture(journey.island, reference.island);
    }
}

}  // namespace
