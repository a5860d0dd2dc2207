/*
 * Runs the germ hunt and the crest rub as one chain of timed steps. Start() schedules the zoom and
 * the hunt; each germ reports its taps and its end through callbacks, and the last required end
 * starts AfterGerms(), which hands over to Stage2(). From there OnPainting(), OnEndPaint() and
 * OnSuccessPaint() drive Wenna and the dinosaur, while Update() reads the idle watch to show the
 * arrow. `_bStage2Start` and `_bShowArrow` decide whether that arrow may appear.
 */
#include "islands/corythosaurus/germs/CorythosaurusGame1.h"

#include "engine/core/Log.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/scene/Template.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/UserInputController.h"
#include "foundation/util/Util.h"

using namespace Tovan;
using namespace TovanQel;
using namespace TovanUtilsQel;

namespace {

constexpr const char* ARROW = "arrow";
constexpr Vec2 ARROW_PULSE_SIZE{204.8f, 128};
constexpr float ARROW_PULSE_SECONDS = 1;

constexpr float AFTER_ZOOM = 2;
constexpr float BEFORE_STAGE2 = 2;
constexpr float BEFORE_TOWEL = 3;
constexpr float BEFORE_IDLE_WATCH = 3;
constexpr float ENDING_SECONDS = 3;

}  // namespace

void CorythosaurusGame1::Awake() {
    _germList.reserve(_gameData->NumOfGerm());
}

void CorythosaurusGame1::Start() {
    _stockWatch = QelUtils::GenerateStockWatchObj("StackWatch", object);
    bgUserInput->onReleased.Listen(this, &CorythosaurusGame1::ShowTapMark);
    _bStage1Start = true;
    const float zoomAt = _gameData->CamEffectStartDelay();
    // Both times count from the opening, so the hunt starts 2 s after the zoom begins, however
    // long the zoom takes: a delay of 1 gives 1 and 3.
    Open({.steps = {{zoomAt, {this, &CorythosaurusGame1::Zoom}},
                    {zoomAt + AFTER_ZOOM, {this, &CorythosaurusGame1::StartHunt}}}});
}

void CorythosaurusGame1::Zoom() {
    Animate(_gameObj).Position(_gameMoveEndSpot->Position()).Over(_gameData->GameMoveDuration());
    Animate(_gameObj).Scale(_gameData->GameScalingEndValue()).Over(_gameData->GameScalingDuration());
    Extensions::PlaySoundEffect(soundScData, "zoomin");
}

void CorythosaurusGame1::StartHunt() {
    Extensions::PlaySoundEffect(soundScData, "narr_intro", 0);
    _bGameStart = true;
    MakeGerms();
}

void CorythosaurusGame1::MakeGerms() {
    for (int i = 0; i < _gameData->NumOfGerm(); ++i) {
        const Ref<CorythosaurusGame1_germ> germ = Instantiate(_gameData->GermPrefab(), object);
        germ->_gameData = _gameData;
        germ->OnGermTouchSuccess = {this, &CorythosaurusGame1::OnTouchGerm};
        germ->OnGermDie = {this, &CorythosaurusGame1::OnDieGerm};
        germ->InitRandom(_germAreaCols);
        _germList.push_back(germ);
        germ->object->SetParent(_germParent);
        // Each germ gets an order of its own, from 0 upwards, so that overlapping germs are
        // stacked in a fixed way; the input is sorted after the last one is set.
        germ->object->GetComponent<SortingGroup>()->order = i;
    }
    UserInputController::Instance()->SortingByOrderLayer();
}

void CorythosaurusGame1::OnTouchGerm(Ref<CorythosaurusGame1_germ> germ) {
    // An earlier return still waiting would pull her off this germ: with taps 0.2 s apart it would
    // come 0.1 s after the second one.
    cWennaResetPosition.Stop();
    if (soundDustDefeatCnt == 0) Extensions::PlaySoundEffect(soundScData, "dustDefeat", 0, true);
    // Flips between 0 and 1, so the sound plays on the first tap, the third, the fifth and so on.
    soundDustDefeatCnt = soundDustDefeatCnt == 1 ? 0 : 1;
    _corytho->PlaySurprisedAction(false);
    _wenna->PlayBrushAction(germ->object->Position());
    cWennaResetPosition = _wenna->StartRoutine(_wenna->CResetPosition());
}

