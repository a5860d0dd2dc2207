/*
 * Paints the stroke in progress on the painter's own canvas and, when the pointer goes up,
 * composes it onto a kept picture and empties the canvas for the next stroke. The kept picture is
 * made in Start from the image's texture, and Update does nothing until it exists.
 */
#include "kits/paint/PainterCanva2Controller2.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace Tovan {

using enum BlendFactor;

void PainterCanva2Controller2::Start() {
    if (!painter || !rawImage) return;
    painter->object->SetActive(true);
    painter->Init();
    // A copy, so that the mask, alpha and colour set on it stay off the shared asset.
    if (drawOtherRtMat) drawOtherRtMat = drawOtherRtMat->Copy();
    _kept = std::make_shared<RenderTexture>(painter->renderTexWidth(), painter->renderTexHeight());
    const Asset<Texture> start = rawImage->texture;
    if (start) {
        // One and Zero replace the target's pixels instead of blending with them, so the picture
        // keeps its own alpha.
        const Vec2 size(_kept->Width(), _kept->Height());
        _kept->Draw({.texture = start.get(), .source = One, .destination = Zero},
                    PaintStroke::StampQuad(size / 2.f, size, Color::WHITE));
    }
    if (drawOtherRtMat) drawOtherRtMat->SetTexture("_MaskTex", start);
    if (painter->canvasMat) painter->canvasMat->SetTexture("_MaskTex", start);
    rawImage->texture = Texture::Showing(_kept);
}

bool PainterCanva2Controller2::IsOverPainter(Vec2 screenPos) const {
    return RectTransform::Of(painter->object)->Contains(PaintStroke::ScreenToWorld(screenPos, {}));
}

void PainterCanva2Controller2::Update() {
    if (!painter || !_kept) return;
    penColor.a = 1;
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerWentDown()) _isDown = true;
    // A press that began elsewhere paints too, once it slides over the canvas.
    if (_isDown && Input::IsPointerHeld() && IsOverPainter(pointer)) {
        if (painter->canvasMat) painter->canvasMat->SetFloat("_Alpha", penAlpha);
        painter->SetPenColor(penColor);
        painter->Drawing(pointer);
    }
    if (Input::PointerWentUp()) {
        _isDown = false;
        if (drawOtherRtMat) {
            drawOtherRtMat->SetFloat("_Alpha", penAlpha);
            drawOtherRtMat->SetColor("_Color", penColor);
            painter->DrawRT2OtherRT(painter->renderTexture().get(), _kept.get(), drawOtherRtMat.get());
        }
        // Only after the stroke has been composed onto the kept picture, or it would be lost.
        painter->ClearCanvas();
        painter->EndDraw();
    }
}

}  // namespace Tovan
