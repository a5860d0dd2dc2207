#pragma once

#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonView.h"
#include "foundation/input/UserInput.h"

namespace Tovan::Dino::Stegoceras {

/// The bomb that hops over the wall. Butted, it goes off; its area is where the blast cracks the stones.
class StegocerasGame1_bomb : public Component {
public:
    Ref<UserInput> _input;
    Ref<SkeletonView> _skelAni;
    Ref<Collider> _exploAreaCol;

    Ref<Collider> ExlpoAreaCol() const { return _exploAreaCol; }
    bool IsExplo() const { return _isExplo; }

    /// Shown, fizzing.
    void Init();
    /// Stops where it is and goes off; hidden once the blast has played.
    void Explo(const UserInputEventData& touch);

    // Nothing raises these.
    Callback<> OnExplo;
    Callback<> OnReleaseBomb;

private:
    void EndExplo();

    bool _isExplo = false;

    COMPONENT(StegocerasGame1_bomb, _input, _skelAni, _exploAreaCol)
};

}  // namespace Tovan::Dino::Stegoceras
