#pragma once

#include "engine/skeleton/SkeletonView.h"
#include "foundation/sound/SoundScData.h"

/// The Therizinosaurus of the juice game, who slashes to either side as the child slices, drinks the juice and
/// rejoices.
class TherizinosaurusGame3_therizino : public Component {
public:
    Ref<SkeletonView> _therizinoSkelAni;
    /// Keys "scratchL" and "scratchR".
    Asset<SoundScData> soundScData;

    /// Plays `name` once, calls back at its end and then rests; or without `addIdleAni`, loops it.
    void PlayAnimation(std::string_view name, bool addIdleAni, Action endCallback = {});
    void PlayIdle();
    /// The pose that beckons an idle child.
    void PlayVictory();
    void PlayCutFruit(bool isRight);
    void PlayCutBomb(bool isRight);
    void PlayDrink();
    void PlayHappy();
    /// A scratch to one side, unless one is playing there.
    void PlayCut(bool isRight);
    void StopAni() { _therizinoSkelAni->timeScale = 0; }

    bool Victory() const { return _victory; }

private:
    bool _victory = false;
    bool isRightCuttingSpace = false;
    bool isLeftCuttingSpace = false;

    COMPONENT(TherizinosaurusGame3_therizino, _therizinoSkelAni, soundScData)
};
