/*
 * Turns PNG and JPEG bytes into bitmaps, and writes bitmaps as PNG. `Load` reads a file and passes
 * its bytes to `Decode`, which tells the format by the first bytes and reads the size from the
 * header itself, so that an oversized picture is refused before a decoder runs. PNG then goes
 * through libpng and JPEG through SDL_image. Calls share nothing but the one-time start of
 * SDL_image's codecs.
 */
#include "engine/graphics/Pictures.h"

#include <algorithm>
#include <climits>

#include <SDL_image.h>
#include <fmt/core.h>
#include <png.h>

#include "engine/core/Files.h"
#include "engine/graphics/Surface.h"

namespace {

// The length is given because the text contains zero bytes, at the first of which it would
// otherwise end. It reaches through the name of the header chunk, so the width follows directly.
constexpr std::string_view PNG_START{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
constexpr std::string_view JPEG_START = "\xff\xd8";

struct Dimensions {
    uint32_t width, height;
};

// Every read of a header goes through this check, so a truncated file ends in an error and not
// past the end of the bytes. The bytes 0x01 0x2c give 1 * 256 + 44 = 300.
uint32_t BigEndian(std::string_view bytes, size_t offset, size_t length) {
    if (offset + length > bytes.size()) throw PictureError("the picture is cut short");
    uint32_t value = 0;
    // Without the cast, a byte from 0x80 up could be negative and would set all the higher bits.
    for (const char byte : bytes.substr(offset, length)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

Dimensions PngDimensions(std::string_view bytes) {
    return {BigEndian(bytes, PNG_START.size(), 4), BigEndian(bytes, PNG_START.size() + 4, 4)};
}

/// Walks the segments up to the frame header. Whatever a decoder might skip in its own way is refused, so that both
/// arrive at the same header.
Dimensions JpegDimensions(std::string_view bytes) {
    constexpr uint32_t FILL = 0xff, FIRST_FRAME = 0xc0, LAST_FRAME = 0xcf, HUFFMAN = 0xc4, ARITHMETIC = 0xcc;
    constexpr uint32_t START_OF_SCAN = 0xda;
    for (size_t offset = JPEG_START.size(); BigEndian(bytes, offset, 1) == FILL;) {
        const uint32_t marker = BigEndian(bytes, offset + 1, 1);
        if (marker == FILL) {
            // A marker may be preceded by any number of fill bytes; stepping by one makes the next
            // of them the marker's start.
            ++offset;
        } else if (marker == HUFFMAN || marker == ARITHMETIC || marker > START_OF_SCAN) {
            // These two lie among the frame markers but hold tables, so they are tested first. A
            // segment's length counts its own two bytes but not the marker's two, hence the 2
            // added.
            offset += 2 + BigEndian(bytes, offset + 2, 2);
        } else if (marker >= FIRST_FRAME && marker <= LAST_FRAME) {
            // After the marker and the length, two bytes each, comes one byte of precision, then
            // the height and then the width.
            return {BigEndian(bytes, offset + 7, 2), BigEndian(bytes, offset + 5, 2)};
        } else {
            break;
        }
    }
    throw PictureError("the JPEG picture has no frame header");
}

/// Straight into the bitmap: a picture of a few megabytes would otherwise be held twice while it is copied over.
Bitmap DecodePng(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) throw PictureError(image.message);
    image.format = PNG_FORMAT_RGBA;
    Bitmap picture(static_cast<int>(image.width), static_cast<int>(image.height));
    // A negative stride puts the bottom row first, as the bitmap keeps it.
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    // The bitmap's pixels are written in place, so they must have the four bytes each that the
    // format above asks for.
    if (png_image_finish_read(&image, nullptr, picture.Pixels().data(), stride, nullptr) == 0) {
        const std::string message = image.message;
        png_image_free(&image);
        throw PictureError(message);
    }
    return picture;
}

void StartCodecs() {
    // A static local is initialised once, even when several threads arrive together.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

}  // namespace

Bitmap Pictures::Decode(std::string_view bytes) {
    const bool isPng = bytes.starts_with(PNG_START);
    if (!isPng && !bytes.starts_with(JPEG_START)) throw PictureError("not a PNG or JPEG picture");
    const auto [width, height] = isPng ? PngDimensions(bytes) : JpegDimensions(bytes);
    // The limit on the byte count keeps the cast to `int` for SDL below from overflowing.
    if (std::min(width, height) == 0 || std::max(width, height) > MAX_SIDE || bytes.size() > INT_MAX) {
        throw PictureError(fmt::format("a picture of {} x {} pixels is refused", width, height));
    }
    if (isPng) return DecodePng(bytes);
    StartCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // `SDL_TRUE` has the stream closed by the loader, whether or not it succeeds. The stream only
    // refers to `bytes`, which must live until then.
    return Surface(IMG_LoadTyped_RW(stream, SDL_TRUE, "JPG")).ToBitmap();
}

Bitmap Pictures::Load(const std::string& file) {
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw PictureError("cannot read " + file);
    try {
        return Decode(*bytes);
    } catch (const PictureError& error) {
        // Caught and thrown again to put the file's name in front, which `Decode` does not know.
        throw PictureError(fmt::format("{}: {}", file, error.what()));
    }
}

void Pictures::SavePng(const Bitmap& picture, const std::string& file) {
    StartCodecs();
    if (IMG_SavePNG(Surface(picture).Get(), file.c_str()) != 0) {
        throw PictureError(fmt::format("cannot write {}: {}", file, SDL_GetError()));
    }
}
