/*
 * Brings one cheering friend from the horizon down the roadside by two tweens, one for position
 * and one for scale. InitFriendInfo picks the picture and fills tweenList, through which the
 * manager pauses and resumes the way; PlayAni and StopAni touch the cheering alone.
 */
#include "islands/carnotaurus/runner/Friend.h"

#include "engine/skeleton/SkeletonView.h"
#include "engine/tween/Animate.h"

namespace Tovan::Dino::Carnotaurus::Game2 {

void Friend::SetFriendObj(CranotaurusGame2_friendType type, CranotaurusGame2_friendPosType pos) {
    // Both kinds count from 1 and the children from 0: type 2 at position 3 shows child 1 of
    // posObjs[2]. The chosen child is switched on, and its siblings keep the state they have in
    // the template.
    const int spot = static_cast<int>(pos) - 1;
    for (int i = 0; i < std::ssize(posObjs); ++i) posObjs[i]->SetActive(i == spot);
    curActiveObj = posObjs.at(spot)->Child(static_cast<int>(type) - 1);
    curActiveObj->SetActive(true);
}

void Friend::InitFriendInfo(CranotaurusGame2_friendType type, Ref<Transform> parent, Vec2 position,
                            CranotaurusGame2_friendPosType pos, float) {
    eFriendType = type;
    object->SetParent(parent);
    object->SetPosition(position);
    SetFriendObj(type, pos);
    // At the end of its way it stands off the screen, where it need not go on cheering.
    tweenList.push_back(
        Animate(object).LocalPosition(WAY_END).Over(WAY_SECONDS, Ease::InCirc).Id(object).OnComplete(this, [this] {
            curActiveObj->SetActive(false);
        }));
    // InCirc starts slowly: after 5 of the 10 s the friend has done about 13 percent of its way
    // and its growth.
    tweenList.push_back(Animate(object).Scale(END_SCALE).Over(WAY_SECONDS, Ease::InCirc).Id(object));
}

void Friend::StartTween() {
    for (const Tween& tween : tweenList) tween.Play();
}

void Friend::StopTween() {
    for (const Tween& tween : tweenList) tween.Pause();
}

void Friend::ReStartTween() {
    for (const Tween& tween : tweenList) tween.Restart();
}

void Friend::KillTween() {
    Tweens::Kill(object);
}

Ref<SkeletonView> Friend::Skeleton() const {
    return curActiveObj ? curActiveObj->GetComponentInChildren<SkeletonView>() : Ref<SkeletonView>();
}

void Friend::PlayAni() {
    if (const Ref<SkeletonView> skeleton = Skeleton()) skeleton->timeScale = 1;
}

void Friend::StopAni() {
    if (const Ref<SkeletonView> skeleton = Skeleton()) skeleton->timeScale = 0;
}

}  // namespace Tovan::Dino::Carnotaurus::Game2
