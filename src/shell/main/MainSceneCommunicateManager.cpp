/*
 * Runs the main scene's splash, settings, notices, quit popup and parental gate. `StartSequence`
 * chooses between splash and plain entry by static flags, builds and wires the settings popup, and
 * then goes on to `ContentSequence`. A button behind the gate first stores its purpose in
 * `parentGate_state`; the gate's success comes back through `PopupCall`, which acts on it. Each
 * frame the `isShowing...` flags are refreshed from the panels, and the back key relies on them to
 * choose what to close.
 */
#include "shell/main/MainSceneCommunicateManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "foundation/sound/SoundController.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Util.h"
#include "module/Addresses.h"
#include "module/native/NativeManager.h"
#include "module/server/ServerManager.h"
#include "shell/SceneController.h"
#include "shell/main/MainSceneGameManager.h"
#include "shell/startup/LoadingSpriteChanger.h"

using namespace Tovan;

// Static, so that they outlive the reload of the scene: the first tells a later entry from the
// first one, and the second carries a change of language across the restart.
bool MainSceneCommunicateManager::_firstStarted = false;
bool MainSceneCommunicateManager::_languageChanged = false;
bool MainSceneCommunicateManager::isPopupState = false;
const RunState mainSceneFlagsState(MainSceneCommunicateManager::_firstStarted,
                                   MainSceneCommunicateManager::_languageChanged,
                                   MainSceneCommunicateManager::isPopupState);

namespace {

using Tovan::Module::Native::NativeManager;
using Tovan::Module::Server::ServerManager;

// The settings popup's rows, by child index, and their parts.
constexpr int EFFECT_ROW = 6;
constexpr int MUSIC_ROW = 7;
constexpr int LANGUAGE_ROW = 8;
constexpr int PRIVACY_ROW = 10;
constexpr int ROW_ICON = 1;
constexpr int ROW_ON_BUTTON = 2;
constexpr int ROW_OFF_BUTTON = 3;
// The language row has a layout of its own: its child 2 is the box, where a sound row has its on
// button.
constexpr int LANGUAGE_BOX = 2;
constexpr int LANGUAGE_BOX_BUTTON = 4;
constexpr int KOREAN_CHOICE = 1;
constexpr int ENGLISH_CHOICE = 2;

constexpr float SPLASH_FADE_SECONDS = 2;
constexpr float SPLASH_NARRATION_AT = 2;
constexpr float RESTART_SECONDS = 1;
constexpr float QUIT_DELAY = 0.5f;

// Does nothing for an empty reference, such as `IntroImg` on an entry without a splash.
void Show(Ref<SceneObject> object, bool isShown) {
    if (object) object->SetActive(isShown);
}

/// Shows the first picture while `first` is true and the second otherwise.
void ShowEither(Ref<SceneObject> parent, int first, int second, bool isFirst) {
    parent->Child(first)->SetActive(isFirst);
    parent->Child(second)->SetActive(!isFirst);
}

}  // namespace

void MainSceneCommunicateManager::Awake() {
    popUpPanel->onYesButtonDown.Listen(this, [this] { popUpPanel->ApplicationQuit(); });
    popUpPanel->onNoButtonDown.Listen(this, &MainSceneCommunicateManager::ShowingPopUpChange);
    popUpPanel->SetNoVisible();
    ServerManager::Instance()->LogShowRequest(1, 0, 0, 0, "");
}

Routine MainSceneCommunicateManager::StartSequence() {
    Time::SetScale(1);
    Tweens::SetTimeScale(1);
    // One listener serves every purpose of the gate; `parentGate_state` tells them apart.
    parentGate->onSuccess.Listen(this, &MainSceneCommunicateManager::PopupCall);

    InternetFailPanel->SetActive(false);
    loadingPanel->object->SetActive(true);
    loadingPanel->OnLoadingStart();

    if (!_firstStarted) {
        _firstStarted = true;
        SplashImage();
        Log::Info("popup setting");
        SetFailureTexts();
    } else if (_languageChanged) {
        SetFailureTexts();
        _languageChanged = false;
        SplashImage();
    } else {
        Show(IntroImg, false);
        // Lifts at once the cover that a fade to this scene has left.
        Util::instance()->FadeIn(0);
    }

    // The order matters: the rows are children of the popup created here, so drawing and wiring
    // them has to follow.
    CreateSettingPopup();
    DrawSoundRows();
    WireSettingPopup();
    WireMainButtons();
    co_await ContentSequence();
}

