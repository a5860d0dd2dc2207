/*
 * Holds a picture's pixels in memory and brings them to the graphics card when drawing asks for
 * them. `OnGpu` tries three sources in order: the target of a canvas, a page, then a GPU texture
 * of its own. A write goes through `Edit`, which records the block in `_written`; `Apply` passes
 * it on to `_applied`, and the next `OnGpu` uploads it. `Apply` also lets go of the page, so that
 * the texture's own pixels are drawn from then on.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include <fmt/core.h>

#include "engine/graphics/AtlasFile.h"
#include "engine/graphics/Page.h"
#include "engine/graphics/PageStreamer.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/gl/GpuTexture.h"
#include "engine/graphics/gl/TextureTarget.h"

namespace {

/// Atomic because pictures are loaded on the loader thread.
std::atomic<int> liveCount = 0;

/// `block` and a pixel around it, within `area`.
PixelRect WithRim(const PixelRect& block, const PixelRect& area) {
    // A 2 x 2 block at (0, 4) in an 8 x 8 area becomes 3 x 4 at (0, 3): there is no room for a rim
    // on the left.
    const int left = std::max(block.x - 1, area.x), bottom = std::max(block.y - 1, area.y);
    return {left, bottom, std::min(block.Right() + 1, area.Right()) - left,
            std::min(block.Top() + 1, area.Top()) - bottom};
}

}  // namespace

Color ToColor(Color32 pixel) {
    return Color::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a);
}

// Adding a half before the fraction is cut rounds to the nearest byte: 0.5 gives 128.
Color32 ToColor32(Color color) {
    // Written so that a channel which is not a number gives 0.
    const auto byte = [](float channel) { return static_cast<uint8_t>(std::max(0.f, Clamp01(channel)) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Asset<Texture> Texture::Create(int width, int height, Color fill) {
    // A negative side becomes 0, so that it ends in the other overload's error for an empty
    // picture.
    return Create(Bitmap(std::max(width, 0), std::max(height, 0), ToColor32(fill)));
}

Asset<Texture> Texture::Create(Bitmap pixels) {
    if (pixels.IsEmpty()) throw std::out_of_range("a texture needs at least one pixel");
    return std::make_shared<Texture>(std::move(pixels));
}

Asset<Texture> Texture::CreateDrawnWhereWritten(int width, int height) {
    const Asset<Texture> texture = Create(width, height);
    // An empty but present rectangle switches `OnGpu` to uploading just the blocks that were
    // applied, instead of the whole area at first use.
    texture->_everApplied.emplace();
    return texture;
}

Asset<Texture> Texture::Showing(std::shared_ptr<RenderTexture> canvas) {
    // These pixels stand in as long as the canvas has no target or gives nothing to read.
    const Asset<Texture> texture = Create(canvas->Width(), canvas->Height());
    texture->_canvas = std::move(canvas);
    return texture;
}

Asset<Texture> Texture::Decode(std::string_view bytes) {
    try {
        return Create(Pictures::Decode(bytes));
    } catch (const PictureError&) {
        // Only a picture that cannot be decoded gives an empty result; other exceptions pass
        // through.
        return {};
    }
}

std::shared_ptr<Texture> Texture::Load(const std::string& name) {
    const auto texture = std::make_shared<Texture>(std::make_shared<Page>(AtlasFile::SourceOf(name)));
    // With a window, a stall would show: decode now, on the loader thread, and draw from the same pixels.
    if (PageStreamer::DisplayDensity() > 0) {
        // `Edit` decodes from the page, so it has to come before `Apply`, which drops the page.
        texture->Edit(texture->Area());
        texture->Apply();
    }
    return texture;
}

Texture::Texture(Bitmap pixels) : _area(pixels.Area()), _pixels(std::move(pixels)) {
    ++liveCount;
}

Texture::Texture(std::shared_ptr<Page> page)
    : _area{0, 0, page->Source().area.width, page->Source().area.height}, _page(std::move(page)) {
    ++liveCount;
}

Texture::~Texture() {
    --liveCount;
}

int Texture::LiveCount() {
    return liveCount;
}

Color Texture::GetPixel(int x, int y) const {
    // A point outside takes the nearest edge pixel, so x -3 reads column 0, whereas `SetPixel`
    // ignores such a point.
    return ToColor(Pixels().At(std::clamp(x, 0, Width() - 1), std::clamp(y, 0, Height() - 1)));
}

void Texture::SetPixel(int x, int y, Color color) {
    const PixelRect pixel{x, y, 1, 1};
    if (_area.Contains(pixel)) Edit(pixel).At(x, y) = ToColor32(color);
}

std::vector<Color> Texture::GetPixels(const PixelRect& block) const {
    Require(block);
    const Bitmap part = Pixels().Cropped(block);
    std::vector<Color> colors(part.Pixels().size());
    std::transform(part.Pixels().begin(), part.Pixels().end(), colors.begin(), ToColor);
    return colors;
}

void Texture::SetPixels(const PixelRect& block, std::span<const Color> colors) {
    Bitmap& pixels = Edit(block);
    if (std::ssize(colors) != block.width * block.height) {
        throw std::out_of_range(
            fmt::format("{} colours do not fill {} x {} pixels", colors.size(), block.width, block.height));
    }
    auto color = colors.begin();
    for (int y = block.y; y < block.Top(); ++y) {
        // The colours run left to right, starting with the row of the lowest y.
        for (int x = block.x; x < block.Right(); ++x) pixels.At(x, y) = ToColor32(*color++);
    }
}

const Bitmap& Texture::Pixels() const {
    if (_canvas) {
        // A canvas can be drawn into at any time, so it is read anew on each call; an empty read
        // leaves the last pixels in place.
        if (Bitmap read = _canvas->Read(); !read.IsEmpty()) _pixels = std::move(read);
    } else if (_pixels.IsEmpty()) {
        _pixels = _page->Source().Decode();
        // Pixels are kept unpremultiplied here, the form in which they are read and edited;
        // `OnGpu` premultiplies them again.
        _pixels.Unpremultiply();
    }
    return _pixels;
}

Bitmap& Texture::Edit(const PixelRect& block) {
    Require(block);
    // Fills `_pixels` before it is handed out; a texture still on its page would otherwise offer
    // an empty bitmap to write into.
    Pixels();
    _written = _written.Joined(block);
    return _pixels;
}

void Texture::Apply() {
    if (_written.IsEmpty()) return;
    _applied = _applied.Joined(std::exchange(_written, {}));
    if (_everApplied) _everApplied = _everApplied->Joined(_applied);
    // The page does not have the written changes. It can go, because `_written` is filled only by
    // `Edit`, which has decoded the pixels by then.
    _page.reset();
}

bool Texture::IsOpaque() const {
    return _page && _page->Source().isOpaque;
}

Vec2 Texture::ReducibleSize() const {
    if (!_page) return Vec2(0);
    const GpuTexture& gpu = _page->OnGpu();
    return gpu.Levels() > 1 ? Vec2(gpu.Width(), gpu.Height()) : Vec2(0);
}

const GpuTexture& Texture::OnGpu() const {
    if (const TextureTarget* target = _canvas ? _canvas->Target() : nullptr) return target->Texture();
    if (_page) return _page->OnGpu();
    if (!_gpu || !_gpu->IsValid()) {
        _gpu = std::make_unique<GpuTexture>(Width(), Height(), 1);
        // A new GPU texture has none of the earlier uploads, so all that was ever applied is due
        // again, not just the latest block.
        _applied = _everApplied ? *_everApplied : _area;
    }
    // Emptying `_applied` makes each block go up once; a call with nothing new writes nothing.
    PixelRect block = std::exchange(_applied, {});
    // What is drawn from a written block may blend in the pixels just outside it.
    if (_everApplied && !block.IsEmpty()) block = WithRim(block, _area);
    if (!block.IsEmpty()) {
        // Works on a copy, so that `_pixels` stays unpremultiplied.
        Bitmap changed = _pixels.Cropped(block);
        changed.Premultiply();
        GpuTexture::Encode(changed);
        _gpu->Write(0, block, changed.Pixels().data());
    }
    return *_gpu;
}

void Texture::Require(const PixelRect& block) const {
    if (_area.Contains(block)) return;
    throw std::out_of_range(fmt::format("the block of {} x {} pixels at ({}, {}) leaves a texture of {} x {}",
                                        block.width, block.height, block.x, block.y, Width(), Height()));
}
