/*
 * Turns a share into a bar length and a rounded percentage, without clamping it: 0.5 gives 150
 * units and "Progress:50%".
 */
#include "kits/paint/RubbingProgress.h"

#include <fmt/core.h>

namespace Tovan {

void ShowRubbingProgress(const Ref<RectTransform>& bar, const Ref<Text>& text, float progress) {
    if (bar) bar->SetSize({progress * RUBBING_BAR_WIDTH, bar->Size().y});
    if (text) text->SetText(fmt::format("Progress:{:.0f}%", progress * 100));
}

}  // namespace Tovan
