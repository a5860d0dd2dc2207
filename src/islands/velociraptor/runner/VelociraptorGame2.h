#pragma once

#include "foundation/input/UserInput.h"
#include "foundation/widgets/SmoothSlider.h"
#include "islands/velociraptor/runner/Item.h"
#include "islands/velociraptor/runner/MapScrollManager.h"
#include "islands/velociraptor/runner/Raptor.h"
#include "islands/velociraptor/runner/VelociraptorGame2Data.h"
#include "shell/stages/Minigame.h"

namespace Tovan::Dino::Velocirpator {

/// The last game of the island: the Velociraptor runs over hills and meadows that scroll beneath it, and a tap
/// makes it jump. Meat fills the gauge, big meat boosts it, and bananas, stones and bombs trip it up unless it is
/// boosted. A full gauge brings the finish line, where it cheers under fireworks.
class VelociraptorGame2 : public Minigame {
public:
    Asset<VelociraptorGame2Data> _gameData;
    Ref<MapScrollManager> _mapScrollManager;
    Ref<Raptor> _raptor;
    /// Takes the taps, all over the screen.
    Ref<UserInput> _raptorInput;
    Ref<SmoothSlider> _guage;
    Ref<SceneObject> _endingEffectObj;
    Ref<SceneObject> gamePanel;
    /// The finish line stops here.
    Ref<SceneObject> mapStopSpot;
    /// A hand tapping ahead of the raptor, in the hint.
    Ref<SceneObject> tapHint;

    /// A tap that cannot jump, in the air or boosted, still gets its mark.
    void OnTouchRaptor(const UserInputEventData& touch);
    void OnMapGenerated(Ref<SceneObject> variant);
    void OnMapDestroyed(Ref<SceneObject> variant);
    void OnStartBooster();
    void OnEndBooster();
    void OnDefeatStart();
    void OnDefeatEnd();
    Ref<Item> GetCollisionRaptorWithItemsOrNull() const;
    void PlayRaptorActionWithItem(Ref<Item> item);
    void SetBoost() { _raptor->EnterState(ERaptorState::Boost); }

    bool IsPlaying() const { return _bGameStart; }
    float Points() const { return curPoint; }
    float MapSpeed() const { return _curMapSpeed; }
    const std::vector<Ref<Item>>& Items() const { return _itemList; }

private:
    void Start() override;
    void Update() override;
    /// The raptor runs in; play begins when it is there.
    void Enter();
    Routine CEnd();
    /// Ottu says that a tap jumps: the whole screen is the place to tap.
    void ShowIdleHint() override;
    void AddPoints(float points);
    /// The points of a full gauge, never 0.
    float Goal() const { return std::max(_gameData->itemMaxPoint, 1.f); }

    std::vector<Ref<Item>> _itemList;
    bool _bGameStart = false;
    /// What the map goes back to after a boost or a stumble.
    float _curMapSpeed = 0;
    float curPoint = 0;

    // Nothing reads this.
    Ref<SceneObject> starAniClip;

    COMPONENT(VelociraptorGame2, _gameData, _mapScrollManager, _raptor, _raptorInput, _guage, _endingEffectObj,
              gamePanel, mapStopSpot, tapHint, starAniClip)
};

}  // namespace Tovan::Dino::Velocirpator
