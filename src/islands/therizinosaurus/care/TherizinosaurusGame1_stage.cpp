/*
 * Drives the care game through its treatments, each a routine that waits, prepares its items and
 * opens play, with a celebration between treatments. Touches come back as events from the parts
 * and germs, and a handler checks the stage and _canPlayStage before it acts. When
 * _curAcquiredItem reaches _maxNumOfItem the handler calls SetStage for the next stage, and the
 * finish raises OnGameEnd. The controller reads _canPlayStage too, to hold off background touches
 * while stages change.
 */
#include "islands/therizinosaurus/care/TherizinosaurusGame1_stage.h"

#include "engine/core/Random.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/UserInputController.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Util.h"
#include "islands/therizinosaurus/TherizinosaurusConst.h"
#include "islands/therizinosaurus/care/TherizinosaurusGame1_monster.h"
#include "islands/therizinosaurus/care/TherizinosaurusGame1_part.h"
#include "islands/therizinosaurus/care/TherizinosaurusGame1_tubalo.h"

using namespace Tovan;
using namespace TovanUtilsQel;

using Stage = eTherizinoGame1_stage;
using Tool = eTherizinoGame1_tubaloToolState;

namespace {

constexpr float HINT_SCALE = 1.1f;
// Each part grows for HINT_HOLD, not the full HINT_GROW, before it starts to shrink, so the swell
// turns back early. The next part starts while this one is still shrinking; with three parts a
// round takes 3 x 0.2 + 1 = 1.6 seconds.
constexpr float HINT_GROW = 0.3f, HINT_HOLD = 0.2f, HINT_SHRINK = 0.5f, HINT_REST = 1;
constexpr Vec2 THORN_BLING_OFFSET{0, -5};
constexpr float LAUGH_REST_LOW = 5, LAUGH_REST_HIGH = 10;

}  // namespace

void TherizinosaurusGame1_stage::Start() {
    // The thorn stage counts parts. The swab stage puts the number of germs here, and the ointment
    // stage sets it back.
    _maxNumOfItem = static_cast<int>(_parts.size());
}

std::vector<Ref<TherizinosaurusGame1_monster>> TherizinosaurusGame1_stage::Monsters() const {
    return _monsterObjs->GetComponentsInChildren<TherizinosaurusGame1_monster>(true);
}

void TherizinosaurusGame1_stage::SetStage(Stage stage) {
    // Changed at once, before the routine's waits, so handlers of the stage just left turn further
    // events away. None and Length start nothing.
    _eStage = stage;
    switch (stage) {
        case Stage::Tweesers:
            StartRoutine(CSetTweesers());
            break;
        case Stage::CottonSwab:
            StartRoutine(CSetCottonSwab());
            break;
        case Stage::Ointment:
            StartRoutine(CSetOintment());
            break;
        case Stage::Finish:
            StartRoutine(CSetFinish());
            break;
        default:
            break;
    }
}

Routine TherizinosaurusGame1_stage::CSetTweesers() {
    for (const Ref<TherizinosaurusGame1_part>& part : _parts) part->ActivePart();
    _canPlayStage = false;
    co_await Seconds(_gameData->_tweesersStartDelay);
    // Listening starts after the delay, so a release during it pulls no thorn. The listeners stay
    // on for the later stages, where the check on _eStage stops them.
    for (const Ref<TherizinosaurusGame1_part>& part : _parts)
        part->OnDragThorn.Listen(this, &TherizinosaurusGame1_stage::OnPickUpThron);
    Extensions::PlaySoundEffect(soundScData, "narr", 0);
    _canPlayStage = true;
    UserInputController::Instance()->SortingByOrderLayer();
}

void TherizinosaurusGame1_stage::OnPickUpThron(Ref<TherizinosaurusGame1_part> part) {
    // A thorn already pulled is not counted again, so the count meets the number of parts once, at
    // the last thorn.
    if (_eStage != Stage::Tweesers || !_canPlayStage || part->IsEmptyThorn) return;
    Extensions::PlaySoundEffect(soundScData, "game1Success", 0, true);
    // Ends the hint for good: the count rises below, and the controller starts the hint only at
    // zero.
    StopPartScaleEffect();
    TovanEffect::instance()->ShowBling(part->object->Position() + THORN_BLING_OFFSET, true, 100, 1, 0, 1);
    Wriggle();
    ++_curAcquiredItem;
    part->PickUpThorn();
    _tubalo->MoveToTarget(part->CharacterPickUpPos());
    _tubalo->PlayActAction(Tool::Tweesers);
    if (_curAcquiredItem == _maxNumOfItem) SetStage(Stage::CottonSwab);
}

