#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "islands/carnotaurus/runner/RunnerKinds.h"

class SkeletonView;

namespace Tovan::Dino::Carnotaurus::Game2 {

/// A friend who cheers by the roadside as the carnotaur runs past. It comes from the horizon on one of four
/// spots beside the road, growing, and stays where its way ends.
class Friend : public Component {
public:
    /// LEFT0, LEFT1, RIGHT0, RIGHT1; each holds Ottu, Tubalo, Drisk and Siffa.
    std::vector<Ref<SceneObject>> posObjs;

    std::vector<Tween> tweenList;
    CranotaurusGame2_friendType eFriendType = CranotaurusGame2_friendType::NONE;
    Ref<SceneObject> curActiveObj;

    void InitFriendInfo(CranotaurusGame2_friendType type, Ref<Transform> parent, Vec2 position,
                        CranotaurusGame2_friendPosType pos, float duration);
    void SetFriendObj(CranotaurusGame2_friendType type, CranotaurusGame2_friendPosType pos);
    void StartTween();
    void StopTween();
    void ReStartTween();
    void KillTween();
    void PlayAni();
    void StopAni();

private:
    static constexpr Vec2 WAY_END{0, -800};
    static constexpr float WAY_SECONDS = 10;
    static constexpr float END_SCALE = 1.5f;

    Ref<SkeletonView> Skeleton() const;

    COMPONENT(Friend, posObjs)
};

}  // namespace Tovan::Dino::Carnotaurus::Game2
