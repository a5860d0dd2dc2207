#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/graphics/Bitmap.h"

/// A texture in the graphics card's memory. It is made and filled on the main thread, but may be destroyed on any
/// thread and may outlive its context.
class GpuTexture {
public:
    /// Reserves `levels` levels, each half the size of the one before. One that is drawn into is blue first only where
    /// the driver can draw into that order (software rendering shows it about a third faster), else red first; it is
    /// never written from memory.
    GpuTexture(int width, int height, int levels, bool isDrawnInto = false);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    /// Puts premultiplied pixels into the channel order that `Write` takes, and returns whether that is blue first.
    /// Safe on any thread; before a context has begun, the order is red first.
    static bool Encode(Bitmap& pixels);
    /// The order that `Write` takes now.
    static bool IsBlueFirst();
    void Write(int level, const PixelRect& block, const Color32* encoded);

    /// False once its context has ended.
    bool IsValid() const;
    unsigned Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    int Levels() const { return _levels; }

    struct Totals {
        int textures = 0;
        size_t bytes = 0;
        size_t bytesUploaded = 0;
    };
    static Totals Count();

    // For the device, on the main thread.
    static void BeginContext();
    static void DeleteReleased();
    static void EndContext();

private:
    unsigned _name = 0;
    uint32_t _context;
    int _width, _height, _levels;
    size_t _bytes = 0;
};
