#pragma once

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "foundation/pool/ITovanPoolObject.h"

/// A note of the rhythm game. Shown, it falls from its lane's spawn point until it is 650 units below it, and is
/// then free again; a hit note vanishes after 0.2 s but keeps its place in the pool until its fall would have ended.
class CorythosaurusGame3_note : public Component, public TovanQel::ITovanPoolObject {
public:
    /// Units per second. The game gives each note the speed of its tuning when it makes the pool.
    float moveSpeed = 350;
    /// One child for each look; one of them shows.
    Ref<SceneObject> _noteObjRoot;
    /// The ring around a note: hidden whenever it is shown.
    Ref<SceneObject> _effectObj;
    Ref<Collider> collider;

    bool IsUse() const override { return _isUse; }
    void SetIsUse(bool isUse) override { _isUse = isUse; }
    void Init() override;
    void Show() override;
    void Hide() override;

    /// Already hit.
    bool Die() const { return _isDie; }
    /// Marks it hit at once, and hides it 0.2 s later before calling `endCallback`.
    void DieAction(Action endCallback = {});

    /// Below its spawn point, from 0 to 650.
    static constexpr float FALL = 650;
    static constexpr float VANISH_SECONDS = 0.2f;
    /// Units per second: a speed of 0 in the tuning still lets a note fall.
    static constexpr float MIN_SPEED = 1;

private:
    void OnDestroy() override;
    Routine Vanish(Action endCallback);
    void HideSkins();

    bool _isUse = false;
    bool _isDie = false;
    RoutineHandle _vanishing;
    Tween _fall;

    COMPONENT(CorythosaurusGame3_note, _noteObjRoot, _effectObj, collider)
};
