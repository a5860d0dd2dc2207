#pragma once

#include <vector>

#include "kits/paint/Painter.h"

namespace Tovan {

/// Reveals pictures with ScribbleOverlay painters, all from one finger: each stroke goes into a painter's stroke
/// buffer, is laid onto its canvas with `canvasMat2`, and the buffer is cleared for the next frame.
class ScribbleImage2Controller : public Component {
public:
    std::vector<Ref<Painter>> painterList;

    /// Every painter reveals `texture` from now on.
    void ChangeScribbleTexture(Asset<Texture> texture);

    void Update() override;

    COMPONENT(ScribbleImage2Controller, painterList, ChangeScribbleTexture)
};

}  // namespace Tovan
