#pragma once

#include "engine/ui/Image.h"

/// The panel that covers a scene while it waits for the server, with a flip-book on it. The main scene has one in
/// `shell/main/shell.template.yaml`.
class LoadingSpriteChanger : public Component {
public:
    void OnLoadingStart();
    void OnLoadingEnd();
    bool IsShowing() const { return LoadingPanel->IsActive(); }

private:
    void Awake() override;
    Routine FlipBook();
    void ShowNextFrame();

    Ref<SceneObject> LoadingPanel;
    Ref<Image> tubaloObj;
    /// The frames, in order.
    std::vector<Asset<Sprite>> sprite;
    Ref<Image> bgImage;
    RoutineHandle _flipBook;

    COMPONENT(LoadingSpriteChanger, LoadingPanel, tubaloObj, sprite, bgImage)
};
