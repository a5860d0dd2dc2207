#include "shell/main/CanvasScalerAdjust.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace {

/// Screens at least twice as tall as wide, in whole numbers, match the height.
constexpr int TALL_RATIO = 2;

}  // namespace

void CanvasScalerAdjust::Awake() {
    const bool isTall = Screen::Width() > 0 && Screen::Height() / Screen::Width() >= TALL_RATIO;
    for (const Ref<CanvasScaler>& scaler : canvasScalers) scaler->SetMatchWidthOrHeight(isTall ? 1.f : 0.f);
    StartRoutine(FitCamera());
}

Routine CanvasScalerAdjust::FitCamera() {
    co_await EndOfFrame();
    if (canvasScalers.empty()) co_return;
    if (const Ref<Camera> camera = Camera::Main()) {
        camera->orthographicSize = canvasScalers.front()->GetRectTransform()->Size().y / 2;
    }
}
