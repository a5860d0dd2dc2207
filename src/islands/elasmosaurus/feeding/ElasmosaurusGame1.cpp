/*
 * Brings up sea items from a pool on an interval timer and turns taps on them into steps of a
 * gauge. A tap runs from `OnItemPress`, which marks and shrinks the item, to `Eaten`, which sends
 * out the neck and counts, and on to `StepGauge`. The full gauge calls `OnFullCharged`, whose
 * ending stops the timer and the sea sound and takes the taps off the items. `_gameStart`, set as
 * the swim in ends, gates the tap marks and the idle hint, but not the eating.
 */
#include "islands/elasmosaurus/feeding/ElasmosaurusGame1.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/UserInputController.h"

using namespace Tovan;
using namespace TovanUtilsQel;

namespace {

/// Of a step of the gauge.
constexpr float GAUGE_STEP_SECONDS = 0.1f;
/// The sea's murmur comes again after a pause between these, in seconds.
constexpr float SEA_PAUSE_MIN = 2;
constexpr float SEA_PAUSE_MAX = 3;
/// Of the fade of a tapped item.
constexpr float TAPPED_FADE_SECONDS = 1;
/// The pooled items are drawn at these orders and up, in pool order.
constexpr int FIRST_ITEM_ORDER = 2;

}  // namespace

void ElasmosaurusGame1::Awake() {
    _guage->onFullCharged.Listen(this, &ElasmosaurusGame1::OnFullCharged);
}

void ElasmosaurusGame1::Start() {
    bgUserInput->onPressed.Listen(this, &ElasmosaurusGame1::OnBackgroundPress);

    _timer = QelUtils::GenerateTimerObj("ItemGenTimer", object);
    _timer->OnIntervalAction.Listen(this, &ElasmosaurusGame1::OnTimerIntervalAction);
    _timer->Init();

    _itemPool = QelUtils::GenerateObjectPool(object, "itemObjectPool");
    _itemPool->Init(_gameData->itemPrf.Top(), _itemPool->object, _gameData->poolSize);
    // Gives each copy an order of its own: a pool of 10 takes the orders 2 to 11.
    int order = FIRST_ITEM_ORDER;
    for (const Ref<SceneObject>& copy : _itemPool->PoolList()) {
        copy->GetComponent<SortingGroup>()->order = order++;
        const Ref<ElasmosaurusGame1_item> item = copy->GetComponent<ElasmosaurusGame1_item>();
        item->_gameData = _gameData;  // the data names the template, so the template cannot name the data
        item->ItemUserInput()->onPressed.Listen(this, &ElasmosaurusGame1::OnItemPress);
    }
    // Has to follow the loop, which gives the items the orders to sort by.
    UserInputController::Instance()->SortingByOrderLayer();

    _timer->StartInterval(_gameData->itemGenstartDelay, _gameData->itemGenInterval,
                          _gameData->itemGenIntervalDeviation);
    elasmo->IntroEnter(_gameData->ElasmoStartPos(), _gameData->ElasmoEndPos(), _gameData->ElasmoEnterSpeed(),
                       {this, &ElasmosaurusGame1::PlayStart});
    // The gauge, the narration and the idle watch come as the swim in ends.
    const float swim = glm::distance(_gameData->ElasmoStartPos(), _gameData->ElasmoEndPos()) /
                       std::max(_gameData->ElasmoEnterSpeed(), 1.f);
    // A swim of 600 units at a speed of 200 makes `swim` 3 s. A speed below 1 counts as 1 in that
    // sum, so a speed of 0 does not divide by zero.
    Open({.controls = {_guage->object},
          .controlsAt = swim,
          .lines = {{.key = "narr", .at = swim}},
          .idle = {{.at = swim, .seconds = _gameData->noTouchDuration}}});
    cPlayBubbleSound = StartRoutine(CPlayBubbleSound());
}

void ElasmosaurusGame1::PlayStart() {
    // Items take taps during the swim too, so the check keeps play from opening once an ending has
    // begun.
    if (!IsEnding()) _gameStart = true;
}

void ElasmosaurusGame1::Update() {
    CachingGameData();
}

// Runs every frame, so the markers follow changes to the tuning and moves of the game object. With
// 4 markers and 6 spots, only the first 4 spots are marked.
void ElasmosaurusGame1::CachingGameData() {
    const auto& spots = _gameData->itemGenerationPositions;
    const size_t count = std::min(itemGenSpots.size(), spots.size());
    for (size_t i = 0; i < count; ++i) itemGenSpots[i]->SetPosition(object->TransformPoint(spots[i]));
}

// Has no end of its own; `EndGame` stops it through its handle.
Routine ElasmosaurusGame1::CPlayBubbleSound() {
    while (true) {
        Extensions::PlaySoundEffect(soundScData, "sea");
        co_await Seconds(Random::Range(SEA_PAUSE_MIN, SEA_PAUSE_MAX));
    }
}

void ElasmosaurusGame1::OnBackgroundPress(const UserInputEventData& data) {
    if (_gameStart) ShowTapMark(data);
}

void ElasmosaurusGame1::OnTimerIntervalAction(float, int) {
    _itemPool->ShowPoolObject();
}

