#pragma once

#include <map>

#include "engine/graphics/DrawState.h"
#include "engine/graphics/Texture.h"

/// How something is drawn, from `X.material.yaml`. Every key may be left out:
///
///     colors: {_Color: "#000000"}   # multiplies the drawable's colour
///     floats: {_Alpha: 0.5, _Cutoff: 0.1}   # multiplies its alpha; pixels with less alpha are left out
///     textures: {_MaskTex: cave#hole}
///     canvases: {_PaintTex: [512, 256]}   # a clear render texture of that many pixels, shared with the material
///     blend: [SrcAlpha, One]        # sets the floats _BlendSrc and _BlendDst; see `BlendFactor`
///     stencil: Inside               # see `StencilUse`
///     program: Reveal               # see `DrawProgram`; it reads _SourceTex and _MaskTex
///
/// _FactorA 0 keeps only the alpha of what is drawn (a pen that erases), 1 its colour too. _MainTex is the picture
/// drawn into a render texture (a pen's shape); _RenderTex is that of a revealing material. Properties of other names
/// are only kept. A loaded material is shared: change a `Copy`.
///
/// Colour is premultiplied when it is blended, so a source factor of SrcAlpha is taken as One: "SrcAlpha,
/// OneMinusSrcAlpha" lays a half-transparent pen half over what is there, as in a picture book, rather than counting
/// its alpha twice.
class Material {
public:
    static std::shared_ptr<Material> Load(const std::string& name);
    Asset<Material> Copy() const { return std::make_shared<Material>(*this); }

    bool HasProperty(std::string_view name) const;
    float GetFloat(std::string_view name, float fallback = 0) const;
    Color GetColor(std::string_view name) const;
    Asset<Texture> GetTexture(std::string_view name) const;
    /// The render texture that the texture of that name shows; null when it shows none.
    std::shared_ptr<RenderTexture> GetCanvas(std::string_view name) const;
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    void SetColor(const std::string& name, Color value) { _colors[name] = value; }
    void SetTexture(const std::string& name, Asset<Texture> value) { _textures[name] = std::move(value); }
    void SetBlend(BlendFactor source, BlendFactor destination);

    Color Tint() const;
    DrawState State() const;
    /// What it draws into a render texture when no other picture is given; null for plain colour.
    const Texture* Picture() const;

    /// The mark that stencil materials share; sprite masks have the others.
    static constexpr uint8_t STENCIL_BIT = 0x80;
    StencilUse stencil = StencilUse::None;
    DrawProgram program = DrawProgram::Usual;

private:
    template <class T>
    using Properties = std::map<std::string, T, std::less<>>;

    Properties<float> _floats;
    Properties<Color> _colors;
    Properties<Asset<Texture>> _textures;
};
