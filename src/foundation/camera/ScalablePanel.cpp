/*
 * Derives both the scale and the position of a panel from the horizontal screen scale.
 */
#include "foundation/camera/ScalablePanel.h"

#include "engine/ui/RectTransform.h"
#include "foundation/util/Util.h"

using namespace Tovan;

void ScalablePanel::Awake() {
    const float screenScale = Util::GetScreenScale().x;
    const float scale = std::min(screenScale, 1.f);
    // At most one part is nonzero: a screen scale of 1.2 shifts x by a tenth of the design width,
    // 0.8 shifts y by a tenth of the design height.
    movePos = Vec2(screenScale - scale, 1 - scale) * Util::GetDesignSize() / 2.f;
    rectScale = Vec2(scale);
    object->SetLocalScale(rectScale);
    RectTransform::Of(object)->SetAnchoredPosition(movePos);
}
