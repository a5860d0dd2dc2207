#include "shell/main/MainSceneCommunicateManager.h"

#include "engine/core/RunState.h"

bool MainSceneCommunicateManager::_firstStarted = false;
bool MainSceneCommunicateManager::_languageChanged = false;
bool MainSceneCommunicateManager::isPopupState = false;
const RunState mainSceneFlagsState(MainSceneCommunicateManager::_firstStarted,
                                   MainSceneCommunicateManager::_languageChanged,
                                   MainSceneCommunicateManager::isPopupState);
