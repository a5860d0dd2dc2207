#pragma once

#include "kits/paint/RenderTexturePainter.h"

namespace Tovan {

/// Scribbling a picture into view: each piece of a stroke is revealed by a second, temporary painter, then laid
/// into the canvas of the painter of its own object, which keeps what has been revealed. The two painters lie one
/// over the other, with canvases of one size.
class ScribbleImageController : public Component {
public:
    /// Reveals the current piece; its canvas is cleared after each.
    Ref<RenderTexturePainter> tempPainter;

    /// The picture that scribbling reveals from now on.
    void ChangeScribbleTexture(Asset<Texture> texture);

    /// Of the temporary painter's pen: the kept canvas is rubbed a little narrower, so that the piece's soft edge
    /// lies over what it had.
    static constexpr float BRUSH_SHARE = 0.92f;

private:
    void Start() override;
    void Update() override;
    void Scribble(Vec2 pointer);

    Ref<RenderTexturePainter> _painter;

    COMPONENT(ScribbleImageController, tempPainter, ChangeScribbleTexture)
};

}  // namespace Tovan
