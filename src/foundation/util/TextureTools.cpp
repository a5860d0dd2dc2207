/*
 * Builds new textures by averaging or copying pixels, wraps a texture as a sprite, decodes one
 * from a file, and cuts an image name out of an address. Resizing lays a window over the source
 * for each new pixel and takes the mean colour beneath it.
 */
#include "foundation/util/TextureTools.h"

#include "engine/core/Files.h"
#include "engine/graphics/Sprite.h"

namespace Tovan {

namespace {

/// Of the pixels that a window touches.
Color32 Average(const Bitmap& pixels, const Rect& window) {
    // Rounds outwards and clips to the bitmap: a window from 0.5 to 2.5 takes in pixels 0, 1 and
    // 2, each with full weight, and one from -1 to 1 only pixel 0.
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(window.min)), 0);
    const glm::ivec2 end = glm::min(glm::ivec2(glm::ceil(window.max)), {pixels.Width(), pixels.Height()});
    glm::dvec4 sum(0);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Color32 pixel = pixels.At(x, y);
            sum += glm::dvec4(pixel.r, pixel.g, pixel.b, pixel.a);
        }
    }
    // Rounded, because the conversion to bytes alone would cut off the fraction and darken the
    // result.
    const glm::vec<4, uint8_t> mean(glm::round(sum / static_cast<double>((end.x - first.x) * (end.y - first.y))));
    return {mean.x, mean.y, mean.z, mean.w};
}

}  // namespace

Asset<Texture> TextureTools::ResizeTexture(const Asset<Texture>& source, Vec2 size) {
    const Bitmap& pixels = source->Pixels();
    // Source pixels for each new pixel: a width of 200 brought down to 50 gives 4.
    const Vec2 ratio = source->Size() / size;
    Bitmap resized(static_cast<int>(size.x), static_cast<int>(size.y));
    for (int y = 0; y < resized.Height(); ++y) {
        for (int x = 0; x < resized.Width(); ++x) {
            resized.At(x, y) = Average(pixels, Rect::FromCenter(Vec2(x, y) * ratio, ratio));
        }
    }
    return Texture::Create(std::move(resized));
}

Asset<Texture> TextureTools::GetClone(const Asset<Texture>& t, bool /*applyImmediately*/) {
    return Texture::Create(t->Pixels());
}

void TextureTools::CopyTexture(const Asset<Texture>& source, const Rect& sourceRect,
                               const Asset<Texture>& destination) {
    const glm::ivec2 corner(sourceRect.min);
    const glm::ivec2 size(sourceRect.Size());
    // The piece lands in the destination's corner at 0, 0, wherever it lay in the source.
    destination->SetPixels({0, 0, size.x, size.y}, source->GetPixels({corner.x, corner.y, size.x, size.y}));
    destination->Apply();
}

Asset<Sprite> TextureTools::ToSprite(const Asset<Texture>& t) {
    return Sprite::Create(t);
}

std::string TextureTools::get_img_name(std::string_view url) {
    const size_t extension = url.find(".png");
    if (extension == std::string_view::npos) return {};
    // Searches backwards from the extension, so a later slash does not count: "a/b/cat.png" gives
    // "cat.png". Without a slash before the extension the result is empty.
    const size_t slash = url.rfind('/', extension);
    return slash == std::string_view::npos ? std::string() : std::string(url.substr(slash + 1));
}

Asset<Texture> TextureTools::get_texture(const std::string& path) {
    const std::optional<std::string> bytes = ReadFile(path);
    // A file that cannot be read gives null.
    return bytes ? Texture::Decode(*bytes) : nullptr;
}

}  // namespace Tovan
