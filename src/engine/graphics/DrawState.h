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

    bool operator==(const DrawState&) const = default;
};
