#include "shell/SceneController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

Ref<SceneController> SceneController::Instance() {
    static Ref<SceneController> instance;
    if (!instance) instance = World::FindComponent<SceneController>();
    if (!instance) {
        instance = SceneObject::Create("SceneController")->AddComponent<SceneController>();
        instance->object->KeepAcrossScenes();
    }
    return instance;
}

void SceneController::LoadSceneReady(std::string name) {
    Time::SetScale(1);
    sceneName = std::move(name);
    _isActivationAllowed = false;
    onLoadSceneReady.Clear();
    onLoadScene.Clear();
    _loading.Stop();
    _loading = StartRoutine(LoadSceneReadyCoroutine(sceneName));
}

void SceneController::LoadScene(const std::string& name, Action action) {
    Time::SetScale(1);
    if (!op || name != sceneName) return;
    onLoadScene.Listen(std::move(action));
    _isActivationAllowed = true;
    op->AllowActivation(true);
}

Routine SceneController::LoadSceneReadyCoroutine(std::string name) {
    if (!Scenes::Has(name)) {
        Log::Warning("there is no scene '{}'; going to the main scene instead", name);
        name = MAIN_SCENE;
    }
    BeginLoad(name);
    while (op->Progress() < SceneLoad::HELD_PROGRESS) {
        if (op->HasFailed()) {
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
