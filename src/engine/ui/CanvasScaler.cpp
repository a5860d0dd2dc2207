/*
 * Blends the ratios of screen to reference into one scale and divides the screen by it to size the
 * canvas, again in each update, so that a resized screen is followed.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/graphics/Screen.h"

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _matchWidthOrHeight = Clamp01(match);
    if (IsActiveAndEnabled()) Fit();
}

float CanvasScaler::ScaleFactor() const {
    const Vec2 ratio = Screen::Size() / referenceResolution;
    // A weighted geometric mean: ratios of 2 and 0.5 cancel out to 1 at a match of 0.5.
    return std::pow(ratio.x, 1 - _matchWidthOrHeight) * std::pow(ratio.y, _matchWidthOrHeight);
}

std::string CanvasScaler::CheckFields() const {
    return referenceResolution.x > 0 && referenceResolution.y > 0 ? "" : "expected a referenceResolution above 0";
}

void CanvasScaler::Fit() {
    const Vec2 size = Screen::Size() / ScaleFactor();
    const Ref<RectTransform> rect = GetRectTransform();
    if (rect->Size() != size) rect->SetLocalRect(Rect::FromCenter(referenceResolution / 2.f, size));
}
