/*
 * Runs a sky item from its first second to its removal. Update moves it by flags: MoveToTarget
 * sets up a pull, and FlyUpAndFadeOut arms a flight once its tweens are through; the pull wins if
 * both are set. Init has to come before StartAni, which needs the child that Init picks. Both ways
 * out of Update that remove the item go through DestroySelf.
 */
#include "islands/microraptor/lanes/MicroraptorGame2_item.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "islands/microraptor/Const.h"

namespace Tovan::Dino::Microraptor {

namespace {

/// Items this high have left the screen for good.
constexpr float GONE_Y = 3000;
/// A pulled insect has arrived this close to the Microraptor, and an eaten one this close to its goal.
constexpr float PULLED_IN = 30;
constexpr float FLOWN_IN = 100;
constexpr float NEWBORN_SECONDS = 1;
constexpr float FADE_SECONDS = 1;

constexpr float SWELL = 1.2f;
constexpr float SWELL_SECONDS = 0.1f;
constexpr float SWOOP_SECONDS = 0.3f;
constexpr float SHRINK = 0.3f;
constexpr float SHRINK_SECONDS = 0.5f;
constexpr float PULL_SHRINK_SECONDS = 1.5f;

constexpr float KICK_NEAREST = 800;
constexpr float KICK_FARTHEST = 1000;
constexpr float KICK_HEIGHT = 200;
constexpr float KICK_SECONDS = 1;
constexpr float KICK_SPIN = 3600;
constexpr float KICK_SPIN_SECONDS = 1.5f;

constexpr std::string_view BLAST = "2";

}  // namespace

void MicroraptorGame2_item::Awake() {
    StartRoutine(Newborn());
}

Routine MicroraptorGame2_item::Newborn() {
    _isDie = true;
    co_await Seconds(NEWBORN_SECONDS);
    _isDie = false;
}

// The enum value is the child's index, so NONE has no child to show. Other children are not hidden
// here.
void MicroraptorGame2_item::Init(EMicroraptorGame2_itemType itemType) {
    type = itemType;
    typeObj = object->Child(static_cast<int>(itemType));
    typeObj->SetActive(true);
}

// Bobs the child and not the item, so it does not compete with Update, which sets the position of
// the item itself.
void MicroraptorGame2_item::StartAni() {
    const Vec2 place = typeObj->LocalPosition();
    Animate(typeObj)
        .LocalJump(place, Const::FITEM_IDLE_ANI_JUMP_POWER)
        .Over(Const::FITEM_IDLE_ANI_DURATION)
        .Loops(Tween::FOREVER, LoopType::Yoyo)
        .Id(object);
}

void MicroraptorGame2_item::Update() {
    const float step = Time::Delta();
    if (isMoveToTarget && targetTransfrom) {
        const Vec2 to = targetTransfrom->Position();
        object->SetPosition(MoveTowards(object->Position(), to, fMoveSpeed * step));
        // Returns at once, as the item is on its way out and needs no height check.
        if (glm::distance(object->Position(), to) <= PULLED_IN) return DestroySelf();
    } else if (isNormalMoveToTarget && bVisable && _moveMouseTarget) {
        const Vec2 to = _moveMouseTarget->Position();
        object->SetPosition(MoveTowards(object->Position(), to, fNormalSpeed * step));
        if (glm::distance(object->Position(), to) <= FLOWN_IN) {
            // Arrival only hides the insect and ends its flight; the object stays until it rises
            // past GONE_Y.
            Extensions::FadeChildren(object, 0, 0);
            isNormalMoveToTarget = false;
        }
    }
    if (object->Position().y > GONE_Y) {
        // The idle bob loops forever under this id, so it is ended before the object goes.
        Tweens::Kill(object);
        DestroySelf();
    }
}

void MicroraptorGame2_item::DestroySelf() {
    // Keeps OnDestroy from being raised again for an object already being destroyed.
    if (object->IsDoomed()) return;
    OnDestroy(this);
    object->Destroy();
}

// An item of scale 1 swells to 1.2 in 0.1 seconds, then swoops for 0.3 seconds while it shrinks to
// 1 * 1.2 * 0.3 = 0.36 over 0.5 seconds.
void MicroraptorGame2_item::FlyUpAndFadeOut(Ref<Transform> target, Vec2 first, Vec2 second) {
    const Vec2 scale = object->LocalScale();
    Sequence(this)
        .Append(Animate(object).Scale(SWELL).Over(SWELL_SECONDS))
        .Append(Animate(object).Path({first, second}).Over(SWOOP_SECONDS))
        .Join(Animate(object).Scale(scale * SWELL * SHRINK).Over(SHRINK_SECONDS))
        .Call([this, target] {
            // Set only now, because Update would otherwise move the item while the path tween
            // does.
            _moveMouseTarget = target;
            isNormalMoveToTarget = true;
        })
        .Id(object);
}

// Zero seconds hides the item at once, where FeverAction takes a second.
void MicroraptorGame2_item::FadeOutInFever() {
    Extensions::FadeChildren(object, 0, 0);
}

void MicroraptorGame2_item::FeverAction() {
    Extensions::FadeChildren(object, 0, FADE_SECONDS);
}

void MicroraptorGame2_item::BombAction() {
    Extensions::PlaySoundEffect(soundScData, "bomb");
    object->Child(static_cast<int>(EMicroraptorGame2_itemType::BOMB))
        ->GetComponentInChildren<SkeletonView>()
        ->SetAnimation(BLAST, false);
}

// The jump comes down at the height it began: from x 100 and a distance of 900 it lands at 1000 or
// at -800.
void MicroraptorGame2_item::BombFeverAction(bool isRight) {
    const float distance = Random::Range(KICK_NEAREST, KICK_FARTHEST);
    const Vec2 place = object->LocalPosition();
    Animate(object).LocalJump({place.x + (isRight ? distance : -distance), place.y}, KICK_HEIGHT).Over(KICK_SECONDS);
    Animate(object).Spin(KICK_SPIN).Over(KICK_SPIN_SECONDS);
}

void MicroraptorGame2_item::MoveToTarget(Ref<Transform> target, float speed, Ref<Transform> parent) {
    isMoveToTarget = true;
    movedInForce = true;
    object->SetParent(parent);
    targetTransfrom = target;
    fMoveSpeed = speed;
    Animate(object).Scale(object->LocalScale() * SHRINK).Over(PULL_SHRINK_SECONDS).Id(object);
}

// Leaves isMoveToTarget as it is, so Update keeps heading for the target.
void MicroraptorGame2_item::StopMove() {
    movedInForce = false;
    object->SetParent({});
}

}  // namespace Tovan::Dino::Microraptor
