/*
 * Finds the image on `fillGage` and watches it until it is full.
 */
#include "foundation/widgets/Gage_tyrano.h"

void Gage_tyrano::Start() {
    _fillImage = fillGage->GetComponent<Image>();
    StartRoutine(CheckFull(_fillImage));
}
