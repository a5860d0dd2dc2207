#pragma once

#include "engine/tween/Curve.h"
#include "foundation/pool/TovanObjectPool.h"
#include "foundation/timing/TimerMbr.h"
#include "foundation/widgets/SmoothSlider.h"
#include "islands/corythosaurus/cheering/CorythosaurusGame2Data.h"
#include "islands/corythosaurus/cheering/CorythosaurusGame2_corytho.h"
#include "shell/stages/Minigame.h"

/// The second game of the island. The dinosaur is glum, and every tap on it cheers it and its friends up and fills
/// the gauge. Full, it brings a 26-second dance party, with bubbles to burst and every tween a little faster in
/// steps.
class CorythosaurusGame2 : public Minigame {
public:
    Asset<CorythosaurusGame2Data> _gameData;
    Ref<UserInput> bgUserInput;
    Ref<SmoothSlider> _guage;
    Ref<CorythosaurusGame2_corytho> _corytho;
    /// Where the bubbles wait, below the screen.
    Ref<SceneObject> _bubbleGenerateArea;
    /// From the share of the score, 0 to 1, to the gauge's value.
    Curve numOfTouchCurve;

    void UnInitScene() override;

    // For bots and tests.
    bool IsCheering() const { return _bStage1; }
    bool IsDancing() const { return _bStage2; }
    int Score() const { return _curScore; }
    const std::vector<Ref<CorythosaurusGame2_bubble>>& Bubbles() const { return _bubbleList; }

    /// The tween time scale of the dance, and how long each is held, in seconds of game time.
    struct SpeedStep {
        float scale;
        float seconds;
    };
    static constexpr SpeedStep SPEED_STEPS[] = {{1.2f, 3}, {1.3f, 5}, {1.5f, 8}, {1.7f, 10}};

private:
    void Start() override;
    void ShowIdleHint() override;

    void OnReleaseBackground(const UserInputEventData& touch);
    void OnTimerIntervalAction();
    void BeginCheering();
    void OnClickCorytho(Ref<CorythosaurusGame2_corytho> corytho);
    void OnTouchBubble(Ref<CorythosaurusGame2_bubble> bubble);
    Routine Stage2();
    Routine MusicAndSpeed();
    Routine EndGame();

    Ref<TovanQel::TimerMbr> _timer;
    Ref<TovanQel::TovanObjectPool> _itemPool;
    std::vector<Ref<CorythosaurusGame2_bubble>> _bubbleList;
    bool _bStage1 = false;
    bool _bStage2 = false;
    int _curScore = 0;
    int countedCorythoTouch = 0;
    /// Every sixth tap is praised.
    int successSoundPlayCritiera = 6;
    /// 0, 1 or 2: every third bubble laughs.
    int laughCnt = 0;

    // Counted, not read.
    bool _bGameStart = false;
    int _curTouchedBubble = 0;

    COMPONENT(CorythosaurusGame2, _gameData, bgUserInput, _guage, _corytho, _bubbleGenerateArea, numOfTouchCurve)
};
