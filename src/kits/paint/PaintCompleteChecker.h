#pragma once

#include "kits/paint/ProgressChecker.h"
#include "kits/paint/RenderTexturePainter.h"
#include "kits/paint/ScribbleCheckData.h"

namespace Tovan {

/// How much of a region the `RenderTexturePainter` of its object has passed over with its `penTex` (see
/// `ProgressChecker`).
class PaintCompleteChecker : public ProgressChecker {
public:
    ScribbleCheckData checkData;

    const Ref<RenderTexturePainter>& painter() const { return _painter; }

    void Start() override;

private:
    Vec2& GridSize() override { return checkData.gridSize; }
    std::vector<Vec2>& CheckPointList() override { return checkData.checkPoints; }
    const Texture* PenTexture() const override { return _painter ? _painter->penTex.get() : nullptr; }
    float BrushScale() const override { return _painter ? _painter->brushScale : 1; }

    Ref<RenderTexturePainter> _painter;

    COMPONENT(PaintCompleteChecker, checkData)
};

}  // namespace Tovan
