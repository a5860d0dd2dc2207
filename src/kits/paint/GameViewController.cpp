/*
 * Runs in two rhythms: the physics step copies the board's controls into the painter, and each
 * frame turns the pointer into a stamp on the press and line segments while it is held. Strokes
 * therefore use the settings of the latest physics step.
 */
#include "kits/paint/GameViewController.h"

#include "engine/input/Input.h"

namespace Tovan {

void GameViewController::FixedUpdate() {
    if (!painter) return;
    const BoardChoice choice =
        ReadBoard(leftBar, rightBar, penAlphaBar, penScaleBar, penLerp, isEarseBar, isColorfulBar);
    if (choice.pen) painter->penTex = choice.pen;
    ApplyBoard(*painter, painter->penMat().get(), choice);
    painter->paintType = choice.isColorful ? RenderTexturePainter::PaintType::DrawColorfulLine
                                           : RenderTexturePainter::PaintType::DrawLine;
}

void GameViewController::Update() {
    if (!painter || !painter->isInited()) return;
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerWentDown()) {
        _isDown = true;
        painter->ClickDraw(pointer, nullptr, painter->penTex, painter->brushScale, painter->penMat(), nullptr);
    } else if (_isDown && Input::IsPointerHeld()) {
        // Without `_isDown`, a pointer already held when the painter became ready would draw
        // without a press.
        painter->Drawing(pointer, nullptr, false);
    }
    if (Input::PointerWentUp()) {
        _isDown = false;
        painter->EndDraw();
    }
}

}  // namespace Tovan