Routine TherizinosaurusGame1_stage::CSetCottonSwab() {
    for (const Ref<TherizinosaurusGame1_part>& part : _parts) part->InactivePart();
    _canPlayStage = false;
    co_await Seconds(_gameData->_tweesersEndDelay);
    // Play is shut by now, so no handler counts between this reset and the new maximum below.
    _curAcquiredItem = 0;
    Celebrate(Tool::Tweesers, "success");
    co_await Seconds(_gameData->_cottonSwabStartDelay);

    _tubalo->PlayIdleAction(Tool::CottonSwab);
    _monsterObjs->SetActive(true);
    Extensions::PlaySoundEffect(soundScData, "narr", 1);
    const std::vector<Ref<TherizinosaurusGame1_monster>> germs = Monsters();
    _maxNumOfItem = static_cast<int>(germs.size());
    for (const Ref<TherizinosaurusGame1_monster>& germ : germs) {
        germ->onTouch1.Listen(this, &TherizinosaurusGame1_stage::OnTouch1Monster);
        germ->onTouch2.Listen(this, &TherizinosaurusGame1_stage::OnTouch2Monster);
    }
    _canPlayStage = true;
    UserInputController::Instance()->SortingByOrderLayer();
}

void TherizinosaurusGame1_stage::OnTouch1Monster(Ref<TherizinosaurusGame1_monster> germ) {
    // A first wipe brings Tubalo over but does not count: with four germs, eight wipes are needed
    // and four of them raise the count.
    if (_eStage != Stage::CottonSwab || !_canPlayStage) return;
    WipeGerm(germ);
}

void TherizinosaurusGame1_stage::OnTouch2Monster(Ref<TherizinosaurusGame1_monster> germ) {
    if (_eStage != Stage::CottonSwab || !_canPlayStage) return;
    Wriggle();
    ++_curAcquiredItem;
    WipeGerm(germ);
    if (_curAcquiredItem == _maxNumOfItem) {
        StopLaugh();
        SetStage(Stage::Ointment);
    }
}

void TherizinosaurusGame1_stage::WipeGerm(Ref<TherizinosaurusGame1_monster> germ) {
    // Wipes on different germs can follow quickly, so the last wipe's action is stopped before
    // Tubalo is sent on; otherwise two of these routines could run at once.
    if (cTubaloGermTouch) cTubaloGermTouch.Stop();
    AlternateCheer();
    Extensions::PlaySoundEffect(soundScData, "germKill", 0, true);
    _tubalo->MoveToTarget(germ->CharacterGenPosition());
    cTubaloGermTouch = _tubalo->StartRoutine(_tubalo->PlayGermTouchAction(Tool::CottonSwab));
}

void TherizinosaurusGame1_stage::AlternateCheer() {
    if (soundMonsterTouchCnt == 0) Extensions::PlaySoundEffect(soundScData, "game2Success", 0, true);
    // The value flips between 0 and 1, so wipes 1, 3 and 5 cheer and 2 and 4 do not.
    soundMonsterTouchCnt = soundMonsterTouchCnt == 1 ? 0 : 1;
}

Routine TherizinosaurusGame1_stage::CSetOintment() {
    for (const Ref<TherizinosaurusGame1_part>& part : _parts) part->ActivePart();
    _canPlayStage = false;
    co_await Seconds(_gameData->_cottonSwabEndDelay);
    // Added after the wait, so an early touch dresses nothing although the parts already take
    // touches.
    for (const Ref<TherizinosaurusGame1_part>& part : _parts)
        part->OnTouchWound.Listen(this, &TherizinosaurusGame1_stage::OnTouchWound);
    _curAcquiredItem = 0;
    _maxNumOfItem = static_cast<int>(_parts.size());
    Celebrate(Tool::CottonSwab, "success");
    co_await Seconds(_gameData->_ointmentStartDelay);

    Extensions::PlaySoundEffect(soundScData, "narr", 2);
    _tubalo->PlayIdleAction(Tool::Ointment);
    _canPlayStage = true;
    UserInputController::Instance()->SortingByOrderLayer();
}

