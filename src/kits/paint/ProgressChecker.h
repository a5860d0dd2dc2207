#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Texture.h"
#include "kits/paint/CheckPoints.h"

namespace Tovan {

/// How much of a region the painter of its object has passed over (see `CheckPoints`), in its object's space, which
/// is the painter's. The checkers of both painters are this, each with its own check data and painter.
class ProgressChecker : public Component {
public:
    /// Works on a copy of the points; off, the data's own list is used up.
    bool canResetData = true;

    float Progress() const { return _points.Progress(); }
    const CheckPoints& Points() const { return _points; }

    void Reset();
    /// New data from a picture of the region: every pixel with more alpha than `minAlpha` (0 … 255) on a grid of a
    /// quarter of the pen. Then `Reset`.
    void SetDataByTexture(const Texture& texture, const Texture* penTexture, float brushScale, float minAlpha);
    /// The same with the pen of its own painter.
    void SetDataByTexture(const Texture& texture, float minAlpha);
    void ClickDraw(Vec2 screenPos, Ref<Camera> camera = {}, bool isReverse = false);
    void Drawing(Vec2 screenPos, Ref<Camera> camera = {});
    void EndDraw() { _points.EndDraw(); }

protected:
    /// The check data's sampling step, in texture pixels, and its points.
    virtual Vec2& GridSize() = 0;
    virtual std::vector<Vec2>& CheckPointList() = 0;
    /// Those of its painter; null, and any scale, without one.
    virtual const Texture* PenTexture() const = 0;
    virtual float BrushScale() const = 0;

private:
    Vec2 LocalPoint(Vec2 screenPos, Ref<Camera> camera) const;

    CheckPoints _points;

    RECORD(ProgressChecker, canResetData, Reset, EndDraw)
};

}  // namespace Tovan
