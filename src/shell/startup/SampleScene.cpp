/*
 * Opens the consent popup with the pages for the player's language and labels the texts around it.
 * Closing the popup stores the consent and, a second later, enters the main scene.
 */
#include "shell/startup/SampleScene.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "foundation/core/TovanPlayerPrefsKeys.h"
#include "foundation/util/Util.h"
#include "shell/SceneController.h"

namespace Tovan::Module::Utility::PrivacyPolicy {

void SampleScene::Start() {
    const bool isKorean = Util::instance()->isKorean();
    popup->Open(isKorean ? serviceUrlKo : serviceUrlEn, isKorean ? privacyUrlKo : privacyUrlEn,
                {this, &SampleScene::OnClosePopup});
    // Asked for while the popup is still open, so that OnClosePopup has only the switch left to
    // do.
    SceneController::instance()->LoadSceneReady(SceneController::MAIN_SCENE);
    SetLabels(Util::instance()->language() == 0);
}

void SampleScene::SetLabels(bool isKorean) {
    titleText->SetText(isKorean ? "서비스 약관 / 개인정보 보호정책" : "Terms of Use / Privacy Policy");
    serviceTitleText->SetText(isKorean ? "서비스 이용 약관 동의" : "I agree to Terms of Use");
    policyTitleText->SetText(isKorean ? "개인정보 보호정책 동의" : "I agree to Privacy Policy");
    for (const Ref<Text>& label : {serviceReadText, policyReadText}) label->SetText(isKorean ? "읽기" : "Read");
}

void SampleScene::OnClosePopup() {
    Log::Info("Next Scene");
    // IntroVideo looks for this key at its start, and with it present goes straight to the main
    // scene.
    Preferences::SetInt(TovanPlayerPrefsKeys::isCheckPrivacy, 1);
    Sequence(this).Wait(1).Call([] { SceneController::instance()->LoadScene(SceneController::MAIN_SCENE); });
}

}  // namespace Tovan::Module::Utility::PrivacyPolicy
