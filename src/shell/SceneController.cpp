/*
 * Loads a scene in the background, holds it at the threshold and lets it in when told to.
 * `LoadSceneReady` resets the shared state and starts the routine that polls the load; `LoadScene`
 * gives the permission through `op`, and the routine raises the two events in turn.
 */
#include "shell/SceneController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/PageStreamer.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Util.h"

using namespace Tovan;

namespace {

constexpr float FADE_SECONDS = 1;

}  // namespace

void SceneController::LoadSceneReady(std::string name) {
    Time::SetScale(1);
    // Every scene that comes through here shows effects.
    TovanEffect::Prepare();
    sceneName = std::move(name);
    _isActivationAllowed = false;
    // Listeners of the abandoned scene must not fire for the new one, so a caller has to add its
    // own after this call, not before.
    onLoadSceneReady.Clear();
    onLoadScene.Clear();
    _loading.Stop();
    _loading = StartRoutine(LoadSceneReadyCoroutine(sceneName));
}

void SceneController::LoadScene(const std::string& name, Action action) {
    Time::SetScale(1);
    // `sceneName` keeps the name that was asked for, so the caller's name still matches when the
    // main scene stands in.
    if (!op || name != sceneName) return;
    onLoadScene.Listen(std::move(action));
    // Kept as well as passed on, because a fallback load begun later reads it in `BeginLoad`.
    _isActivationAllowed = true;
    op->AllowActivation(true);
}

bool SceneController::IsReadyToShow() const {
    return op && op->Progress() >= SceneLoad::HELD_PROGRESS && !PageStreamer::IsUploading();
}

Routine SceneController::FadeToMainScene() {
    SoundManager::instance()->HoldNewSoundsUntilNextScene();
    Tweens::SetTimeScale(1);
    instance()->LoadSceneReady(MAIN_SCENE);
    Util::instance()->FadeOut(FADE_SECONDS);
    co_await RealSeconds(FADE_SECONDS);
    instance()->LoadScene(MAIN_SCENE);
}

Routine SceneController::LoadSceneReadyCoroutine(std::string name) {
    if (!Scenes::Has(name)) {
        Log::Warning("there is no scene '{}'; going to the main scene instead", name);
        name = MAIN_SCENE;
    }
    BeginLoad(name);
    while (op->Progress() < SceneLoad::HELD_PROGRESS) {
        if (op->HasFailed()) {
            // With nothing left to fall back on, the routine ends and neither event is raised.
            if (name == MAIN_SCENE) co_return;
            name = MAIN_SCENE;
            BeginLoad(name);
        }
        co_await NextFrame();
    }
    onLoadSceneReady();
    co_await Until([this] { return op->IsDone(); });
    onLoadScene();
}

void SceneController::BeginLoad(const std::string& name) {
    op = Scenes::Load(name);
    op->AllowActivation(_isActivationAllowed);
}
