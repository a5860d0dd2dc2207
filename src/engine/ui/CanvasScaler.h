#pragma once

#include "engine/ui/Canvas.h"

/// Gives its canvas the shape of the screen, around the middle of the reference size.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution = Canvas::DESIGN_SIZE;

    /// 0 keeps the reference width, 1 the reference height.
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);
    /// Screen pixels to one unit of the canvas.
    float ScaleFactor() const;
    Ref<RectTransform> GetRectTransform() const { return RectTransform::Of(object); }

    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
    std::string CheckFields() const override;

private:
    void Fit();

    float _matchWidthOrHeight = 0;

    COMPONENT(CanvasScaler, referenceResolution, _matchWidthOrHeight)
};
