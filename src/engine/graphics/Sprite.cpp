/*
 * Makes sprites that cover a whole texture, and finds named ones in their atlas.
 */
#include "engine/graphics/Sprite.h"

#include "engine/graphics/Atlas.h"
#include "engine/graphics/AtlasFile.h"

Asset<Sprite> Sprite::Create(Asset<Texture> texture, Vec2 pivot) {
    const auto sprite = std::make_shared<Sprite>();
    // Computed before the texture is moved from. A centred pivot on 100 x 60 pixels puts the
    // corner at (-50, -30), and so the pivot at the origin.
    sprite->_bounds = sprite->_trimmed = Rect::FromCorner(-pivot * texture->Size(), texture->Size());
    sprite->_texture = std::move(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& name) {
    const SpriteName parts(name);
    const Asset<Sprite> sprite = Assets::Load<Atlas>(parts.atlas)->Find(parts.group);
    if (!sprite) parts.FailUnknown();
    return sprite;
}