void ElasmosaurusGame1::ShowIdleHint() {
    // An elasmosaurus that is already angry is not made so again; a tap on an item calms it.
    if (!_gameStart || elasmo->Angry()) return;
    elasmo->AngryAction();
    idleHint.Speak();
}

// Eating

void ElasmosaurusGame1::OnItemPress(const UserInputEventData& data) {
    const Vec2 at = PointerExtensionMethod::WrapPointer(data.pointer).worldPosition;
    // A tap this far left does not count as activity either: the idle watch runs on.
    if (at.x < MIN_TAP_X) return;
    idleHint.StopSpeaking();
    idleHint.Restart();
    if (elasmo->Angry()) elasmo->IdleAction();

    const Ref<ElasmosaurusGame1_item> item = data.userInput->GetComponent<ElasmosaurusGame1_item>();
    // Checked only after the idle watch is restarted, so a tap on an item already eaten still
    // counts as activity. While the elasmosaurus is in defeat, no item can be eaten.
    if (item->Eatten() || item->IsDie() || elasmo->IsDefeat()) return;
    // Set at the tap, not when the shrink ends, so a second tap in between cannot count the item
    // twice.
    item->SetEatten(true);
    if (item->ItemType() == EElasmosaurusGame1_itemType::Negative) {
        TovanEffect::instance()->ShowEffect(at);
        elasmo->SetDefeat(true);
    } else {
        TovanEffect::instance()->ShowBling(at, true, 100, 1, 0, 1, TovanEffect::EffectColorType::None);
    }

    // Comes before the shrink starts, since that tween takes the same id and would be killed along
    // with the others.
    Tweens::Kill(item);
    QelUtils::FadeChildren(item->object, 0, TAPPED_FADE_SECONDS, {}, false);
    // Copied for the lambda, which runs after `data` has gone. The position is worked out again at
    // that time, so the neck aims at the pointer as the shrink ends, not at `at`.
    const PointerRef pointer = data.pointer;
    Animate(item->object)
        .Scale(_gameData->itemEattenEndScale)
        .Over(_gameData->itemEattenDuration, _gameData->itemEattenEase)
        .Id(item)
        .OnComplete(this,
                    [this, item, pointer] { Eaten(item, PointerExtensionMethod::WrapPointer(pointer).worldPosition); });
}

void ElasmosaurusGame1::Eaten(Ref<ElasmosaurusGame1_item> item, Vec2 at) {
    elasmo->StretchNeck(item, at);
    if (item->ItemType() == EElasmosaurusGame1_itemType::Positive) {
        ++_curAcquriedFish;
        StepGauge(1);
        ChangeFishGenInterval(_curAcquriedFish);
    } else {
        _curAcquriedFish = std::max(0, _curAcquriedFish - 1);
        StepGauge(-1);
    }
}

void ElasmosaurusGame1::StepGauge(int step) {
    // Once full, the gauge stays full: a late urchin would otherwise let a late fish fill it again.
    if (IsEnding()) return;
    // With `maxNumOfFish` at 20 a step is 0.05. Anything below 1 counts as 1, so a single fish
    // then fills the gauge.
    const float change = static_cast<float>(step) / std::max(1.f, _gameData->maxNumOfFish);
    if (_guage->object->IsActive()) {
        _guage->AddProgress(change, GAUGE_STEP_SECONDS);
    } else {
        // A hidden gauge takes its value directly, without the timed step. The clamp holds an
        // urchin's step at 0 when nothing has been gained yet.
        _guage->SetValue(std::clamp(_guage->Value() + change, 0.f, 1.f));
    }
}

void ElasmosaurusGame1::ChangeFishGenInterval(int fishCnt) {
    // Equality is enough, as the count rises by one at a time. Falling to 14 does not slow the
    // fish again, and coming back to 15 sets the same values.
    if (fishCnt == SPEED_UP_COUNT) _timer->SetIntervalTime(SPEED_UP_INTERVAL, SPEED_UP_DEVIATION);
}

// The end

void ElasmosaurusGame1::OnFullCharged() {
    // Ends the tap marks and idle hints, which both ask for this flag.
    _gameStart = false;
    StartEnding(EndGame());
}

Routine ElasmosaurusGame1::EndGame() {
    cPlayBubbleSound.Stop();
    _timer->Stop();
    for (const Ref<SceneObject>& copy : _itemPool->PoolList()) {
        // Stops new taps only. An item tapped just before may still finish its shrink and reach
        // `Eaten`, where `StepGauge` leaves the gauge alone.
        copy->GetComponent<ElasmosaurusGame1_item>()->ItemUserInput()->onPressed.Remove(
            this, &ElasmosaurusGame1::OnItemPress);
        QelUtils::FadeChildren(copy, 0, _gameData->fadeOutItemTime, {}, false);
    }
    FadeOutUi(_guage->object);
    co_await Seconds(_gameData->showTwinkleDelay);
    TovanEffect::instance()->ShowTwinkle(true);
    // `Clear` is handed over as a callback, so `HappyAction` decides when it is called.
    co_await elasmo->HappyAction({this, &Minigame::Clear});
}
