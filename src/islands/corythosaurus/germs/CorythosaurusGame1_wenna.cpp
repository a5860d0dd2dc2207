/*
 * Moves Wenna between her own place, a tapped germ and the finger, and picks the animation for
 * each. Brushing places her once and needs a timed return, by CResetPosition() or
 * ReturnAfterBrush(); rubbing sets `_isPaintMove`, and Update() then carries her along until
 * EndPainting(). Each way back uses `originalPos`, so Start() must have run before the first of
 * them.
 */
#include "islands/corythosaurus/germs/CorythosaurusGame1_wenna.h"

#include "foundation/core/Extensions.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Util.h"
#include "islands/corythosaurus/Const.h"

using namespace Tovan;

namespace {

/// From the germ to where she stands to brush it.
constexpr Vec2 BRUSH_OFFSET{100, 0};
constexpr float RESET_SECONDS = 0.3f;
constexpr float CALLBACK_SECONDS = 0.7f;

}  // namespace

void CorythosaurusGame1_wenna::Start() {
    PlayBrushIdleAction();
    // Local, so that the way back stays right if her parent has moved since.
    originalPos = object->LocalPosition();
}

void CorythosaurusGame1_wenna::Update() {
    if (_isPaintMove) object->SetPosition(Util::instance()->GetTouchPosition() + _towelMoveOffset);
}

// The brush loops, so the caller has to run CResetPosition() afterwards, or she stays at the germ.
void CorythosaurusGame1_wenna::PlayBrushAction(Vec2 position) {
    object->SetPosition(position + BRUSH_OFFSET);
    object->SetLocalScale(Vec2(BRUSH_SCALE));
    PlayAni(CorythosaurusConst::GAME1_WENNA_ANI_NAME_BRUSH_ACT, false);
}

void CorythosaurusGame1_wenna::PlayBrushAction(Vec2 position, Action endCallback) {
    object->SetPosition(position + BRUSH_OFFSET);
    PlayAni(CorythosaurusConst::GAME1_WENNA_ANI_NAME_BRUSH_ACT, false);
    StartRoutine(ReturnAfterBrush(std::move(endCallback)));
}

Routine CorythosaurusGame1_wenna::ReturnAfterBrush(Action endCallback) {
    co_await Seconds(CALLBACK_SECONDS);
    // Runs before she moves, so the callback still finds her at the germ.
    endCallback();
    object->SetLocalPosition(originalPos);
    PlayBrushIdleAction();
}

Routine CorythosaurusGame1_wenna::CResetPosition() {
    co_await Seconds(RESET_SECONDS);
    GoBack();
    PlayBrushIdleAction();
}

void CorythosaurusGame1_wenna::GoBack() {
    object->SetLocalScale(Vec2(1));
    object->SetLocalPosition(originalPos);
}

void CorythosaurusGame1_wenna::StartPainting() {
    _isPaintMove = true;
    object->SetLocalScale(Vec2(BRUSH_SCALE));
    soundTowelID = Extensions::PlaySoundEffect(soundScData, "clean", 0, false, true);
    PlayAni(CorythosaurusConst::GAME1_WENNA_ANI_NAME_TOWEL_ACT, false);
}

void CorythosaurusGame1_wenna::EndPainting() {
    // Left set, Update() would put her back at the finger on the next frame.
    _isPaintMove = false;
    GoBack();
    // -1 means that no sound is held, so a second call stops nothing.
    if (soundTowelID != -1) SoundManager::instance()->StopEffect(soundTowelID);
    soundTowelID = -1;
    PlayTowelAction();
}

void CorythosaurusGame1_wenna::PlayBrushIdleAction() {
    PlayAni(CorythosaurusConst::GAME1_WENNA_ANI_NAME_BRUSH_IDLE, false);
}

void CorythosaurusGame1_wenna::PlayBrushHappyAction() {
    PlayAni(CorythosaurusConst::GAME1_WENNA_ANI_NAME_BRUSH_HAPPY, false);
}

void CorythosaurusGame1_wenna::PlayTowelAction() {
    PlayAni(CorythosaurusConst::GAME1_WENNA_ANI_NAME_TOWEL_IDLE, false);
}

void CorythosaurusGame1_wenna::PlayTowelHappyAction() {
    PlayAni(CorythosaurusConst::GAME1_WENNA_ANI_NAME_TOWEL_HAPPY, false);
}
