#pragma once

#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonView.h"
#include "foundation/sound/SoundScData.h"
#include "islands/stegoceras/wall/StegocerasGame1Data.h"

namespace Tovan::Dino::Stegoceras {

/// A small friend hidden behind the wall, small and afraid until it runs out at the end.
class StegocerasGame1_prisoner : public Component {
public:
    Asset<StegocerasGame1Data> _gameData;
    Ref<SkeletonView> _skelAni;
    Asset<SoundScData> soundScData;

    /// No stone that still stands covers it.
    bool VisibleCharacter() const;
    void PlayIdle();
    /// Runs to `endPos` over `moveTime` seconds, growing to full size on the way.
    void PlayJumpAndMove(Vec2 endPos, float moveTime);
    void PlayHappyAction();
    /// Loops `aniName`, calling `endCallback` at each pass; or plays it once and then waits.
    void PlayAni(std::string_view aniName, bool addIdle, Action endCallback = {});
    void StopAni();

private:
    void Start() override;

    COMPONENT(StegocerasGame1_prisoner, _gameData, _skelAni, soundScData)
};

}  // namespace Tovan::Dino::Stegoceras
