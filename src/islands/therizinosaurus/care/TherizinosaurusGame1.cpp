/*
 * Leads the care game from its opening delay to the first stage, and turns touches on the
 * background into calls to Tubalo. Start wires the events and opens the game; BeginPlay then sets
 * _gameStart, starts the stopwatch and hands play to the stage, which runs its treatments itself
 * and reports back through OnGameEnd. Update watches for the moment to show the hint.
 */
#include "islands/therizinosaurus/care/TherizinosaurusGame1.h"

#include "engine/graphics/SpriteView.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/PointerExtensionMethod.h"
#include "foundation/timing/StockWatchMbr.h"
#include "islands/therizinosaurus/care/TherizinosaurusGame1_Therizino.h"
#include "islands/therizinosaurus/care/TherizinosaurusGame1_stage.h"
#include "islands/therizinosaurus/care/TherizinosaurusGame1_tubalo.h"

using namespace Tovan;
using namespace TovanUtilsQel;

void TherizinosaurusGame1::Start() {
    _stockWatch = QelUtils::GenerateStockWatchObj("StackWatch", object);
    _bgUserInput->onPressed.Listen(this, &TherizinosaurusGame1::OnPressBackground);
    _bgUserInput->onReleased.Listen(this, &TherizinosaurusGame1::OnReleaseBackground);
    _stage->OnGameEnd.Listen(this, &TherizinosaurusGame1::OnGameEnd);
    // The stages say their own lines; the hint is the pulse of the sore spots, which this game watches for itself.
    Open({.steps = {{_gameData->_gameStartDelay, {this, &TherizinosaurusGame1::BeginPlay}}}});
}

void TherizinosaurusGame1::BeginPlay() {
    _gameStart = true;
    _stockWatch->StartStockWatch();
    _stage->SetStage(eTherizinoGame1_stage::Tweesers);
}

void TherizinosaurusGame1::Update() {
    const bool isIdleEnough = _stockWatch && _stockWatch->m_fAcquiredTime >= _gameData->_noTouchDuration;
    // The hint belongs to the thorn stage before the first thorn is out; once CurItem is 1 it can
    // no longer start.
    if (!_gameStart || !_stage->CanControllStage() || _stage->CurStage() != eTherizinoGame1_stage::Tweesers ||
        _isShowGuidePlay || _stage->CurItem() != 0 || !isIdleEnough)
        return;
    ShowIdleHint();
}

void TherizinosaurusGame1::ShowIdleHint() {
    // Set first, since Update would otherwise start another loop of pulses over this one on the
    // next frame.
    _isShowGuidePlay = true;
    _stage->PlayPartScaleEffect();
}

void TherizinosaurusGame1::OnPressBackground(const UserInputEventData& touch) {
    if (!_gameStart || !_stage->CanControllStage()) return;
    _tubalo->MoveToTarget(GetSafeAreaPosition(PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition));
}

void TherizinosaurusGame1::OnReleaseBackground(const UserInputEventData& touch) {
    // A release that comes between stages is dropped here; Celebrate sends Tubalo back then.
    if (!_gameStart || !_stage->CanControllStage()) return;
    ShowTapMark(touch);  // the ring, with a tick so that the touch is heard
    _tubalo->ResetPosition();
}

Vec2 TherizinosaurusGame1::GetSafeAreaPosition(Vec2 position) const {
    const float x = _gameData->_tubaloSafeOffsetX, y = _gameData->_tubaloSafeOffsetY;
    // With offsets 100 and 60, a press at (1250, -20) becomes (1180, 60). The offsets must stay
    // within half the screen, 640 and 360, or clamp gets a low bound above its high one.
    return {std::clamp(position.x, x, 1280 - x), std::clamp(position.y, y, 720 - y)};
}

void TherizinosaurusGame1::StartArrowAni() {
    _arrowSPr->object->SetActive(true);
    Animate(_arrowSPr)
        .Size({_gameData->_arrowScalingEndScaleXvalue, ARROW_HEIGHT})
        .Over(_gameData->_arrowScalingDuration, _gameData->_arrowEaseType)
        .Loops(Tween::FOREVER, LoopType::Yoyo)
        .Id("arrow");
}
