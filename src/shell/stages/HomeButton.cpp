/*
 * Asks for confirmation before going home: the home button pauses the game and opens the panel, No
 * undoes both, and Yes loads the main scene once touch has been enabled.
 */
#include "shell/stages/HomeButton.h"

#include "engine/platform/Application.h"
#include "foundation/sound/SoundController.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Util.h"
#include "shell/SceneController.h"

using namespace Tovan;

void HomeButton::Awake() {
    SelectPanel->SetActive(false);
    homebutton->onRectInTouchClick.Listen(this, &HomeButton::HomeButtonClick);
    NoButton->onRectInTouchClick.Listen(this, &HomeButton::NoButtonDown);
}

void HomeButton::HomeButtonClick() {
    Util::instance()->PauseAll();
    // Comes after `PauseAll`, which would otherwise hold the click sound as well.
    SoundManager::instance()->ResumeEffectByName("eff_btn");
    SelectPanel->SetActive(true);
}

void HomeButton::YesButtonDown() {
    if (!MayLeave()) return;
    Util::instance()->ResumeAll();
    SoundManager::instance()->StopAllEffect();
    SoundController::PlayCommonSound(CommonSound::eff_btn);
    StartRoutine(CLoadMainScene());
}

void HomeButton::NoButtonDown() {
    Util::instance()->ResumeAll();
    SelectPanel->SetActive(false);
}

Routine HomeButton::CLoadMainScene() {
    if (!MayLeave()) co_return;
    // `GameManager` reads this flag and gives up its own move to the next island.
    Util::instance()->isEnd = true;
    _isLoadScene = true;
    co_await SceneController::FadeToMainScene();
}

void HomeButton::GameQuit() {
    Application::Quit();
}
