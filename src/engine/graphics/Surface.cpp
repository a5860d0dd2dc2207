/*
 * Copies pictures between bitmaps, which start at the bottom row, and SDL surfaces, which start at
 * the top, and frees the surface at the end. Both directions go row by row, which turns the
 * picture over and allows for a pitch longer than a row of pixels.
 */
#include "engine/graphics/Surface.h"

#include <cstring>

#include <SDL.h>

#include "engine/graphics/Pictures.h"

namespace {

/// SDL keeps the top row first.
void* RowFromBottom(SDL_Surface* surface, int y) {
    // In a surface 4 rows high, y 0 is SDL's row 3.
    return static_cast<char*>(surface->pixels) + static_cast<size_t>(surface->h - 1 - y) * surface->pitch;
}

}  // namespace

Surface::Surface(SDL_Surface* surface) : _surface(surface) {
    if (!surface) throw PictureError(SDL_GetError());
}

Surface::Surface(const Bitmap& picture)
    : Surface(SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 32, SDL_PIXELFORMAT_RGBA32)) {
    // The delegated constructor has already thrown if SDL returned null, so the surface exists
    // here.
    for (int y = 0; y < picture.Height(); ++y) {
        std::memcpy(RowFromBottom(_surface, y), &picture.At(0, y), picture.Width() * sizeof(Color32));
    }
}

Surface::~Surface() {
    SDL_FreeSurface(_surface);
}

Bitmap Surface::ToBitmap() const {
    const uint32_t format = _surface->format->format;
    if (SDL_ISPIXELFORMAT_INDEXED(format) || SDL_HasColorKey(_surface)) {
        // A palette or colour key belongs to the surface and cannot be told from the format number
        // that `SDL_ConvertPixels` takes, so such a surface is converted as a whole first. The
        // temporary frees the converted copy.
        return Surface(SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_RGBA32, 0)).ToBitmap();
    }
    Bitmap picture(_surface->w, _surface->h);
    const int pitch = picture.Width() * static_cast<int>(sizeof(Color32));
    for (int y = 0; y < picture.Height(); ++y) {
        if (SDL_ConvertPixels(picture.Width(), 1, format, RowFromBottom(_surface, y), _surface->pitch,
                              SDL_PIXELFORMAT_RGBA32, &picture.At(0, y), pitch) != 0) {
            throw PictureError(SDL_GetError());
        }
    }
    return picture;
}
