/*
 * Runs the stage from the first falling item to the ending. The timer's ticks bring items out of
 * the pool; `Update` sinks those that reach their band, while `OnItemPress` sends a stone to the
 * mouth or sets off a bomb. Swallowed stones and bomb hits both end in `StepGauge`, and the gauge,
 * once full, calls `FinishGame`. An item's flags settle which path has it: once sunk or taken, it
 * is passed over by the other. The fall and the flight bear the item as id, so that one kill ends
 * either.
 */
#include "islands/elasmosaurus/waves/ElasmosaurusGame2.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "islands/elasmosaurus/IslandTools.h"
#include "islands/elasmosaurus/waves/ElasmosaurusGame2_WaveColEffect.h"

using ElasmosaurusTools::SecondsFor;

using namespace Tovan;
using namespace TovanUtilsQel;

namespace {

constexpr float GAUGE_STEP_SECONDS = 0.1f;
/// The pauses between waves and between rockfalls, in seconds.
constexpr float WAVE_PAUSE_MIN = 3;
constexpr float WAVE_PAUSE_MAX = 5;
constexpr float COLLAPSE_PAUSE_MIN = 4;
constexpr float COLLAPSE_PAUSE_MAX = 7;

}  // namespace

void ElasmosaurusGame2::Awake() {
    _guage->onFullCharged.Listen(this, &ElasmosaurusGame2::FinishGame);
}

void ElasmosaurusGame2::Start() {
    bgUserInput->onReleased.Listen(this, &ElasmosaurusGame2::OnBackgroundRelease);

    _timer = QelUtils::GenerateTimerObj("ItemGenTimer", object);
    _timer->OnIntervalAction.Listen(this, &ElasmosaurusGame2::OnTimerIntervalAction);
    _timer->Init();

    _itemPool = QelUtils::GenerateObjectPool(object, "itmeObjectPool");
    _itemPool->Init(_gameData->itemPrf.Top(), _itemGenerationAreaCollider->object, _gameData->poolSize);
    // Pooled items are reused, so one listener for each, added here, serves all their falls;
    // `EndGame` removes it from the same list.
    for (const Ref<SceneObject>& copy : _itemPool->PoolList()) {
        const Ref<ElasmosaurusGame2_Item> item = copy->GetComponent<ElasmosaurusGame2_Item>();
        item->_gameData = _gameData;  // the data names the template, so the template cannot name the data
        item->ItemUserInput()->onPressed.Listen(this, &ElasmosaurusGame2::OnItemPress);
    }
    // After the pool is made, so that its container is in place before the timer can bring out the
    // first item.
    CachingGameData();

    // Items fall from the start; they sink, and the gauge shows, from the play start on.
    _timer->StartInterval(_gameData->itemGenstartDelay, _gameData->itemGenInterval,
                          _gameData->itemGenIntervalDeviation);
    const float playAt = _gameData->gameStartDelay;
    Open({.controls = {_guage->object},
          .controlsAt = playAt,
          .steps = {{playAt, {this, &ElasmosaurusGame2::PlayStart}}},
          .lines = {{.key = "narr", .at = playAt}},
          .idle = {{.at = IDLE_WATCH_DELAY, .seconds = _gameData->noTouchDuration}}});
    cPlayWaveSound = StartRoutine(CPlayWaveSound());
    cPlayCollapseSound = StartRoutine(CPlayCollapseSound());
}

void ElasmosaurusGame2::PlayStart() {
    if (!IsEnding()) _gameStart = true;
}

void ElasmosaurusGame2::ShowIdleHint() {
    // The anger doubles as a mark that the hint has been given: it is not repeated until an item
    // press ends the anger.
    if (!_gameStart || elasmo->Angry()) return;
    elasmo->AngryAction();
    idleHint.Speak();
}

void ElasmosaurusGame2::Update() {
    CachingGameData();
    if (_gameStart) CheckItemCollision();
}

void ElasmosaurusGame2::CachingGameData() {
    const Rect& area = _gameData->itemGenerationAreaRt;
    _itemGenerationAreaCollider->size = area.Size();
    _itemGenerationAreaCollider->object->SetLocalPosition(area.Center());
    const size_t bands = std::min(waveColliders.size(), _gameData->waveColliders.size());
    for (size_t i = 0; i < bands; ++i) waveColliders[i]->SetValue(_gameData->waveColliders[i]);
    if (_itemPool) _itemPool->object->SetLocalPosition(_gameData->itemGenerationSpot);
}

