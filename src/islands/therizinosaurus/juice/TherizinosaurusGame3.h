#pragma once

#include "engine/graphics/TrailView.h"
#include "engine/skeleton/SkeletonView.h"
#include "foundation/input/UserInput.h"
#include "foundation/widgets/SmoothSlider.h"
#include "islands/therizinosaurus/juice/TherizinosaurusGame3Data.h"
#include "shell/stages/Minigame.h"

namespace TovanQel {
class StockWatchMbr;
class TimerMbr;
class TovanObjectPool;
}  // namespace TovanQel
class TherizinosaurusGame3_fruit;
class TherizinosaurusGame3_therizino;

/// The third game of the island. Fruit and silly bombs are thrown up from below; the child slices fruit with a
/// finger, and the juice of each flies into the cup and fills the gauge, while a bomb shakes the screen and spills
/// some. A tutorial fruit comes first. At a full gauge the dinosaur drinks the juice.
class TherizinosaurusGame3 : public Minigame {
public:
    Asset<TherizinosaurusGame3Data> _gameData;
    Ref<TherizinosaurusGame3_fruit> _tutorialFruit;
    /// Hidden when the tutorial ends; holds its touch target.
    Ref<SceneObject> _tutorialObj;
    Ref<SceneObject> _tutorialGuideObj;
    /// Its animation has the tween id "hand" and calls `OnGuideHandStepEnd` at each step.
    Ref<SceneObject> _tutorialGuideHandObj;
    Ref<UserInput> _tutorialInputj;
    Ref<TherizinosaurusGame3_therizino> _therizino;
    /// Turned on when the game proper starts.
    Ref<UserInput> _bgUserInput;
    /// Where the pool's fruit hang, at the middle of the screen's foot.
    Ref<SceneObject> _fruitGenerateArea;
    Ref<TrailView> _mouseDragTraillRr;
    Ref<SkeletonView> _fulledCupEffect;
    Ref<SmoothSlider> _guageSlider;
    /// The juice in the cup; its object also carries the cup's circle.
    Ref<SmoothSlider> _cupSlider;
    /// Bounces with every gain.
    Ref<SceneObject> cupEffectObj;
    Ref<SceneObject> touchEffectGenSpot;
    Template<> touchProgressEffect;
    Template<> touchEndEffect;
    /// The juice flies through one of these, by the side of the dinosaur that its fruit was on, to the end spot.
    Ref<Transform> juiceEffectLeftSpot;
    Ref<Transform> juiceEffectRightSpot;
    Ref<Transform> juiceEffectEndSpot;
    Ref<SceneObject> juiceEffectGenSpot;
    /// Shakes at a bomb.
    Ref<SceneObject> gamePanel;
    /// Below the screen.
    std::vector<Ref<Transform>> fruitGenSpots;

    void OnPressBg(const UserInputEventData& touch);
    void OnReleaseBg(const UserInputEventData& touch);
    void CheckFruit(Vec2 position);
    void OnTimerIntervalAction(float time, int index);
    void OnFruitSliceEnd(const Ref<TherizinosaurusGame3_fruit>& fruit);
    void OnBombSliceEnd(const Ref<TherizinosaurusGame3_fruit>& fruit);
    void EndTutiorial(const Ref<TherizinosaurusGame3_fruit>& fruit);
    void UpdateFruitGenInterval(float score);
    void ShowCupEffect();
    void FadeOutGame();
    void ActiveGuide();
    void InactiveGuide();
    void OnGuideHandStepEnd();

    float Score() const { return _curAcquiredFruit; }
    bool IsPlaying() const { return bGameStart; }
    bool IsTutorial() const { return bTutorialStart; }
    const std::vector<Ref<SceneObject>>& Fruits() const { return fruitObjList; }
    bool IsAsking() const { return cPlayNoTouchSound.IsRunning(); }

private:
    void Start() override;
    void Update() override;
    void ShowIdleHint() override;

    Routine CStartTutorial();
    Routine GameStart();
    Routine DrinkJuice();
    Routine EndGame();
    void FollowFinger();
    void MoveGauges();
    void PlaySliceSound();
    void AddScore(float points);
    /// Sends a fruit's juice along its curve to the cup, and calls `arrived` there.
    void PourJuice(const Ref<TherizinosaurusGame3_fruit>& fruit, std::function<void()> arrived);
    void StopAsking();
    void DropFinger();
    bool IsRightOfDinosaur(float x) const;

    static constexpr float LAUNCH_POWER = 5000, LAUNCH_POWER_RAISED = 1.2f * LAUNCH_POWER;
    static constexpr float FASTER_AT = 25, STRONGER_AT = 45, FASTER_SHARE = 0.75f;
    static constexpr float JUICE_SPEED = 600;
    static constexpr float TRAIL_SECONDS = 0.2f, TRAIL_AFTER = 0.1f;
    static constexpr float TUTORIAL_FRUIT_LIFE = 10;
    static constexpr float NO_TOUCH_INTERVAL = 8;
    static constexpr Vec2 PANEL_PUNCH{30, 30};
    static constexpr Vec2 CUP_PUNCH{0, 0.05f};
    static constexpr int SLICES_PER_OTHER_SOUND = 10, RELEASES_PER_LAUGH = 4;

    Ref<TovanQel::TimerMbr> _timer;
    Ref<TovanQel::TovanObjectPool> _itemPool;
    Ref<TovanQel::StockWatchMbr> stockWatch;
    PointerRef _curMousePointer;
    Vec2 _inputEndPos{0};
    float _curAcquiredFruit = 0;
    bool bGameStart = false;
    bool bTutorialStart = false;
    RoutineHandle cPlayNoTouchSound;
    /// The tutorial's instructions have been spoken.
    bool isNarrEnd = false;
    Ref<SceneObject> touchProgressEffectObj;
    std::vector<Ref<SceneObject>> fruitObjList;
    int playCupEffectCnt = 0;
    Ref<TherizinosaurusGame3_fruit> lastSlicedFruit;
    int splitSoundPlayCnt = 0;
    Vec2 panelOriginPos{0};
    int soundLaughCnt = 0;

    // Nothing reads these.
    Vec2 _inputStartPos{0};
    int laughSoundCnt = 0;

    COMPONENT(TherizinosaurusGame3, _gameData, _tutorialFruit, _tutorialObj, _tutorialGuideObj, _tutorialGuideHandObj,
              _tutorialInputj, _therizino, _bgUserInput, _fruitGenerateArea, _mouseDragTraillRr, _fulledCupEffect,
              _guageSlider, _cupSlider, cupEffectObj, touchEffectGenSpot, touchProgressEffect, touchEndEffect,
              juiceEffectLeftSpot, juiceEffectRightSpot, juiceEffectEndSpot, juiceEffectGenSpot, gamePanel,
              fruitGenSpots, OnGuideHandStepEnd)
};