void MainSceneCommunicateManager::SetFailureTexts() {
    InternetFailTxt->SetText(Util::instance()->PopupText(Util::POPUP_TEXT::InternetFail));
    InternetFailConfirmTxt->SetText(Util::instance()->PopupText(Util::POPUP_COMMON::Confirm));
}

void MainSceneCommunicateManager::CreateSettingPopup() {
    const bool isKorean = Util::instance()->isKorean();
    // Its rows are found by child index alone, so the Korean and the English template have to keep
    // the same order of children.
    popUpSettingPanel = Instantiate(isKorean ? settingsKorean : settingsEnglish, frontPanel);
    GameExitTxt->SetText(Util::instance()->PopupText(Util::POPUP_TEXT::ExitGame));
    popUpSettingPanel->GetComponent<PopUpPanel>()->SetNoVisible();
}

Ref<SceneObject> MainSceneCommunicateManager::SettingRow(int index) const {
    return popUpSettingPanel->Child(index);
}

// The rows follow the switches as they stand, and the switches are applied anew.
void MainSceneCommunicateManager::DrawSoundRows() {
    // The value handed over is the mute state, not whether sound is heard.
    EffectSoundOnOff(SoundManager::instance()->isMute());
    BGMSoundOnOff(SoundManager::instance()->isBackMute());
}

void MainSceneCommunicateManager::WireSettingPopup() {
    const auto onClick = [this](Ref<SceneObject> button, auto function) {
        button->GetComponent<CustomButton>()->onRectInTouchClick.Listen(this, function);
    };
    SettingRow(PRIVACY_ROW)->GetComponent<Button>()->onClick.Listen(this, &MainSceneCommunicateManager::Privacy_call);
    const Ref<SceneObject> effects = SettingRow(EFFECT_ROW);
    onClick(effects->Child(ROW_ON_BUTTON), [this] { EffectSoundOnOff(true); });
    onClick(effects->Child(ROW_OFF_BUTTON), [this] { EffectSoundOnOff(false); });
    const Ref<SceneObject> music = SettingRow(MUSIC_ROW);
    onClick(music->Child(ROW_ON_BUTTON), [this] { BGMSoundOnOff(true); });
    onClick(music->Child(ROW_OFF_BUTTON), [this] { BGMSoundOnOff(false); });

    const Ref<SceneObject> language = SettingRow(LANGUAGE_ROW);
    // A box already assigned is kept; otherwise it is taken from the language row.
    if (!popUpSettingPanel_changeBox) popUpSettingPanel_changeBox = language->Child(LANGUAGE_BOX);
    onClick(language->Child(LANGUAGE_BOX_BUTTON), [this] { ShowLanguageBox(!_isLanguageChangeBox); });
    onClick(popUpSettingPanel_changeBox->Child(KOREAN_CHOICE)->Child(1), [this] { ChooseLanguage(true); });
    onClick(popUpSettingPanel_changeBox->Child(ENGLISH_CHOICE)->Child(1), [this] { ChooseLanguage(false); });
}

void MainSceneCommunicateManager::WireMainButtons() {
    moreAppThumbsImage->object->GetComponentInParent<CustomButton>()->onRectInTouchClick.Listen(
        this, [this] { ParentGateCall(static_cast<int>(ParentGate_Callback::MoreApp)); });
    youtubeThumbsImage->object->GetComponentInParent<CustomButton>()->onRectInTouchClick.Listen(
        this, [this] { ParentGateCall(static_cast<int>(ParentGate_Callback::VideoCell)); });
    settingBtn->onRectInTouchClick.Listen(this,
                                          [this] { ParentGateCall(static_cast<int>(ParentGate_Callback::Setting)); });
    // Unlike the three buttons above, this one goes ahead without the gate.
    if (startBtn) startBtn->onRectInTouchClick.Listen(this, [this] { mainSceneGameManager->GameStart(); });
}

