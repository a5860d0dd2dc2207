#include "islands/elasmosaurus/stomach/ElasmosaurusGame3.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/UserInputController.h"
#include "foundation/util/Util.h"
#include "islands/elasmosaurus/IslandTools.h"

using ElasmosaurusTools::SecondsFor;

using namespace Tovan;
using namespace TovanUtilsQel;

namespace {

constexpr float FULL_TURN = 360;
/// The arrow's size at rest, and the width below which each narrowing sounds.
constexpr Vec2 ARROW_SIZE{256, 128};
constexpr float ARROW_SOUND_WIDTH = 220;
/// Above Bumo, where the arrow points down at him.
constexpr Vec2 ARROW_ABOVE_BUMO{0, 230};
/// Of the fish's fade at the end, and the wait before the cheer.
constexpr float FISH_FADE_SECONDS = 1;
constexpr float BEFORE_CHEER = 1.5f;

}  // namespace

void ElasmosaurusGame3::Awake() {
    fishList.reserve(std::max(0, _gameData->maxNumOfFish));
    bumo->OnBumoRollingStone = {this, &ElasmosaurusGame3::OnBumoRollingStone};
    bumo->OnBumoRollingStart = {this, &ElasmosaurusGame3::OnBumoRollingStoneStart};
    bumo->OnBumoRollingEnd = {this, &ElasmosaurusGame3::OnBumoRollingStoneEnd};
    for (const Ref<UserInput>& area : bgTouchInputs) area->onPressed.Listen(this, &ElasmosaurusGame3::OnTouchStomach);
}

void ElasmosaurusGame3::Start() {
    SetStomachAnimation();
    _timer = QelUtils::GenerateTimerObj("ItemGenTimer", object);
    _timer->OnIntervalAction.Listen(this, &ElasmosaurusGame3::OnTimerIntervalAction);
    _timer->Init();
    const float playAt = _gameData->gameStartDelay;
    Open({.steps = {{playAt, {this, &ElasmosaurusGame3::PlayStart}}},
          .lines = {{.key = "narr", .at = playAt}},
          .idle = {{.at = IDLE_WATCH_DELAY, .seconds = _gameData->noTouchDuration}}});
}

void ElasmosaurusGame3::PlayStart() {
    if (IsEnding()) return;
    _gameStart = true;
    _timer->StartInterval(_gameData->itemGenstartDelay, _gameData->itemGenInterval,
                          _gameData->itemGenIntervalDeviation);
}

// The hint: the arrow over Bumo, the fish pulsing and Ottu's voice, until the child rolls Bumo or taps a fish

void ElasmosaurusGame3::WatchRest() {
    idleHint.Watch(_gameData->noTouchDuration, {this, &ElasmosaurusGame3::ShowIdleHint});
}

void ElasmosaurusGame3::ShowIdleHint() {
    // Rolling is no rest: its end counts the rest anew.
    if (!_gameStart || isMoveBumo) return;
    StartArrowAni();
    StartFishDelayAction();
    idleHint.Speak();
}

void ElasmosaurusGame3::StopHint() {
    StopArrowAni();
    StopFishDelayAction();
    idleHint.StopSpeaking();
}

void ElasmosaurusGame3::StartArrowAni() {
    const Ref<SceneObject> arrow = _arrowSRr->object;
    arrow->SetPosition(bumo->object->Position() + ARROW_ABOVE_BUMO);
    arrow->SetActive(true);
    Animate(_arrowSRr)
        .Size({_gameData->arrowScalingEndScaleXvalue, ARROW_SIZE.y})
        .Over(_gameData->arrowScalingDuration, _gameData->arrowEaseType)
        .Loops(Tween::FOREVER, LoopType::Yoyo)
        .Id("arrow")
        .OnStep(this, &ElasmosaurusGame3::OnArrowStep);
}

void ElasmosaurusGame3::OnArrowStep() {
    if (!Util::instance()->isEnd && _arrowSRr->Size().x < ARROW_SOUND_WIDTH) {
        Extensions::PlaySoundEffect(soundScData, "arrow");
    }
}

void ElasmosaurusGame3::StopArrowAni() {
    _arrowSRr->object->SetActive(false);
    Tweens::Kill("arrow");
    _arrowSRr->SetSize({ARROW_SIZE.x, _arrowSRr->Size().y});
}

