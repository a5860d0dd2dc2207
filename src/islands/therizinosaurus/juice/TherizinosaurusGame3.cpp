/*
 * Runs the juice game from the tutorial through the slicing to the drinking. Two flags,
 * bTutorialStart and bGameStart, gate the input handlers and Update; while both are false, touches
 * do nothing. Update follows the held finger and passes its place to CheckFruit, which starts the
 * slicing and leaves callbacks on the fruit. Those callbacks pour the juice, change the score or
 * shake the panel, and MoveGauges then draws the sliders towards the score. Juice that arrives at
 * a full gauge stops play and starts the DrinkJuice routine, which ends in Clear.
 */
#include "islands/therizinosaurus/juice/TherizinosaurusGame3.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/PointerExtensionMethod.h"
#include "foundation/pool/TovanObjectPool.h"
#include "foundation/timing/StockWatchMbr.h"
#include "foundation/timing/TimerMbr.h"
#include "islands/therizinosaurus/TherizinosaurusConst.h"
#include "islands/therizinosaurus/juice/TherizinosaurusGame3_fruit.h"
#include "islands/therizinosaurus/juice/TherizinosaurusGame3_therizino.h"

using namespace Tovan;
using namespace TovanQel;
using namespace TovanUtilsQel;

namespace {

constexpr float TUTORIAL_FIRST_LINE = 3, TUTORIAL_SECOND_LINE = 2;
constexpr float BEFORE_DRINK_NARRATION = 2;
constexpr float GAUGE_FADE_IN = 1, FRUIT_FADE_OUT = 1, GAUGE_FADE_OUT = 1;
constexpr float GAUGE_RATE = 100;
/// A gauge this close to its target shows the target: at high frame rates the approach would stall just below it.
constexpr float GAUGE_SNAP = 1e-4f;
constexpr float PANEL_SHAKE_SECONDS = 0.2f;
constexpr int PANEL_SHAKE_VIBRATO = 5;
constexpr float CUP_BOUNCE_SECONDS = 0.5f;
constexpr int CUP_BOUNCE_VIBRATO = 10;

}  // namespace

void TherizinosaurusGame3::Start() {
    // Its place in the stage: the stage may still be sliding in, so a world position would be off by the slide.
    panelOriginPos = gamePanel->LocalPosition();
    // This value is static and outlives the game, so a power raised in an earlier round has to be
    // put back here.
    TherizinosaurusConst::Game3_fruit_add_power = LAUNCH_POWER;
    for (const Ref<UserInput>& input : {_bgUserInput, _tutorialInputj}) {
        input->onPressed.Listen(this, &TherizinosaurusGame3::OnPressBg);
        input->onReleased.Listen(this, &TherizinosaurusGame3::OnReleaseBg);
    }
    // Both inputs share the same handlers. The background one stays off until GameStart, so the
    // tutorial is played through its own input.
    _bgUserInput->SetEnabled(false);
    _tutorialInputj->object->SetActive(true);

    _timer = QelUtils::GenerateTimerObj("ItemGenTimer", object);
    _timer->OnIntervalAction.Listen(this, &TherizinosaurusGame3::OnTimerIntervalAction);
    _timer->Init();
    stockWatch = QelUtils::GenerateStockWatchObj("StackWatch", object);
    _itemPool = QelUtils::GenerateObjectPool(object, "itmeObjectPool");
    _itemPool->Init(_gameData->_fruitPrf.Top(), _fruitGenerateArea, _gameData->_fruitsPoolSize);

    fruitObjList = _itemPool->PoolList();
    // The tutorial fruit joins this list but not the pool's. Being last, it also gets the highest
    // sorting order below, in front of the pooled fruit.
    fruitObjList.push_back(_tutorialFruit->object);
    for (size_t i = 0; i < fruitObjList.size(); ++i) {
        const Ref<TherizinosaurusGame3_fruit> fruit = fruitObjList[i]->GetComponent<TherizinosaurusGame3_fruit>();
        fruit->_gameData = _gameData;  // the data names the template, so the template cannot name the data
        fruit->genSpots = fruitGenSpots;
        if (const Ref<SortingGroup> group = fruitObjList[i]->GetComponent<SortingGroup>())
            group->order = static_cast<int>(i);
    }
    StartRoutine(
        QelUtils::CDelayAction(_gameData->_gameTutorialStartDelay, {this, [this] { StartRoutine(CStartTutorial()); }}));
}