void TherizinosaurusGame1_stage::OnTouchWound(Ref<TherizinosaurusGame1_part> part) {
    if (_eStage != Stage::Ointment || !_canPlayStage || part->IsUseOintment) return;
    Extensions::PlaySoundEffect(soundScData, "game3Success", 0, true);
    TovanEffect::instance()->ShowBlingOnMousePos(true, 100, 1, 0, 1);
    Wriggle();
    ++_curAcquiredItem;
    part->PlayOintment();
    _tubalo->MoveToTarget(part->CharacterOnitmentPos());
    _tubalo->PlayActAction(Tool::Ointment);
    if (_curAcquiredItem == _maxNumOfItem) {
        StopLaugh();
        SetStage(Stage::Finish);
    }
}

Routine TherizinosaurusGame1_stage::CSetFinish() {
    _canPlayStage = false;
    co_await Seconds(_gameData->_ointmentEndDelay);
    for (const Ref<TherizinosaurusGame1_part>& part : _parts)
        QelUtils::FadeChildren(part->object, _gameData->_partFadeOutValue, _gameData->_partFadeOutDuration);
    _curAcquiredItem = 0;
    Celebrate(Tool::Ointment, "ending");
    co_await Seconds(_gameData->_endingHappyDuration);
    // Raised last, as the controller answers it by clearing the game.
    OnGameEnd();
}

// The tool passed is the one just finished with, not the next.
void TherizinosaurusGame1_stage::Celebrate(Tool tool, std::string_view sound) {
    // Each treatment leaves the dinosaur looking better: relieved, then smiling, then beaming.
    const bool isLast = tool == Tool::Ointment;
    _therizinoSkelAni->SetAttachment("eye", isLast ? "happy" : "open");
    _therizinoSkelAni->SetAttachment("mouth", tool == Tool::Tweesers ? "closed" : "smile");
    // Also brings Tubalo back when a finger was lifted between stages, since the controller
    // ignores that release.
    _tubalo->ResetPosition();
    _tubalo->PlayHappyAction(tool);
    Extensions::PlaySoundEffect(soundScData, sound, 0, sound != "ending");
    TovanEffect::instance()->ShowTwinkle(true);
}

void TherizinosaurusGame1_stage::Wriggle() {
    _therizinoSkelAni->PlayOnceThenLoop(TherizinosaurusConst::GAME1_THERIZINO_ANI_NAME_ACT,
                                        TherizinosaurusConst::GAME1_THERIZINO_ANI_NAME_IDLE);
}

void TherizinosaurusGame1_stage::StopLaugh() {
    if (soundScLaughID != -1) SoundManager::instance()->StopEffect(soundScLaughID);
}

void TherizinosaurusGame1_stage::PlayPartScaleEffect() {
    _cShowPartsScaleEffect = StartRoutine(CShowPartsScaleEffect());
}

void TherizinosaurusGame1_stage::StopPartScaleEffect() {
    // The routine goes first, or it could start a new tween after the kills below. Scales are then
    // put back by hand, since a part may be caught part-way, say at 1.05. With no hint running
    // this just leaves the parts at 1.
    if (_cShowPartsScaleEffect) _cShowPartsScaleEffect.Stop();
    for (const Ref<TherizinosaurusGame1_part>& part : _parts) {
        Tweens::Kill(TweenId(part->object));
        part->object->SetLocalScale(1);
    }
}

Routine TherizinosaurusGame1_stage::CShowPartsScaleEffect() {
    while (true) {
        if (!Util::instance()->isEnd) Extensions::PlaySoundEffect(soundScData, "hint", 0);
        for (const Ref<TherizinosaurusGame1_part>& part : _parts) {
            Animate(part->object).Scale(HINT_SCALE).Over(HINT_GROW).Id(TweenId(part->object));
            co_await Seconds(HINT_HOLD);
            // The growth is killed by its id before shrinking starts, as both would otherwise
            // drive the same scale for the remaining 0.1 second.
            Tweens::Kill(TweenId(part->object));
            Animate(part->object).Scale(1).Over(HINT_SHRINK).Id(TweenId(part->object));
        }
        co_await Seconds(HINT_REST);
    }
}

Routine TherizinosaurusGame1_stage::CStartGermSound() {
    Extensions::PlaySoundEffect(soundScData, "laugh", 0);
    co_await Seconds(Random::Range(LAUGH_REST_LOW, LAUGH_REST_HIGH));
}
