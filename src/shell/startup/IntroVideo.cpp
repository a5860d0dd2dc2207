/*
 * Readies the next scene while the native intro plays and enters it when the end is reported.
 * OnEnable listens before Start shows the video, so even an immediate end is heard.
 */
#include "shell/startup/IntroVideo.h"

#include "engine/storage/Preferences.h"
#include "engine/tween/Sequence.h"
#include "foundation/core/TovanPlayerPrefsKeys.h"
#include "module/native/NativeManager.h"
#include "shell/startup/SampleScene.h"

using Tovan::Module::Native::NativeManager;
using Tovan::Module::Utility::PrivacyPolicy::SampleScene;

void IntroVideo::OnEnable() {
    NativeManager::NativeEvent()->AddIntroVideoListener(this, &IntroVideo::OnIntroVideoFinish);
}

void IntroVideo::Start() {
    // SampleScene writes this key on consent; without it the consent scene replaces the default
    // main scene.
    if (!Preferences::HasKey(TovanPlayerPrefsKeys::isCheckPrivacy)) _nextSceneName = SampleScene::SCENE;
    SceneController::instance()->LoadSceneReady(_nextSceneName);
    NativeManager::NativeBridge()->ShowIntroVideo();
}

void IntroVideo::OnDisable() {
    NativeManager::NativeEvent()->RemoveIntroVideoListener(this, &IntroVideo::OnIntroVideoFinish);
}

void IntroVideo::OnIntroVideoFinish() {
    SceneController::instance()->LoadScene(_nextSceneName);
}

void IntroVideo::NextScene(Ref<TweenAnimation> vp) {
    Sequence(this).Wait(1).Call({this, &IntroVideo::OnIntroVideoFinish});
    vp->Pause();
}
