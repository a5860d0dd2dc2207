#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Rect.h"

class Sprite;
class Texture;

namespace Tovan {

/// `Util`'s operations on textures and picture files.
class TextureTools {
public:
    /// Each new pixel is the plain average of the source pixels around its place.
    static Asset<Texture> ResizeTexture(const Asset<Texture>& source, Vec2 size);
    /// The copy is ready to draw whatever `applyImmediately` says.
    static Asset<Texture> GetClone(const Asset<Texture>& t, bool applyImmediately = true);
    /// To the bottom left corner of `destination`. The region has to fit both textures.
    static void CopyTexture(const Asset<Texture>& source, const Rect& sourceRect, const Asset<Texture>& destination);
    /// Over the whole texture, pivoted at its centre, one unit to the pixel.
    static Asset<Sprite> ToSprite(const Asset<Texture>& t);

    /// All after the last "/" before the first ".png"; empty without either. It comes from outside and may hold
    /// anything, so store files of that name only through `DataFolder`.
    static std::string get_img_name(std::string_view url);
    /// From a PNG or JPEG file; none if that is missing or broken.
    static Asset<Texture> get_texture(const std::string& path);
};

}  // namespace Tovan
