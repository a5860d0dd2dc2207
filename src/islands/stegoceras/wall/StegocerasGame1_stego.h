#pragma once

#include "engine/skeleton/SkeletonView.h"
#include "islands/stegoceras/wall/StegocerasGame1Data.h"

namespace Tovan::Dino::Stegoceras {

/// The Stegoceras before the wall. It squashes, charges dome first at a point growing a little as it goes, and
/// walks back to where it started.
class StegocerasGame1_stego : public Component {
public:
    Asset<StegocerasGame1Data> _gameData;
    Ref<SkeletonView> _skelAni;
    /// Squashed before each charge.
    Ref<Transform> startScalingPivot;
    /// Where the last charge started.
    Vec2 startPos{0};

    /// False from the start of a charge until the return has ended.
    bool CanHeadButt() const { return _canHeadButt; }

    /// Charges to `endPos`; `endCallback` runs at the arrival.
    void HeadbuttAction(Vec2 endPos, Action endCallback);
    /// Back to `startPos`, at full size.
    void ResetPosition(Action endCallback = {});
    void PlayHappyAction();
    /// Loops `aniName`, or plays it once with the idle after it.
    void PlayAni(std::string_view aniName, bool addIdle);
    void StopAni();

private:
    bool _canHeadButt = true;

    COMPONENT(StegocerasGame1_stego, _gameData, _skelAni, startScalingPivot)
};

}  // namespace Tovan::Dino::Stegoceras
