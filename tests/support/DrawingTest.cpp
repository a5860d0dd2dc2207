/*
 * Bakes small sprites into the test's content folder and compares captured pixels with expected
 * colours. The window is opened on demand by the first Look, so tests that never draw do without
 * one.
 */
#include "support/DrawingTest.h"

#include "engine/graphics/Pictures.h"

void PrintTo(const Color32& pixel, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

DrawingTest::DrawingTest() {
    WriteSprite("white", Bitmap(100, 100, WHITE));
    Bitmap quarters(100, 100);
    quarters.Paste(Bitmap(50, 50, RED), 0, 0);
    quarters.Paste(Bitmap(50, 50, GREEN), 50, 0);
    // Rows count from the bottom, so blue lands at the upper left; the upper right is never pasted
    // and stays clear.
    quarters.Paste(Bitmap(50, 50, BLUE), 0, 50);
    WriteSprite("quarters", quarters);
}

DrawingTest::~DrawingTest() {
    // Done here because the window member is destroyed before the base class's destructor runs,
    // and the engine has to go first.
    engine.reset();
}

void DrawingTest::OpenWindow(int width, int height) {
    window.emplace(WindowOptions{.width = width, .height = height, .headless = true});
    Step();
}

void DrawingTest::WriteSprite(const std::string& name, Bitmap pixels, float density, std::string_view more) {
    const auto all = pixels.Pixels();
    const bool isOpaque = std::all_of(all.begin(), all.end(), [](Color32 pixel) { return pixel.a == 255; });
    pixels.Premultiply();
    Pictures::SavePng(pixels, fmt::format("{}/{}.0.png", contentFolder.Path(), name));
    // Pixels to units: 100 pixels at density 2 make 50 units, with the pivot at 25.
    const Vec2 size = Vec2(pixels.Width(), pixels.Height()) / density;
    WriteContent(name + ".atlas.yaml", fmt::format(R"(
pages: [{{file: {0}.0.png, size: [{1}, {2}], opaque: {3}, readable: false}}]
sprites:
  it: {{page: 0, pixels: [0, 0, {1}, {2}], bounds: [0, 0, {4}, {5}], frame: [0, 0, {4}, {5}], pivot: [{6}, {7}], {8}}}
)",
                                                   name, pixels.Width(), pixels.Height(), isOpaque, size.x, size.y,
                                                   size.x / 2, size.y / 2, more));
}

Bitmap DrawingTest::Look() {
    if (!window) OpenWindow();
    return Graphics::Capture();
}

void DrawingTest::ExpectPixels(const std::vector<Spot>& spots) {
    // One capture serves all spots, so they are judged on the same frame.
    const Bitmap picture = Look();
    for (const Spot& spot : spots) {
        EXPECT_THAT(picture.At(spot.x, spot.y), Shows(spot.color)) << "at " << spot.x << ", " << spot.y;
    }
}