// The flag is set before the first line is spoken, so the child may slice during the narration.
// The hand's sound waits for isNarrEnd, 3 + 2 = 5 seconds later.
Routine TherizinosaurusGame3::CStartTutorial() {
    Extensions::PlaySoundEffect(soundScData, "narr", 0);
    bTutorialStart = true;
    stockWatch->StartStockWatch();
    ActiveGuide();
    co_await Seconds(TUTORIAL_FIRST_LINE);
    Extensions::PlaySoundEffect(soundScData, "narr", 1);
    co_await Seconds(TUTORIAL_SECOND_LINE);
    isNarrEnd = true;
}

void TherizinosaurusGame3::ActiveGuide() {
    _tutorialGuideObj->SetActive(true);
    _tutorialGuideHandObj->SetActive(true);
}

void TherizinosaurusGame3::InactiveGuide() {
    _tutorialGuideObj->SetActive(false);
    Tweens::Kill("hand");
}

void TherizinosaurusGame3::OnGuideHandStepEnd() {
    if (isNarrEnd) Extensions::PlaySoundEffect(soundScData, "finger", 0);
}

// A press only records the pointer and shows its effect; the slicing happens in FollowFinger on
// the following updates. An effect left from an earlier press is destroyed first, so that no more
// than one follows the finger.
void TherizinosaurusGame3::OnPressBg(const UserInputEventData& touch) {
    if (!bGameStart && !bTutorialStart) return;
    stockWatch->ResetTime();
    _therizino->PlayIdle();
    _curMousePointer = touch.pointer;
    _inputStartPos = PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition;
    if (touchProgressEffectObj) touchProgressEffectObj->Destroy();
    touchProgressEffectObj = Instantiate(touchProgressEffect, touchEffectGenSpot, _inputStartPos);
}

void TherizinosaurusGame3::OnReleaseBg(const UserInputEventData& touch) {
    if (!bGameStart && !bTutorialStart) return;
    StopAsking();
    if (touchProgressEffectObj) touchProgressEffectObj->Destroy();
    stockWatch->StartStockWatch();
    _curMousePointer = {};
    _inputEndPos = PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition;
    Instantiate(touchEndEffect, juiceEffectGenSpot, _inputEndPos);
    _mouseDragTraillRr->SetTime(0);
    _mouseDragTraillRr->object->SetActive(false);
    // A tap can begin and end between two updates, and FollowFinger would then never see it.
    // Checking here lets such a tap slice the tutorial fruit, and it must come before
    // lastSlicedFruit is tested.
    if (bTutorialStart) CheckFruit(_inputEndPos);
    if (!lastSlicedFruit) return;
    _therizino->PlayCutFruit(IsRightOfDinosaur(_inputEndPos.x));
    // The count runs 0, 1, 2, 3 and back to 0, so the laughs come with the 1st, 5th and 9th
    // release that follows a slice. Releases that hit nothing return above and do not count.
    if (soundLaughCnt == 0) {
        Extensions::PlaySoundEffect(soundScData, "therizioLaugh", 0);
        Extensions::PlaySoundEffect(soundScData, "tubaloLaugh", 0);
    }
    soundLaughCnt = (soundLaughCnt + 1) % RELEASES_PER_LAUGH;
    laughSoundCnt = (laughSoundCnt + 1) % (RELEASES_PER_LAUGH + 1);
    lastSlicedFruit = {};
}

void TherizinosaurusGame3::StopAsking() {
    if (!cPlayNoTouchSound) return;
    Log::Info("stop sound");
    cPlayNoTouchSound.Stop();
}

// Picks both the side of the dinosaur's cut and the way the juice flies. A point exactly at the
// dinosaur's x counts as right.
bool TherizinosaurusGame3::IsRightOfDinosaur(float x) const {
    return x >= _therizino->object->Position().x;
}

void TherizinosaurusGame3::Update() {
    if (bGameStart || bTutorialStart) {
        FollowFinger();
        // Without the test of Victory, the hint would start again on every frame once the idle
        // time is over.
        if (stockWatch->m_fAcquiredTime >= _gameData->_noTouchDuration && !_therizino->Victory()) ShowIdleHint();
    }
    // The gauges stop moving when bGameStart falls. This lets DrinkJuice drain the cup, which
    // MoveGauges would otherwise pull back up to the score.
    if (bGameStart) MoveGauges();
}

void TherizinosaurusGame3::ShowIdleHint() {
    _therizino->PlayVictory();
    if (!cPlayNoTouchSound)
        cPlayNoTouchSound = StartRoutine(QelUtils::StartNoTouchSoundLoop(soundScData, "noTouch", NO_TOUCH_INTERVAL));
}

