#pragma once

#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/tween/Tween.h"
#include "foundation/sound/SoundScData.h"
#include "islands/carnotaurus/runner/RunnerKinds.h"

class TweenAnimation;

namespace Tovan::Dino::Carnotaurus::Game2 {

/// A thing on the road: it appears at the horizon in one lane and comes towards the child, growing, along the
/// lane's line of the road. Each lane holds five pictures: the fever star, the creeper, the log, the stone and the
/// goal.
class Obstacle : public Component {
public:
    std::vector<Ref<SceneObject>> itemPosObj;
    Asset<SoundScData> soundScData;

    ECranoGame2_itemType eItemType = ECranoGame2_itemType::NONE;
    ECranoGame2_itemPosType ePosType = ECranoGame2_itemPosType::NONE;
    bool isMovingAndScaling = false;
    /// Units a second, and the share of its scale a second, while `isMovingAndScaling`.
    float moveSpeed = 200;
    float scaleRatio = 0.5f;
    Callback<Ref<Obstacle>> OnCreated;
    Callback<Ref<Obstacle>> OnDestroyed;
    /// That of the picture that shows; it goes with the picture.
    Ref<Collider> collider;
    Ref<SceneObject> curActiveObject;
    bool isDie = false;
    std::vector<Tween> tweenList;

    void InitItemInfo(ECranoGame2_itemType type, Ref<Transform> parent, Vec2 position, ECranoGame2_itemPosType pos,
                      float duration);
    void InitItemGoalInfo(Ref<Transform> parent, Vec2 position, ECranoGame2_itemPosType pos, float duration);
    void SetItemObj(ECranoGame2_itemType type, ECranoGame2_itemPosType pos);
    /// Fades the picture away; the item itself goes on along the road.
    void DieItem();
    /// Knocked off the road in a fever.
    void DieAndThrowItem();
    void StartTween();
    void StopTween();
    void ReStartTween();
    void KillTween();
    void MoveAndScaling() { isMovingAndScaling = true; }
    /// The way an item would be thrown: from `pos`, far out to `side` (-1 or 1) and up.
    std::vector<Vec2> GetNewPath(Vec2 pos, float side) const;

    // Nothing reads these.
    std::vector<Asset<SkeletonData>> spineDatas;
    Vec2 endMoveValue{0};
    Ref<Collider> tutorialCollider;
    bool isTutorialItem = false;
    Ref<TweenAnimation> tweenPath;
    Ref<TweenAnimation> tweenAni;

private:
    static constexpr Vec2 END_OF_ROAD{640, -500};
    static constexpr Vec2 GOAL_END{640, -232};
    static constexpr float ROAD_SECONDS = 6;
    static constexpr float GOAL_SECONDS = 5;
    static constexpr float END_SCALE = 9;
    static constexpr float GOAL_END_SCALE = 8;
    static constexpr int FRONT_ORDER = 100;
    static constexpr float SORTING_SECONDS = 5;
    static constexpr float ROAD_CENTER_X = 640;
    static constexpr float THROW_DISTANCE = 500;

    void Update() override;
    Routine Throw(Ref<SceneObject> thrown);
    Routine Vanish(Ref<SceneObject> gone);

    COMPONENT(Obstacle, spineDatas, itemPosObj, moveSpeed, scaleRatio, soundScData, DieItem)
};

}  // namespace Tovan::Dino::Carnotaurus::Game2
