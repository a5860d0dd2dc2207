/*
 * Times the kit's start with a tween sequence and the way out with a routine, which `_isLeaving`
 * lets start only once.
 */
#include "shell/kits/KitScene.h"

#include "engine/tween/Sequence.h"
#include "shell/SceneController.h"

void KitScene::Start() {
    Sequence(this).Wait(beginDelay).Call([this] { onBegin(); });
}

void KitScene::LeadOn() {
    if (std::exchange(_isLeaving, true)) return;
    onLeadOn();
    StartRoutine(LeadOnAfterDelay());
}

Routine KitScene::LeadOnAfterDelay() {
    co_await Seconds(leadOnDelay);
    co_await SceneController::FadeToMainScene();
}