// Runs on each update while a finger is held, so fruit that flies into a resting finger is sliced
// too.
void TherizinosaurusGame3::FollowFinger() {
    if (!_curMousePointer) return;
    const Vec2 finger = PointerExtensionMethod::WrapPointer(_curMousePointer).worldPosition;
    if (!_mouseDragTraillRr->object->IsActiveSelf()) {
        // Shown where the finger is now, not streaked from where it last was.
        _mouseDragTraillRr->object->SetPosition(finger);
        _mouseDragTraillRr->SetTime(0);
        _mouseDragTraillRr->object->SetActive(true);
        // If the finger lifts within this 0.1 s, the pointer is empty and the trail keeps its
        // length of 0.
        StartRoutine(QelUtils::CDelayAction(TRAIL_AFTER, {this, [this] {
                                                              if (_curMousePointer)
                                                                  _mouseDragTraillRr->SetTime(TRAIL_SECONDS);
                                                          }}));
    }
    _mouseDragTraillRr->object->SetPosition(finger);
    if (touchProgressEffectObj) touchProgressEffectObj->SetPosition(finger);
    CheckFruit(finger);
}

void TherizinosaurusGame3::MoveGauges() {
    // The lower bound of 1 keeps a maximum of 0 from dividing by zero. A score of 30 out of 60
    // gives a target of 0.5.
    const float target = _curAcquiredFruit / std::max(_gameData->_maxNumOfFruits, 1.f);
    Log::Info("{}/{}({})", _curAcquiredFruit, _gameData->_maxNumOfFruits, _guageSlider->Value());
    // The share of the remaining gap that this frame closes. A frame of 0.005 s closes half of it;
    // one of 0.01 s or longer closes all of it, and the cap at 1 prevents overshooting.
    const float share = std::min(Time::Delta() * GAUGE_RATE, 1.f);
    for (const Ref<SmoothSlider>& gauge : {_guageSlider, _cupSlider}) {
        const float value = gauge->Value() + (target - gauge->Value()) * share;
        // Setting the target itself matters beyond looks: OnFruitSliceEnd compares the gauge with
        // exactly 1.
        gauge->SetValue(std::abs(target - value) < GAUGE_SNAP ? target : value);
    }
}

void TherizinosaurusGame3::CheckFruit(Vec2 position) {
    // Works on a copy, because the tutorial branch erases from fruitObjList. Erasing from the list
    // being walked would invalidate the loop and the `entry` reference.
    const std::vector<Ref<SceneObject>> fruits = fruitObjList;
    for (const Ref<SceneObject>& entry : fruits) {
        if (!entry || !entry->IsActive()) continue;
        const Ref<Collider> area = entry->GetComponent<Collider>();
        if (!area || !area->OverlapPoint(position)) continue;
        const Ref<TherizinosaurusGame3_fruit> fruit = entry->GetComponent<TherizinosaurusGame3_fruit>();
        lastSlicedFruit = fruit;
        if (fruit->IsTutorialObj()) {
            // Off the list, the fruit cannot be hit again, while its object lives on for 10
            // seconds so that its slicing can play out.
            std::erase(fruitObjList, entry);
            Extensions::Invoke({entry, [entry] { entry->Destroy(); }}, TUTORIAL_FRUIT_LIFE);
            fruit->OnEndTutorial = {this, &TherizinosaurusGame3::EndTutiorial};
            InactiveGuide();
            if (!fruit->Die()) {
                fruit->SetDie();
                fruit->SlicedTutorialFruit();
            }
            // Pooled fruit sound in OnFruitSliceEnd. This one ends in EndTutiorial, which plays no
            // slice sound, so it is played here.
            PlaySliceSound();
            return;
        }
        if (fruit->IsBomb() && !fruit->Die()) {
            fruit->OnBombEnd = {this, &TherizinosaurusGame3::OnBombSliceEnd};
            fruit->SetDie();
            fruit->SlicedBumb();
            // Forgetting the bomb keeps the release from answering it with the fruit cut and the
            // laugh. The scan goes on, since one point may lie on several fruits.
            lastSlicedFruit = {};
            _therizino->PlayCutBomb(IsRightOfDinosaur(entry->Position().x));
            continue;
        }
        fruit->OnSliceEnd = {this, &TherizinosaurusGame3::OnFruitSliceEnd};
        if (!fruit->Die()) {
            fruit->SetDie();
            fruit->SlicedFruit();
        }
    }
}

