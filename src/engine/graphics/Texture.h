#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/graphics/Bitmap.h"

class GpuTexture;
class Page;
class RenderTexture;

Color ToColor(Color32 pixel);
Color32 ToColor32(Color color);

/// A picture that can be drawn, read and written. Pixel (0, 0) is at the bottom left, lists of pixels run row by row
/// from there, and colour is not premultiplied. A baked picture is decoded for reading only when it is first read.
class Texture {
public:
    static Asset<Texture> Create(int width, int height, Color fill = Color::CLEAR);
    static Asset<Texture> Create(Bitmap pixels);
    /// A clear texture that is drawn only within what has been written and a pixel around it. Only those blocks are
    /// sent to the graphics card; what lies elsewhere there is unspecified.
    static Asset<Texture> CreateDrawnWhereWritten(int width, int height);
    /// Shows what `canvas` holds on the graphics card, as it is drawn into. Reading it reads the card's pixels; it is
    /// drawn into only through `canvas`.
    static Asset<Texture> Showing(std::shared_ptr<RenderTexture> canvas);
    /// From the bytes of a PNG or JPEG file; empty when they are neither, are broken or claim absurd dimensions.
    static Asset<Texture> Decode(std::string_view bytes);
    /// The pixels of the sprite "X#group". Mark it `data-readable` to get one pixel to the unit.
    static std::shared_ptr<Texture> Load(const std::string& name);

    explicit Texture(Bitmap pixels);
    explicit Texture(std::shared_ptr<Page> page);
    ~Texture();

    /// How many there are, whether or not they have reached the graphics card; for finding leaks.
    static int LiveCount();

    int Width() const { return _area.width; }
    int Height() const { return _area.height; }
    Vec2 Size() const { return {_area.width, _area.height}; }
    const PixelRect& Area() const { return _area; }

    /// Beyond the edge, gives the nearest pixel.
    Color GetPixel(int x, int y) const;
    /// Beyond the edge, does nothing.
    void SetPixel(int x, int y, Color color);
    /// A block that leaves the texture, or a list of another length, throws `std::out_of_range`.
    std::vector<Color> GetPixels(const PixelRect& block) const;
    std::vector<Color> GetPixels() const { return GetPixels(_area); }
    void SetPixels(const PixelRect& block, std::span<const Color> colors);
    void SetPixels(std::span<const Color> colors) { SetPixels(_area, colors); }
    /// The raw pixels. `Create(texture->Pixels())` makes a copy.
    const Bitmap& Pixels() const;
    /// The raw pixels, for changes that stay within `block`.
    Bitmap& Edit(const PixelRect& block);
    /// Shows what was written. Only the smallest block around the changes is uploaded.
    void Apply();

    // For drawing.
    bool IsOpaque() const;
    /// The size on the graphics card, if there are reduced levels to draw from; else zero.
    Vec2 ReducibleSize() const;
    const GpuTexture& OnGpu() const;
    /// The render texture that it shows; null for any other texture.
    const std::shared_ptr<RenderTexture>& Canvas() const { return _canvas; }

private:
    void Require(const PixelRect& block) const;

    PixelRect _area;
    /// What is drawn, until changes are applied.
    std::shared_ptr<Page> _page;
    mutable Bitmap _pixels;
    PixelRect _written;
    mutable PixelRect _applied;
    /// For a texture that is drawn only where written: all that has been applied, which a new context needs again.
    std::optional<PixelRect> _everApplied;
    mutable std::unique_ptr<GpuTexture> _gpu;
    /// For a texture showing a render texture: what it shows.
    std::shared_ptr<RenderTexture> _canvas;
};