void ElasmosaurusGame3::StartFishDelayAction() {
    for (const Ref<ElasmosaurusGame3_fish>& fish : fishList) {
        if (!fish->IsDie()) fish->StartDelayAction();
    }
}

void ElasmosaurusGame3::StopFishDelayAction() {
    for (const Ref<ElasmosaurusGame3_fish>& fish : fishList) fish->StopDelayAction();
}

// The tummy

void ElasmosaurusGame3::SetStomachAnimation() {
    switch (_eStomachAnimationType) {
        case EElasmosaurusGame3_stomachAnimationType::Punch:
            // A period of 0 would punch every frame.
            if (_gameData->stomachRepeatInterval > 0) {
                InvokeRepeating("StomachAnipunch", _gameData->stomachAniStartDelay, _gameData->stomachRepeatInterval);
            }
            return;
        case EElasmosaurusGame3_stomachAnimationType::Scaling:
            Invoke("StomachAniScaling", _gameData->stomachAniStartDelay);
            return;
        default:
            return;
    }
}

void ElasmosaurusGame3::StomachAnipunch() {
    PushEveryFish();
    const float punch = _gameData->stomachPunchEndScaleValue;
    Animate(_stomach)
        .PunchScale(Vec2(punch), _gameData->stomachPunchVibrato, _gameData->stomachElasticity)
        .Over(_gameData->stomachPunchDuration);
}

void ElasmosaurusGame3::StomachAniScaling() {
    Animate(_stomach)
        .Scale(_gameData->stomachScalingEndScaleValue)
        .Over(_gameData->stomachScalingDuration)
        .Loops(Tween::FOREVER, LoopType::Yoyo)
        .OnStep(this, &ElasmosaurusGame3::PushEveryFish);
}

void ElasmosaurusGame3::PushEveryFish() {
    for (const Ref<ElasmosaurusGame3_fish>& fish : fishList) fish->addForceToFish(_gameData->fishAddForce);
}

// The fish

void ElasmosaurusGame3::OnTimerIntervalAction(float, int) {
    if (std::ssize(fishList) >= _gameData->maxNumOfFish) return;
    const Ref<ElasmosaurusGame3_fish> fish =
        Instantiate(_gameData->itemPrf.Top(), _fishGenSpot)->GetComponent<ElasmosaurusGame3_fish>();
    fishList.push_back(fish);
    fish->object->SetLocalPosition({0, 0});
    fish->object->SetRotation(Random::Range(0.f, FULL_TURN));
    fish->_gameData = _gameData;
    fish->OnFishDie = {this, &ElasmosaurusGame3::OnFishDie};
    fish->OnFishTouch = {this, &ElasmosaurusGame3::OnFishTouch};
    fish->Init();
    Extensions::PlaySoundEffect(soundScData, "fishin");
    UserInputController::Instance()->SortingByOrderLayer();
}

void ElasmosaurusGame3::OnFishTouch(Ref<ElasmosaurusGame3_fish> fish) {
    if (bumo->IsRolling() && bumo->IsDragged()) return;
    bumo->OnAutoMoveEndBumo();
    Log::Info("touch finish");
    Tweens::Kill("bumoMove");
    const Vec2 offset = bumo->IsRightDir() ? BUMO_OFFSET : Vec2(-BUMO_OFFSET.x, BUMO_OFFSET.y);
    bumo->object->SetPosition(fish->object->Position() + offset);
    // Each touch counts the child's rest anew.
    WatchRest();
    StopHint();
    Log::Info("fish touch");
    bumo->PlayAct();
    Extensions::PlaySoundEffect(soundScData, "stone");
    TovanEffect::instance()->ShowBling(fish->object->Position(), true, 100, 1, 0, 1,
                                       TovanEffect::EffectColorType::None);
}

void ElasmosaurusGame3::OnFishDie(Ref<ElasmosaurusGame3_fish> fish) {
    ++_curAcquriedFish;
    if (_curAcquriedFish == _gameData->maxNumOfFish && _gameStart) {
        _gameStart = false;
        Tweens::Kill("bumoMove");
        bumo->StopMove();
        StartEnding(EndingAction());
    }
    Sequence(this).Wait(_gameData->fishDiedAndClearTerm).Call([this, fish] { OnClearAwayFish(fish); });
}

