/*
 * Brings a road item or the goal from the horizon down the road and takes an item away when it is
 * hit. The Init methods choose the shown child and its collider, fill tweenList and then report
 * through OnCreated, after which the manager can pause and resume the item. A hit ends in DieItem,
 * which fades the picture, or in DieAndThrowItem, which hurls it aside; both set isDie first and
 * leave the destruction to a routine.
 */
#include "islands/carnotaurus/runner/Obstacle.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"

namespace Tovan::Dino::Carnotaurus::Game2 {

namespace {

/// The child of a lane for each type; the goal is the last.
int ChildOf(ECranoGame2_itemType type) {
    constexpr int GOAL_CHILD = 4;
    return type == ECranoGame2_itemType::NONE ? GOAL_CHILD : static_cast<int>(type);
}

}  // namespace

void Obstacle::SetItemObj(ECranoGame2_itemType type, ECranoGame2_itemPosType pos) {
    for (int lane = 0; lane < std::ssize(itemPosObj); ++lane) {
        itemPosObj[lane]->SetActive(lane == static_cast<int>(pos));
    }
    const Ref<SceneObject> shown = itemPosObj.at(static_cast<int>(pos))->Child(ChildOf(type));
    shown->SetActive(true);
    collider = shown->GetComponent<Collider>();
    curActiveObject = shown;
    // A stone starts at twice the size, but the scale tween set up afterwards ends at END_SCALE
    // for every type.
    if (type == ECranoGame2_itemType::STONE) object->SetLocalScale(object->LocalScale() * 2.f);
}

void Obstacle::InitItemInfo(ECranoGame2_itemType type, Ref<Transform> parent, Vec2 position,
                            ECranoGame2_itemPosType pos, float) {
    eItemType = type;
    ePosType = pos;
    object->SetParent(parent);
    object->SetPosition(position);
    object->SetAsFirstSibling();
    SetItemObj(type, pos);
    tweenList.push_back(Animate(object).Position(END_OF_ROAD).Over(ROAD_SECONDS, Ease::InCirc).Id(object));
    tweenList.push_back(Animate(object).Scale(END_SCALE).Over(ROAD_SECONDS, Ease::InCirc).Id(object));
    const Ref<SortingGroup> sorting = GetComponent<SortingGroup>();
    // The order is a whole number, so the tween runs on a float and rounds: 6.4 gives 6 and 6.6
    // gives 7. Sharing the id of the other tweens lets KillTween reach it too.
    tweenList.push_back(AnimateValue(sorting, static_cast<float>(sorting->order), FRONT_ORDER,
                                     [sorting](float order) { sorting->order = static_cast<int>(std::lround(order)); })
                            .Over(SORTING_SECONDS)
                            .Id(object));
    OnCreated(this);
}

void Obstacle::InitItemGoalInfo(Ref<Transform> parent, Vec2 position, ECranoGame2_itemPosType pos, float) {
    object->SetParent(parent);
    object->SetPosition(position);
    // NONE stands for the goal here and leads to child 4; eItemType is left alone.
    SetItemObj(ECranoGame2_itemType::NONE, pos);
    tweenList.push_back(Animate(object).Position(GOAL_END).Over(GOAL_SECONDS, Ease::InCirc).Id(object));
    tweenList.push_back(Animate(object).Scale(GOAL_END_SCALE).Over(GOAL_SECONDS, Ease::InCirc).Id(object));
    OnCreated(this);
}

void Obstacle::DieItem() {
    isDie = true;
    const Ref<SceneObject> shown = curActiveObject;
    Extensions::FadeChildren(shown, 0, 1);
    // The wait in Vanish matches the fade of 1 s, so the child is out of sight before it is
    // destroyed. The item's own object stays.
    StartRoutine(Vanish(shown));
}

Routine Obstacle::Vanish(Ref<SceneObject> gone) {
    co_await Seconds(1);
    gone->Destroy();
}

void Obstacle::DieAndThrowItem() {
    isDie = true;
    StopTween();
    switch (eItemType) {
        case ECranoGame2_itemType::CREEPER:
            Extensions::PlaySoundEffect(soundScData, "carno_boost_thorn");
            break;
        case ECranoGame2_itemType::LOG:
            Extensions::PlaySoundEffect(soundScData, "carno_boost_log");
            break;
        case ECranoGame2_itemType::STONE:
            Extensions::PlaySoundEffect(soundScData, "carno_boost_stone");
            break;
        default:
            Log::Info("invalid item state");
    }
    const Ref<SceneObject> thrown = curActiveObject;
    // An item left of the road's centre flies left, and one on the centre line or beyond it flies
    // right.
    const float side = thrown->Position().x < ROAD_CENTER_X ? -1.f : 1.f;
    Animate(thrown).Jump(thrown->Position() + Vec2(side * THROW_DISTANCE, 0), THROW_DISTANCE).Over(1);
    // Throw destroys the child 0.7 s from now, so neither the jump of 1 s nor the spin of 2 s runs
    // to its end.
    Animate(thrown).Spin(side * 1000).Over(2);
    StartRoutine(Throw(thrown));
}

Routine Obstacle::Throw(Ref<SceneObject> thrown) {
    co_await Seconds(0.2);
    if (const Ref<SkeletonView> skeleton = thrown->GetComponentInChildren<SkeletonView>()) {
        skeleton->SetAnimation("1", false);
    }
    co_await Seconds(0.5);
    thrown->Destroy();
}

void Obstacle::StartTween() {
    for (const Tween& tween : tweenList) tween.Play();
}

void Obstacle::StopTween() {
    for (const Tween& tween : tweenList) tween.Pause();
}

void Obstacle::ReStartTween() {
    for (const Tween& tween : tweenList) tween.Restart();
}

void Obstacle::KillTween() {
    Tweens::Kill(object);
}

std::vector<Vec2> Obstacle::GetNewPath(Vec2 pos, float side) const {
    const Vec2 far = pos + Vec2(side * 1000, 300);
    return {pos, far, far + Vec2(side * 400, 250)};
}

void Obstacle::Update() {
    if (!isMovingAndScaling) return;
    object->MoveBy({0, -moveSpeed * Time::Delta()});
    // The growth compounds: with a scaleRatio of 0.5 and a frame of 0.02 s, the scale is
    // multiplied by 1.01.
    object->SetLocalScale(object->LocalScale() * (1 + Time::Delta() * scaleRatio));
}

}  // namespace Tovan::Dino::Carnotaurus::Game2
