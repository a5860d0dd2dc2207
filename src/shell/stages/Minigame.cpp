#include "shell/stages/Minigame.h"

#include "engine/graphics/Drawable.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/UserInput.h"
#include "foundation/sound/SoundController.h"

using namespace Tovan;
using namespace TovanUtilsQel;

void Minigame::Clear() {
    if (std::exchange(_isCleared, true)) return;
    StopPlaying();
    onClear();
}

void Minigame::StartEnding(Routine ending) {
    if (_isEnding) return;
    StopPlaying();
    StartRoutine(std::move(ending));
}

void Minigame::StopPlaying() {
    _isEnding = true;
    idleHint.StopWatching();
    idleHint.StopSpeaking();
}

void Minigame::FadeInUi(Ref<SceneObject> ui, float seconds) {
    ui->SetActive(true);
    for (const Ref<Drawable>& part : ui->GetComponentsInChildren<Drawable>(true)) part->SetAlpha(0);
    QelUtils::FadeChildren(ui, 1, seconds);
}

void Minigame::FadeOutUi(Ref<SceneObject> ui, float seconds) {
    QelUtils::FadeChildren(ui, 0, seconds, {ui, [ui] { ui->SetActive(false); }});
}

void Minigame::ShowTapMark(const UserInputEventData& touch) {
    TovanEffect::instance()->ShowEffectNoStar(PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition);
    SoundController::PlayCommonSound(CommonSound::eff_click);
}
