#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/graphics/Bitmap.h"

/// Says why a picture could not be read or written.
struct PictureError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// PNG and JPEG files. Safe on any thread; every failure is a `PictureError`.
namespace Pictures {

/// A few bytes can claim to be a picture of gigabytes, so nothing wider or taller than this is decoded.
constexpr int MAX_SIDE = 4096;

Bitmap Decode(std::string_view bytes);
Bitmap Load(const std::string& file);
void SavePng(const Bitmap& picture, const std::string& file);

}  // namespace Pictures
