#pragma once

#include "kits/paint/PaintCompleteChecker.h"
#include "kits/paint/RubbingProgress.h"

namespace Tovan {

/// Rubbing a cover away with the first painter: the finger erases, the painter's checker follows it, and a bar and
/// a line of text show how far it has got. Painter and checker are those of its own object.
class EarseController : public Component {
public:
    /// Its width is the progress times `BAR_WIDTH`.
    Ref<RectTransform> proBar;
    Ref<Text> proTex;

    static constexpr float BAR_WIDTH = RUBBING_BAR_WIDTH;

    /// For the reset button: the cover comes back whole and the progress starts again.
    void OnClickReset();

private:
    void Start() override;
    void Update() override;

    Ref<RenderTexturePainter> _painter;
    Ref<PaintCompleteChecker> _checker;

    COMPONENT(EarseController, proBar, proTex, OnClickReset)
};

}  // namespace Tovan
