#pragma once

#include <cstdint>

class Texture;

/// The numbers are those that a material's "_BlendSrc" and "_BlendDst" hold.
enum class BlendFactor : uint8_t {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    OneMinusSrcAlpha = 10,
};

enum class StencilUse : uint8_t {
    None,
    /// Draws nothing, and marks the pixels that it covers.
    Write,
    /// Draws only on marked pixels.
    Inside,
    /// Draws only on pixels that are not marked.
    Outside,
};

/// What the graphics card computes for each pixel of a triangle.
enum class DrawProgram : uint8_t {
    /// The picture times the vertex colour.
    Usual,
    /// A revealed picture: `revealed` where the picture (a canvas of strokes) has alpha, times `mask`'s alpha and the
    /// vertex colour. `revealed` and `mask` are read at the picture's texture coordinates, so all three have to be
    /// whole textures; a missing `mask` hides nothing.
    Reveal,
};

/// How triangles are drawn. Those with equal states can share a draw call.
struct DrawState {
    /// Null draws plain colour.
    const Texture* texture = nullptr;
    /// Both apply to premultiplied colour.
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;
    StencilUse stencil = StencilUse::None;
    /// The marks that `stencil` is about.
    uint8_t stencilBits = 0;
    /// Pixels with less alpha than this are left out.
    float cutoff = 0;
    DrawProgram program = DrawProgram::Usual;
    /// For `DrawProgram::Reveal`.
    const Texture* revealed = nullptr;
    const Texture* mask = nullptr;

    bool operator==(const DrawState&) const = default;
};
