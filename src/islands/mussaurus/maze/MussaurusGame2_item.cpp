/*
 * Gives a maze cell its look and plays its effects: the pulse, the shake and the change into a
 * footprint once eaten. Init switches on the child whose index is the kind's code, so the order of
 * the children and of the enum must agree. Pulse and shake move the whole cell and carry the cell
 * as tween id, so starting one ends the other; being eaten moves only the child.
 */
#include "islands/mussaurus/maze/MussaurusGame2_item.h"

#include "engine/core/Random.h"
#include "engine/tween/Animate.h"
#include "foundation/core/QelUtils.h"

using namespace TovanUtilsQel;

namespace Tovan::Dino::Mussaurus {

namespace {

constexpr float EATEN_SCALE = 1.1f;
constexpr float EATEN_SCALE_SECONDS = 0.5f;
constexpr float EATEN_FADE_SECONDS = 1;
/// Degrees of the meat's shake.
constexpr float SHAKE_DEGREES = 10;
constexpr int SHAKE_VIBRATO = 10;

}  // namespace

void MussaurusGame2_item::Awake() {
    userInput->onPressed.Listen(this, &MussaurusGame2_item::OnUserRelease);
}

void MussaurusGame2_item::OnUserRelease(const UserInputEventData& /*touch*/) {
    // Raised at the press itself, without waiting for the release.
    OnDrag(this);
}

void MussaurusGame2_item::Init(EMussaurusGame2_itemType code, Vec2 pos) {
    _pos = pos;
    object->SetLocalScale(1);
    _eItemType = code;
    const Ref<SceneObject> kind = object->Child(static_cast<int>(code));
    kind->SetActive(true);
    const bool hasLooks = code == EMussaurusGame2_itemType::Negative || code == EMussaurusGame2_itemType::Positive;
    if (hasLooks) {
        // All looks go off before one is drawn, so exactly one shows.
        for (const Ref<SceneObject>& look : kind->Children()) look->SetActive(false);
        kind->Child(Random::Range(0, kind->ChildCount()))->SetActive(true);
    } else if (code == EMussaurusGame2_itemType::FootPrint) {
        // ShowFootPrint has switched off the grandchildren as well, so the print's picture must be
        // turned on again, not just its parent.
        kind->Child(0)->SetActive(true);
    }
}

void MussaurusGame2_item::ShowScalingEffect() {
    Tweens::Kill(this);
    Animate(object)
        .Scale(_gameData->itemScaleUpEndValue)
        .Over(_gameData->itemScaleUpUdration, _gameData->itemSacleUpEaseType)
        .Loops(Tween::FOREVER, LoopType::Yoyo)
        .Id(this);
}

void MussaurusGame2_item::UnShowScalingEffect() {
    Tweens::Kill(this);
    // The pulse can be stopped at any size, so the scale is put back by hand.
    object->SetLocalScale(1);
}

void MussaurusGame2_item::Shake() {
    Tweens::Kill(this);
    // A second tap may come in the middle of a shake; starting again from zero keeps the cell from
    // staying tilted.
    object->SetLocalRotation(0);
    Animate(object)
        .PunchRotation(SHAKE_DEGREES, SHAKE_VIBRATO, 1)
        .Over(_gameData->itemScaleUpUdration, _gameData->itemSacleUpEaseType)
        .Id(this);
}

void MussaurusGame2_item::DieAction(Action continuation) {
    _die = true;
    PlayTweenAni(std::move(continuation));
}

void MussaurusGame2_item::PlayTweenAni(Action continuation) {
    UnShowScalingEffect();
    // Only what lay on the path fades: the path stays.
    const Ref<SceneObject> kind = object->Child(static_cast<int>(_eItemType));
    Animate(kind).Scale(EATEN_SCALE).Over(EATEN_SCALE_SECONDS);
    // The swelling is over after 0.5 seconds and the fade after 1, and only then does the kind
    // change.
    QelUtils::FadeChildren(kind, 0, EATEN_FADE_SECONDS, {this, [this, kind, continuation] {
                                                             // Opacity and scale are restored before the child is
                                                             // hidden, so that it is whole if shown again. A
                                                             // footprint keeps its kind and simply reappears.
                                                             QelUtils::FadeChildren(kind, 1, 0);
                                                             kind->SetLocalScale(1);
                                                             if (_eItemType != EMussaurusGame2_itemType::FootPrint)
                                                                 ShowFootPrint(_pos);
                                                             continuation();
                                                         }});
}

void MussaurusGame2_item::ShowFootPrint(Vec2 pos) {
    object->SetLocalRotation(0);
    // Init only switches things on, so the old kind has to be hidden first. The cell's own object
    // stays active.
    InactvieAllTransform(object);
    Init(EMussaurusGame2_itemType::FootPrint, pos);
}

void MussaurusGame2_item::InactvieAllTransform(Ref<Transform> transform) {
    for (const Ref<SceneObject>& child : transform->Children()) {
        child->SetActive(false);
        InactvieAllTransform(child);
    }
}

}  // namespace Tovan::Dino::Mussaurus
