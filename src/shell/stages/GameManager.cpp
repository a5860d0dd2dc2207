/*
 * Takes the player from a finished island to the next one. The ending card's clear event and the
 * skip button both lead to `EDGameClear`, whose `_isLeaving` flag lets one departure through.
 * `WaitForAd` then readies the next scene, fades out and moves the selection on just before
 * loading it. `Util`'s `isEnd`, set on the way home, calls this off.
 */
#include "shell/stages/GameManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Util.h"
#include "foundation/widgets/CustomButton.h"
#include "shell/SceneController.h"
#include "shell/main/MainSceneGameManager.h"

using namespace Tovan;

namespace {

void ResetClocks() {
    Time::SetScale(1);
    Tweens::SetTimeScale(1);
}

}  // namespace

std::string GameManager::currentStageStr;

void GameManager::Settings() {
    skipButton->GetComponent<Button>()->onClick.Listen(this, &GameManager::Skip);
    popupTxt->text = Util::instance()->PopupText(Util::POPUP_TEXT::ReturnMainScene);
}

void GameManager::EDGameClear() {
    ResetClocks();
    // `isEnd` is tested first, so a call refused for that reason leaves `_isLeaving` unset.
    if (Util::instance()->isEnd || std::exchange(_isLeaving, true)) return;
    DisableSkipButton();
    StartRoutine(WaitForAd());
}

Routine GameManager::WaitForAd() {
    const Ref<Util> util = Util::instance();
    TovanEffect::instance()->KillAllEffect();
    // The next island loads, and its pictures reach the graphics card, while this one fades out.
    const std::string island = ToString(NextDinosaur());
    SceneController::instance()->LoadSceneReady(island);
    co_await Seconds(1);
    // Also on the way home, which fades out as well: the island's own fade keeps its place.
    util->FadeOut(1);
    co_await Seconds(1);
    // Going home during the two seconds above ends the routine here, before the selection has
    // moved.
    if (util->isEnd) co_return;

    SelectNextDinosaur();
    SoundManager::instance()->StopBackground();
    SoundManager::instance()->StopAllEffect();
    SceneController::instance()->LoadScene(island);
}

Constants::DinosaurType GameManager::NextDinosaur() {
    // The remainder closes the circle: with a count of 5, value 4 gives 5 % 5 = 0.
    const int next = (static_cast<int>(MainSceneGameManager::EcurrentDinosaurName) + 1) % Constants::DINOSAUR_COUNT;
    return static_cast<Constants::DinosaurType>(next);
}

void GameManager::SelectNextDinosaur() {
    const Constants::DinosaurType next = NextDinosaur();
    MainSceneGameManager::EcurrentDinosaurName = next;
    MainSceneGameManager::beforeIdx = static_cast<int>(next);
    RotateSavedPositions();
}

void GameManager::RotateSavedPositions() {
    auto& row = MainSceneGameManager::_savedPosition;
    // Turns a, b, c into c, a, b. An empty row is left alone because `end() - 1` would be invalid.
    if (!row.empty()) std::rotate(row.begin(), row.end() - 1, row.end());
}

void GameManager::Skip() {
    std::exchange(Util::instance()->cShowED, {}).Stop();
    ResetClocks();
    DisableSkipButton();
    TovanEffect::instance()->KillAllEffect();
    Log::Info("stop all coroutine");
    // Must precede `EDGameClear`, which starts `WaitForAd` on this same object; the other way
    // round, the departure itself would be stopped.
    StopAllRoutines();
    Log::Info("GameManager - call SceneClear");
    EDGameClear();
}

void GameManager::DisableSkipButton() {
    skipButton->GetComponent<CustomButton>()->SetEnabled(false);
    const Ref<Button> button = skipButton->GetComponent<Button>();
    button->SetEnabled(false);
    // Once leaving has begun, another `Skip` would stop `WaitForAd` and `_isLeaving` would bar a
    // new one, so the click loses its listeners too.
    button->onClick.Clear();
}
