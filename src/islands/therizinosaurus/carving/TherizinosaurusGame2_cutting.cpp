/*
 * Counts the taps on a block and turns certain counts into a change of look. A press announces the
 * start of a cut; the release counts the tap, shakes the block and passes the count through
 * CheckToucnCnt to SetState. Reaching the last look ends the input and reports the finish.
 */
#include "islands/therizinosaurus/carving/TherizinosaurusGame2_cutting.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/PointerExtensionMethod.h"

using namespace Tovan;

namespace {

constexpr const char* SHAKE = "shake";

}  // namespace

void TherizinosaurusGame2_cutting::Start() {
    stateTrs = object->Children();
    _curActiveState = stateTrs.at(_curStateIdx);
    for (const Ref<SceneObject>& look : stateTrs) look->SetActive(look == _curActiveState);
    _sculptureInput->onPressed.Listen(this, &TherizinosaurusGame2_cutting::OnPressSculpture);
    _sculptureInput->onReleased.Listen(this, &TherizinosaurusGame2_cutting::OnReleaseSculpture);
}

void TherizinosaurusGame2_cutting::OnPressSculpture(const UserInputEventData& /*touch*/) {
    if (_endTouch) return;
    OnStartCutSculpture(Ref<TherizinosaurusGame2_cutting>(this));
    if (object->Name() == "1") Extensions::PlaySoundEffect(soundScData, "stone");
    if (object->Name() == "0") Extensions::PlaySoundEffect(soundScData, "ice");
}

void TherizinosaurusGame2_cutting::OnReleaseSculpture(const UserInputEventData& touch) {
    if (_endTouch) return;
    // The shake of the previous tap may still be running, so the look is set upright and that
    // shake killed before a new one starts.
    _curActiveState->SetLocalRotation(0);
    Tweens::Kill(SHAKE);
    // Sent before the count is checked, so on the breaking tap listeners hear the end of the cut
    // first and the finish after it.
    OnEndCutSculpture(Ref<TherizinosaurusGame2_cutting>(this));
    ++_curTouchCnt;
    TovanEffect::instance()->ShowBling(PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition, true, 100, 1);
    const int bound = _gameData->_shakeSculptureDeviation;
    const int degrees = bound > 0 ? Random::Range(-bound, bound) : 0;
    Animate(_curActiveState)
        .PunchRotation(static_cast<float>(degrees), SHAKE_VIBRATO, SHAKE_ELASTICITY)
        .Over(SHAKE_SECONDS)
        .Id(SHAKE);
    CheckToucnCnt(_curTouchCnt);
}

// With counts 3, 6, 9, tap 6 is entry 1 and gives look 2, while tap 4 matches nothing and gives
// -1, no change.
void TherizinosaurusGame2_cutting::CheckToucnCnt(int count) {
    const std::vector<int>& counts = _gameData->_touchCountEventIdxs;
    for (size_t k = 0; k < counts.size(); ++k) {
        if (counts[k] == count) return SetState(static_cast<int>(k) + 1);
    }
    SetState(-1);
}

void TherizinosaurusGame2_cutting::SetState(int index) {
    Log::Info("{}", index);
    if (index == -1) return;
    if (index == static_cast<int>(stateTrs.size()) - 1) {
        // Input ends before the event goes out, so listeners already find IsBroken true.
        EndTouch();
        OnFinishCut(Ref<TherizinosaurusGame2_cutting>(this), object->Position());
        return;
    }
    // Drops an index beyond the looks, which a list of counts longer than the looks would give.
    if (index < 0 || index >= static_cast<int>(stateTrs.size())) return;
    _curActiveState = stateTrs[index];
    for (const Ref<SceneObject>& look : stateTrs) look->SetActive(look == _curActiveState);
}

void TherizinosaurusGame2_cutting::EndTouch() {
    Log::Info("end");
    _endTouch = true;
    _sculptureInput->SetEnabled(false);
}
