/*
 * Feeds one pointer position a frame to painter and checker, so the erased track and the counted
 * one agree, and shows the progress afterwards. A release ends both strokes.
 */
#include "kits/paint/EarseController.h"

#include "engine/input/Input.h"

namespace Tovan {

void EarseController::Start() {
    _painter = GetComponent<RenderTexturePainter>();
    _checker = GetComponent<PaintCompleteChecker>();
}

void EarseController::Update() {
    // Either component may be absent from the object; then the bar and text stay as they are.
    if (!_painter || !_checker) return;
    if (Input::IsPointerHeld()) {
        const Vec2 pointer = Input::PointerPosition();
        _painter->Drawing(pointer, nullptr, true);
        _checker->Drawing(pointer, nullptr);
        ShowRubbingProgress(proBar, proTex, _checker->Progress());
    }
    if (Input::PointerWentUp()) {
        _painter->EndDraw();
        _checker->EndDraw();
    }
}

void EarseController::OnClickReset() {
    if (!_painter || !_checker) return;
    ResetRubbing(*_painter, *_checker);
    ShowRubbingProgress(proBar, proTex, 0);
}

}  // namespace Tovan
