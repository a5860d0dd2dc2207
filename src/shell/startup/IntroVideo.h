#pragma once

#include "engine/tween/TweenAnimation.h"
#include "shell/SceneController.h"

/// Drives the first scene: it prepares the consent scene, or after consent the main scene, while the host plays the
/// intro video, and goes there when that has ended.
class IntroVideo : public Component {
public:
    void OnIntroVideoFinish();
    /// The way on for a scene that plays an intro of its own, as under a bridge that reports no end: bind it to the
    /// end of `vp`.
    void NextScene(Ref<TweenAnimation> vp);

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// Nothing reads it.
    Ref<TweenAnimation> videoPlayer;
    std::string _nextSceneName = SceneController::MAIN_SCENE;

    COMPONENT(IntroVideo, videoPlayer, NextScene)
};
