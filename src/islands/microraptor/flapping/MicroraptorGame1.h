#pragma once

#include "foundation/input/UserInput.h"
#include "foundation/widgets/SmoothSlider.h"
#include "shell/stages/Minigame.h"

namespace Tovan::Dino::Microraptor {

class MicroraptorGame1_micro;

/// The first game of the island: each tap on the Microraptor flaps its wings and fills the gauge, which drains
/// slowly. A tap that finds the gauge full sends it into the air with Ottu on its back.
class MicroraptorGame1 : public Minigame {
public:
    Ref<MicroraptorGame1_micro> micro;
    std::vector<Ref<UserInput>> microInputs;
    Ref<UserInput> bgUserInput;
    Ref<SmoothSlider> guage;
    /// Bobs while the hint shows. Its tween has the id "arrow".
    Ref<SceneObject> arrowUI;
    /// Raised at the end of each pass of the arrow's tween; the scene binds it to `OnArrowEnd`.
    Event<> arrowEvent;

    void OnReleaseMicro(const UserInputEventData& touch);
    void OnReleaseBg(const UserInputEventData& touch);
    /// Sounds as the arrow comes down.
    void OnArrowEnd();
    void MoveToNextGame() { Clear(); }
    void UpdateWing(float value);

    bool IsPlaying() const { return bGameStart; }
    int Taps() const { return iAcquriedTouch; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowIdleHint() override;
    Routine EndGame();

    bool bGameStart = false;
    int iAcquriedTouch = 0;
    /// 0, 1 or 2: the wings whoosh with every third tap.
    int wingSoundCnt = 0;
    /// The idle hint waits for the end of the first narration.
    bool bStartNoActionStockWatch = false;

    // Nothing reads these.
    Ref<SceneObject> Timer;
    RoutineHandle cPlayHappyMicro;
    RoutineHandle cPlayIdle;
    Ref<Transform> arrowTop;
    Ref<Transform> arrowDown;
    int soundWingDownId = -1;

    COMPONENT(MicroraptorGame1, micro, microInputs, bgUserInput, guage, arrowUI, arrowEvent, Timer, arrowTop, arrowDown,
              OnReleaseMicro, OnReleaseBg, OnArrowEnd, MoveToNextGame)
};

}  // namespace Tovan::Dino::Microraptor
