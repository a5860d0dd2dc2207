#pragma once

#include "engine/ui/RawImage.h"
#include "kits/paint/Painter.h"

namespace Tovan {

/// UI painting that keeps its strokes: the painter draws a stroke on its own canvas, and on release the stroke is
/// laid with `drawOtherRtMat` onto a picture of the controller's own, which `rawImage` shows; its starting picture is
/// that image's texture, which also masks the strokes.
class PainterCanva2Controller2 : public Component {
public:
    Ref<Painter> painter;
    Ref<RawImage> rawImage;
    Asset<Material> drawOtherRtMat;
    float penAlpha = 1;
    Color penColor = Color::WHITE;

    const std::shared_ptr<RenderTexture>& Kept() const { return _kept; }

    void Start() override;
    void Update() override;

private:
    bool IsOverPainter(Vec2 screenPos) const;

    std::shared_ptr<RenderTexture> _kept;
    bool _isDown = false;

    COMPONENT(PainterCanva2Controller2, painter, rawImage, drawOtherRtMat, penAlpha, penColor)
};

}  // namespace Tovan
