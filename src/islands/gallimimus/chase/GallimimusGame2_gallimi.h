#pragma once

#include "engine/skeleton/SkeletonView.h"
#include "foundation/input/UserInput.h"
#include "foundation/sound/SoundScData.h"
#include "islands/gallimimus/catching/GallimimusGame1Data.h"

namespace Tovan::Dino::Gallimimus {

/// The gallimimus of the chase: it runs while the child taps it, jogs when the taps stop, and sits down dizzy when
/// the predator has caught up.
class GallimimusGame2_gallimi : public Component {
public:
    Ref<SkeletonView> _skelAni;
    Ref<UserInput> _userInput;
    Asset<SoundScData> soundScData;

    /// Raised for each press on it.
    Callback<Ref<GallimimusGame2_gallimi>, const UserInputEventData&> OnTouch;

    bool IsRun() const { return _isRun; }

    void PlayAni(std::string_view aniName, bool addIdle, Action endCallback = {});
    void PlayIdleAction();
    void PlayRunAction(bool playSound);
    void PlayDefeatAction();
    void EnterAction(float startPosX, float moveEndPosX, float speed, Action moveEndCallback);
    void PlayExitAction(float moveEndPosX, float moveSpeed, float endPosX);
    void EndGame() { endGame = true; }
    void StopAni() { _skelAni->timeScale = 0; }

private:
    static constexpr float TURN_BACK_SECONDS = 1.5f;

    void Start() override;
    void OnPress(const UserInputEventData& touch);
    void OnSkeletonEvent(const std::string& name);
    void TurnBack(float endPosX);

    bool _isRun = false;
    /// Silences the run's sound once set.
    bool endGame = false;

    // Nothing reads this.
    Asset<GallimimusGame1Data> _gameData;

    COMPONENT(GallimimusGame2_gallimi, _gameData, _skelAni, _userInput, soundScData)
};

}  // namespace Tovan::Dino::Gallimimus