Routine ElasmosaurusGame2::CPlayWaveSound() {
    while (true) {
        Extensions::PlaySoundEffect(soundScData, "wave");
        co_await Seconds(Random::Range(WAVE_PAUSE_MIN, WAVE_PAUSE_MAX));
    }
}

Routine ElasmosaurusGame2::CPlayCollapseSound() {
    while (true) {
        Extensions::PlaySoundEffect(soundScData, "collapse");
        co_await Seconds(Random::Range(COLLAPSE_PAUSE_MIN, COLLAPSE_PAUSE_MAX));
    }
}

void ElasmosaurusGame2::OnBackgroundRelease(const UserInputEventData& data) {
    if (_gameStart) ShowTapMark(data);
}

void ElasmosaurusGame2::OnTimerIntervalAction(float tick, int) {
    Log::Info("item tick at {}", tick);
    _itemPool->ShowPoolObject();
}

// The waves

void ElasmosaurusGame2::CheckItemCollision() {
    for (const Ref<ElasmosaurusGame2_WaveColliderMbr>& band : waveColliders) {
        const Rect water = band->Collider()->Bounds();
        for (const Ref<SceneObject>& copy : _itemPool->PoolList()) {
            const Ref<ElasmosaurusGame2_Item> item = copy->GetComponent<ElasmosaurusGame2_Item>();
            // A tapped stone on its way to the mouth, or a bomb going off, is no longer falling.
            if (!item->IsUse() || item->IsDie() || item->Eatten()) continue;
            // An item sinks only in the band of its own order: one of order 2 falls through the
            // band of order 0 and goes on.
            if (item->LayerOrder() != band->layerOrder || !item->Collider()->Bounds().Intersects(water)) continue;
            // Marked at once, so that neither the next frame nor a press takes it again while the
            // splash waits.
            item->SetDie(true);
            // Order and scale are taken now, the position only after the wait, so the splash comes
            // where the item has got to by then.
            const int order = band->layerOrder;
            const float scale = item->ScaleValue();
            Sequence(this).Wait(_gameData->waveEffectDealy).Call([this, item, order, scale] {
                GenerateWaveColEffect(item->object->Position(), order, scale);
            });
        }
    }
}

void ElasmosaurusGame2::GenerateWaveColEffect(Vec2 position, int layerOrder, float scaleValue) {
    Extensions::PlaySoundEffect(soundScData, "drop");
    // Under the stage rather than at the top of the scene, so that a splash slides out and goes with it.
    const Ref<ElasmosaurusGame2_WaveColEffect> splash = Instantiate(_gameData->waveColEffectPrf.Top(), object, position)
                                                            ->GetComponent<ElasmosaurusGame2_WaveColEffect>();
    splash->object->SetLocalScale(scaleValue);
    splash->PlayEffect(layerOrder);
}

// Tapping

void ElasmosaurusGame2::OnItemPress(const UserInputEventData& data) {
    // A press that is turned away below still counts as activity: it silences and restarts the
    // hint and ends the anger.
    idleHint.StopSpeaking();
    idleHint.Restart();
    if (elasmo->Angry()) elasmo->IdleAction();

    const Ref<ElasmosaurusGame2_Item> item = data.userInput->GetComponent<ElasmosaurusGame2_Item>();
    if (item->Eatten() || item->IsDie() || elasmo->IsDefeat()) return;
    item->SetEatten(true);
    const Vec2 at = PointerExtensionMethod::WrapPointer(data.pointer).worldPosition;
    const bool isBomb = item->ItemType() == EElasmosaurusGame2_itemType::Negative;
    if (isBomb) {
        // Set at the press, not at the hurt, so further presses are ignored through the blast's
        // wait as well. With a `defeatDelay` of 0.5 and a longer blast they count again about 1.5
        // seconds after the press: 0.5 to `Hurt`, then the second in `Recover`.
        elasmo->SetDefeat(true);
        TovanEffect::instance()->ShowEffect(at);
    } else {
        TovanEffect::instance()->ShowBling(at, true, 100, 1, 0, 1, TovanEffect::EffectColorType::None);
    }

    // The fall has to end first: it would pull against the flight, and its completion would hide
    // the item on the way.
    Tweens::Kill(item);
    if (isBomb) {
        Extensions::PlaySoundEffect(soundScData, "bomb");
        item->BumbEffect(elasmo->LayerOrder(), {this, [this, item] { Hurt(item); }},
                         {item, &ElasmosaurusGame2_Item::Hide});
        return;
    }
    const Vec2 mouth = elasmo->mouthSpot->Position();
    const float seconds = SecondsFor(glm::distance(item->object->Position(), mouth), _gameData->mouthMoveSpeed);
    Animate(item->object).Position(mouth).Over(seconds, _gameData->MouthMoveEaseType).Id(item);
    Animate(item->object)
        .Scale(_gameData->itemMouthEndScale)
        .Over(seconds, _gameData->MouthMoveEaseType)
        .Id(item)
        .OnComplete(this, [this, item] { Swallow(item); });
    Extensions::PlaySoundEffect(soundScData, "touch", 0, true);
    // The eating starts half-way through the flight, the count only at its end, in `Swallow`.
    Sequence(item).Wait(seconds / 2).Call([this, item] { elasmo->Eat(item); }).Id(item);
}

