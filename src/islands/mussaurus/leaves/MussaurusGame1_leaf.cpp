/*
 * Gives a leaf its kind and look, places it at a random tilt, and plays its growing in, its touch
 * and its shrinking away. Kind and look are enum values that also serve as child indexes, so
 * drawing them picks the object to show. A touch first tells the listeners of `OnTouch` and then
 * starts the shrinking, whose end raises `OnDisAppearLeaf`, where the game replaces the leaf. A
 * makeover instead keeps the object and swaps its kind between two fades.
 */
#include "islands/mussaurus/leaves/MussaurusGame1_leaf.h"

#include "engine/core/Random.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/UserInputController.h"

using namespace TovanUtilsQel;

namespace Tovan::Dino::Mussaurus {

namespace {

constexpr float BUSY_MARK_SCALE = 0.8f;
/// Of the look in and out at a makeover.
constexpr float RETYPE_FADE_OUT = 0.5f;
constexpr float RETYPE_FADE_IN = 1;
/// The chance of the second look.
constexpr float SECOND_LOOK_RATIO = 0.5f;

bool IsNegativeDraw(float ratio) {
    return Random::Value() <= ratio;
}

}  // namespace

void MussaurusGame1_leaf::Awake() {
    _userInput->onReleased.Listen(this, &MussaurusGame1_leaf::OnReleased);
}

void MussaurusGame1_leaf::Init(Ref<Transform> parent, Event<Ref<MussaurusGame1_leaf>>::Listener disappear, bool respawn,
                               int eGenItemType) {
    OnDisAppearLeaf.Listen(std::move(disappear));
    SetType(eGenItemType);
    SetTransform(parent);
    UserInputController::Instance()->SortingByOrderLayer();
    if (!respawn) {
        object->SetLocalScale(1);
        return;
    }
    object->SetLocalScale(_gameData->respawnInitScale);
    // Marks the leaf as busy until it has grown in, so that touches do not score and the idle hint
    // leaves its scale alone.
    _isScaling = true;
    Animate(object)
        .Scale(_gameData->respawnEndScale)
        .Over(_gameData->respawnScaleDuration, _gameData->respawnScaleEaseType)
        .OnComplete(this, [this] { _isScaling = false; });
}

void MussaurusGame1_leaf::SetType(int eGenItemType) {
    // A negative argument draws the kind at random; otherwise it is the enum's own value, 0 for a
    // good leaf and 1 for a dark one.
    _eItemType = eGenItemType < 0 ? (IsNegativeDraw(_gameData->negativeItemRatio) ? EMussaurusGame1_itemType::Negative
                                                                                  : EMussaurusGame1_itemType::Positive)
                                  : static_cast<EMussaurusGame1_itemType>(eGenItemType);
    DrawLook();
    ShowLook();
}

void MussaurusGame1_leaf::DrawLook() {
    const int look = Random::Value() <= SECOND_LOOK_RATIO ? 1 : 0;
    // Both are cleared first, so that only the look of the current kind is set and none is left
    // from the kind before.
    _ePositiveType = EMussaurusGame1_positiveItemType::None;
    _eNegativeType = EMussaurusGame1_negativeItemType::None;
    if (_eItemType == EMussaurusGame1_itemType::Positive) {
        _ePositiveType = static_cast<EMussaurusGame1_positiveItemType>(look);
    } else {
        _eNegativeType = static_cast<EMussaurusGame1_negativeItemType>(look);
    }
}

Ref<SceneObject> MussaurusGame1_leaf::LookObject() const {
    const int look = _eItemType == EMussaurusGame1_itemType::Positive ? static_cast<int>(_ePositiveType)
                                                                      : static_cast<int>(_eNegativeType);
    // A dark leaf with its second look is child 1 of child 1. The kind must have been set before,
    // as `None` is -1 and no child index.
    return object->Child(static_cast<int>(_eItemType))->Child(look);
}

void MussaurusGame1_leaf::ShowLook() {
    const Ref<SceneObject> kind = object->Child(static_cast<int>(_eItemType));
    // Only the looks of this kind are hidden. The other kind's object is not touched, so a change
    // of kind has to hide the old one itself.
    for (const Ref<SceneObject>& look : kind->Children()) look->SetActive(false);
    kind->SetActive(true);
    LookObject()->SetActive(true);
}

void MussaurusGame1_leaf::SetTransform(Ref<Transform> parent) {
    object->SetParent(parent, false);
    object->SetLocalPosition(Vec2(0));
    // A range of 20 gives a tilt between -20 and 20 degrees.
    object->SetLocalRotation(Random::Range(-_gameData->respawnAngleRange, _gameData->respawnAngleRange));
}

void MussaurusGame1_leaf::ForceToSetLeafType(bool isOnlyPositive) {
    if (isOnlyPositive && _eItemType == EMussaurusGame1_itemType::Positive) return;
    // Kept for the callback, because `_eItemType` names the new kind by the time the old one has
    // to be looked up again.
    const Ref<SceneObject> oldKind = object->Child(static_cast<int>(_eItemType));
    _isRetyping = true;
    QelUtils::FadeChildren(oldKind, 0, RETYPE_FADE_OUT,
                           {this, [this, oldKind, isOnlyPositive] {
                                // The first callback to arrive takes the mark and makes the
                                // change; another that finds it already taken does nothing, so one
                                // makeover does not draw twice.
                                if (!std::exchange(_isRetyping, false)) return;
                                oldKind->SetActive(false);
                                _isDie = false;
                                _eItemType = isOnlyPositive || !IsNegativeDraw(_gameData->negativeItemRatio)
                                                 ? EMussaurusGame1_itemType::Positive
                                                 : EMussaurusGame1_itemType::Negative;
                                DrawLook();
                                ShowLook();
                                // The new kind can be the one that has just faded to 0, so all of
                                // it is made visible at once before the chosen look fades in.
                                Extensions::FadeChildren(object->Child(static_cast<int>(_eItemType)), 1, 0);
                                Extensions::FadeChildren(LookObject(), 1, RETYPE_FADE_IN, true, 0);
                            }});
}

void MussaurusGame1_leaf::OnReleased(const UserInputEventData& touch) {
    const Vec2 at = PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition;
    if (IsBusy()) {
        TovanEffect::instance()->ShowEffectNoStar(at, BUSY_MARK_SCALE);
        return;
    }
    // Raised before `_isDie` is set: the game's listener stops the pulse and resets only leaves
    // that are not busy, and it copies the picture before it shrinks.
    OnTouch(this);
    if (_eItemType == EMussaurusGame1_itemType::Negative) {
        TovanEffect::instance()->ShowEffect(at);
        Extensions::PlaySoundEffect(soundScData, "wrong", 0, true);
    } else {
        TovanEffect::instance()->ShowBling(at, true, 100, 1, 0, 1);
    }
    _isDie = true;
    // The factor applies to the present scale: a leaf at 1 with a factor of 0.5 ends at 0.5. Until
    // then `_isDie` keeps further touches from scoring.
    Animate(object)
        .Scale(object->LocalScale() * _gameData->leafDisappearScaleEndValue)
        .Over(_gameData->leafDisappearDuration, _gameData->leafDisappearEaseType)
        .OnComplete(this, [this] { OnDisAppearLeaf(this); });
}

}  // namespace Tovan::Dino::Mussaurus
