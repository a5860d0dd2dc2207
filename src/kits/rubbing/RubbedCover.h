#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/Texture.h"

/// A picture from which a brush erases pixels, and the count of how many have gone. Points are in its pixels.
class RubbedCover {
public:
    /// `picture` is changed in place. Only the fully opaque pixels of `brush` erase; its sides are odd.
    RubbedCover(Asset<Texture> picture, const Texture& brush);

    void Stamp(Vec2 point);
    /// Stamps at both ends, and evenly between them at least `gap` apart.
    void Stroke(Vec2 from, Vec2 to, float gap);
    /// Shows what was erased. Only the block around those pixels is uploaded.
    void Apply() { _picture->Apply(); }

    bool HadPixels() const { return _whiteColorCnt > 0; }
    /// Of the pixels that could be seen at first; 0 if there were none.
    float ErasedShare() const { return HadPixels() ? static_cast<float>(_curErasedPixel) / _whiteColorCnt : 0; }

private:
    /// Pixels of the brush that lie side by side, from `left` up to `right`, counted from its centre.
    struct Run {
        int y, left, right;
    };

    void Erase(int y, int left, int right);

    Asset<Texture> _picture;
    std::vector<Run> _brush;
    int _whiteColorCnt = 0;
    int _curErasedPixel = 0;
};
