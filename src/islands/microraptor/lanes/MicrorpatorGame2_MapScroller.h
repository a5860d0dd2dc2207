#pragma once

#include "foundation/camera/ScalablePanel.h"

/// Moves the sky up, and calls for the next copy of the map each time it has gone one interval further.
class MicrorpatorGame2_MapScroller : public Component {
public:
    /// Its x scale multiplies the speed, so that the sky keeps pace with a screen that was shrunk to fit.
    Ref<ScalablePanel> panel;

    void StartMap(float speed);
    void StopMap();
    /// Counts from where the scroller stands now: the first call comes once it has moved `first` units, and each
    /// later one `criteria` units after the one before. `action` gets the copy's number: 1, 2, 3 …
    void SetIntervalAction(float criteria, Callback<int> action, float first);
    void SetIntervalAction(float criteria, Callback<int> action) { SetIntervalAction(criteria, action, criteria); }

    /// Units per second.
    float Speed() const { return fSpeed; }
    bool IsMoving() const { return bStart; }

private:
    void Update() override;

    float fSpeed = 0;
    bool bStart = false;
    bool bSetInterval = false;
    /// Local y where the current interval began; the sky moves up, so it lies below the scroller.
    float intervalStartPosY = 0;
    float intervalCriti = 0;
    Callback<int> intervalAction;
    int genMap = 1;

    COMPONENT(MicrorpatorGame2_MapScroller, panel, StartMap, StopMap)
};