void ElasmosaurusGame3::OnClearAwayFish(Ref<ElasmosaurusGame3_fish> fish) {
    Extensions::PlaySoundEffect(soundScData, "fish");
    for (const Ref<SceneObject>& piece : fish->fishParts) {
        if (piece) SendPiece(piece, true);
    }
    Extensions::PlaySoundEffect(soundScData, "fishout");
}

void ElasmosaurusGame3::ClearAwayFish() {
    for (const Ref<ElasmosaurusGame3_fish>& fish : fishList) {
        for (const Ref<SceneObject>& piece : fish->fishParts) {
            if (piece) SendPiece(piece, false);
        }
    }
}

void ElasmosaurusGame3::SendPiece(Ref<SceneObject> piece, bool isHeld) {
    if (isHeld) {
        const Ref<RigidBody> body = piece->GetComponent<RigidBody>();
        body->simulated = false;
        body->isKinematic = true;
    }
    const Vec2 first = _exitTr->Position();
    const Vec2 last = _exitTr2->Position();
    const float speed = _gameData->endItemMoveSpeed;
    Sequence(piece)
        .Append(Animate(piece).Position(first).Over(SecondsFor(glm::distance(piece->Position(), first), speed)))
        .Append(Animate(piece).Position(last).Over(SecondsFor(glm::distance(first, last), speed)));
}

// Bumo

void ElasmosaurusGame3::OnTouchStomach(const UserInputEventData& data) {
    if (!_gameStart) return;
    bumo->OnAutoMoveEndBumo();
    Tweens::Kill("bumoMove");
    Vec2 target = PointerExtensionMethod::WrapPointer(data.pointer).worldPosition;
    bumo->TurnTowards(target.x);
    target += bumo->IsRightDir() ? BUMO_OFFSET : Vec2(-BUMO_OFFSET.x, BUMO_OFFSET.y);
    bumo->OnAutoMoveStartBumo();
    Animate(bumo->object)
        .Position(target)
        .Over(SecondsFor(glm::distance(bumo->object->Position(), target), BUMO_MOVE_SPEED))
        .Id("bumoMove")
        .OnComplete(bumo, &ElasmosaurusGame3_bumo::OnAutoMoveEndBumo);
}

void ElasmosaurusGame3::OnBumoRollingStoneStart(Ref<ElasmosaurusGame3_bumo>) {
    isMoveBumo = true;
    idleHint.StopWatching();
    StopHint();
    PlayStoneSound();
}

void ElasmosaurusGame3::OnBumoRollingStoneEnd(Ref<ElasmosaurusGame3_bumo>) {
    isMoveBumo = false;
    WatchRest();
    StopStoneSound();
}

void ElasmosaurusGame3::OnBumoRollingStone(Ref<ElasmosaurusGame3_bumo>) {
    const Rect stone = bumo->bumoColCollider->Bounds();
    for (const Ref<ElasmosaurusGame3_fish>& fish : fishList) {
        if (fish->IsDie() || fish->CoolTime()) continue;
        if (!fish->GetComponent<CircleCollider>()->Bounds().Intersects(stone)) continue;
        TovanEffect::instance()->ShowBling(fish->object->Position(), true, 100, 1, 0, 1,
                                           TovanEffect::EffectColorType::None);
        fish->OnFishDefeat();
        return;
    }
}

void ElasmosaurusGame3::PlayStoneSound() {
    if (!_gameStart) return;
    cPlayStoneSound.Stop();
    cPlayStoneSound = StartRoutine(CPlayStoneSound());
}

void ElasmosaurusGame3::StopStoneSound() {
    cPlayStoneSound.Stop();
}

Routine ElasmosaurusGame3::CPlayStoneSound() {
    while (true) {
        Extensions::PlaySoundEffect(soundScData, "stone");
        co_await Seconds(STONE_SOUND_SECONDS);
    }
}

// The end

Routine ElasmosaurusGame3::EndingAction() {
    StopStoneSound();
    bumo->OnAutoMoveEndBumo();
    Tweens::Kill("bumoMove");
    StopHint();
    for (const Ref<ElasmosaurusGame3_fish>& fish : fishList) QelUtils::FadeChildren(fish->object, 0, FISH_FADE_SECONDS);
    co_await Seconds(BEFORE_CHEER);
    TovanEffect::instance()->ShowTwinkle(true);
    Extensions::PlaySoundEffect(soundScData, "ending0");
    bumo->HappyAction();
    co_await Seconds(_gameData->endingDuration);
    Clear();
}
