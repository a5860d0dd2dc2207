#pragma once

#include "foundation/input/UserInput.h"
#include "islands/corythosaurus/CorythosaurusActor.h"

/// The glum dinosaur of the cheering game, with its friends beside it. Taps on its body cheer it up; then they all
/// dance.
class CorythosaurusGame2_corytho : public CorythosaurusActor {
public:
    /// Where a tap on its body is heard.
    std::vector<Ref<UserInput>> _inputs;
    Ref<SkeletonView> _corythoSkelAni;
    /// The friends, who all play alike.
    std::vector<Ref<SkeletonView>> _friendsSkelAni;
    Callback<Ref<CorythosaurusGame2_corytho>> OnTouchBody;
    /// The child has left it alone, and the idle pose shows.
    bool Victory = false;

    void Stage1Init();
    void Stage1Uninit();
    void Stage2Init();
    void PlayPowerUpAction();
    /// Glum, while the friends cheer it on.
    void PlayVictoryAction();
    void PlayHappyAction();
    /// Holds both still.
    void StopAni();

    bool IsStage1() const { return _bStartStage1; }
    bool IsDancing() const { return _bStartStage2; }

    static constexpr float DANCE_SECONDS = 3;

private:
    void Start() override;
    void OnRelease(const UserInputEventData& touch);
    void PlayFriends(std::string_view aniName, bool addIdle);
    Routine Dance();

    bool _bStartStage1 = false;
    bool _bStartStage2 = false;
    bool _isPlayPowerUpAni = false;
    RoutineHandle CRandomDance;

    COMPONENT(CorythosaurusGame2_corytho, _inputs, _corythoSkelAni, _friendsSkelAni)
};
