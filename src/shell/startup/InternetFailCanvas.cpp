/*
 * Silences the effects and the music before asking the application to quit.
 */
#include "shell/startup/InternetFailCanvas.h"

#include "engine/platform/Application.h"
#include "foundation/sound/SoundManager.h"

void InternetFailCanvas::OKButtonDown() {
    SoundManager::instance()->StopAllEffect();
    SoundManager::instance()->StopBackground();
    Application::Quit();
}