void MainSceneCommunicateManager::SplashImage() {
    SoundManager::instance()->StopBackground();
    const bool isKorean = Util::instance()->isKorean();
    IntroImg = Instantiate(isKorean ? splashKorean : splashEnglish, frontPanel);
    IntroImg->SetLocalScale(1);
    // A later sibling is drawn on top, so the fade goes last to cover the splash.
    FadePanel->SetAsLastSibling();
    // Off for the length of the splash; the last callback below switches it on again.
    if (mainSceneGameManager) mainSceneGameManager->UnSetEnableDinoScroller();

    // The fade in takes seconds 0 to 2, the narration starts at 2, the fade out runs from 4 to 6,
    // and then the cover and the picture go together.
    Util::instance()->FadeIn(SPLASH_FADE_SECONDS);
    Sequence(this)
        .Wait(SPLASH_NARRATION_AT)
        .Call([this] {
            SoundManager::instance()->PlayEffect(Util::instance()->isKorean() ? mainTitleNarr : mainTitleNarrEng);
        })
        .Wait(SPLASH_FADE_SECONDS)
        .Call([this] {
            Util::instance()->FadeOut(SPLASH_FADE_SECONDS, {this, [this] {
                                                                Util::instance()->FadeIn(0);
                                                                Show(IntroImg, false);
                                                                if (mainSceneGameManager) {
                                                                    mainSceneGameManager->SetEnableDinoScroller();
                                                                }
                                                            }});
        });
}

void MainSceneCommunicateManager::Update() {
    // Undoes, by the next frame, a pause or slow motion set while this scene is in play.
    if (Time::Scale() != 1) Time::SetScale(1);
    // Has to come before the back key, which decides by these flags.
    FollowPopups();
    if (Input::KeyWentDown(Key::Escape) && !Util::instance()->isFading()) OnBackKey();
}

// The panels hold the true state and can also be closed by their own buttons, so the flags are
// copied afresh. The settings popup is checked first because it does not exist until
// `StartSequence` has built it.
void MainSceneCommunicateManager::FollowPopups() {
    isShowingPopUp = popUpPanel->isShowingPopUp;
    isShowingPopUpParentGate = parentGate->object->IsActiveSelf();
    if (popUpSettingPanel) isShowingPopUpSetting = popUpSettingPanel->GetComponent<PopUpPanel>()->isShowingPopUp;
}

void MainSceneCommunicateManager::OnBackKey() {
    // The topmost first: the gate may stand before a notice.
    if (isShowingPopUpParentGate) {
        // The stored purpose may stay behind, as the next `ParentGateCall` overwrites it.
        parentGate->object->SetActive(false);
        isShowingPopUpParentGate = false;
    } else if (noticePanel->IsActiveSelf()) {
        // Without events the notice is just hidden; with them, the back key counts as answering
        // the shown one with false.
        if (_eventCount <= 0) {
            HideNotice();
        } else {
            AnswerNotice(_shownNotice, false);
        }
    } else if (isShowingPopUpSetting) {
        popUpSettingPanel->GetComponent<PopUpPanel>()->SetNoVisible();
        isShowingPopUpSetting = false;
    } else {
        // With nothing else open, the first press brings up the quit popup and the next one puts
        // it away.
        isShowingPopUp ? popUpPanel->SetNoVisible() : popUpPanel->SetVisible();
        isShowingPopUp = !isShowingPopUp;
    }
}

void MainSceneCommunicateManager::Setting_Call() {
    // The box may have been left open last time, so the popup starts with it closed.
    ShowLanguageBox(false);
    isShowingPopUpSetting = true;
    popUpSettingPanel->GetComponent<PopUpPanel>()->ShowingPopUpChange();
}

void MainSceneCommunicateManager::ShowLanguageBox(bool isShown) {
    _isLanguageChangeBox = isShown;
    popUpSettingPanel_changeBox->SetActive(isShown);
}

