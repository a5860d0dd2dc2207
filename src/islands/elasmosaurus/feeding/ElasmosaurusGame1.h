#pragma once

#include "foundation/input/UserInput.h"
#include "foundation/pool/TovanObjectPool.h"
#include "foundation/timing/TimerMbr.h"
#include "foundation/widgets/SmoothSlider.h"
#include "islands/elasmosaurus/feeding/ElasmosaurusGame1Data.h"
#include "islands/elasmosaurus/feeding/ElasmosaurusGame1_Elasmo.h"
#include "islands/elasmosaurus/feeding/ElasmosaurusGame1_item.h"
#include "shell/stages/Minigame.h"

/// The first game of the island, out at sea. Fish and urchins drift past; a tap sends the elasmosaurus's long neck
/// out to them. A fish fills the gauge by a step, an urchin stings and takes a step back. Taps near the
/// elasmosaurus itself, left of `MIN_TAP_X`, are not for eating.
class ElasmosaurusGame1 : public Minigame {
public:
    static constexpr float MIN_TAP_X = 430;
    /// The count at which the fish come faster, with the spawn period and its deviation from then on.
    static constexpr int SPEED_UP_COUNT = 15;
    static constexpr float SPEED_UP_INTERVAL = 0.4f;
    static constexpr float SPEED_UP_DEVIATION = 0.075f;

    Asset<ElasmosaurusGame1Data> _gameData;
    Ref<ElasmosaurusGame1_Elasmo> elasmo;
    /// Covers the sea.
    Ref<UserInput> bgUserInput;
    Ref<SmoothSlider> _guage;
    /// Markers on the spawn spots, to see them in the scene.
    std::vector<Ref<Transform>> itemGenSpots;

    void OnItemPress(const UserInputEventData& data);
    void OnTimerIntervalAction(float tick, int index);
    void ChangeFishGenInterval(int fishCnt);
    void CachingGameData();

    bool IsPlaying() const { return _gameStart; }
    /// Fish eaten less urchins eaten, never below 0.
    int Count() const { return _curAcquriedFish; }
    std::vector<Ref<SceneObject>> Items() const {
        return _itemPool ? _itemPool->PoolList() : std::vector<Ref<SceneObject>>();
    }
    Ref<TovanQel::TimerMbr> Timer() const { return _timer; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void OnBackgroundPress(const UserInputEventData& data);
    void PlayStart();
    void ShowIdleHint() override;
    void OnFullCharged();
    void Eaten(Ref<ElasmosaurusGame1_item> item, Vec2 at);
    /// Steps taken while the gauge is still hidden count too, and show when it appears.
    void StepGauge(int step);
    Routine CPlayBubbleSound();
    Routine EndGame();

    Ref<TovanQel::TimerMbr> _timer;
    Ref<TovanQel::TovanObjectPool> _itemPool;
    RoutineHandle cPlayBubbleSound;
    bool _gameStart = false;
    int _curAcquriedFish = 0;

    COMPONENT(ElasmosaurusGame1, _gameData, elasmo, bgUserInput, _guage, itemGenSpots)
};
