#pragma once

#include "engine/ui/Button.h"
#include "foundation/input/UserInput.h"
#include "foundation/scrolling/BackGroundMover.h"
#include "foundation/widgets/SmoothSlider.h"
#include "islands/microraptor/lanes/MicroraptorGame2_MapGenerator.h"
#include "islands/microraptor/lanes/MicroraptorGame2_item.h"
#include "islands/microraptor/lanes/MicroraptorGame2_micro.h"
#include "islands/microraptor/lanes/MicrorpatorGame2_MapScroller.h"
#include "shell/stages/Minigame.h"

namespace Tovan::Dino::Microraptor {

/// The second game of the island: the Microraptor glides down through a sky that scrolls up past it in six lanes.
/// A tap beside it, or a lane button, moves it one lane. An insect counts one, a bomb takes one away and stops the
/// sky for a moment, a magnet counts three and starts a fever. At 36 it lands beside Pelko.
class MicroraptorGame2 : public Minigame {
public:
    Ref<MicroraptorGame2_micro> micro;
    Ref<SmoothSlider> guageUI;
    Ref<Button> moveLeftBtn;
    Ref<Button> moveRightBtn;
    /// The far sky and the meadow below it, which rises into view at the end.
    Ref<SceneObject> backgroundObj;
    /// The clouds and the map, which fade at the end.
    Ref<SceneObject> bgAndMapObj;
    Ref<MicroraptorGame2_MapGenerator> mapMaker;
    /// The parent of every item in play; it rides on the scroller.
    Ref<Transform> mapSpot;
    Ref<MicrorpatorGame2_MapScroller> mapScroller;
    Ref<BackGroundMover> cloud1Mover;
    Ref<BackGroundMover> cloud2Mover;
    Ref<BackGroundMover> cloud3Mover;
    /// Around the Microraptor: what a fever pulls in. Enabled only in a fever.
    Ref<Collider> feverCollider;
    Ref<UserInput> touchInput;
    /// An eaten insect swoops through one of these on its way to `feedEndPosTr`.
    std::vector<Ref<Transform>> feedRanPosTrs;
    Ref<Transform> feedEndPosTr;
    /// The parent of pulled insects, which no longer ride with the map.
    Ref<Transform> tempItemSpot;

    void OnTouchPress(const UserInputEventData& touch);
    void OnLeftBtnPress();
    void OnRightBtnPress();
    /// A hop at the end of the entry flight.
    void OnMicroEnterAniEnd();
    void OnItemDestroy(Ref<MicroraptorGame2_item> item);
    /// The sky moves at `ratio` times the speeds of the map and the three cloud layers.
    void MapScroll(float ratio);
    void BackgorundStop();

    bool IsPlaying() const { return isGamePlaying; }
    int Count() const { return curAcquiredItem; }
    bool IsFever() const { return !!cStartFever; }
    const std::vector<Ref<MicroraptorGame2_item>>& Items() const { return itemObjList; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void Enter();
    void BeginPlay();
    void AddCopy(int number);
    void TakeItems(const std::vector<Ref<MicroraptorGame2_item>>& items);
    void MoveMicro(EMicroGame2_MoveDir direction);
    void CheckCollisions();
    void React(Ref<MicroraptorGame2_item> item);
    void EatInsect(Ref<MicroraptorGame2_item> item);
    void MeetBomb(Ref<MicroraptorGame2_item> item);
    void MeetMagnet(Ref<MicroraptorGame2_item> item);
    void ChangeCount(int change, float gaugeChange);
    void Pull();
    Routine StartFever();
    Routine RestartSky();
    void FinishAt(int count);
    Routine EndGame();
    void ShowIdleHint() override;

    std::vector<Ref<MicroraptorGame2_item>> itemObjList;
    int curAcquiredItem = 0;
    RoutineHandle cStartFever;
    bool isGamePlaying = false;
    float baseMapSpeedRatio = 2.5f;
    /// Toggled before each kick, so the first kicked bomb goes left.
    bool isBombFlyRightDir = true;

    // Nothing reads these: the Microraptor has its own entry flight, and the scroller its own panel.
    Ref<SceneObject> gameUI;
    Ref<SceneObject> microEnterTweenPath;
    Ref<ScalablePanel> panel;

    COMPONENT(MicroraptorGame2, micro, guageUI, moveLeftBtn, moveRightBtn, backgroundObj, bgAndMapObj, mapMaker,
              mapSpot, mapScroller, cloud1Mover, cloud2Mover, cloud3Mover, feverCollider, touchInput, feedRanPosTrs,
              feedEndPosTr, tempItemSpot, gameUI, microEnterTweenPath, panel, OnTouchPress, OnLeftBtnPress,
              OnRightBtnPress, OnMicroEnterAniEnd)
};

}  // namespace Tovan::Dino::Microraptor
