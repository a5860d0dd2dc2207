/*
 * Runs the chase as a gap that Update widens or narrows by the time since the last tap that
 * counted. Start picks the predator and schedules Enter; the two arrivals then fill the gap, start
 * the stopwatch and open the game through _bGameStart. An ordinary tap resets the stopwatch, a
 * sprint tap only raises the pursuit speed. Update reads the predator's animation state to notice
 * a change of phase, and hands over to EndGame once the gauge is full.
 */
#include "islands/gallimimus/chase/GallimimusGame2.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/PointerExtensionMethod.h"
#include "foundation/timing/StockWatchMbr.h"
#include "islands/gallimimus/chase/GallimimusGame2_gallimi.h"
#include "islands/gallimimus/chase/GallimimusGame2_tracer.h"

using namespace TovanQel;
using namespace TovanUtilsQel;

namespace Tovan::Dino::Gallimimus {

using State = GallimimusGame2_tracerAniState;

namespace {

/// The hint waits this long after the chase has begun, and after each tap.
constexpr float HINT_SECONDS = 5;

}  // namespace

void GallimimusGame2::Awake() {
    _guage->Init(false);
    traceSpeed = _gameData->_tracerTraceMoveSpeed;
}

void GallimimusGame2::Start() {
    _gallimi->OnTouch = {this, &GallimimusGame2::OnTouchGallimi};
    _stockWatch = QelUtils::GenerateStockWatchObj("StackWatch", object);
    ranTouchCriteria = Random::Range(SECOND_SPRINT_MIN, SECOND_SPRINT_MAX + 1);
    // Chosen at once, so that the opening can name the line that introduces it.
    _tracer = GetRandomTracerDino(_tracers);
    const std::string name = _tracer ? std::string(_tracer->object->Name()) : "";
    // The same sum as in the gallimimus's EnterAction: 600 units at 300 a second take 2 seconds,
    // so the hint's clock would start at second 4. The floor of 1 keeps a zero speed from
    // dividing.
    const float arrival = std::abs(_gameData->_gallimiStartPosX - _gameData->_gallimiEnterPoX) /
                          std::max(_gameData->_gallimiEnterMoveSpeed, 1.f);
    Open({.steps = {{ENTER_AT, {this, &GallimimusGame2::Enter}}},
          .lines = {{.key = name == "carno" ? "narr_carno" : "narr_tyrano", .at = ENTER_AT},
                    {.key = "narr_intro", .at = INTRO_AT}},
          .idle = {{.at = ENTER_AT + arrival, .seconds = HINT_SECONDS}}});
}

// An empty list gives a null reference. Enter uses the pick unchecked, so the chase needs at least
// one predator.
Ref<GallimimusGame2_tracer> GallimimusGame2::GetRandomTracerDino(
    const std::vector<Ref<GallimimusGame2_tracer>>& tracers) const {
    if (tracers.empty()) return {};
    return QelUtils::SelectRandom(tracers);
}

void GallimimusGame2::Enter() {
    _tracer->object->SetActive(true);
    _gallimi->object->SetActive(true);
    const GallimimusGame2Data& data = *_gameData;
    _gallimi->EnterAction(data._gallimiEnterPoX, data._gallimiStartPosX, data._gallimiEnterMoveSpeed,
                          {this, &GallimimusGame2::OnGallimiArrived});
    _tracer->EnterAction(data._tracerEnterPosX, data._tracerStartPosX, data._tracerEnterMoveSpeed,
                         {this, &GallimimusGame2::OnTracerArrived});
}

// The first grace period counts from here, not from the predator's arrival.
void GallimimusGame2::OnGallimiArrived() {
    _curTracerGallimiInterval = MAX_INTERVAL;
    _stockWatch->StartStockWatch();
    FadeInUi(_guage->object);
}

// Until this flag is set, Update and taps return at once, which leaves the predator's x to its
// entrance tween.
void GallimimusGame2::OnTracerArrived() {
    _bGameStart = true;
    ChangeBgSpeed(_gameData->_bgDefaultMoveSpeed);
}

void GallimimusGame2::ChangeBgSpeed(float speed) {
    _bgMover->StopMove(0);
    _bgMover->maxMovementSpeed = speed;
    _bgMover->StartMove(0);
}

void GallimimusGame2::SetBoostTrace(float ratio) {
    isTraceBoost = true;
    traceSpeed = _gameData->_tracerTraceMoveSpeed * ratio;
}

// The second range leaves out both its ends, unlike the first: with a random count of 80, taps 81
// to 99 sprint, but 80 and 100 don't.
bool GallimimusGame2::IsSprintTap(int count) const {
    return (count >= FIRST_SPRINT_FROM && count <= FIRST_SPRINT_TO) ||
           (count > ranTouchCriteria && count < ranTouchCriteria + SECOND_SPRINT_LENGTH);
}

void GallimimusGame2::OnTouchGallimi(Ref<GallimimusGame2_gallimi> /*gallimi*/, const UserInputEventData& inputData) {
    if (!_bGameStart) return;
    TovanEffect::instance()->ShowBling(PointerExtensionMethod::WrapPointer(inputData.pointer).worldPosition, true, 100,
                                       1, 0, 1);
    ++gallimiTouchCnt;
    Log::Info("touch {}", gallimiTouchCnt);
    idleHint.Restart();
    if (tapHint) tapHint->SetActive(false);
    // Only the first tap of a run starts it, so quick taps don't begin the animation and the
    // landscape anew.
    if (!_gallimi->IsRun()) {
        _gallimi->PlayRunAction(true);
        ChangeBgSpeed(_gameData->_bgSpeeUpMoveSpeed);
    }
    // A sprint tap leaves the stopwatch alone and so buys no time: once _noTouchDuration has
    // passed since the last ordinary tap, the predator closes in at three times its speed, however
    // fast the child taps.
    if (IsSprintTap(gallimiTouchCnt)) {
        SetBoostTrace(SPRINT_RATIO);
        _tracer->SetBoost(true);
        return;
    }
    isTraceBoost = false;
    _tracer->SetBoost(false);
    traceSpeed = _gameData->_tracerTraceMoveSpeed;
    _stockWatch->ResetTime();
    _stockWatch->StartStockWatch();
}

void GallimimusGame2::GrowGauge(float landscapeSpeed) {
    // At a _guageSpeed of 100, a landscape speed of 500 adds 0.2 a second and one of 900 adds 1.
    // The floor keeps the divisor positive from 1000 up.
    _guage->AddProgress(Time::Delta() * _gameData->_guageSpeed / std::max(1000 - landscapeSpeed, 1.f));
}

void GallimimusGame2::Update() {
    if (!_bGameStart) return;
    const GallimimusGame2Data& data = *_gameData;
    const float dt = Time::Delta();
    bool isMoved = true;
    if (_stockWatch->GetCurrTime() >= data._noTouchDuration) {
        if (_curTracerGallimiInterval > 0) {
            GrowGauge(data._bgDefaultMoveSpeed);
            // Entered once per pursuit. The boost picks the animation only here, so a sprint tap
            // during a plain run raises the speed but keeps the animation.
            if (_tracer->AniState() != State::Run && _tracer->AniState() != State::FastRun) {
                _gallimi->PlayIdleAction();
                if (isTraceBoost)
                    _tracer->PlayFastRunAction();
                else
                    _tracer->PlayRunAction();
                ChangeBgSpeed(data._bgDefaultMoveSpeed);
            }
            _curTracerGallimiInterval -= traceSpeed * dt;
        } else {
            GrowGauge(data._bgSpeeDownMoveSpeed);
            // The roar starts once, and the predator stays put until an ordinary tap resets the
            // stopwatch.
            if (_tracer->AniState() != State::Attack) {
                _tracer->PlayAttackAction();
                _gallimi->PlayDefeatAction();
                ChangeBgSpeed(data._bgSpeeDownMoveSpeed);
            }
            isMoved = false;
        }
    } else {
        // The tap itself has already set the gallimimus's run and the landscape's speed, so only
        // the predator changes here.
        if (_tracer->AniState() != State::Idle) _tracer->PlayIdleAction();
        GrowGauge(data._bgSpeeUpMoveSpeed);
        _curTracerGallimiInterval += data._tracerTraceRewindMoveSpeed * dt;
    }
    if (isMoved) {
        // Keeps the predator on its track: a gap of 400 puts it at x 0, 100 at 300 and 0 at 400.
        _curTracerGallimiInterval = std::clamp(_curTracerGallimiInterval, 0.f, MAX_INTERVAL);
        const Vec2 at = _tracer->object->LocalPosition();
        _tracer->object->SetLocalPosition({MAX_INTERVAL - _curTracerGallimiInterval, at.y});
    }
    if (_guage->Value() >= _guage->GetSlider()->maxValue) StartEnding(EndGame());
}

void GallimimusGame2::ShowIdleHint() {
    // No voice: the chase itself is the hint, and a hand shows where to tap.
    if (!_bGameStart || !tapHint) return;
    tapHint->SetActive(true);
}

void GallimimusGame2::UnInitScene() {
    _guage->object->SetActive(false);
}

Routine GallimimusGame2::EndGame() {
    // Cleared first, so that Update no longer writes the predator's x against its exit tween and a
    // tap can't start another run.
    _bGameStart = false;
    if (tapHint) tapHint->SetActive(false);
    _gallimi->PlayIdleAction();
    ChangeBgSpeed(END_BG_SPEED);
    FadeOutUi(_guage->object);
    _exitObj->SetActive(true);
    // As a child of the landscape the goal scrolls with it, so the landscape must keep moving
    // until both waits below have seen the goal pass their spots.
    _exitObj->SetParent(_bgMover->object);
    _tracer->PlayExitAction(_gameData->_tracerEnterPosX, TRACER_EXIT_SPEED);
    co_await Until([this] { return _exitObj->Position().x < endSpot->Position().x; });
    Extensions::PlaySoundEffect(soundScData, "exit");
    co_await Until([this] { return _exitObj->Position().x < exitSpot->Position().x; });
    _bgMover->StopMove(0);
    _gallimi->PlayExitAction(gallimiExitSpot->Position().x, GALLIMI_EXIT_SPEED, gallimiExitFinishSpot->Position().x);
    // A fixed wait, not tied to the gallimimus's tweens: its run and turn must fit into it to be
    // seen whole.
    co_await Seconds(CLEAR_AFTER);
    Clear();
}

}  // namespace Tovan::Dino::Gallimimus