// `isOn` means that the mute is on. For true, child 2 (the on button) is hidden, child 3 (the off
// button) is shown, the icon changes to its second picture and the effects are muted. The on
// button therefore passes true: a tap on it silences the sound.
void MainSceneCommunicateManager::EffectSoundOnOff(bool isOn) {
    const Ref<SceneObject> effects = SettingRow(EFFECT_ROW);
    ShowEither(effects, ROW_ON_BUTTON, ROW_OFF_BUTTON, !isOn);
    ShowEither(effects->Child(ROW_ICON), 0, 1, !isOn);
    isOn ? SoundManager::instance()->MuteAllEffect() : SoundManager::instance()->MuteOffAllEffect();
}

void MainSceneCommunicateManager::BGMSoundOnOff(bool isOn) {
    ShowEither(SettingRow(MUSIC_ROW), ROW_ON_BUTTON, ROW_OFF_BUTTON, !isOn);
    isOn ? SoundManager::instance()->MuteBackGround() : SoundManager::instance()->MuteOffBackGround();
}

void MainSceneCommunicateManager::ChooseLanguage(bool korean) {
    // Choosing the language already in use closes the box and spares a restart.
    if (Util::instance()->isKorean() == korean) return ShowLanguageBox(false);
    Util::instance()->SetLanguage(korean ? "Korean" : "English");
    _languageChanged = true;
    GameRestart();
}

void MainSceneCommunicateManager::GameRestart() {
    // These are static and would survive the reload, so they are put back by hand for the main
    // scene to start afresh.
    MainSceneGameManager::_characterInOrderList.reset();
    MainSceneGameManager::_savedPosition.clear();
    MainSceneGameManager::EcurrentDinosaurName = Constants::DinosaurType::Carnotaurus;
    MainSceneGameManager::beforeIdx = 0;
    popUpSettingPanel->GetComponent<PopUpPanel>()->SetNoVisible();

    // Loading starts along with the fade, so the second of darkening is also loading time. If the
    // load takes longer, the permission given by `LoadScene` stays in force and the switch follows
    // when it is ready.
    SceneController::instance()->LoadSceneReady(SceneController::MAIN_SCENE);
    Util::instance()->FadeOut(RESTART_SECONDS);
    SoundManager::instance()->StopBackground();
    SoundManager::instance()->StopAllEffect();
    // The scene loader's callbacks outlive this scene, so this one belongs to nothing here.
    Sequence(this).Wait(RESTART_SECONDS).Call([] {
        SceneController::instance()->LoadScene(SceneController::MAIN_SCENE, {});
    });
}

void MainSceneCommunicateManager::Privacy_call() {
    NativeManager::NativeBridge()->OpenWebView(Addresses::PrivacyPage(Util::instance()->isKorean()));
}

Ref<ParentGate> MainSceneCommunicateManager::ParentGateCall(int parentGateType) {
    // The purpose is stored before the gate is shown. A new call replaces an earlier purpose that
    // has not been acted on.
    parentGate_state = static_cast<ParentGate_Callback>(parentGateType);
    parentGate->object->SetActive(true);
    isShowingPopUpParentGate = true;
    return parentGate;
}

void MainSceneCommunicateManager::PopupCall() {
    // Cleared before the action runs: a repeated success then finds `None` and does nothing, and
    // an action that opens the gate anew keeps the purpose it sets.
    switch (std::exchange(parentGate_state, ParentGate_Callback::None)) {
        case ParentGate_Callback::VideoCell:
            return Youtube_call();
        case ParentGate_Callback::Setting:
            return Setting_Call();
        case ParentGate_Callback::MoreApp:
            return More_call();
        case ParentGate_Callback::ShowAppPage:
            return popup_call(true);
        case ParentGate_Callback::AffiliateEvent:
            return FollowNotice();
        default:
            return;
    }
}

void MainSceneCommunicateManager::InternetFailButton() {
    // Quitting at once would cut off the button's sound, hence the half second in between.
    Sequence(this).Call([] { SoundController::PlayCommonSound(CommonSound::eff_btn); }).Wait(QUIT_DELAY).Call([] {
        Application::Quit();
    });
}
