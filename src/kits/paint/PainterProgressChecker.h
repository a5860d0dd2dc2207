#pragma once

#include "kits/paint/PainterCheckData.h"
#include "kits/paint/ProgressChecker.h"

namespace Tovan {

class Painter;

/// How much of a region the `Painter` of its object has passed over (see `ProgressChecker`).
class PainterProgressChecker : public ProgressChecker {
public:
    PainterCheckData checkData;

    Ref<Painter> painter() const { return _painter; }

    void Start() override;

private:
    Vec2& GridSize() override { return checkData.gridSize; }
    std::vector<Vec2>& CheckPointList() override { return checkData.checkPoints; }
    const Texture* PenTexture() const override;
    float BrushScale() const override;

    Ref<Painter> _painter;

    COMPONENT(PainterProgressChecker, checkData)
};

}  // namespace Tovan
