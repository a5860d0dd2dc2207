#include "islands/velociraptor/jigsaw/VelociraptorGame1.h"

#include "engine/core/Log.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"

using namespace Tovan;
using namespace TovanUtilsQel;

void VelociraptorGame1::Start() {
    Extensions::PlaySoundBackgroundOrNull(soundScData, "bgm");
    _stockWatch = QelUtils::GenerateStockWatchObj("StackWatch", object);
    SetRandomJigsaw();
    StartRoutine(BeginPlay());
}

Routine VelociraptorGame1::BeginPlay() {
    co_await Seconds(_gameData->_gameStartDelay);
    _gameStart = true;
    Extensions::PlaySoundEffect(soundScData, "narr");
    _stockWatch->StartStockWatch();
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
    _stockWatch->ResetTime();
}

void VelociraptorGame1::OnJigsawDragEnd() {
    Log::Info("drag end");
    _stockWatch->StartStockWatch();
}

void VelociraptorGame1::Update() {
    if (!IsPlaying() || _curJigsawGame->IsPlayWaveEffect) return;
    if (_stockWatch->GetCurrTime() < _gameData->_noTouchDuration) return;
    ShowIdleHint();
}

void VelociraptorGame1::ShowIdleHint() {
    _curJigsawGame->StartWavePiece();
    idleHint.Speak();
}
