/*
 * Pauses and resumes the game around a yes/no panel and carries out the ways to leave. Showing and
 * hiding both go through ShowChildren, which keeps the panel's own flag and the static popup state
 * in step with what is on the screen. Once LoadMainScene has set its flag, the toggle and the no
 * button are ignored.
 */
#include "shell/stages/PopUpPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Text.h"
#include "engine/platform/Application.h"
#include "foundation/sound/SoundController.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Util.h"
#include "shell/SceneController.h"
#include "shell/main/MainSceneCommunicateManager.h"

using namespace Tovan;

namespace {

void Label(Ref<CustomButton> button, Util::POPUP_COMMON label) {
    if (!button) return;
    if (const auto text = button->object->GetComponentInChildren<Text>(true)) {
        text->text = Util::instance()->PopupText(label);
    }
}

}  // namespace

void PopUpPanel::Awake() {
    if (noButton) {
        noButton->onRectInTouchClick.Listen(this, &PopUpPanel::OnNo);
        // Yes does not hide the panel; what follows is left to the listeners.
        if (yesButton) yesButton->onRectInTouchClick.Listen(this, [this] { onYesButtonDown(); });
    }
    Label(yesButton, Util::POPUP_COMMON::YES);
    Label(noButton, Util::POPUP_COMMON::NO);
}

void PopUpPanel::SetVisible() {
    Util::instance()->PauseAll();
    Log::Info("pasu!!!{}", Time::Scale());
    ShowChildren(true);
    onShown();
}

void PopUpPanel::SetNoVisible() {
    // This resumes the effects and the music too; what the player has muted stays silent.
    Util::instance()->ResumeAll();
    ShowChildren(false);
    // Raised last, so listeners find the game resumed and `isShowingPopUp` already false.
    onHidden();
}

void PopUpPanel::ShowingPopUpChange() {
    if (Util::instance()->isFading() || _isLoadScene) return;
    if (isShowingPopUp) {
        SetNoVisible();
    } else {
        SetVisible();
    }
}

void PopUpPanel::LoadMainScene() {
    Time::SetScale(1);
    Util::instance()->isEnd = true;
    if (std::exchange(_isLoadScene, true)) return;

    // Must come before StartRoutine below, or it would stop the fade as well.
    StopAllRoutines();
    const Ref<SoundManager> sound = SoundManager::instance();
    sound->MuteAllEffectTempo();
    sound->MuteBackGroundTempo();
    sound->StopAllEffect();
    sound->StopBackground();
    // The sounds are stopped first, since resuming would take them up again under the fade.
    Util::instance()->ResumeAll();
    StartRoutine(SceneController::FadeToMainScene());
}

void PopUpPanel::ApplicationQuit() {
    SoundManager::instance()->StopAllEffect();
    SoundManager::instance()->StopBackground();
    Application::Quit();
}

void PopUpPanel::PlayButtonSound() {
    SoundController::PlayCommonSound(CommonSound::eff_btn);
}

void PopUpPanel::OnNo() {
    if (_isLoadScene) return;
    SetNoVisible();
    onNoButtonDown();
}

void PopUpPanel::ShowChildren(bool isShown) {
    for (const Ref<SceneObject>& child : object->Children()) child->SetActive(isShown);
    MainSceneCommunicateManager::isPopupState = isShown;
    isShowingPopUp = isShown;
}
