/*
 * Runs the frame's drawing once a window exists, and does without until then. `FindWindow` makes
 * the `Display` when a window first turns up, and whatever needs the graphics card goes through
 * that. `Draw` and `Capture` share `Render`, which builds the draw list, hands it to the device
 * and counts what was drawn.
 */
#include "engine/graphics/Graphics.h"

#include "engine/graphics/PageStreamer.h"
#include "engine/graphics/ScenePass.h"
#include "engine/graphics/gl/Device.h"
#include "engine/graphics/text/Fonts.h"
#include "engine/platform/Window.h"

namespace {

float DensityOf(glm::ivec2 pixelSize) {
    return static_cast<float>(Screen::AreaIn(pixelSize).height) / Screen::DESIGN_HEIGHT;
}

PixelRect ViewportOf(const CameraView& view, glm::ivec2 windowSize) {
    const PixelRect screen = Screen::AreaIn(windowSize);
    const Vec2 scale = Vec2(screen.width, screen.height) / Screen::Size();
    const glm::ivec2 min = glm::round(view.screenArea.min * scale);
    // Both corners are rounded before subtracting, so views that share an edge meet without a gap:
    // edges at 10.4 and 20.6 become 10 and 21, a width of 11.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(view.screenArea.max * scale)) - min, 0);
    return {screen.x + min.x, screen.y + min.y, size.x, size.y};
}

}  // namespace

/// All that exists only with a window.
struct Graphics::Display {
    explicit Display(Window& opened) : window(opened), pages(DensityOf(opened.PixelSize())) {}

    Window& window;
    // Declared before `pages` and `pass`, so it is made before them and destroyed after them.
    Device device;
    PageStreamer pages;
    ScenePass pass;
    bool hasDrawn = false;
};

Graphics::Graphics() : _fonts(std::make_unique<Fonts>()) {
    FindWindow();
}

Graphics::~Graphics() {
    // A window that was expected and never opened is forgotten with the engine.
    if (!_display) PageStreamer::Expect(0);
}

void Graphics::ExpectWindow(glm::ivec2 pixelSize) {
    // Once there is a display, `Draw` passes on the window's real density instead.
    if (!Get()._display) PageStreamer::Expect(DensityOf(pixelSize));
}

void Graphics::Draw() {
    Graphics& self = Get();
    if (!self.FindWindow() || self._display->window.IsMinimized()) return;
    Display& display = *self._display;
    // This upkeep comes before the `_isDrawing` check, so it goes on while drawing is off.
    display.pages.Step(DensityOf(display.window.PixelSize()));
    GpuTexture::DeleteReleased();
    if (!self._isDrawing) return;
    self.Render();
}

void Graphics::BetweenFrames() {
    Graphics& self = Get();
    if (!self._display || !self._display->hasDrawn || !self._isDrawing) return;
    self._display->device.WarmUp();
    self._display->pages.MakeRoomAhead();
}

void Graphics::SetDrawing(bool isDrawing) {
    Get()._isDrawing = isDrawing;
}

Bitmap Graphics::Capture() {
    Graphics& self = Get();
    if (!self.FindWindow()) throw std::logic_error("there is no window to capture");
    // Goes past the checks for a minimized window and for `_isDrawing`, and replaces the frame
    // counts in `_stats`.
    self.Render();
    return self._display->device.Read(self._display->window.PixelSize());
}

void Graphics::Finish() {
    if (Get()._display) Get()._display->device.Finish();
}

GraphicsStats Graphics::Stats() {
    GraphicsStats stats = Get()._stats;
    const GpuTexture::Totals totals = GpuTexture::Count();
    stats.liveTextures = totals.textures;
    stats.textureBytes = totals.bytes;
    stats.bytesUploaded = totals.bytesUploaded;
    return stats;
}

Fonts& Graphics::GetFonts() {
    return *Get()._fonts;
}

Device* Graphics::GetDevice() {
    Graphics& self = Get();
    return self.FindWindow() ? &self._display->device : nullptr;
}

bool Graphics::FindWindow() {
    // The window is looked up until one is found; after that the display keeps its reference.
    if (!_display && Window::Current()) _display = std::make_unique<Display>(*Window::Current());
    return _display != nullptr;
}

// Needs `_display`, so callers ask `FindWindow` first.
void Graphics::Render() {
    const glm::ivec2 windowSize = _display->window.PixelSize();
    const CameraView view = Camera::MainView();
    const PixelRect viewport = ViewportOf(view, windowSize);
    _fonts->glyphs.BeginFrame();
    const DrawList& list = _display->pass.Build(view, {viewport.width, viewport.height});
    _display->device.Draw(list, windowSize, viewport, ToColor32(view.backgroundColor));
    _display->hasDrawn = true;

    // The assignment also sets `triangles` back to 0 before the sum: batches of 6 and 3 vertices
    // give 2 draw calls and 3 triangles.
    _stats = {.drawCalls = static_cast<int>(list.Batches().size())};
    for (const Batch& batch : list.Batches()) _stats.triangles += static_cast<int>(batch.vertices.size() / 3);
}
