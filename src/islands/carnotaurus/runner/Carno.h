#pragma once

#include "engine/graphics/SortingGroup.h"
#include "engine/skeleton/SkeletonView.h"
#include "foundation/input/UserInput.h"
#include "foundation/sound/SoundScData.h"
#include "islands/carnotaurus/runner/CarnoGame2ScData.h"

namespace Tovan::Dino::Carnotaurus::Game2 {

class CarnoGame2Manager;

/// The running carnotaur. A swipe to the side takes it to the other side of the road; a swipe up makes it jump.
class Carno : public Component {
public:
    /// Seconds of a change of side.
    static constexpr float fCranoMoveDuration = 0.7f;

    Ref<SkeletonView> spineAni;
    /// Takes the swipes; it covers the road.
    Ref<UserInput> userInput;
    /// The left and the right side of the road.
    std::vector<Ref<SceneObject>> cranoMovePos;
    Ref<SortingGroup> sortingGroup;
    Ref<CarnoGame2Manager> manager;
    Ref<SceneObject> shadowObj;
    Asset<SoundScData> soundScData;
    Asset<CarnoGame2ScData> gameData;

    /// Told "left", "right" or "up" for each move that begins.
    Callback<std::string> onMove;

    bool isCranoMove = false;
    bool isCranoJump = false;
    bool _bFever = false;
    bool bCanMove = true;
    /// Holds the run still in the air; nothing sets it.
    bool bTutorialStop = false;
    int soundRunID = -1;
    int soundBoostID = -1;
    bool isFinish = false;

    void SetIdle();
    /// Back to the run loop after a fever.
    void IdleAction();
    /// Stumbles; the world goes on when it is up again.
    void DefeatAction();
    void FeverAction();
    /// Runs into the goal, growing smaller.
    void FinishEnter();
    void OnFinish();

    void StopSoundEffect(int id);
    void PlaySoundRun() {}
    void PlayAniWithTutorial();
    void StopAniWithTutorial() { bTutorialStop = true; }
    void StopAni() { spineAni->timeScale = 0; }
    void PlayAni() { spineAni->timeScale = RUN_ANIMATION_SPEED; }
    bool CanJump(float from, float to) const { return std::abs(from - to) > 100; }

private:
    static constexpr float RUN_ANIMATION_SPEED = 0.8f;
    static constexpr float CROUCH = 0.85f;
    static constexpr float CROUCH_SECONDS = 0.3f;
    static constexpr Vec2 GOAL_POINT{640, 500};
    static constexpr float FINISH_SECONDS = 2.5f;
    static constexpr int FINISH_ORDER = 12;

    void Awake() override;
    void Start() override;
    void OnPressed(const UserInputEventData& touch);
    void OnReleased(const UserInputEventData& touch);
    void OnSkeletonEvent(const std::string& name);
    void Move(bool isRight, Vec2 at);
    void Jump();
    void Land();

    Vec2 prevInputPos{0};

    // Nothing reads this.
    UserInputEventData pressedInputData;

    COMPONENT(Carno, spineAni, userInput, cranoMovePos, sortingGroup, manager, shadowObj, soundScData, gameData)
};

}  // namespace Tovan::Dino::Carnotaurus::Game2