// The counter runs from 0 to 9: nine slices play sound 0, the tenth plays sound 1, and the count
// starts over. The tutorial slice counts as well.
void TherizinosaurusGame3::PlaySliceSound() {
    const bool isTenth = splitSoundPlayCnt == SLICES_PER_OTHER_SOUND - 1;
    splitSoundPlayCnt = isTenth ? 0 : splitSoundPlayCnt + 1;
    Extensions::PlaySoundEffect(soundScData, "split", isTenth ? 1 : 0);
}

void TherizinosaurusGame3::OnTimerIntervalAction(float /*time*/, int /*index*/) {
    _itemPool->ShowPoolObject();
}

// The flight time comes from the straight distance between fruit and end spot: 900 units at 600 a
// second take 1.5 s. The way through the middle spot does not lengthen it, so a wide detour flies
// faster.
void TherizinosaurusGame3::PourJuice(const Ref<TherizinosaurusGame3_fruit>& fruit, std::function<void()> arrived) {
    const Vec2 from = fruit->object->Position();
    const Ref<SceneObject> juice = Instantiate(fruit->GetEffect(), touchEffectGenSpot, from);
    const Vec2 middle = (IsRightOfDinosaur(from.x) ? juiceEffectRightSpot : juiceEffectLeftSpot)->Position();
    const Vec2 end = juiceEffectEndSpot->Position();
    Animate(juice)
        .Path({from, middle, end}, true)
        .Over(glm::distance(from, end) / JUICE_SPEED)
        .OnComplete(this, [juice, arrived = std::move(arrived)] {
            juice->Destroy();
            arrived();
        });
}

void TherizinosaurusGame3::EndTutiorial(const Ref<TherizinosaurusGame3_fruit>& fruit) {
    bTutorialStart = false;
    _tutorialObj->SetActive(false);
    // With both flags down, OnReleaseBg returns at once and would never clear the pointer, the
    // trail and the touch effect of a finger still held. They are dropped here instead.
    DropFinger();
    PourJuice(fruit, [this] {
        StartRoutine(
            QelUtils::CDelayAction(_gameData->_gameTutorialEndDelay, {this, [this] { StartRoutine(GameStart()); }}));
    });
}

void TherizinosaurusGame3::DropFinger() {
    if (touchProgressEffectObj) touchProgressEffectObj->Destroy();
    _mouseDragTraillRr->SetTime(0);
    _mouseDragTraillRr->object->SetActive(false);
    _curMousePointer = {};
}

// Touches and the idle clock work from the first moment, but the spawn timer starts only after
// _gameStartDelay and then adds its own start delay.
Routine TherizinosaurusGame3::GameStart() {
    bGameStart = true;
    stockWatch->StartStockWatch();
    _bgUserInput->SetEnabled(true);
    FadeInUi(_guageSlider->object, GAUGE_FADE_IN);
    co_await Seconds(_gameData->_gameStartDelay);
    _timer->StartInterval(_gameData->_fruitGenstartDelay, _gameData->_fruitGenInterval,
                          _gameData->_fruitGenIntervalDeviation);
}

// Keeps the score between 0 and the maximum: a bomb worth 3 at a score of 1 leaves 0, not -2. The
// maximum must not be negative, as std::clamp needs ordered bounds.
void TherizinosaurusGame3::AddScore(float points) {
    _curAcquiredFruit = std::clamp(_curAcquiredFruit + points, 0.f, _gameData->_maxNumOfFruits);
}

void TherizinosaurusGame3::OnFruitSliceEnd(const Ref<TherizinosaurusGame3_fruit>& fruit) {
    StopAsking();
    PlaySliceSound();
    // Fruit sliced inside the cup's circle has no way to fly, so it scores at once without a juice
    // effect.
    if (_cupSlider->object->GetComponent<Collider>()->OverlapPoint(fruit->object->Position())) {
        AddScore(_gameData->_fruitIncreasePoint);
        UpdateFruitGenInterval(_curAcquiredFruit);
        ShowCupEffect();
        return;
    }
    PourJuice(fruit, [this] {
        // Juice may still be in the air when the game ends. It must neither score nor start a
        // second ending.
        if (!bGameStart) return;
        AddScore(_gameData->_fruitIncreasePoint);
        UpdateFruitGenInterval(_curAcquiredFruit);
        ShowCupEffect();
        // Tests what the gauge shows, not the score just added. Update moves the gauge later, so
        // the juice that brings the score to the maximum still finds it below 1, and a later
        // arrival ends the game.
        if (_guageSlider->Value() != 1) return;
        stockWatch->ResetTime();
        FadeOutGame();
        _therizino->PlayHappy();
        StartEnding(DrinkJuice());
    });
}

