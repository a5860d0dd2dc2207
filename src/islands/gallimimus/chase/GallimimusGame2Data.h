#pragma once

#include "engine/scene/Reflection.h"

namespace Tovan::Dino::Gallimimus {

/// The chase game's tuning, all from its file. Positions are local x on the track, speeds units per second. The
/// three landscape speeds stay below 1000: the gauge fills at `_guageSpeed` / (1000 − the speed) a second.
struct GallimimusGame2Data {
    float _tracerEnterPosX = 0;
    float _tracerStartPosX = 0;
    /// A mark for the editor alone.
    float _tracerEndPosX = 0;
    float _tracerEnterMoveSpeed = 0;
    float _tracerTraceMoveSpeed = 0;
    /// How fast the gap grows while the gallimimus flees.
    float _tracerTraceRewindMoveSpeed = 0;
    float _gallimiEnterPoX = 0;
    float _gallimiStartPosX = 0;
    float _gallimiEnterMoveSpeed = 0;
    /// Seconds after a tap that counted before the chase resumes.
    float _noTouchDuration = 0;
    float _bgDefaultMoveSpeed = 0;
    float _bgSpeeUpMoveSpeed = 0;
    float _bgSpeeDownMoveSpeed = 0;
    float _guageSpeed = 0;

    float TracerEnterPosX() const { return _tracerEnterPosX; }
    float TracerStartPosX() const { return _tracerStartPosX; }
    float TracerEndPosX() const { return _tracerEndPosX; }
    float TracerEnterMoveSpeed() const { return _tracerEnterMoveSpeed; }
    float TracerTraceMoveSpeed() const { return _tracerTraceMoveSpeed; }
    float TracerTraceRewindMoveSpeed() const { return _tracerTraceRewindMoveSpeed; }
    float GallimiEnterPoX() const { return _gallimiEnterPoX; }
    float GallimiStartPosX() const { return _gallimiStartPosX; }
    float GallimiEnterMoveSpeed() const { return _gallimiEnterMoveSpeed; }
    float NoTouchDuration() const { return _noTouchDuration; }
    float BgDefaultMoveSpeed() const { return _bgDefaultMoveSpeed; }
    float BgSpeeUpMoveSpeed() const { return _bgSpeeUpMoveSpeed; }
    float BgSpeeDownMoveSpeed() const { return _bgSpeeDownMoveSpeed; }
    float GuageSpeed() const { return _guageSpeed; }

    DATA_OBJECT(GallimimusGame2Data, _tracerEnterPosX, _tracerStartPosX, _tracerEndPosX, _tracerEnterMoveSpeed,
                _tracerTraceMoveSpeed, _tracerTraceRewindMoveSpeed, _gallimiEnterPoX, _gallimiStartPosX,
                _gallimiEnterMoveSpeed, _noTouchDuration, _bgDefaultMoveSpeed, _bgSpeeUpMoveSpeed, _bgSpeeDownMoveSpeed,
                _guageSpeed)
};

}  // namespace Tovan::Dino::Gallimimus
