#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "foundation/widgets/SmoothSlider.h"
#include "islands/compsognathus/hunt/ScData.h"
#include "shell/stages/Minigame.h"

namespace Tovan::Dino::Compsognathus::Game3 {

class Compsog;
class Drisk;
class Lizard;
class Stone;

/// The third game of the island: lizards wander over a meadow, and each one that the child taps freezes until
/// the compsognathus has run to it and eaten it. Stones rise at the 3rd, 10th and 20th catch, and new lizards come
/// out from behind them, so the meadow never empties.
class MiniGameManager : public Minigame {
public:
    Asset<ScData> gameScData;
    Ref<Compsog> compsog;
    Ref<Drisk> drisk;
    Template<Lizard> lizardPrf;
    /// The parent of every lizard.
    Ref<Transform> lizardGenSpot;
    /// Where lizards may stand and walk to.
    std::vector<Ref<Collider>> moveAreaCols;
    /// Where no lizard stands at the start; may be empty.
    Ref<Collider> lizardInitBlockArea;
    /// Each child carries a `Stone`; one of each group is chosen.
    Ref<Transform> leftStones;
    Ref<Transform> rightStones;
    Ref<Transform> bottomStones;
    Ref<SmoothSlider> gauge;
    /// No lizard stands in it or walks to it.
    Ref<Collider> bannerGuardArea;
    Ref<Transform> compsogEndSpot;
    /// The catch counts at which stones rise.
    std::vector<int> stoneShowConditions{3, 10, 20};

    void OnPressLizard(Ref<Lizard> lizard);
    void OnCompsogTouch(Ref<Compsog> hunter);

    void SetRandomStoneCondtion();
    void GenerateInitLizards(int numOfLizard);
    void GenerateLizard();
    Ref<Lizard> GenerateRespawnLizard(Vec2 position);
    void StartLizardMove();
    void ShowStoneOrNone(int lizardCnt);
    void FreezeLizard(Ref<Lizard> targetLizard);
    void ResetVictoryAction();
    void PlayVictoryAction();
    /// The friend cheers, the hunter stamps and the voice asks for a tap.
    void ShowIdleHint() override { PlayVictoryAction(); }
    /// Adds a block area to every lizard alive; nothing calls it.
    void UpdateLizardMoveArea(Ref<Collider> area);

    bool IsPlaying() const { return bGameStart; }
    int Catches() const { return acqNumOfLizard; }
    const std::vector<Ref<Lizard>>& Lizards() const { return lizardList; }
    const std::vector<Ref<Stone>>& Stones() const { return stones; }
    bool IsShowingHint() const { return isVictory; }

    std::string CheckFields() const override;

private:
    void Start() override;
    void Catch();
    /// Taps count from here on, the lizards set off and new ones may come.
    void BeginPlay();
    Routine RespawnNewLizard();
    Routine CPlayLizardWalkLoop();
    Routine CEndGame();
    /// Never started: would bring lizards whose state is `None` back at risen stones.
    Routine RespawnLizard();
    std::vector<Ref<Stone>> RisenStones() const;
    Ref<Lizard> AddLizard();

    RoutineHandle cPlayLizardWalkLoop;
    RoutineHandle cRespawnNewLizard;
    std::vector<Ref<Lizard>> lizardList;
    int acqNumOfLizard = 0;
    bool bGameStart = false;
    bool isVictory = false;
    std::vector<Ref<Stone>> stones;
    Ref<Lizard> curSelectedLizard;
    /// The hunter has reached its end spot.
    bool _hasArrived = false;

    COMPONENT(MiniGameManager, gameScData, compsog, drisk, lizardPrf, lizardGenSpot, moveAreaCols, lizardInitBlockArea,
              leftStones, rightStones, bottomStones, gauge, bannerGuardArea, compsogEndSpot, stoneShowConditions)
};

}  // namespace Tovan::Dino::Compsognathus::Game3