// Both steps need the score to land exactly on 25 or 45: gains of 5 reach both, gains of 10
// neither. The new interval is taken from the data, not from the current one, so reaching 25 again
// after a bomb does not shorten it further. A falling score undoes neither step.
void TherizinosaurusGame3::UpdateFruitGenInterval(float score) {
    if (score == FASTER_AT)
        _timer->SetIntervalTime(FASTER_SHARE * _gameData->_fruitGenInterval,
                                FASTER_SHARE * _gameData->_fruitGenIntervalDeviation);
    if (score == STRONGER_AT) TherizinosaurusConst::Game3_fruit_add_power = LAUNCH_POWER_RAISED;
}

void TherizinosaurusGame3::ShowCupEffect() {
    // A bounce cut short leaves the cup at an odd scale. Resetting it to 1 keeps quick gains from
    // adding up their distortions.
    Tweens::Kill("cup");
    cupEffectObj->SetLocalScale(1);
    Animate(cupEffectObj)
        .PunchScale(CUP_PUNCH, CUP_BOUNCE_VIBRATO, 1)
        .Over(CUP_BOUNCE_SECONDS, Ease::OutQuad)
        .Id("cup");
    if (playCupEffectCnt == 0) Extensions::PlaySoundEffect(soundScData, "juiceIn", 0, true);
    // With maxCupEffect at 2 the count goes 0, 1, 2 and back to 0, so the 1st, 4th and 7th gains
    // sound.
    if (++playCupEffectCnt > _gameData->maxCupEffect) playCupEffectCnt = 0;
}

void TherizinosaurusGame3::OnBombSliceEnd(const Ref<TherizinosaurusGame3_fruit>& /*fruit*/) {
    Tweens::Kill(TweenId(this));
    // The panel returns to its resting place before the new shake; otherwise bombs in quick
    // succession would start from a displaced panel and let it drift.
    gamePanel->SetLocalPosition(panelOriginPos);
    Animate(gamePanel).PunchPosition(PANEL_PUNCH, PANEL_SHAKE_VIBRATO, 1).Over(PANEL_SHAKE_SECONDS).Id(TweenId(this));
    Extensions::PlaySoundEffect(soundScData, "bomb", 0);
    AddScore(-_gameData->_bombDecreasePoint);
}

// Has to run before the drinking starts: clearing bGameStart frees the cup from MoveGauges and
// makes late juice count for nothing.
void TherizinosaurusGame3::FadeOutGame() {
    StopAsking();
    DropFinger();
    bGameStart = false;
    _timer->Stop();
    for (const Ref<SceneObject>& fruit : _itemPool->PoolList()) QelUtils::FadeChildren(fruit, 0, FRUIT_FADE_OUT);
    FadeOutUi(_guageSlider->object, GAUGE_FADE_OUT);
}

Routine TherizinosaurusGame3::DrinkJuice() {
    co_await Seconds(BEFORE_DRINK_NARRATION);
    Extensions::PlaySoundEffect(soundScData, "narr", 2);
    co_await Seconds(_gameData->_juiceEffectStartDelay);
    Extensions::PlaySoundEffect(soundScData, "ending", 0);
    _fulledCupEffect->object->SetActive(true);
    _fulledCupEffect->SetAnimation(TherizinosaurusConst::GAME3_CUP_BLING_EFFECT, true);
    co_await Seconds(_gameData->_juiceEffectDuration);
    _fulledCupEffect->object->SetActive(false);
    _therizino->PlayDrink();
    // The drain runs alongside the next wait. If _endingStartDelay is shorter than
    // _juiceEffectDuration, the final joy begins while the cup is still draining.
    _cupSlider->AddProgress(-_gameData->_drinkJuiceAmount, _gameData->_juiceEffectDuration);
    co_await Seconds(_gameData->_endingStartDelay);
    co_await EndGame();
}

// DrinkJuice awaits this routine, and Clear comes last so that the joy has its full time first.
Routine TherizinosaurusGame3::EndGame() {
    TovanEffect::instance()->ShowTwinkle(true);
    _therizino->PlayHappy();
    co_await Seconds(_gameData->_endingHappDuration);
    Clear();
}
