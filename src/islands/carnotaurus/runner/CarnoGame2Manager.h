#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "foundation/widgets/SmoothSlider.h"
#include "islands/carnotaurus/runner/Carno.h"
#include "islands/carnotaurus/runner/CarnoGame2ScData.h"
#include "islands/carnotaurus/runner/Friend.h"
#include "islands/carnotaurus/runner/HillScroll.h"
#include "islands/carnotaurus/runner/Obstacle.h"
#include "islands/carnotaurus/runner/TimerAction.h"
#include "islands/carnotaurus/runner/TutorialData.h"
#include "shell/stages/Minigame.h"
#include "shell/stages/TouchLock.h"

namespace Tovan::Dino::Carnotaurus::Game2 {

/// The runner: the carnotaur runs up a road while creepers, logs, stones and fever stars come towards it. Two
/// lessons stop the world and teach the swipe to the side and the jump; after 90 s of running the goal comes.
/// The engine's time scale is the speed of the world, and it grows as the run goes on.
class CarnoGame2Manager : public Minigame {
public:
    Asset<CarnoGame2ScData> gameData;
    Template<Obstacle> itemPrf;
    /// The parent of the road items.
    Ref<SceneObject> itemGenerationSpot;
    /// The horizon, where road items appear.
    Ref<SceneObject> itemGenerationPostion;
    Template<Friend> friendPrf;
    /// The parent of the friends, and where they appear.
    Ref<SceneObject> friendGenerationSpot;
    Ref<TimerAction> timerAction;
    Ref<TimerAction> friendTimerAction;
    Ref<Carno> crano;
    /// The carnotaur of the closing tableau.
    Ref<SkeletonView> crano2Spine;
    Ref<HillScroll> bgHillScroller;
    /// Run time, from 0 to 1 over the 90 s.
    Ref<SmoothSlider> guage;
    Ref<SceneObject> guideNormalLeft;
    Ref<SceneObject> guideNormalRight;
    Ref<SceneObject> guideNormalCenter;
    /// Across the road ahead of the carnotaur: where the lessons stop the world.
    Ref<Collider> tutorialCol;
    Ref<TouchLock> lockImg;
    /// The running world, and the closing tableau.
    Ref<SceneObject> game2_1Obj;
    Ref<SceneObject> game2_2Obj;
    Ref<Collider> cranoCollider;

    void OnMove(const std::string& direction);
    /// Each pass of a guide's hand.
    void OnHandMoveEnd();
    void OnCreatedItem(Ref<Obstacle> item) { obstacleList.push_back(item); }
    void OnDestroyedItem(Ref<Obstacle> item) { std::erase(obstacleList, item); }
    void StartMap();
    void StopMap();
    void GameEnding();
    ECranoGame2_itemPosType GetGenerationPos(ECranoGame2_itemType type) const;

    /// The run is over: no more hits or swipes, and the next item is the goal.
    bool bGameEnd = false;
    /// "" while any move will do; else the one move that a lesson waits for.
    std::string sNeedToMoveDir;
    bool bTutorialClear = false;
    bool bPauseScreen = false;
    bool bStartTimer = false;
    bool bFever = false;
    bool bGeneratedGoal = false;
    /// Seconds of running.
    float fCumTime = 0;
    float defaultMapSpeed = 1;
    std::vector<Ref<Obstacle>> obstacleList;
    std::vector<Ref<Friend>> friendList;

private:
    static constexpr float ITEM_INTERVAL = 4;
    static constexpr float ITEM_DEVIATION = 1;
    static constexpr Vec2 OFF_STAGE{3000, 0};
    static constexpr float FEVER_CHANCE = 0.2f;
    static constexpr float FEVER_SECONDS = 10;
    static constexpr float GROWTH_SECONDS = 0.5f;
    /// The world's speed grows by the run time over this.
    static constexpr float SPEED_UP_DIVISOR = 100;
    static constexpr float GOAL_TIME_SCALE = 1.2f;
    static constexpr float GOAL_RUN_SECONDS = 2.5f;
    static constexpr float LAST_FADE_SECONDS = 0.3f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void ShowIdleHint() override;
    void SpawnItem();
    void SpawnFriend();
    ECranoGame2_itemType DrawType() const;
    void CheckTutorial();
    void BeginLesson(Ref<Obstacle> item);
    void CheckHits();
    Routine Fever();
    void Goal(Ref<Obstacle> goal);
    Routine RunOut();
    Routine Tableau();

    std::vector<TutorialData> tutorialDatas;
    int iTutorialDataIdx = 0;
    Ref<Obstacle> prevColTutorialItem;
    ECranoGame2_itemType prevItemType = ECranoGame2_itemType::NONE;
    int prevGeneratedFriendTypeIdx = 0;
    int soundArrowID = -1;
    bool isEndNarr = false;
    int emptyItemTermCnt = 0;
    bool _isInTableau = false;

    // Nothing reads this.
    bool bGameStart = true;

    COMPONENT(CarnoGame2Manager, gameData, itemPrf, itemGenerationSpot, itemGenerationPostion, friendPrf,
              friendGenerationSpot, timerAction, friendTimerAction, crano, crano2Spine, bgHillScroller, guage,
              guideNormalLeft, guideNormalRight, guideNormalCenter, tutorialCol, lockImg, game2_1Obj, game2_2Obj,
              cranoCollider, OnHandMoveEnd, StartMap, StopMap)
};

}  // namespace Tovan::Dino::Carnotaurus::Game2
