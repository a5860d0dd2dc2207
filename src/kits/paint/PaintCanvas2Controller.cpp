/*
 * Settings go from the controls to the painter and its pen material at each physics step, while
 * strokes follow the pointer each frame. The press and the held movement go through `Stamp` and
 * `Continue`, which a subclass may override to pass the point in another form.
 */
#include "kits/paint/PaintCanvas2Controller.h"

#include "engine/input/Input.h"

namespace Tovan {

void PaintCanvas2Controller::ClearCanvas() {
    if (painter) painter->ClearCanvas();
}

void PaintCanvas2Controller::FixedUpdate() {
    if (!painter || !painter->penMat) return;
    const BoardChoice choice =
        ReadBoard(leftBar, rightBar, penAlphaBar, penScaleBar, penLerp, isEarseBar, isColorfulBar);
    if (choice.pen) painter->penMat->SetTexture("_MainTex", choice.pen);
    ApplyBoard(*painter, painter->penMat.get(), choice);
    painter->paintType = choice.isColorful ? Painter::PaintType::DrawColorfulLine : Painter::PaintType::DrawLine;
}

void PaintCanvas2Controller::Update() {
    if (!painter) return;
    if (Input::PointerWentDown()) {
        // Set on the press and dropped on release, so a held pointer that was not pressed here
        // draws nothing.
        _isDown = true;
        Stamp(Input::PointerPosition());
    } else if (_isDown && Input::IsPointerHeld()) {
        Continue(Input::PointerPosition());
    }
    if (Input::PointerWentUp()) {
        _isDown = false;
        painter->EndDraw();
    }
}

void PaintCanvas2Controller::Stamp(Vec2 screenPos) {
    painter->ClickDraw(screenPos, {}, painter->PenTexture(), painter->brushScale);
}

void PaintCanvas2Controller::Continue(Vec2 screenPos) {
    painter->Drawing(screenPos);
}

}  // namespace Tovan
