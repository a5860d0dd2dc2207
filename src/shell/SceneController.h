#pragma once

#include <memory>
#include <string>

#include "foundation/core/Singleton.h"

class SceneLoad;

/// Every scene change goes through here, in two calls: `LoadSceneReady` loads the next scene while the caller plays
/// its exit, and `LoadScene` then switches at once. Both set the time scale to 1, so that no scene starts paused.
class SceneController : public Tovan::Singleton<SceneController> {
public:
    static constexpr const char* MAIN_SCENE = "MainScene";

    /// The prepared scene only waits to be activated.
    Event<> onLoadSceneReady;
    /// The prepared scene is in play.
    Event<> onLoadScene;

    /// Abandons a scene that is still held, and its callbacks. The main scene stands in for a scene that is unknown
    /// or cannot be loaded.
    void LoadSceneReady(std::string name);
    /// Does nothing more unless `name` is the prepared one. `action` runs in the new scene, so it cannot belong to
    /// the old one.
    void LoadScene(const std::string& name, Action action = {});

    /// The prepared scene is built and its pictures are on the graphics card, so that it can be shown at once.
    bool IsReadyToShow() const;

    /// Fades the screen out for a second and switches to the main scene. It arrives whatever the scene that is left
    /// does to tweens and clocks meanwhile.
    static Routine FadeToMainScene();

private:
    Routine LoadSceneReadyCoroutine(std::string name);
    void BeginLoad(const std::string& name);

    std::string sceneName;
    std::shared_ptr<SceneLoad> op;
    bool _isActivationAllowed = false;
    RoutineHandle _loading;

    COMPONENT(SceneController, onLoadSceneReady, onLoadScene)
};
