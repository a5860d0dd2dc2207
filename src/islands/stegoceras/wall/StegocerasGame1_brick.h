#pragma once

#include "engine/physics/Collider.h"
#include "foundation/sound/SoundScData.h"
#include "islands/stegoceras/wall/StegocerasGame1Data.h"

namespace Tovan::Dino::Stegoceras {

/// The states of a stone; each is also the index of the child of its look that shows it.
enum class StegocerasGame1_brickState { None = -1, Normal = 0, CRASH = 1, DIE = 2, Length = 3 };

/// A stone of the wall. It cracks at the first hit and breaks at the second, shrinking and letting hits through.
class StegocerasGame1_brick : public Component {
public:
    Asset<StegocerasGame1Data> _gameData;
    Asset<SoundScData> soundScData;
    /// Raised when it breaks.
    Callback<Ref<StegocerasGame1_brick>> OnDie;

    /// Picks its look at random and shows it whole.
    void Init();
    /// One step on: whole to cracked to broken. A broken stone stays as it is.
    void DestroyAction(int crashCnt, bool isPlayAni, bool isByBomob);
    void SetStateBrick(StegocerasGame1_brickState state, int crashCnt, bool isPlayAni, bool isByBomob);

    StegocerasGame1_brickState State() const { return _brickState; }
    Ref<Collider> GetCollider() const { return GetComponent<Collider>(); }

private:
    Routine CSetState(StegocerasGame1_brickState state, int crashCnt, bool isPlayAni, bool isByBomob);
    Routine Bump(int crashCnt);

    StegocerasGame1_brickState _brickState = StegocerasGame1_brickState::None;
    Ref<SceneObject> _curActiveBrickTypeObj;

    COMPONENT(StegocerasGame1_brick, _gameData, soundScData)
};

}  // namespace Tovan::Dino::Stegoceras
