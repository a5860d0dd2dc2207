#include "islands/microraptor/lanes/MicrorpatorGame2_MapScroller.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

void MicrorpatorGame2_MapScroller::StartMap(float speed) {
    bStart = true;
    fSpeed = speed;
}

void MicrorpatorGame2_MapScroller::StopMap() {
    bStart = false;
    fSpeed = 0;
}

void MicrorpatorGame2_MapScroller::SetIntervalAction(float criteria, Callback<int> action, float first) {
    bSetInterval = true;
    intervalStartPosY = object->LocalPosition().y - (criteria - first);
    intervalCriti = criteria;
    intervalAction = std::move(action);
}

void MicrorpatorGame2_MapScroller::Update() {
    if (!bStart) return;
    const Vec2 up = Rotated({0, 1}, object->Rotation());
    object->MoveBy(up * fSpeed * Time::Delta() * panel->GetRectScale().x);

    if (!bSetInterval || object->LocalPosition().y - intervalStartPosY < intervalCriti) return;
    Log::Info("generateMap");
    // The next interval begins where this one ended, not where the frame's step overshot it, so that calls keep
    // pace with the distance however uneven the frames.
    intervalStartPosY += intervalCriti;
    intervalAction(genMap++);
}
