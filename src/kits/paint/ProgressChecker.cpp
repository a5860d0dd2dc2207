/*
 * Turns screen positions into points of the object's space and passes them to the check points,
 * which do the counting. It can also sample those points from a picture; the new list takes effect
 * through Reset, which hands it over together with a step measured from the pen.
 */
#include "kits/paint/ProgressChecker.h"

#include "kits/paint/PaintStroke.h"

namespace Tovan {

void ProgressChecker::Reset() {
    const Texture* pen = PenTexture();
    // Without a pen there is nothing to measure, so the step already in use stays.
    const Vec2 lerpSize = pen ? CheckPoints::LerpSize(pen->Size(), BrushScale()) : _points.Lerp();
    _points.Reset(CheckPointList(), canResetData, lerpSize);
}

void ProgressChecker::SetDataByTexture(const Texture& texture, const Texture* penTexture, float brushScale,
                                       float minAlpha) {
    const glm::ivec2 grid = CheckPoints::GridOf(penTexture ? penTexture->Size() : Vec2(0), brushScale);
    GridSize() = Vec2(grid);
    CheckPointList() = CheckPoints::Sample(texture.Pixels(), grid, minAlpha);
    Reset();
}

void ProgressChecker::SetDataByTexture(const Texture& texture, float minAlpha) {
    SetDataByTexture(texture, PenTexture(), BrushScale(), minAlpha);
}

Vec2 ProgressChecker::LocalPoint(Vec2 screenPos, Ref<Camera> camera) const {
    return object->InverseTransformPoint(PaintStroke::ScreenToWorld(screenPos, camera));
}

void ProgressChecker::ClickDraw(Vec2 screenPos, Ref<Camera> camera, bool isReverse) {
    _points.ClickDraw(LocalPoint(screenPos, camera), isReverse);
}

void ProgressChecker::Drawing(Vec2 screenPos, Ref<Camera> camera) {
    _points.Drawing(LocalPoint(screenPos, camera));
}

}  // namespace Tovan
