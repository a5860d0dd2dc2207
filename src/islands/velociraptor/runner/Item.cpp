/*
 * Picks an item's look by its kind and sub-kind, and plays its pulse, its fade and its flight when
 * it is hit. InitItem undoes what DieAction leaves behind, so one item can be used again and
 * again. The tween handles and the flying copy are shared by these methods and are cleared before
 * anything new starts.
 */
#include "islands/velociraptor/runner/Item.h"

#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/sound/SoundManager.h"

namespace Tovan::Dino::Velocirpator {

namespace {

constexpr float PULSE_SCALE = 0.9f;
constexpr float PULSE_SECONDS = 1;
constexpr float FADE_RISE = 50;
constexpr float FADE_SECONDS = 0.5f;
constexpr Vec2 FLY_BY{1300, 0};
constexpr float FLY_POWER = 500;
constexpr float FLY_SECONDS = 1.5f;
constexpr float FLY_SPIN = -3000;

}  // namespace

void Item::Awake() {
    InitData();
    InitItem();
}

void Item::InitData() {
    const int kind = static_cast<int>(_eItemType);
    const int subKind =
        _eItemType == EItemType::Positive ? static_cast<int>(_positivieType) : static_cast<int>(_negativeType);
    // Kinds that have no child leave the fields as they were, so the look may stay null. Kind 1
    // with sub-kind 2 gives the third child of the second group.
    if (kind < 0 || subKind < 0 || kind >= object->ChildCount()) return;
    const Ref<SceneObject> group = object->Child(kind);
    if (subKind >= group->ChildCount()) return;
    _activeItemObj = group->Child(subKind);
    _activeOriginalParent = group;
    _collider = _activeItemObj->GetComponent<::Collider>();
    _activeItemObjOriginalPos = _activeItemObj->LocalPosition();
}

void Item::InitItem() {
    _bDie = false;
    _bActive = true;
    StopBeefEmpasisEffect();
    // The look is searched for again only while there is none, so later resets reuse the place
    // recorded the first time.
    if (!_activeItemObj) InitData();
    if (!_activeItemObj) return;
    // A copy still in flight from the last time goes with its tweens, so that none piles up.
    _jumpTween.Kill();
    _rotateTween.Kill();
    _jumpTween = {};
    _rotateTween = {};
    if (_flyingCopy) _flyingCopy->Destroy();
    // Before the place and alpha are reset, or a fade still running would go on changing them.
    Tweens::KillTarget(_activeItemObj);
    _activeItemObj->SetLocalPosition(_activeItemObjOriginalPos);
    Extensions::FadeChildren(_activeItemObj, 1, 0);
    _activeItemObj->SetActive(true);
    if (_eItemType == EItemType::Positive) StartBeefEmpasisEffect();
}

void Item::UnInitItem() {
    _bActive = false;
    StopBeefEmpasisEffect();
    if (_activeItemObj) Tweens::KillTarget(_activeItemObj);
}

void Item::StartBeefEmpasisEffect() {
    StopBeefEmpasisEffect();
    _cBeefEmpahsisAni =
        Animate(_activeItemObj).Scale(PULSE_SCALE).Over(PULSE_SECONDS).Loops(Tween::FOREVER, LoopType::Yoyo);
}

void Item::StopBeefEmpasisEffect() {
    if (!_cBeefEmpahsisAni) return;
    _cBeefEmpahsisAni.Kill();
    _cBeefEmpahsisAni = {};
    // A killed pulse can leave the look anywhere between 0.9 and full size.
    _activeItemObj->SetLocalScale(1);
}

void Item::PlayFadeOut() {
    StopBeefEmpasisEffect();
    Animate(_activeItemObj).LocalY(_activeItemObj->LocalPosition().y + FADE_RISE).Over(FADE_SECONDS);
    Extensions::FadeChildren(_activeItemObj, 0, FADE_SECONDS);
}

void Item::PlayFlyOut() {
    if (_flyingCopy) _flyingCopy->Destroy();
    // Read before the look is hidden and given to the copy, whose parent is another object.
    const Vec2 at = _activeItemObj->Position();
    _flyingCopy = Extensions::CloneObj(_activeItemObj, _tempSpot);
    _flyingCopy->SetPosition(at);
    _activeItemObj->SetActive(false);
    SoundManager::instance()->PlayEffect(flyOutClip, 0, false, 1);
    // The callback holds this very copy, so it destroys the right one even if _flyingCopy has been
    // replaced since.
    const Ref<SceneObject> copy = _flyingCopy;
    _jumpTween =
        Animate(copy).Jump(at + FLY_BY, FLY_POWER).Over(FLY_SECONDS).OnComplete(copy, [copy] { copy->Destroy(); });
    _rotateTween = Animate(copy).Spin(FLY_SPIN).Over(FLY_SECONDS);
}

void Item::DieAction(bool isFlyDie) {
    _bDie = true;
    if (isFlyDie) {
        PlayFlyOut();
    } else {
        PlayFadeOut();
    }
}

}  // namespace Tovan::Dino::Velocirpator
