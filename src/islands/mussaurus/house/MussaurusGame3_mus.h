#pragma once

#include "engine/skeleton/SkeletonView.h"
#include "foundation/sound/SoundScData.h"
#include "islands/mussaurus/house/MussaurusGame3Data.h"

namespace Tovan::Dino::Mussaurus {

/// The Mussaurus that watches its house being built, and cheers each part.
class MussaurusGame3_mus : public Component {
public:
    Asset<MussaurusGame3Data> _gameData;
    Ref<SkeletonView> _skelAni;
    /// Where it walks in from and to; they follow the tuning.
    Ref<Transform> startMoveSpot;
    Ref<Transform> endMoveSpot;
    Asset<SoundScData> soundScData;

    /// Loops it, or plays it once and then the idle.
    void SetAni(std::string_view name, bool addIdleAni);
    /// Walks in, then calls `continuation`.
    void MoveAction(Action continuation);
    void IdleAction();
    void VictoryAction(bool addIdleAni);
    void HappyAction(bool addIdleAni);

    /// The idle prompt shows.
    bool Victory = false;

private:
    void Awake() override;
    void Update() override;
    void OnEventWalk(const std::string& name);

    COMPONENT(MussaurusGame3_mus, _gameData, _skelAni, startMoveSpot, endMoveSpot, soundScData)
};

}  // namespace Tovan::Dino::Mussaurus
