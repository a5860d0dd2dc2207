#pragma once

#include "engine/graphics/Text.h"
#include "engine/ui/RectTransform.h"
#include "kits/paint/ProgressChecker.h"

namespace Tovan {

/// The rubbing controllers' bar is this many units long once everything is rubbed away.
inline constexpr float RUBBING_BAR_WIDTH = 300;

/// The share rubbed, on the bar (its height kept) and as the text "Progress:" with the share in per cent.
void ShowRubbingProgress(const Ref<RectTransform>& bar, const Ref<Text>& text, float progress);

/// The rubbing controllers' reset, for a painter of either kind: the cover whole again (the finished state of a
/// painter that is not erasing), nothing counted, and erasing on.
template <class AnyPainter>
void ResetRubbing(AnyPainter& painter, ProgressChecker& checker) {
    painter.SetIsErase(false);
    painter.ShowScribbleComplete();
    checker.Reset();
    painter.SetIsErase(true);
}

}  // namespace Tovan
