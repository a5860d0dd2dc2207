/*
 * Carries a pooled note through one showing: `Show` picks a random skin and starts the fall, and
 * the end of the fall calls `Hide`, which frees the note. A hit runs `Vanish` beside the fall, so
 * the object goes out of sight while the note stays in use.
 */
#include "islands/corythosaurus/rhythm/CorythosaurusGame3_note.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/tween/Animate.h"

void CorythosaurusGame3_note::Init() {
    object->SetActive(false);
    object->SetLocalScale(Vec2(1));
    HideSkins();
}

void CorythosaurusGame3_note::Show() {
    object->SetActive(true);
    _effectObj->SetActive(false);
    object->SetLocalPosition({0, 0});
    _isUse = true;
    _isDie = false;
    const int skins = _noteObjRoot->ChildCount();
    if (skins > 0) _noteObjRoot->Child(Random::Range(0, skins))->SetActive(true);
    const float from = object->LocalPosition().y;
    // From y 0 at a speed of 350, the fall lasts 650 / 350, about 1.86 s.
    _fall = Animate(object).LocalY(-FALL).Over((from + FALL) / std::max(moveSpeed, MIN_SPEED)).OnComplete(this, [this] {
        Hide();
    });
}

void CorythosaurusGame3_note::Hide() {
    // A note that is shown again starts clean.
    _fall.Kill();
    // A vanish still waiting would otherwise deactivate the note in the middle of its next
    // showing.
    _vanishing.Stop();
    object->SetActive(false);
    HideSkins();
    _isUse = false;
}

void CorythosaurusGame3_note::DieAction(Action endCallback) {
    _isDie = true;
    _vanishing = StartRoutine(Vanish(std::move(endCallback)));
}

Routine CorythosaurusGame3_note::Vanish(Action endCallback) {
    co_await Seconds(VANISH_SECONDS);
    endCallback();
    // Out of sight and out of reach, while its fall goes on and keeps its place in the pool.
    object->SetActive(false);
}

void CorythosaurusGame3_note::HideSkins() {
    for (int i = 0; i < _noteObjRoot->ChildCount(); ++i) _noteObjRoot->Child(i)->SetActive(false);
}

void CorythosaurusGame3_note::OnDestroy() {
    _fall.Kill();
}
