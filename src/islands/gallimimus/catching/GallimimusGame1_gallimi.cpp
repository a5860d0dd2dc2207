/*
 * Turns taps on the ground into runs of `headPivot` and plays the clips that the game asks for. An
 * accepted press raises `OnInputTouch`, kills the run in progress, turns the pivot if needed and
 * starts a new tween, whose end brings back the idle clip. A catch goes through `PlayBusy`, which
 * breaks off the run and blocks presses until its clip completes. `idleName` is shared by all of
 * this: the idle hint swaps it for the angry clip, and the next accepted press swaps it back.
 */
#include "islands/gallimimus/catching/GallimimusGame1_gallimi.h"

#include <charconv>

#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/input/PointerExtensionMethod.h"
#include "islands/gallimimus/GallimimusConst.h"

using namespace TovanUtilsQel;

namespace Tovan::Dino::Gallimimus {

void GallimimusGame1_gallimi::Start() {
    _input->onPressed.Listen(this, &GallimimusGame1_gallimi::OnPress);
    _skelAni->onEvent.Listen(this, &GallimimusGame1_gallimi::OnSkeletonEvent);
    PlayAni(idleName, false);
}

void GallimimusGame1_gallimi::OnSkeletonEvent(const std::string& name) {
    // The names are searched for as parts of the event's name, so an event with a prefix or suffix
    // still gives a footstep.
    if (name.find("walk1") != std::string::npos || name.find("walk2") != std::string::npos)
        Extensions::PlaySoundEffect(soundScData, "walk");
}

// Without `addIdle` the clip loops and `endCallback` is not used. With it the clip plays once,
// reports its end through `endCallback`, and gives way to whatever `idleName` holds at the time of
// the call.
void GallimimusGame1_gallimi::PlayAni(std::string_view aniName, bool addIdle, Action endCallback) {
    if (!addIdle) {
        _skelAni->SetAnimation(aniName, true);
        return;
    }
    const Ref<TrackEntry> once = _skelAni->SetAnimation(aniName, false);
    if (once && endCallback) once->onComplete.Listen(this, [endCallback] { endCallback(); });
    _skelAni->AddAnimation(idleName, true);
}

void GallimimusGame1_gallimi::PlayRunAction() {
    PlayAni(GallimimusConst::GAME1_GALLIMI_ANI_NAME_RUN, false);
}

void GallimimusGame1_gallimi::PlayEatAction() {
    PlayBusy(GallimimusConst::GAME1_GALLIMI_ANI_NAME_EAT);
}

void GallimimusGame1_gallimi::PlaySpitAction() {
    PlayBusy(GallimimusConst::GAME1_GALLIMI_ANI_NAME_SPIT);
}

void GallimimusGame1_gallimi::PlayDefeatAction() {
    PlayBusy(GallimimusConst::GAME1_GALLIMI_ANI_NAME_BOMB);
}

void GallimimusGame1_gallimi::PlayBusy(std::string_view aniName) {
    // Reset here because the run is killed before it reaches its end, where the flag is normally
    // cleared. The next press then starts the run clip again.
    _isMove = false;
    _isEatting = true;
    StopMove();
    PlayAni(aniName, true, {this, [this] { _isEatting = false; }});
}

void GallimimusGame1_gallimi::StopMove() {
    // Killed, not paused: a paused run would stay behind and pile up with every catch.
    Tweens::Kill(TweenId(this));
}

void GallimimusGame1_gallimi::PlayHappyAction() {
    PlayAni(GallimimusConst::GAME1_GALLIMI_ANI_NAME_HAPPY, false);
}

void GallimimusGame1_gallimi::PlayIdleAction() {
    PlayAni(idleName, false);
}

void GallimimusGame1_gallimi::SetVictory() {
    // The angry loop replaces the current clip, so the busy flag is cleared here and does not
    // depend on that clip's completion. Left set, it would make `OnPress` ignore the touch that
    // should end the hint.
    _isEatting = false;
    _victory = true;
    idleName = GallimimusConst::GAME1_GALLIMI_ANI_NAME_ANGRY;
    PlayIdleAction();
}

void GallimimusGame1_gallimi::UnSetVictory() {
    _victory = false;
    idleName = GallimimusConst::GAME1_GALLIMI_ANI_NAME_IDLE;
    PlayIdleAction();
}

float GallimimusGame1_gallimi::GetEndPosX(float targetPos, bool isDirRight, float offsetX) const {
    const float x = isDirRight ? targetPos + offsetX : targetPos - offsetX;
    return Clamp(x, _moveAreaPadding, SCREEN_WIDTH - _moveAreaPadding);
}

void GallimimusGame1_gallimi::OnPress(const UserInputEventData& touch) {
    if (!_canMove || _isEatting) return;
    const float targetX = PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition.x;
    // A press during a run changes only the target; the run clip carries on without starting over.
    if (!_isMove) PlayRunAction();
    _isMove = true;
    _victory = false;
    // Undoes the hint's angry idle, which would otherwise come back when this run ends.
    idleName = GallimimusConst::GAME1_GALLIMI_ANI_NAME_IDLE;
    if (OnInputTouch) OnInputTouch(Ref<GallimimusGame1_gallimi>(this));

    // The old run must go before the new one starts, or two tweens would pull the same local x
    // towards different targets.
    StopMove();
    const float x = headPivot->Position().x;
    // At rest the drawing faces right; `isCurDirRight` is set while it is turned to face left.
    if (targetX > x && isCurDirRight) {
        isCurDirRight = false;
        QelUtils::Flip(headPivot);
    } else if (targetX <= x && !isCurDirRight) {
        isCurDirRight = true;
        QelUtils::Flip(headPivot);
    }
    // In the stage's own space, which may still be sliding in.
    const float localX = headPivot->Parent()->InverseTransformPoint({targetX, 0}).x;
    // The floor of 1 keeps a zero or negative speed in the data from breaking the division below.
    // The time grows with the distance: 600 units at speed 300 take 2 s.
    const float speed = std::max(_gameData->_gallimiMoveSpeed, 1.f);
    Animate(headPivot)
        .LocalX(localX)
        .Over(std::abs(localX - headPivot->LocalPosition().x) / speed, _gameData->_gallimiMoveEaseType)
        .Id(TweenId(this))
        .OnComplete(this, [this] {
            _isMove = false;
            PlayIdleAction();
        });
}

// Reads the leading whole number, so "40px" counts as 40; with the pivot at x = 600 the marks go
// to 560 and 640. Empty text, or a number too big for 16 bits, changes nothing.
void GallimimusGame1_gallimi::OnChangeInput() {
    if (!input) return;
    int16_t a = 0;
    const std::string& text = input->text;
    // A text that is not a number leaves the marks where they are.
    if (std::from_chars(text.data(), text.data() + text.size(), a).ec != std::errc()) return;
    const Vec2 at = headPivot->Position();
    if (left) left->SetPosition({at.x - a, left->Position().y});
    if (right) right->SetPosition({at.x + a, right->Position().y});
    size = a;
}

void GallimimusGame1_gallimi::OnSliderChange() {
    if (!scaleSlider) return;
    const float value = scaleSlider->Value();
    // Keeps the sign of the x scale, so a mirrored pivot stays mirrored: x = -1 with a slider
    // value of 1.5 becomes -1.5, and y becomes 1.5.
    headPivot->SetLocalScale({std::copysign(value, headPivot->LocalScale().x), value});
}

void GallimimusGame1_gallimi::OndragStart(const UserInputEventData& touch) {
    curDragPoint = touch.pointer;
    startPosX = headPivot->Position().x;
}

void GallimimusGame1_gallimi::OndragEnd(const UserInputEventData& /*touch*/) {
    curDragPoint = {};
}

}  // namespace Tovan::Dino::Gallimimus
