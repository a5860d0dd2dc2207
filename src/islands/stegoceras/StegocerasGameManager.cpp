/*
 * Leaves the island for the main scene, resetting the shared selection there and fading out before
 * the switch, and drives an optional panel for trying that change by hand.
 */
#include "islands/stegoceras/StegocerasGameManager.h"

#include "foundation/effects/TovanEffect.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Util.h"
#include "shell/SceneController.h"
#include "shell/main/MainSceneGameManager.h"

using namespace Tovan;

namespace {

constexpr const char* MAIN_SCENE = "MainScene";
constexpr float FADE_SECONDS = 1;
// Counted from the start of the fade, so it must not be shorter than FADE_SECONDS, or the scene
// would change before the picture is dark.
constexpr float BEFORE_LOADING = 1;

}  // namespace

Routine StegocerasGameManager::WaitForAd() {
    // From the frame after the card's clear, which raised this, has ended.
    co_await NextFrame{};
    TovanEffect::instance()->KillAllEffect();
    MainSceneGameManager::beforeIdx = 0;
    MainSceneGameManager::EcurrentDinosaurName = Constants::DinosaurType::Carnotaurus;
    RotateSavedPositions();
    SceneController::instance()->LoadSceneReady(MAIN_SCENE);
    Util::instance()->FadeOut(FADE_SECONDS);
    SoundManager::instance()->StopBackground();
    SoundManager::instance()->StopAllEffect();
    co_await Seconds(BEFORE_LOADING);
    SceneController::instance()->LoadScene(MAIN_SCENE);
}

void StegocerasGameManager::StartTest() {
    if (tweenSceneTransferPanel) tweenSceneTransferPanel->object->SetActive(OnTestUI);
}

void StegocerasGameManager::OnClickTest() {
    // Flips even when there is no panel; the new value then decides between playing and rewinding.
    isShowSceneTransferPanel = !isShowSceneTransferPanel;
    if (!tweenSceneTransferPanel) return;
    if (isShowSceneTransferPanel) {
        tweenSceneTransferPanel->Play();
    } else {
        tweenSceneTransferPanel->Rewind();
    }
}
