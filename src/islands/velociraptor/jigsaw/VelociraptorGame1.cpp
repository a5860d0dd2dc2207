#include "islands/velociraptor/jigsaw/VelociraptorGame1.h"

#include "engine/core/Log.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"

using namespace Tovan;
using namespace TovanUtilsQel;

void VelociraptorGame1::Start() {
    SetRandomJigsaw();
    const float play = _gameData->_gameStartDelay;
    Open({.steps = {{play, {this, &VelociraptorGame1::BeginPlay}}},
          .lines = {{.key = "narr", .at = play}},
          .idle = {{.at = play, .seconds = _gameData->_noTouchDuration}}});
}

void VelociraptorGame1::SetRandomJigsaw() {
    _curJigsawGame = QelUtils::SelectRandom(_jigsaws);
    _curJigsawGame->object->SetActive(true);
    _curJigsawGame->OnEndJigsaw = {this, [this] { Extensions::PlaySoundEffect(soundScData, "remove"); }};
    _curJigsawGame->OnFinish = {this, &VelociraptorGame1::Clear};
    _curJigsawGame->SetContentsPiece();
    for (const Ref<VelociraptorGame1_piece>& piece : _curJigsawGame->PieceList()) {
        piece->OnPieceDragStart = {this, &VelociraptorGame1::OnJigsawDragStart};
        piece->OnPieceDragEnd = {this, &VelociraptorGame1::OnJigsawDragEnd};
    }
}

void VelociraptorGame1::OnJigsawDragStart() {
    Extensions::PlaySoundEffect(soundScData, "touch");
    Log::Info("drag start");
    _curJigsawGame->IsPlayWaveEffect = false;
    _curJigsawGame->StopWavePiece();
    idleHint.StopSpeaking();
    // The idle clock stands while a piece is held, and counts from its release.
    idleHint.StopWatching();
}

void VelociraptorGame1::OnJigsawDragEnd() {
    Log::Info("drag end");
    if (IsPlaying()) idleHint.Restart();
}

void VelociraptorGame1::ShowIdleHint() {
    if (!IsPlaying()) return;
    _curJigsawGame->StartWavePiece();
    idleHint.Speak();
}
