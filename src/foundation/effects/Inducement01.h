#pragma once

#include "engine/tween/Tween.h"
#include "foundation/effects/Inducement.h"

namespace Tovan {

/// A marker that bobs up and down. Its picture belongs on a child, which it moves and switches off.
class Inducement01 : public Inducement {
public:
    /// Does nothing while it is active.
    void Activate() override;
    void Deactivate() override;
    /// An aid to layout: logs the line that the picture's lower edge dips to.
    void CheckDistance() const;

private:
    void ShowImage();
    void HideImage();
    void SwitchOff();
    Routine Blink();

    /// Seconds of one downward move.
    float _frequency = 0.35f;
    float _distance = 20;
    /// Comes and goes by itself while active: shown for `_activeTime` seconds, hidden for `_deactiveTime`.
    bool _autoDeactive = false;
    float _deactiveTime = 2;
    float _activeTime = 2;
    Tween moveSeq;
    Tween _fade;
    RoutineHandle autoDeactiveCoroutine;

    COMPONENT(Inducement01, _frequency, _distance, _autoDeactive, _deactiveTime, _activeTime, CheckDistance)
};

}  // namespace Tovan
