#pragma once

#include "engine/graphics/Text.h"
#include "engine/ui/RectTransform.h"
#include "kits/paint/Painter.h"
#include "kits/paint/PainterProgressChecker.h"
#include "kits/paint/RubbingProgress.h"

namespace Tovan {

/// Rubbing a cover away: while the finger is held the painter erases along it, beyond the canvas too, and the
/// checker follows; the bar grows to 300 units at the end and the text tells the share.
class Earse2Controller : public Component {
public:
    static constexpr float BAR_WIDTH = RUBBING_BAR_WIDTH;

    Ref<Painter> painter;
    Ref<PainterProgressChecker> checker;
    Ref<RectTransform> proBar;
    Ref<Text> proTex;

    /// For its reset button: the cover whole again, and nothing rubbed.
    void ResetAll();

    void Update() override;

    COMPONENT(Earse2Controller, painter, checker, proBar, proTex, ResetAll)
};

}  // namespace Tovan
