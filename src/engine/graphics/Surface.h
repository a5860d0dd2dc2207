#pragma once

#include "engine/graphics/Bitmap.h"

struct SDL_Surface;

/// Owns a picture in SDL's own form, on its way from or to a codec or the font rasteriser.
class Surface {
public:
    /// Takes over what an SDL call returned; null throws a `PictureError` with SDL's reason.
    explicit Surface(SDL_Surface* surface);
    explicit Surface(const Bitmap& picture);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    SDL_Surface* Get() const { return _surface; }
    Bitmap ToBitmap() const;

private:
    SDL_Surface* _surface;
};
