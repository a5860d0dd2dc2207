#include "islands/corythosaurus/cheering/CorythosaurusGame2.h"

#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/UserInputController.h"
#include "foundation/sound/SoundManager.h"

using namespace Tovan;
using namespace TovanQel;
using namespace TovanUtilsQel;

namespace {

constexpr float NARRATION_AT = 2;
/// After the gauge has come, the idle watch begins.
constexpr float WATCH_AFTER_GAUGE = 4;
constexpr float TAP_MARK_SCALE = 0.8f;

constexpr float BEFORE_DANCE = 1.5f;
constexpr float GAUGE_FADE_OUT = 1;
constexpr float BUBBLE_FADE_OUT = 2;
constexpr float BEFORE_TWINKLE = 2;
constexpr float JOY_SECONDS = 4;

}  // namespace

void CorythosaurusGame2::Start() {
    bgUserInput->onReleased.Listen(this, &CorythosaurusGame2::OnReleaseBackground);
    _timer = QelUtils::GenerateTimerObj("ItemGenTimer", object);
    _timer->OnIntervalAction.Listen(this, &CorythosaurusGame2::OnTimerIntervalAction);
    _timer->Init();
    _itemPool = QelUtils::GenerateObjectPool(object, "itmeObjectPool")
                    ->Init(_gameData->BubblePrf().Top()->object, _bubbleGenerateArea, _gameData->BubblePoolSize());
    for (const Ref<SceneObject>& item : _itemPool->PoolList()) {
        const Ref<CorythosaurusGame2_bubble> bubble = item->GetComponent<CorythosaurusGame2_bubble>();
        bubble->_gameData = _gameData;
        bubble->OnTouch = {this, &CorythosaurusGame2::OnTouchBubble};
        _bubbleList.push_back(bubble);
    }

    const float cheerAt = NARRATION_AT + _gameData->Stage1StartDelay();
    Open({.controls = {_guage->object},
          .controlsAt = cheerAt,
          .steps = {{NARRATION_AT, {this, [this] { Extensions::PlaySoundEffect(soundScData, "narr", 0); }}},
                    {cheerAt, {this, &CorythosaurusGame2::BeginCheering}}},
          .idle = {{.at = cheerAt + WATCH_AFTER_GAUGE, .seconds = _gameData->GameNoActionDelay()}}});
}

void CorythosaurusGame2::BeginCheering() {
    _corytho->Stage1Init();
    _corytho->OnTouchBody = {this, &CorythosaurusGame2::OnClickCorytho};
    _bGameStart = _bStage1 = true;
}

void CorythosaurusGame2::OnReleaseBackground(const UserInputEventData& touch) {
    if (!_bStage1) return;
    TovanEffect::instance()->ShowEffectNoStar(PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition,
                                              TAP_MARK_SCALE);
}

void CorythosaurusGame2::ShowIdleHint() {
    if (!_bStage1 || _corytho->Victory) return;
    _corytho->Victory = true;
    _corytho->PlayVictoryAction();
    idleHint.Speak();
}

void CorythosaurusGame2::OnClickCorytho(Ref<CorythosaurusGame2_corytho> corytho) {
    if (!_bStage1) return;
    idleHint.StopSpeaking();
    Extensions::PlaySoundEffect(soundScData, "touch");
    if (++countedCorythoTouch == successSoundPlayCritiera) {
        countedCorythoTouch = 0;
        Extensions::PlaySoundEffect(soundScData, "success", 0, true);
    }
    idleHint.Restart();
    corytho->Victory = false;

    const int maxScore = _gameData->MaxScore();
    const int score = std::clamp(_curScore + _gameData->TouchScore(), 0, maxScore);
    if (score == _curScore) return;
    _curScore = score;
    const float share = maxScore > 0 ? static_cast<float>(_curScore) / static_cast<float>(maxScore) : 1.f;
    _guage->AddProgress(numOfTouchCurve.Evaluate(share) - _guage->Value());
    if (_curScore == maxScore) {
        corytho->Stage1Uninit();
        StartRoutine(Stage2());
    }
}

Routine CorythosaurusGame2::Stage2() {
    co_await Seconds(BEFORE_DANCE);
    Extensions::PlaySoundEffect(soundScData, "narr", 1);
    StartRoutine(MusicAndSpeed());
    UserInputController::Instance()->SortingByOrderLayer();
    _corytho->Stage2Init();
    _bGameStart = true;
    _bStage1 = false;
    _bStage2 = true;
    idleHint.StopWatching();
    idleHint.StopSpeaking();
    FadeOutUi(_guage->object, GAUGE_FADE_OUT);
    _timer->StartInterval(_gameData->BubbleGenstartDelay(), _gameData->BubbleGenInterval(),
                          _gameData->BubbleGenIntervalDeviation());
}

Routine CorythosaurusGame2::MusicAndSpeed() {
    Extensions::PlaySoundBackgroundOrNull(soundScData, "bgm", 1);
    for (const SpeedStep& step : SPEED_STEPS) {
        Tweens::SetTimeScale(step.scale);
        co_await Seconds(step.seconds);
    }
    StartEnding(EndGame());
}

void CorythosaurusGame2::OnTimerIntervalAction() {
    _itemPool->ShowPoolObject();
}

void CorythosaurusGame2::OnTouchBubble(Ref<CorythosaurusGame2_bubble> /*bubble*/) {
    if (!_bStage2) return;
    Extensions::PlaySoundEffect(soundScData, "bubble");
    if (laughCnt == 0) Extensions::PlaySoundEffect(soundScData, "laugh", 0, true);
    laughCnt = (laughCnt + 1) % 3;
    ++_curTouchedBubble;
}

Routine CorythosaurusGame2::EndGame() {
    _timer->Stop();
    for (const Ref<CorythosaurusGame2_bubble>& bubble : _bubbleList) {
        bubble->SetDie(true);
        QelUtils::FadeChildren(bubble->object, 0, BUBBLE_FADE_OUT);
    }
    Tweens::SetTimeScale(1);
    co_await Seconds(BEFORE_TWINKLE);
    TovanEffect::instance()->ShowTwinkle(true);
    Extensions::PlaySoundEffect(soundScData, "ending");
    _corytho->PlayHappyAction();
    co_await Seconds(JOY_SECONDS);
    SoundManager::instance()->StopBackground();
    Clear();
}

void CorythosaurusGame2::UnInitScene() {
    _guage->object->SetActive(false);
}
