#pragma once

#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonView.h"
#include "foundation/input/UserInput.h"
#include "foundation/pool/TovanObjectPool.h"
#include "foundation/timing/TimerMbr.h"
#include "foundation/widgets/SmoothSlider.h"
#include "islands/elasmosaurus/waves/ElasmosaurusGame2Data.h"
#include "islands/elasmosaurus/waves/ElasmosaurusGame2_Elasmo.h"
#include "islands/elasmosaurus/waves/ElasmosaurusGame2_Item.h"
#include "islands/elasmosaurus/waves/ElasmosaurusGame2_WaveColliderMbr.h"
#include "shell/stages/Minigame.h"

/// The second game of the island, at the shore. Stones and bombs tumble from the cliff into waves that roll in
/// bands, near and far. A stone tapped before it sinks flies into the elasmosaurus's mouth and fills the gauge by a
/// step; a tapped bomb goes off in a puff of soot and takes a step back.
class ElasmosaurusGame2 : public Minigame {
public:
    /// The stone counts at which the spawning quickens, with the period and its deviation from then on.
    static constexpr int SPEED_UP_1_COUNT = 8;
    static constexpr float SPEED_UP_1_INTERVAL = 0.35f;
    static constexpr float SPEED_UP_1_DEVIATION = 0.1f;
    static constexpr int SPEED_UP_2_COUNT = 18;
    static constexpr float SPEED_UP_2_INTERVAL = 0.25f;
    static constexpr float SPEED_UP_2_DEVIATION = 0.075f;
    /// From the start to the first watch of the child's rest.
    static constexpr float IDLE_WATCH_DELAY = 8;

    Asset<ElasmosaurusGame2Data> _gameData;
    Ref<ElasmosaurusGame2_Elasmo> elasmo;
    /// The spawn area; its object is the parent of every pooled item.
    Ref<BoxCollider> _itemGenerationAreaCollider;
    /// In the order of the data's bands.
    std::vector<Ref<ElasmosaurusGame2_WaveColliderMbr>> waveColliders;
    Ref<SkeletonView> cliffSkelAni;
    Ref<UserInput> bgUserInput;
    Ref<SmoothSlider> _guage;

    void OnItemPress(const UserInputEventData& data);
    void OnTimerIntervalAction(float tick, int index);
    void UpdateItemGenInterval(int curAcquriedStone);
    /// Sinks the items that have fallen into their own band.
    void CheckItemCollision();
    void GenerateWaveColEffect(Vec2 position, int layerOrder, float scaleValue);
    /// Applies the data's areas, in the stage's own space.
    void CachingGameData();
    /// As a full gauge does.
    void FinishGame();

    bool IsPlaying() const { return _gameStart; }
    /// Stones eaten less bombs, never below 0.
    int Count() const { return _curAcquriedStone; }
    std::vector<Ref<SceneObject>> Items() const {
        return _itemPool ? _itemPool->PoolList() : std::vector<Ref<SceneObject>>();
    }
    Ref<TovanQel::TimerMbr> Timer() const { return _timer; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void OnBackgroundRelease(const UserInputEventData& data);
    void PlayStart();
    void ShowIdleHint() override;
    void Swallow(Ref<ElasmosaurusGame2_Item> item);
    void Hurt(Ref<ElasmosaurusGame2_Item> item);
    void StepGauge(int step);
    Routine CPlayWaveSound();
    Routine CPlayCollapseSound();
    Routine EndGame();

    Ref<TovanQel::TimerMbr> _timer;
    Ref<TovanQel::TovanObjectPool> _itemPool;
    RoutineHandle cPlayWaveSound;
    RoutineHandle cPlayCollapseSound;
    bool _gameStart = false;
    int _curAcquriedStone = 0;

    COMPONENT(ElasmosaurusGame2, _gameData, elasmo, _itemGenerationAreaCollider, waveColliders, cliffSkelAni,
              bgUserInput, _guage)
};