void CorythosaurusGame1::OnDieGerm(Ref<CorythosaurusGame1_germ> germ) {
    std::erase(_germList, germ);
    ++_curAcqGerm;
    Log::Info("현재 획득한 세균 수 :: {}", _curAcqGerm);
    // Equality rather than a lower bound: germs left over can still be tapped and counted, and
    // they must not start the next stage again.
    if (_curAcqGerm != _gameData->NumOfReqGerm()) return;
    Log::Info("game end");
    _bStage1Start = false;
    StartRoutine(AfterGerms());
}

Routine CorythosaurusGame1::AfterGerms() {
    co_await Seconds(BEFORE_STAGE2);
    Extensions::PlaySoundEffect(soundScData, "laugh");
    _wenna->PlayBrushHappyAction();
    TovanEffect::instance()->ShowTwinkle(true);
    StartRoutine(Stage2());
}

Routine CorythosaurusGame1::Stage2() {
    _bStage2Start = true;
    co_await Seconds(BEFORE_TOWEL);
    Extensions::PlaySoundEffect(soundScData, "narr_intro", 1);
    _wenna->PlayTowelAction();
    _crestObj->SetActive(false);
    _corythoCrestCol->object->SetActive(true);
    _sketchBook->SketchInit();
    _sketchBook->SketchStart();
    co_await Seconds(BEFORE_IDLE_WATCH);
    _stockWatch->StartStockWatch();
}

void CorythosaurusGame1::OnPainting() {
    if (_bShowArrow) {
        _stockWatch->ResetTime();
        HideArrow();
    }
    const Vec2 finger = Util::instance()->GetTouchPosition();
    // A rub begins once, when the finger is first found on the crest; later calls see
    // `_isPainting` set and leave Wenna's sound and animation running.
    if (!_isPainting && _corythoCrestCol->BoundsContain(finger)) {
        _isPainting = true;
        _stockWatch->ResetTime();
        _wenna->StartPainting();
        _corytho->PlaySurprisedAction(true);
    }
}

void CorythosaurusGame1::OnEndPaint() {
    // A touch that never reached the crest started nothing, so there is nothing to stop.
    if (!_isPainting) return;
    _isPainting = false;
    _stockWatch->StartStockWatch();
    _wenna->EndPainting();
    _corytho->PlayIdleAction();
}

void CorythosaurusGame1::OnSuccessPaint() {
    _wenna->PlayTowelHappyAction();
    _corytho->PlayHappyAction();
    StartEnding(Ending());
}

Routine CorythosaurusGame1::Ending() {
    // Cleared first, so Update() cannot bring the arrow back during the 3 s before Clear().
    _bStage2Start = false;
    _stockWatch->ResetTime();
    HideArrow();
    Extensions::PlaySoundEffect(soundScData, "ending");
    co_await Seconds(ENDING_SECONDS);
    Clear();
}

void CorythosaurusGame1::Update() {
    // `_bShowArrow` keeps a second endless tween from starting on the next frame.
    if (!_bStage2Start || _bShowArrow || _stockWatch->m_fAcquiredTime <= _gameData->GameNoActionDelay()) return;
    _bShowArrow = true;
    _guideArrow->object->SetActive(true);
    Animate(_guideArrow)
        .Size(ARROW_PULSE_SIZE)
        .Over(ARROW_PULSE_SECONDS)
        .Loops(Tween::FOREVER, LoopType::Yoyo)
        .Id(ARROW)
        .OnStep(this, [this] {
            if (!Util::instance()->isEnd) Extensions::PlaySoundEffect(soundScData, "arrow");
        });
}

void CorythosaurusGame1::HideArrow() {
    _bShowArrow = false;
    Tweens::Kill(ARROW);
    _guideArrow->object->SetActive(false);
}

void CorythosaurusGame1::UnInitScene() {
    _germParent->Destroy();
}
