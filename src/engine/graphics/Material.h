#pragma once

#include <map>

#include "engine/graphics/DrawState.h"
#include "engine/graphics/Texture.h"

/// How something is drawn, from `X.material.yaml`. Every key may be left out:
///
///     colors: {_Color: "#000000"}   # multiplies the drawable's colour
///     floats: {_Alpha: 0.5, _Cutoff: 0.1}   # multiplies its alpha; pixels with less alpha are left out
///     textures: {_MaskTex: cave#hole}
///     blend: [SrcAlpha, One]        # sets the floats _BlendSrc and _BlendDst; see `BlendFactor`
///     stencil: Inside               # see `StencilUse`
///
/// Properties of other names are only kept. A loaded material is shared: change a `Copy`.
class Material {
public:
    static std::shared_ptr<Material> Load(const std::string& name);
    Asset<Material> Copy() const { return std::make_shared<Material>(*this); }

    bool HasProperty(std::string_view name) const;
    float GetFloat(std::string_view name, float fallback = 0) const;
    Color GetColor(std::string_view name) const;
    Asset<Texture> GetTexture(std::string_view name) const;
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    void SetColor(const std::string& name, Color value) { _colors[name] = value; }
    void SetTexture(const std::string& name, Asset<Texture> value) { _textures[name] = std::move(value); }
    void SetBlend(BlendFactor source, BlendFactor destination);

    Color Tint() const;
    DrawState State() const;

    /// The mark that stencil materials share; sprite masks have the others.
    static constexpr uint8_t STENCIL_BIT = 0x80;
    StencilUse stencil = StencilUse::None;

private:
    template <class T>
    using Properties = std::map<std::string, T, std::less<>>;

    Properties<float> _floats;
    Properties<Color> _colors;
    Properties<Asset<Texture>> _textures;
};
