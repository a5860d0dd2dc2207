#pragma once

#include "engine/scene/Reflection.h"

namespace Tovan::Dino::Velocirpator {

/// The runner's tuning. Speeds are units a second, times seconds.
struct VelociraptorGame2Data {
    float _mapScrollDefaultSpeed = 0;
    /// Once the gauge is past half.
    float _mapScrollUpSpeed = 0;
    /// On the current speed, while boosted.
    float _mapScrollBoostSpeedRatio = 0;
    /// While the finish comes.
    float _mapScrollEndingSpeed = 0;
    /// The raptor's entrance, in local x.
    float _raptorEnterStartPosX = 0;
    float _raptorEnterEndPosX = 0;
    float _raptorEnterMoveSpeed = 0;
    /// Of each big meat; a second one in a boost does not lengthen it.
    float _raptorBoosterDuration = 0;
    float _raptorEndScaleOnBooster = 0;
    float itemBigBeefPoint = 0;
    float itemBeefPoint = 0;
    /// The goal; each change of the gauge is points over this.
    float itemMaxPoint = 0;

    float MapScrollDefaultSpeed() const { return _mapScrollDefaultSpeed; }
    float MapScrollUpSpeed() const { return _mapScrollUpSpeed; }
    float MapScrollBoostSpeedRatio() const { return _mapScrollBoostSpeedRatio; }
    float MapScrollEndingSpeed() const { return _mapScrollEndingSpeed; }
    float RaptorEnterStartPosX() const { return _raptorEnterStartPosX; }
    float RaptorEnterEndPosX() const { return _raptorEnterEndPosX; }
    float RaptorEnterMoveSpeed() const { return _raptorEnterMoveSpeed; }
    float RaptorBoosterDuration() const { return _raptorBoosterDuration; }
    float RaptorEndScaleOnBooster() const { return _raptorEndScaleOnBooster; }
    float ItemBigBeefPoint() const { return itemBigBeefPoint; }
    float ItemBeefPoint() const { return itemBeefPoint; }
    float ItemMaxPoint() const { return itemMaxPoint; }

    DATA_OBJECT(VelociraptorGame2Data, _mapScrollDefaultSpeed, _mapScrollUpSpeed, _mapScrollBoostSpeedRatio,
                _mapScrollEndingSpeed, _raptorEnterStartPosX, _raptorEnterEndPosX, _raptorEnterMoveSpeed,
                _raptorBoosterDuration, _raptorEndScaleOnBooster, itemBigBeefPoint, itemBeefPoint, itemMaxPoint)
};

}  // namespace Tovan::Dino::Velocirpator
