/*
 * Each frame hands the held pointer to painter and checker at the same screen point, the painter
 * first, then shows the checker's new progress; a release ends the stroke in both together.
 */
#include "kits/paint/Earse2Controller.h"

#include "engine/input/Input.h"
#include "kits/paint/RubbingProgress.h"

namespace Tovan {

void Earse2Controller::Update() {
    if (!painter || !checker) return;
    if (Input::IsPointerHeld()) {
        painter->Drawing(Input::PointerPosition(), {}, nullptr, true);
        checker->Drawing(Input::PointerPosition());
        ShowRubbingProgress(proBar, proTex, checker->Progress());
    }
    if (Input::PointerWentUp()) {
        painter->EndDraw();
        checker->EndDraw();
    }
}

void Earse2Controller::ResetAll() {
    if (!painter || !checker) return;
    ResetRubbing(*painter, *checker);
    ShowRubbingProgress(proBar, proTex, 0);
}

}  // namespace Tovan