void ElasmosaurusGame2::Swallow(Ref<ElasmosaurusGame2_Item> item) {
    ++_curAcquriedStone;
    Log::Info("stones {}", _curAcquriedStone);
    StepGauge(1);
    item->Hide();
    UpdateItemGenInterval(_curAcquriedStone);
}

void ElasmosaurusGame2::Hurt(Ref<ElasmosaurusGame2_Item> item) {
    _curAcquriedStone = std::max(0, _curAcquriedStone - 1);
    Log::Info("stones {}", _curAcquriedStone);
    StepGauge(-1);
    elasmo->Eat(item);
}

void ElasmosaurusGame2::StepGauge(int step) {
    // Once full, the gauge stays full: a late bomb would otherwise let a late stone fill it a second time.
    if (IsEnding()) return;
    // With `maxNumOfStone` at 20 a step is 0.05 of the gauge; the floor of 1 prevents a division
    // by zero.
    const float change = static_cast<float>(step) / std::max(1.f, _gameData->maxNumOfStone);
    // Presses count before the gauge is shown too; then the value is set outright and clamped, so
    // a bomb at 0 leaves it at 0.
    if (_guage->object->IsActive()) {
        _guage->AddProgress(change, GAUGE_STEP_SECONDS);
    } else {
        _guage->SetValue(std::clamp(_guage->Value() + change, 0.f, 1.f));
    }
}

void ElasmosaurusGame2::UpdateItemGenInterval(int curAcquriedStone) {
    // Tested for equality, so a bomb does not slow the spawning: from 8 down to 7 the faster
    // interval stays, and the return to 8 sets the same one again.
    if (curAcquriedStone == SPEED_UP_1_COUNT) {
        Log::Info("fage1");
        _timer->SetIntervalTime(SPEED_UP_1_INTERVAL, SPEED_UP_1_DEVIATION);
    } else if (curAcquriedStone == SPEED_UP_2_COUNT) {
        Log::Info("fage2");
        _timer->SetIntervalTime(SPEED_UP_2_INTERVAL, SPEED_UP_2_DEVIATION);
    }
}

// The end

void ElasmosaurusGame2::FinishGame() {
    // Ends the sinking, the hints and the tap marks before the ending's routine starts.
    _gameStart = false;
    StartEnding(EndGame());
}

Routine ElasmosaurusGame2::EndGame() {
    cPlayWaveSound.Stop();
    cPlayCollapseSound.Stop();
    _timer->Stop();
    // Items still on the stage lose their listener as they start to fade, so a late press can no
    // longer move the gauge.
    for (const Ref<SceneObject>& copy : _itemPool->PoolList()) {
        copy->GetComponent<ElasmosaurusGame2_Item>()->ItemUserInput()->onPressed.Remove(
            this, &ElasmosaurusGame2::OnItemPress);
        QelUtils::FadeChildren(copy, 0, _gameData->fadeOutItemTime);
    }
    cliffSkelAni->ClearTracks();
    cliffSkelAni->SetToSetupPose();
    FadeOutUi(_guage->object);
    co_await Seconds(_gameData->showTwinkleDelay);
    TovanEffect::instance()->ShowTwinkle(true);
    Extensions::PlaySoundEffect(soundScData, "ending");
    co_await elasmo->HappyAction({this, &Minigame::Clear});
}
