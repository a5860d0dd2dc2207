#pragma once

#include "engine/scene/Component.h"

/// The main scene's splash, popups and content from the server.
class MainSceneCommunicateManager : public Component {
public:
    // These last across scenes.

    /// The title splash has been shown in this process.
    static bool _firstStarted;
    /// The language has just been switched, so the splash is due again.
    static bool _languageChanged;
    /// A `PopUpPanel` shows, in whichever scene.
    static bool isPopupState;

    COMPONENT(MainSceneCommunicateManager)
};
