#pragma once

#include "engine/graphics/SpriteView.h"
#include "foundation/input/UserInput.h"
#include "foundation/timing/TimerMbr.h"
#include "islands/elasmosaurus/stomach/ElasmosaurusGame3Data.h"
#include "islands/elasmosaurus/stomach/ElasmosaurusGame3_bumo.h"
#include "islands/elasmosaurus/stomach/ElasmosaurusGame3_fish.h"
#include "shell/stages/Minigame.h"

/// The last game of the island, inside the elasmosaurus's tummy. Fish crackers drop in and the tummy keeps shaking
/// them about; Bumo rolls his stone over them until every one has crumbled. The child drags Bumo, taps the tummy to
/// send him there, or taps a fish, which brings him to it at once to strike.
class ElasmosaurusGame3 : public Minigame {
public:
    /// Of Bumo's roll to a tapped point, units a second.
    static constexpr float BUMO_MOVE_SPEED = 500;
    /// Where Bumo stands from what he strikes or rolls to, when he faces right; mirrored when he faces left.
    static constexpr Vec2 BUMO_OFFSET{-50, 50};
    /// From the start to the first watch of the child's rest.
    static constexpr float IDLE_WATCH_DELAY = 8;
    /// Between two rumbles of the rolling stone.
    static constexpr float STONE_SOUND_SECONDS = 0.7f;

    Asset<ElasmosaurusGame3Data> _gameData;
    Ref<ElasmosaurusGame3_bumo> bumo;
    /// Where the fish come in, and what they hang under.
    Ref<Transform> _fishGenSpot;
    /// The crumbs leave through these, in turn.
    Ref<Transform> _exitTr;
    Ref<Transform> _exitTr2;
    /// What the tummy's shaking scales.
    Ref<Transform> _stomach;
    EElasmosaurusGame3_stomachAnimationType _eStomachAnimationType = EElasmosaurusGame3_stomachAnimationType::None;
    /// The arrow hint, which narrows and widens.
    Ref<SpriteView> _arrowSRr;
    /// The tummy's touch areas.
    std::vector<Ref<UserInput>> bgTouchInputs;

    void OnTouchStomach(const UserInputEventData& data);
    void OnTimerIntervalAction(float tick, int index);
    void OnFishDie(Ref<ElasmosaurusGame3_fish> fish);
    void OnFishTouch(Ref<ElasmosaurusGame3_fish> fish);
    void OnBumoRollingStone(Ref<ElasmosaurusGame3_bumo> rolling);
    void OnBumoRollingStoneStart(Ref<ElasmosaurusGame3_bumo> rolling);
    void OnBumoRollingStoneEnd(Ref<ElasmosaurusGame3_bumo> rolling);
    void SetStomachAnimation();
    void StomachAnipunch();
    void StomachAniScaling();
    /// Sends one crumbled fish's pieces out.
    void OnClearAwayFish(Ref<ElasmosaurusGame3_fish> fish);
    /// The same for every fish, without a sound; nothing calls it.
    void ClearAwayFish();
    void PlayStoneSound();
    void StopStoneSound();
    void StartArrowAni();
    void StopArrowAni();
    void StartFishDelayAction();
    void StopFishDelayAction();

    bool IsPlaying() const { return _gameStart; }
    /// Fish that have crumbled.
    int Count() const { return _curAcquriedFish; }
    const std::vector<Ref<ElasmosaurusGame3_fish>>& Fish() const { return fishList; }
    bool IsHinting() const { return _arrowSRr->object->IsActive(); }
    Ref<TovanQel::TimerMbr> Timer() const { return _timer; }

private:
    void Awake() override;
    void Start() override;

    void PlayStart();
    /// Counts the child's rest anew.
    void WatchRest();
    void ShowIdleHint() override;
    void StopHint();
    void PushEveryFish();
    void OnArrowStep();
    void SendPiece(Ref<SceneObject> piece, bool isFaded);
    Routine CPlayStoneSound();
    Routine EndingAction();

    Ref<TovanQel::TimerMbr> _timer;
    bool _gameStart = false;
    int _curAcquriedFish = 0;
    std::vector<Ref<ElasmosaurusGame3_fish>> fishList;
    bool isMoveBumo = false;
    RoutineHandle cPlayStoneSound;

    // Nothing reads this.
    Ref<UserInput> _userInput;

    COMPONENT(ElasmosaurusGame3, _gameData, bumo, _userInput, _fishGenSpot, _exitTr, _exitTr2, _stomach,
              _eStomachAnimationType, _arrowSRr, bgTouchInputs, StomachAnipunch, StomachAniScaling)
};
