#pragma once

#include "foundation/camera/ScalablePanel.h"

/// Moves the sky up, and calls for the next copy of the map each time it has gone one interval further.
class MicrorpatorGame2_MapScroller : public Component {
public:
    /// Its x scale multiplies the speed, so that the sky keeps pace with a screen that was shrunk to fit.
    Ref<ScalablePanel> panel;

    void StartMap(float speed);
    void StopMap();
    /// Counts from where the scroller stands now. `action` gets the copy's number: 1, 2, 3 …
    void SetIntervalAction(float criteria, Callback<int> action);

    /// Units per second.
    float Speed() const { return fSpeed; }
    bool IsMoving() const { return bStart; }

private:
    void Update() override;

    float fSpeed = 0;
    bool bStart = false;
    bool bSetInterval = false;
    float intervalStartPosY = 0;
    float intervalCriti = 0;
    Callback<int> intervalAction;
    int genMap = 1;

    COMPONENT(MicrorpatorGame2_MapScroller, panel, StartMap, StopMap)
};
