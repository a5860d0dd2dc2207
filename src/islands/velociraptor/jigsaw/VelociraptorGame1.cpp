/*
 * Runs the jigsaw round around one randomly chosen board. Start prepares the board and its
 * callbacks, then schedules narration, play and the idle clock. Dragging silences the hint and
 * stops that clock, and a release restarts it while pieces remain.
 */
#include "islands/velociraptor/jigsaw/VelociraptorGame1.h"

#include "engine/core/Log.h"
#include "engine/graphics/SpriteView.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"

using namespace Tovan;
using namespace TovanUtilsQel;

namespace {

constexpr float DRAG_HINT_SECONDS = 1.6f;

}  // namespace

void VelociraptorGame1::Start() {
    if (bgInput) bgInput->onPressed.Listen(this, &VelociraptorGame1::ShowTapMark);
    SetRandomJigsaw();
    const float play = _gameData->_gameStartDelay;
    // All three share one delay: with 2, the narration, play and the idle clock begin together at
    // second 2.
    Open({.steps = {{play, {this, &VelociraptorGame1::BeginPlay}}},
          .lines = {{.key = "narr", .at = play}},
          .idle = {{.at = play, .seconds = _gameData->_noTouchDuration}}});
}

void VelociraptorGame1::SetRandomJigsaw() {
    _curJigsawGame = QelUtils::SelectRandom(_jigsaws);
    _curJigsawGame->object->SetActive(true);
    _curJigsawGame->OnEndJigsaw = {this, [this] { Extensions::PlaySoundEffect(soundScData, "remove"); }};
    _curJigsawGame->OnFinish = {this, &VelociraptorGame1::Clear};
    // Fills the piece list, so it has to come before the loop that hooks up the pieces.
    _curJigsawGame->SetContentsPiece();
    for (const Ref<VelociraptorGame1_piece>& piece : _curJigsawGame->PieceList()) {
        piece->OnPieceDragStart = {this, &VelociraptorGame1::OnJigsawDragStart};
        piece->OnPieceDragEnd = {this, &VelociraptorGame1::OnJigsawDragEnd};
    }
}

void VelociraptorGame1::OnJigsawDragStart() {
    Extensions::PlaySoundEffect(soundScData, "touch");
    Log::Info("drag start");
    // StopWavePiece leaves this flag alone, and StartWavePiece does nothing while it is set, so
    // without this line the next hint would not pulse.
    _curJigsawGame->IsPlayWaveEffect = false;
    _curJigsawGame->StopWavePiece();
    idleHint.StopSpeaking();
    HideDragHint();
    // The idle clock stands while a piece is held, and counts from its release.
    idleHint.StopWatching();
}

void VelociraptorGame1::OnJigsawDragEnd() {
    Log::Info("drag end");
    if (IsPlaying()) idleHint.Restart();
}

void VelociraptorGame1::ShowIdleHint() {
    // Also guards front() below, which needs a piece in the list.
    if (!IsPlaying()) return;
    _curJigsawGame->StartWavePiece();
    idleHint.Speak();
    const Ref<VelociraptorGame1_piece> piece = _curJigsawGame->PieceList().front();
    const Ref<Collider> slot = _curJigsawGame->SlotOf(piece);
    if (!dragHint || !slot) return;
    dragHint->SetActive(true);
    const Ref<SceneObject> ghost = dragHint->Find("ghost");
    const Ref<Image> picture = piece->_movablePieceTr->GetComponent<Image>();
    if (ghost && picture) ghost->GetComponent<SpriteView>()->sprite = picture->sprite;
    // Placed on the piece before the tween is made, so that the path starts there.
    dragHint->SetPosition(piece->_movablePieceTr->Position());
    Animate(dragHint)
        .Position(slot->object->Position())
        .Over(DRAG_HINT_SECONDS, Ease::InOutSine)
        .Loops(Tween::FOREVER)
        .Id(dragHint);
}

void VelociraptorGame1::HideDragHint() {
    if (!dragHint) return;
    // The tween loops forever, and hiding the object alone would not end it.
    Tweens::Kill(dragHint);
    dragHint->SetActive(false);
}
