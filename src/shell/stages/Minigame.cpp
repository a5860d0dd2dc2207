/*
 * Runs a minigame's opening as two routines side by side, one for the timed steps and one for the
 * spoken lines, and closes play through two flags that are never reset here. Open divides its
 * argument between RunOpening and Narrate, which keep separate clocks. StartEnding and Clear both
 * go through StopPlaying, so the ending flag is set and the idle hint is silenced whichever comes
 * first.
 */
#include "shell/stages/Minigame.h"

#include <algorithm>

#include "engine/graphics/Drawable.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/UserInput.h"
#include "foundation/sound/SoundController.h"

using namespace Tovan;
using namespace TovanUtilsQel;

void Minigame::Clear() {
    // The flag is set before the event goes out, so a listener that calls Clear again returns
    // here.
    if (std::exchange(_isCleared, true)) return;
    StopPlaying();
    onClear();
}

void Minigame::StartEnding(Routine ending) {
    // Clear sets this flag too, so an ending asked for after it is dropped.
    if (_isEnding) return;
    StopPlaying();
    StartRoutine(std::move(ending));
}

void Minigame::StopPlaying() {
    _isEnding = true;
    idleHint.StopWatching();
    idleHint.StopSpeaking();
}

void Minigame::Open(Opening opening) {
    if (!opening.music.empty()) Extensions::PlaySoundBackgroundOrNull(soundScData, opening.music);
    // Taken out before `opening` itself is moved into RunOpening; afterwards there would be
    // nothing left to take.
    std::vector<Line> lines = std::move(opening.lines);
    Action onNarrated = std::move(opening.onNarrated);
    StartRoutine(RunOpening(std::move(opening)));
    // Started second, so that a line comes after the steps of its time.
    if (!lines.empty()) StartRoutine(Narrate(std::move(lines), std::move(onNarrated)));
}

Routine Minigame::RunOpening(Opening opening) {
    // Every part is a step at its time; a stable sort keeps the order of the parts at one time.
    std::vector<Step> steps;
    if (!opening.controls.empty()) {
        steps.push_back({opening.controlsAt, {this, [controls = opening.controls, fade = opening.controlsFadeSeconds] {
                                                  for (const Ref<SceneObject>& control : controls)
                                                      FadeInUi(control, fade);
                                              }}});
    }
    std::ranges::move(opening.steps, std::back_inserter(steps));
    if (opening.idle) {
        steps.push_back({opening.idle->at, {this, [this, seconds = opening.idle->seconds] {
                                                idleHint.Watch(seconds, {this, &Minigame::ShowIdleHint});
                                            }}});
    }
    std::ranges::stable_sort(steps, {}, &Step::at);
    float now = 0;
    for (Step& step : steps) {
        // Steps at 1, 1 and 3 wait 1, 0 and 2 seconds; a negative time runs at once and leaves
        // `now` at 0.
        if (step.at > now) co_await Seconds(step.at - now);
        now = std::max(now, step.at);
        step.action();
    }
}

Routine Minigame::Narrate(std::vector<Line> lines, Action onNarrated) {
    float now = 0;
    // A view into a key of `lines`, which the routine owns by value, so it stays valid across the
    // waits.
    std::string_view previous;
    for (const Line& line : lines) {
        if (line.afterPrevious) {
            co_await RealSeconds(Extensions::GetSoundLength(soundScData, previous) + *line.afterPrevious);
        } else if (line.at > now) {
            co_await Seconds(line.at - now);
            now = line.at;
        }
        Extensions::PlaySoundEffect(soundScData, line.key);
        previous = line.key;
    }
    if (!onNarrated) co_return;
    co_await RealSeconds(Extensions::GetSoundLength(soundScData, previous));
    onNarrated();
}

void Minigame::FadeInUi(Ref<SceneObject> ui, float seconds) {
    ui->SetActive(true);
    for (const Ref<Drawable>& part : ui->GetComponentsInChildren<Drawable>(true)) part->SetAlpha(0);
    QelUtils::FadeChildren(ui, 1, seconds);
}

void Minigame::FadeOutUi(Ref<SceneObject> ui, float seconds) {
    // Deactivation hangs on the end of the fade; done at once, it would hide the parts before they
    // had faded.
    QelUtils::FadeChildren(ui, 0, seconds, {ui, [ui] { ui->SetActive(false); }});
}

void Minigame::ShowTapMark(const UserInputEventData& touch) {
    TovanEffect::instance()->ShowEffectNoStar(PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition);
    SoundController::PlayCommonSound(CommonSound::eff_click);
}
