/*
 * Runs the game from the first lesson to the closing tableau. Timers call SpawnItem and
 * SpawnFriend, and Update compares the colliders of the items in obstacleList with the lesson area
 * until the lessons are cleared, and from then on with the carnotaur. StopMap and StartMap bracket
 * each lesson and stumble, and Carno's onMove and DefeatAction lead back to StartMap. When
 * fCumTime reaches its limit, bGameEnd makes a later spawn the goal, and Goal, RunOut,
 * FinishEnter, GameEnding and Tableau follow one another.
 */
#include "islands/carnotaurus/runner/CarnoGame2Manager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Animate.h"
#include "engine/tween/TweenAnimation.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/sound/SoundManager.h"
#include "islands/carnotaurus/Const.h"
#include "shell/main/MainSceneCommunicateManager.h"

using namespace TovanUtilsQel;

namespace Tovan::Dino::Carnotaurus::Game2 {

void CarnoGame2Manager::Awake() {
    crano->onMove = {this, &CarnoGame2Manager::OnMove};
    defaultMapSpeed = gameData->carnoDefaultSpeed;
    Time::SetScale(gameData->carnoDefaultSpeed);
}

void CarnoGame2Manager::Start() {
    const auto firstLesson = Random::Value() < 0.5f ? ECranoGame2_itemType::CREEPER : ECranoGame2_itemType::LOG;
    tutorialDatas = {
        {firstLesson, ECranoGame2_itemPosType::LEFT, guideNormalRight},
        {ECranoGame2_itemType::STONE, ECranoGame2_itemPosType::CENTER, guideNormalCenter},
    };
    timerAction->SetTimer(ITEM_INTERVAL, ITEM_DEVIATION, {this, &CarnoGame2Manager::SpawnItem});
    timerAction->StartTimer();
    friendTimerAction->SetTimer(Const::FFRIEND_GEN_INTERVAL, Const::FFRIEND_GEN_DEVIATION,
                                {this, &CarnoGame2Manager::SpawnFriend});
    friendTimerAction->StartTimer();
    crano->SetIdle();
    lockImg->Lock();
    Open({.controls = {guage->object},
          .controlsAt = 2,
          .lines = {{.key = "narr_tutorial_1", .at = 2}, {.key = "narr_tutorial_2", .afterPrevious = 0.5f}},
          .onNarrated = {this, [this] { isEndNarr = true; }}});
}

void CarnoGame2Manager::ShowIdleHint() {
    // Nothing: the run needs no touch, and in each lesson the world waits with a hand that shows the swipe.
}

void CarnoGame2Manager::Update() {
    if (MainSceneCommunicateManager::isPopupState || bGameEnd) return;
    if (bTutorialClear) CheckHits();
    CheckTutorial();
    if (bStartTimer) {
        fCumTime += Time::Delta();
        guage->SetValue(fCumTime / Const::FGAME_TIME_SECOND);
        if (!bFever) {
            // Speed and run time grow from the same delta, so 10 s on the gauge outside a fever
            // add 0.1 to the time scale. In a fever the gauge goes on while defaultMapSpeed stands
            // still, ready for Fever to return to.
            defaultMapSpeed += Time::Delta() / SPEED_UP_DIVISOR;
            Time::SetScale(defaultMapSpeed);
        }
    }
    if (fCumTime >= Const::FGAME_TIME_SECOND) {
        bStartTimer = false;
        bGameEnd = true;
    }
}

void CarnoGame2Manager::SpawnItem() {
    if (bGeneratedGoal) return;
    ++emptyItemTermCnt;
    // The count is raised first and both bounds are exclusive: were they 5 and 8, spawns 6 and 7
    // would be left out. This comes before the goal test, so a goal that falls due in the gap
    // waits until it is over.
    if (emptyItemTermCnt > Const::IGAME_EMPTY_ITEM_START && emptyItemTermCnt < Const::IGAME_EMPTY_ITEM_END) {
        return Log::Info("empty");
    }

    const Ref<Obstacle> item = Instantiate(itemPrf, itemGenerationSpot, OFF_STAGE);
    // Both callbacks have to be set before the Init calls, which report the new item through
    // OnCreated.
    item->OnCreated = {this, &CarnoGame2Manager::OnCreatedItem};
    item->OnDestroyed = {this, &CarnoGame2Manager::OnDestroyedItem};
    if (bGameEnd) return Goal(item);

    ECranoGame2_itemType type{};
    ECranoGame2_itemPosType lane{};
    const auto lesson =
        std::ranges::find_if(tutorialDatas, [](const TutorialData& data) { return !data.IsGeneratedItem; });
    if (lesson != tutorialDatas.end()) {
        lesson->IsGeneratedItem = true;
        type = lesson->EItemType();
        lane = lesson->EItemPos();
    } else {
        type = DrawType();
        lane = GetGenerationPos(type);
    }
    // Lesson items count here too, so the stone of the second lesson is not followed at once by
    // another stone.
    prevItemType = type;
    item->InitItemInfo(type, itemGenerationSpot, itemGenerationPostion->Position(), lane, 0);
}

ECranoGame2_itemType CarnoGame2Manager::DrawType() const {
    static constexpr ECranoGame2_itemType OBSTACLES[] = {ECranoGame2_itemType::CREEPER, ECranoGame2_itemType::LOG,
                                                         ECranoGame2_itemType::STONE};
    // A fever star comes up with a chance of 0.2 and each obstacle with 0.8 / 3, about 0.27. A
    // star or stone that would repeat the last type is drawn afresh, star chance included, so
    // after a stone the odds are about 0.27 for a star and 0.36 each for creeper and log. Those
    // two are never turned down, so the loop comes to an end.
    for (;;) {
        const bool isFever = Random::Value() < FEVER_CHANCE;
        const ECranoGame2_itemType type = isFever ? ECranoGame2_itemType::FEVER : OBSTACLES[Random::Range(0, 3)];
        const bool isRepeated =
            type == prevItemType && (type == ECranoGame2_itemType::FEVER || type == ECranoGame2_itemType::STONE);
        if (isRepeated) continue;
        if (isFever) Log::Info("fever!!");
        return type;
    }
}

ECranoGame2_itemPosType CarnoGame2Manager::GetGenerationPos(ECranoGame2_itemType type) const {
    if (type == ECranoGame2_itemType::STONE) return ECranoGame2_itemPosType::CENTER;
    return Random::Value() <= 0.5f ? ECranoGame2_itemPosType::LEFT : ECranoGame2_itemPosType::RIGHT;
}

void CarnoGame2Manager::SpawnFriend() {
    const Ref<Friend> friendly = Instantiate(friendPrf, friendGenerationSpot, OFF_STAGE);
    friendList.push_back(friendly);
    // The index starts at 0 and is raised before use, so the friends come as types 2, 3, 4, 1 and
    // round again.
    prevGeneratedFriendTypeIdx = (prevGeneratedFriendTypeIdx + 1) % 4;
    const auto type = static_cast<CranotaurusGame2_friendType>(prevGeneratedFriendTypeIdx + 1);
    const auto spot = static_cast<CranotaurusGame2_friendPosType>(Random::Range(1, 5));
    friendly->InitFriendInfo(type, friendGenerationSpot, friendGenerationSpot->Position(), spot, 0);
}

void CarnoGame2Manager::CheckTutorial() {
    if (bTutorialClear) return;
    for (const Ref<Obstacle>& item : std::vector(obstacleList)) {
        if (!item->collider || !item->collider->Bounds().Intersects(tutorialCol->Bounds())) continue;
        // The stone of the second lesson still lies in tutorialCol while the world waits, so the
        // next frame finds the index at 2 and clears the tutorial. OnMove relies on that to leave
        // the lock open after the jump. The prevColTutorialItem test keeps the first item, which
        // overlaps for further frames, from starting the second lesson as well.
        if (iTutorialDataIdx >= std::ssize(tutorialDatas)) {
            bTutorialClear = true;
        } else if (item != prevColTutorialItem) {
            BeginLesson(item);
        }
    }
}

void CarnoGame2Manager::BeginLesson(Ref<Obstacle> item) {
    prevColTutorialItem = item;
    TutorialData& lesson = tutorialDatas[iTutorialDataIdx];
    lesson.IsPlayTutorial = true;
    lesson.guideUIObj->SetActive(true);
    for (const Ref<TweenAnimation>& hand : lesson.guideUIObj->GetComponentsInChildren<TweenAnimation>()) hand->Play();
    switch (lesson.EItemPos()) {
        case ECranoGame2_itemPosType::LEFT:
            sNeedToMoveDir = "right";
            break;
        case ECranoGame2_itemPosType::RIGHT:
            sNeedToMoveDir = "left";
            break;
        default:
            sNeedToMoveDir = "up";
    }
    ++iTutorialDataIdx;
    StopMap();
    lockImg->Unlock();
    // StopMap halts the friends' way but not their cheering, so the skeletons are stopped here;
    // OnMove starts them again.
    for (const Ref<Friend>& friendly : friendList) friendly->StopAni();
}

void CarnoGame2Manager::OnMove(const std::string& direction) {
    // Outside a lesson sNeedToMoveDir is empty, which no direction equals, so ordinary moves end
    // here.
    if (direction != sNeedToMoveDir) return;
    sNeedToMoveDir.clear();
    if (bPauseScreen) {
        for (const Ref<SceneObject>& guide : {guideNormalLeft, guideNormalRight, guideNormalCenter}) {
            guide->SetActive(false);
        }
        Tweens::Kill("hand");
        SoundManager::instance()->StopEffect(soundArrowID);
        StartMap();
        crano->PlayAniWithTutorial();
        for (const Ref<Friend>& friendly : friendList) friendly->PlayAni();
        lockImg->Lock();
    }
    if (bTutorialClear) {
        bStartTimer = true;
        lockImg->Unlock();
    }
}

void CarnoGame2Manager::OnHandMoveEnd() {
    if (isEndNarr) soundArrowID = Extensions::PlaySoundEffect(soundScData, "eff_tutorial_arrow");
}

void CarnoGame2Manager::CheckHits() {
    // The loop walks a copy, so that OnDestroyedItem may erase from obstacleList while it runs.
    for (const Ref<Obstacle>& item : std::vector(obstacleList)) {
        // Nothing is hit during a jump, a fever star included, and isDie keeps an item that is
        // still fading from counting again.
        if (!item->collider || item->isDie || crano->isCranoJump) continue;
        if (!item->collider->Bounds().Intersects(cranoCollider->Bounds())) continue;
        if (item->eItemType == ECranoGame2_itemType::FEVER) {
            item->DieItem();
            if (!bFever) StartRoutine(Fever());
        } else if (bFever) {
            item->DieAndThrowItem();
        } else {
            StopMap();
            crano->DefeatAction();
            item->DieItem();
        }
    }
}

Routine CarnoGame2Manager::Fever() {
    bFever = true;
    crano->FeverAction();
    Time::SetScale(gameData->carnoBoostSpeed);
    Animate(crano->object).Scale(gameData->carnoBoostScale).Over(GROWTH_SECONDS);
    co_await Seconds(FEVER_SECONDS);
    // Once the run is over, Goal ends the fever, and going on here would put the map speed over
    // Goal's time scale.
    if (bGameEnd) co_return;
    bFever = false;
    Time::SetScale(defaultMapSpeed);
    Animate(crano->object).Scale(1).Over(GROWTH_SECONDS);
    crano->IdleAction();
}

// The time scale stays as it is, so the stumble and the guide hands can play while the road stands
// still.
void CarnoGame2Manager::StopMap() {
    bStartTimer = false;
    bPauseScreen = true;
    timerAction->StopTimer();
    friendTimerAction->StopTimer();
    bgHillScroller->StopScroll();
    for (const Ref<Obstacle>& item : obstacleList) item->StopTween();
    for (const Ref<Friend>& friendly : friendList) friendly->StopTween();
}

void CarnoGame2Manager::StartMap() {
    // This also starts the run clock after the first lesson, before the tutorial is cleared.
    bStartTimer = true;
    bPauseScreen = false;
    timerAction->StartTimer();
    friendTimerAction->StartTimer();
    bgHillScroller->ReStart();
    for (const Ref<Obstacle>& item : obstacleList) item->StartTween();
    for (const Ref<Friend>& friendly : friendList) friendly->StartTween();
}

void CarnoGame2Manager::Goal(Ref<Obstacle> goal) {
    // This puts the goal into obstacleList through OnCreated, hence the test in the fade loop
    // below.
    goal->InitItemGoalInfo(itemGenerationSpot, itemGenerationPostion->Position(), ECranoGame2_itemPosType::CENTER, 0);
    bGeneratedGoal = true;
    for (const Ref<Friend>& friendly : friendList) QelUtils::FadeChildren(friendly->object, 0, LAST_FADE_SECONDS);
    for (const Ref<Obstacle>& item : obstacleList) {
        if (item != goal) QelUtils::FadeChildren(item->object, 0, LAST_FADE_SECONDS);
    }
    FadeOutUi(guage->object);
    friendTimerAction->StopTimer();
    bFever = false;
    SoundManager::instance()->StopAllEffect();
    Time::SetScale(GOAL_TIME_SCALE);
    Animate(crano->object).Scale(1).Over(GROWTH_SECONDS);
    crano->IdleAction();
    StartEnding(RunOut());
}

Routine CarnoGame2Manager::RunOut() {
    co_await Seconds(GOAL_RUN_SECONDS);
    friendGenerationSpot->SetActive(false);
    // This holds the goal where it is, so the carnotaur runs into a standing one.
    StopMap();
    crano->FinishEnter();
}

void CarnoGame2Manager::GameEnding() {
    if (std::exchange(_isInTableau, true)) return;
    StartRoutine(Tableau());
}

Routine CarnoGame2Manager::Tableau() {
    Time::SetScale(1);
    game2_1Obj->SetActive(false);
    game2_2Obj->SetActive(true);
    Extensions::PlaySoundEffect(soundScData, "narr_ending");
    Extensions::PlaySoundEffect(soundScData, "narr_laugh");
    crano2Spine->SetAnimation("1", true);
    co_await Seconds(1);
    TovanEffect::instance()->ShowTwinkle(true);
    co_await Seconds(4);
    Clear();
}

}  // namespace Tovan::Dino::Carnotaurus::Game2
