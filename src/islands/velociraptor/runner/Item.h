#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "islands/velociraptor/runner/RunnerKinds.h"

namespace Tovan::Dino::Velocirpator {

/// A thing on the runner's ground: meat and big meat to eat, a banana, a stone or a bomb to jump over. It has two
/// children, one per kind, each with one child per sub-kind; the look in use is child [sub-kind] of child [kind]
/// and carries the collider. Its variant of the map resets it each time it is placed again.
class Item : public Component {
public:
    EItemType _eItemType = EItemType::None;
    EItemPositiveType _positivieType = EItemPositiveType::None;
    EItemNegativeType _negativeType = EItemNegativeType::None;
    /// Where a knocked copy flies, so that it does not scroll with the map.
    Ref<SceneObject> _tempSpot;
    Asset<AudioClip> flyOutClip;

    EItemType ItemType() const { return _eItemType; }
    EItemPositiveType PositiveType() const { return _positivieType; }
    EItemNegativeType NegatvieType() const { return _negativeType; }
    bool Die() const { return _bDie; }
    void SetDie(bool isDie) { _bDie = isDie; }
    bool Active() const { return _bActive; }
    void SetActiveItem(bool isActive) { _bActive = isActive; }
    /// The look's.
    Ref<::Collider> Collider() const { return _collider; }
    Ref<SceneObject> Look() const { return _activeItemObj; }

    void InitData();
    /// As new: alive, in the play, at its place, opaque; meat pulses.
    void InitItem();
    void StartBeefEmpasisEffect();
    void StopBeefEmpasisEffect();
    /// Rises a little and fades.
    void PlayFadeOut();
    /// Knocked away by a boosted raptor: a spinning copy leaps off to the right.
    void PlayFlyOut();
    void DieAction(bool isFlyDie);
    /// Out of the play, its variant hidden: its pulse and fades end with it.
    void UnInitItem();

private:
    void Awake() override;

    bool _bDie = false;
    bool _bActive = false;
    Ref<::Collider> _collider;
    Ref<SceneObject> _activeItemObj;
    Ref<SceneObject> _activeOriginalParent;
    Vec2 _activeItemObjOriginalPos{0};
    Tween _cBeefEmpahsisAni;
    Tween _jumpTween;
    Tween _rotateTween;
    /// The copy in flight, which goes when the item is reset.
    Ref<SceneObject> _flyingCopy;

    COMPONENT(Item, _eItemType, _positivieType, _negativeType, _tempSpot, flyOutClip)
};

}  // namespace Tovan::Dino::Velocirpator
