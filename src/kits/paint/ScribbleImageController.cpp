/*
 * Couples two painters under one pointer. A press gives the temporary painter the kept painter's
 * picture, each held frame draws one piece with both and copies it across, and the release ends
 * the stroke in both. The reveal material's blend and the kept painter's erase mode are switched
 * within a piece, so the order of the calls in it matters.
 */
#include "kits/paint/ScribbleImageController.h"

#include "engine/input/Input.h"

namespace Tovan {

using PaintType = RenderTexturePainter::PaintType;

void ScribbleImageController::Start() {
    _painter = GetComponent<RenderTexturePainter>();
    if (!_painter || !tempPainter) return;
    _painter->paintType = PaintType::None;
    tempPainter->paintType = PaintType::Scribble;
    // A temporary brush scale of 2 gives the kept painter 1.84. It is worked out once, so a later
    // change of the temporary scale does not carry over.
    _painter->brushScale = BRUSH_SHARE * tempPainter->brushScale;
}

void ScribbleImageController::ChangeScribbleTexture(Asset<Texture> texture) {
    if (_painter) _painter->SetSourceTexture(std::move(texture));
}

void ScribbleImageController::Update() {
    if (!_painter || !tempPainter) return;
    const Vec2 pointer = Input::PointerPosition();
    // Taken over at the press, so a picture changed in the middle of a stroke reaches the
    // temporary painter at the next press.
    if (Input::PointerWentDown()) tempPainter->SetSourceTexture(_painter->sourceTexture());
    if (Input::IsPointerHeld()) Scribble(pointer);
    if (Input::PointerWentUp()) {
        _painter->EndDraw();
        tempPainter->EndDraw();
    }
}

void ScribbleImageController::Scribble(Vec2 pointer) {
    if (!_painter->isInited() || !tempPainter->isInited()) return;
    const Asset<Material>& reveal = tempPainter->canvasMat();
    _painter->SetIsErase(true);
    // Set for each piece, because the previous one left the material at One, Zero.
    reveal->SetBlend(BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha);
    _painter->Drawing(pointer);
    tempPainter->Drawing(pointer);
    reveal->SetBlend(BlendFactor::One, BlendFactor::Zero);
    // Erasing is switched off before the copy, which has to add the piece to the kept canvas.
    _painter->SetIsErase(false);
    // The piece, as the temporary canvas shows it, laid over the whole of the kept canvas.
    const Vec2 at = Camera::MainView().WorldToScreen(tempPainter->object->Position());
    _painter->ClickDraw(at, nullptr, _painter->renderTextureShown(), 1, reveal, _painter->renderTexture().get());
    tempPainter->ClearCanvas();
}

}  // namespace Tovan
