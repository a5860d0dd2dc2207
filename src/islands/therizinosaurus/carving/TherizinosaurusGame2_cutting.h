#pragma once

#include "foundation/input/UserInput.h"
#include "foundation/sound/SoundScData.h"
#include "islands/therizinosaurus/carving/TherizinosaurusGame2Data.h"

/// A block of ice (named "0") or stone ("1") that cracks at the tap counts of the tuning and breaks at the last.
/// Its children are its looks, from whole to broken; the broken one is never shown, since the carving takes over.
class TherizinosaurusGame2_cutting : public Component {
public:
    Asset<TherizinosaurusGame2Data> _gameData;
    Ref<UserInput> _sculptureInput;
    /// Keys "stone" and "ice".
    Asset<SoundScData> soundScData;
    Event<Ref<TherizinosaurusGame2_cutting>> OnStartCutSculpture;
    Event<Ref<TherizinosaurusGame2_cutting>> OnEndCutSculpture;
    /// Once, with the block's place.
    Event<Ref<TherizinosaurusGame2_cutting>, Vec2> OnFinishCut;

    void OnPressSculpture(const UserInputEventData& touch);
    void OnReleaseSculpture(const UserInputEventData& touch);
    void CheckToucnCnt(int count);
    void SetState(int index);
    void EndTouch();

    int Taps() const { return _curTouchCnt; }
    bool IsBroken() const { return _endTouch; }
    Ref<SceneObject> ShownLook() const { return _curActiveState; }

private:
    void Start() override;

    static constexpr float SHAKE_SECONDS = 0.3f;
    static constexpr int SHAKE_VIBRATO = 3;
    static constexpr float SHAKE_ELASTICITY = 0.5f;

    std::vector<Ref<SceneObject>> stateTrs;
    int _curStateIdx = 0;
    int _curTouchCnt = 0;
    bool _endTouch = false;
    Ref<SceneObject> _curActiveState;

    // Nothing reads this.
    int _maxNumOfState = 0;

    COMPONENT(TherizinosaurusGame2_cutting, _gameData, _maxNumOfState, _sculptureInput, soundScData, EndTouch)
};
