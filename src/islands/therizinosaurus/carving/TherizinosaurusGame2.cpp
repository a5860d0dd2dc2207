/*
 * Runs a two-stage carving game as a chain of events and timed routines. Stage 1 picks a material
 * and an outline at random, and a finished outline starts CCutSculpture, whose magic swaps in the
 * carved shape and leads to CelebrateStage1, which opens stage 2. There a broken block starts
 * CCutCharacter, which reveals a statue and ends the game. _gameStart gates the tap marks and the
 * idle hint, and is off while the dinosaur carves. The stopwatch measures idle time: a touch on
 * the handle or block resets it, and letting go starts it again.
 */
#include "islands/therizinosaurus/carving/TherizinosaurusGame2.h"

#include "engine/core/Random.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/UserInputController.h"
#include "foundation/timing/StockWatchMbr.h"
#include "foundation/util/Util.h"
#include "islands/therizinosaurus/carving/TherizinosaurusGame2_cutting.h"
#include "islands/therizinosaurus/carving/TherizinosaurusGame2_drawLine.h"
#include "islands/therizinosaurus/carving/TherizinosaurusGame2_therizino.h"

using namespace Tovan;
using namespace TovanUtilsQel;

using Phase = eTherizinoGame2_stage;
using Wood = eTherizinoGame2_stage1_sculpture;
using Lump = eTherizinoGame2_stage2_sculpture;

namespace {

constexpr Color LOG_DOTS = Color::FromBytes(255, 242, 0);
constexpr Color TREE_DOTS = Color::FromBytes(255, 35, 110);
// In seconds, one after the other: the second line starts 2 + 5 = 7 s in, and the instructions
// count as spoken after 9 s.
constexpr float NOTICE_BEFORE_NARRATION = 2, FIRST_NARRATION = 5, SECOND_NARRATION = 2;
constexpr float NO_TOUCH_INTERVAL = 8;

}  // namespace

void TherizinosaurusGame2::Start() {
    UserInputController::Instance()->SortingByOrderLayer();
    _bgUserInput->onPressed.Listen(this, &TherizinosaurusGame2::OnPressBackground);
    // Made before Open, because the stages use the watch without checking for it.
    _stockWatch = QelUtils::GenerateStockWatchObj("StackWatch", object);
    // Stage 1 says its own lines and starts the idle watch once they are said.
    Open({.steps = {{0, {this, [this] { SetStageState(Phase::Stage1); }}},
                    {_gameData->_gameStartDelay, {this, &TherizinosaurusGame2::StartGame}}}});
}

void TherizinosaurusGame2::OnPressBackground(const UserInputEventData& touch) {
    if (_gameStart) ShowTapMark(touch);  // the ring, with a tick so that the touch is heard
}

void TherizinosaurusGame2::SetStageState(Phase stage) {
    _eStage = stage;
    ActiveStage(stage);
    if (stage == Phase::Stage1) StartRoutine(CInitStage1());
    if (stage == Phase::Stage2) InitStage2();
}

void TherizinosaurusGame2::ActiveStage(Phase stage) {
    const std::vector<Ref<SceneObject>> stages = _stageObjRoot->Children();
    // The stage's value is the index of its child, so None (-1) matches no child and hides them
    // all.
    for (size_t i = 0; i < stages.size(); ++i) stages[i]->SetActive(static_cast<int>(i) == static_cast<int>(stage));
}

// Opens play for the current stage. Stage 1 comes here from the opening steps and also has to
// start its outline; stage 2 comes here from CelebrateStage1 and needs nothing but the flag, as
// its block listens for taps by itself.
void TherizinosaurusGame2::StartGame() {
    _gameStart = true;
    if (_eStage != Phase::Stage1) return;
    _curDrawLine->StartDrawLine(_eStage1SculptureTargetType == Wood::Log ? LOG_DOTS : TREE_DOTS);
}

// Everything up to the first wait prepares the stage, and the rest is the spoken introduction.
// StartGame runs on its own delay and uses _curDrawLine unchecked, so the outline has to be chosen
// before any waiting.
Routine TherizinosaurusGame2::CInitStage1() {
    _eStage1SculptureTargetType = static_cast<Wood>(Random::Range(0, static_cast<int>(Wood::Length)));
    const int material = static_cast<int>(_eStage1SculptureTargetType);
    _stage1SculptureTargetRoot->Child(material)->SetActive(true);
    _eLineType = static_cast<eTherizinoGame2_stage1_line>(
        Random::Range(0, static_cast<int>(eTherizinoGame2_stage1_line::Length)));
    // Hides whatever outlines the scene left on, so that the chosen one stands alone.
    for (const Ref<SceneObject>& line : _stage1LineRoot->Children()) line->SetActive(false);
    const Ref<SceneObject> line = _stage1LineRoot->Child(static_cast<int>(_eLineType));
    line->SetActive(true);
    UserInputController::Instance()->SortingByOrderLayer();
    _curDrawLine = line->GetComponent<TherizinosaurusGame2_drawLine>();
    _curDrawLine->OnStartDraw.Listen(this, &TherizinosaurusGame2::OnStartDrawLine);
    _curDrawLine->OnEndDraw.Listen(this, &TherizinosaurusGame2::OnEndDrawLine);
    _curDrawLine->OnFinishDraw.Listen(this, &TherizinosaurusGame2::OnFinishDrawLine);
    co_await Seconds(NOTICE_BEFORE_NARRATION);
    Extensions::PlaySoundEffect(soundScData, "narr", 0);
    co_await Seconds(FIRST_NARRATION);
    Extensions::PlaySoundEffect(soundScData, "narr", 1);
    co_await Seconds(SECOND_NARRATION);
    // From here on OnGuideHandStepEnd may play its sound, which would otherwise talk over the
    // introduction.
    isEndNarrSound = true;
    _stockWatch->StartStockWatch();
}

void TherizinosaurusGame2::StopAsking() {
    if (cPlayNoTouchSound) cPlayNoTouchSound.Stop();
}

void TherizinosaurusGame2::OnStartDrawLine(Ref<TherizinosaurusGame2_drawLine> /*line*/) {
    StopAsking();
    _stockWatch->ResetTime();
    // Update gives no hint while he is in his victory move, so that move is ended as soon as the
    // child traces again.
    if (_therizino->IsVictory()) _therizino->PlayActionIdle();
}

void TherizinosaurusGame2::OnEndDrawLine(Ref<TherizinosaurusGame2_drawLine> /*line*/) {
    _stockWatch->StartStockWatch();
}

void TherizinosaurusGame2::OnFinishDrawLine(Ref<TherizinosaurusGame2_drawLine> /*line*/, Vec2 position) {
    StopAsking();
    // Turns off the idle hint and the tap marks until CelebrateStage1 calls StartGame for the next
    // stage.
    _gameStart = false;
    _stockWatch->ResetTime();
    TovanEffect::instance()->ShowBling(position, true, 100, 1, 0, 1);
    StartRoutine(CCutSculpture());
}

// The carving time is split 0.6 to 0.4 around the start of the magic. With a carving of 5 s, the
// magic starts 3 s after the carving does, the swap follows at 3.8 s, and he goes idle at 5 s. The
// celebration hangs on the end of the magic animation instead, so it keeps its own time.
Routine TherizinosaurusGame2::CCutSculpture() {
    co_await Seconds(_gameData->_fadeOutDrawLineTime);
    Extensions::PlaySoundEffect(soundScData, "magic", 0);
    QelUtils::FadeChildren(_stage1SculptureTargetRoot, CARVE_FADE_ALPHA, CARVE_FADE_SECONDS);
    _therizino->PlayActionCutSculpture(_eStage1SculptureTargetType);
    co_await Seconds(CARVE_BEFORE_MAGIC * _gameData->_therizinoCutAniDuration);
    ShowMagicEffect({this,
                     [this] {
                         // Runs 0.8 s into the magic, so that the swirl is on screen when the wood
                         // gives way to the carving.
                         _curDrawLine->object->SetActive(false);
                         _stage1SculptureTargetRoot->SetActive(false);
                         const Ref<SceneObject> carved =
                             _stage1SculptureResultRoot->Child(static_cast<int>(_eStage1SculptureTargetType));
                         carved->SetActive(true);
                         // The results are nested by material and then by line: a tree with a
                         // heart is child 1, then its child 1.
                         carved->Child(static_cast<int>(_eLineType))->SetActive(true);
                     }},
                    {this, [this] { StartRoutine(CelebrateStage1()); }});
    co_await Seconds(CARVE_AFTER_MAGIC * _gameData->_therizinoCutAniDuration);
    _therizino->PlayActionIdle();
}

Routine TherizinosaurusGame2::CelebrateStage1() {
    Extensions::PlaySoundEffect(soundScData, "ending", 0);
    _therizino->SetSpeed(1);
    _therizino->PlayActionHappy();
    TovanEffect::instance()->ShowTwinkle(true);
    co_await Seconds(_gameData->_therizinoHappyDuration);
    _therizino->PlayActionIdle();
    // The stage has to change before StartGame, which looks at _eStage and would start the old
    // outline again if it still found Stage1.
    SetStageState(Phase::Stage2);
    _stockWatch->StartStockWatch();
    StartGame();
}

// One random index picks both the block and the group of statues it can turn into, so the children
// of the two roots must be in the same order.
void TherizinosaurusGame2::InitStage2() {
    _eStage2SculptureTargetType = static_cast<Lump>(Random::Range(0, static_cast<int>(Lump::Length)));
    const int block = static_cast<int>(_eStage2SculptureTargetType);
    Extensions::PlaySoundEffect(soundScData, "narr", _eStage2SculptureTargetType == Lump::Ice ? 3 : 2);
    _stage2SculptureTargetRoot->Child(block)->SetActive(true);
    _curCharacterRoot = _stage2CharacterRoot->Child(block);
    _curCharacterRoot->SetActive(true);
    cuttingObj = _stage2SculptureTargetRoot->Child(block)->GetComponent<TherizinosaurusGame2_cutting>();
    cuttingObj->OnStartCutSculpture.Listen(this, &TherizinosaurusGame2::OnStartCutSculpture);
    cuttingObj->OnEndCutSculpture.Listen(this, &TherizinosaurusGame2::OnEndCutSculpture);
    cuttingObj->OnFinishCut.Listen(this, &TherizinosaurusGame2::OnFinishCutSculpture);
    // Sorted again now that the block of this stage is active, just as stage 1 does after showing
    // its outline.
    UserInputController::Instance()->SortingByOrderLayer();
}

void TherizinosaurusGame2::OnStartCutSculpture(Ref<TherizinosaurusGame2_cutting> block) {
    StopAsking();
    _stockWatch->ResetTime();
    StopSculptureScalingEffect(block->object);
    // Taps come in quick succession, so a cut that is already playing is left to run on instead of
    // being started afresh.
    if (!_therizino->IsCutting()) _therizino->PlayActionCut();
}

void TherizinosaurusGame2::OnEndCutSculpture(Ref<TherizinosaurusGame2_cutting> /*block*/) {
    _stockWatch->StartStockWatch();
}

void TherizinosaurusGame2::OnFinishCutSculpture(Ref<TherizinosaurusGame2_cutting> /*block*/, Vec2 position) {
    StopAsking();
    _gameStart = false;
    // The release that breaks the block has just started the watch through OnEndCutSculpture, so
    // it is reset here, after that.
    _stockWatch->ResetTime();
    TovanEffect::instance()->ShowBling(position, true, 100, 1, 0, 1);
    StartRoutine(CCutCharacter());
}

// Follows the timing of CCutSculpture, but the end of its magic leads to the ending: he is happy
// for _therizinoHappyDuration, and then Clear finishes the game.
Routine TherizinosaurusGame2::CCutCharacter() {
    co_await Seconds(_gameData->_fadeOutDrawLineTime);
    Extensions::PlaySoundEffect(soundScData, "magic", 0);
    QelUtils::FadeChildren(_stage2SculptureTargetRoot, CARVE_FADE_ALPHA, CARVE_FADE_SECONDS);
    _therizino->PlayActionCutCharacter(_eStage2SculptureTargetType);
    co_await Seconds(CARVE_BEFORE_MAGIC * _gameData->_therizinoCutAniDuration);
    ShowMagicEffect(
        {this,
         [this] {
             _stage2SculptureTargetRoot->SetActive(false);
             const std::vector<Ref<SceneObject>> statues = _curCharacterRoot->Children();
             // One statue of the block's group is shown; a group with no children shows none.
             if (!statues.empty()) QelUtils::SelectRandom(statues)->SetActive(true);
         }},
        {this, [this] {
             Extensions::PlaySoundEffect(soundScData, "ending", 1);
             _therizino->SetSpeed(1);
             _therizino->PlayActionHappy();
             TovanEffect::instance()->ShowTwinkle(true);
             StartEnding(QelUtils::CDelayAction(_gameData->_therizinoHappyDuration, {this, [this] { Clear(); }}));
         }});
    co_await Seconds(CARVE_AFTER_MAGIC * _gameData->_therizinoCutAniDuration);
    _therizino->PlayActionIdle();
}

// The two actions run on separate clocks: delayAction on a timer of MAGIC_SWAP seconds,
// aniEndAction on the completion of the animation. If SetAnimation gives no entry, aniEndAction is
// not called.
void TherizinosaurusGame2::ShowMagicEffect(Action delayAction, Action aniEndAction) {
    _magicSkelAni->object->SetActive(true);
    StartRoutine(QelUtils::CDelayAction(MAGIC_SWAP, std::move(delayAction)));
    const Ref<TrackEntry> entry = _magicSkelAni->SetAnimation("1", false);
    if (entry) entry->onComplete.Listen(std::move(aniEndAction));
}

void TherizinosaurusGame2::OnGuideHandStepEnd() {
    if (isEndNarrSound && !Util::instance()->isEnd) Extensions::PlaySoundEffect(soundScData, "finger", 0);
}

void TherizinosaurusGame2::Update() {
    // The idle time has to exceed the delay. The victory check keeps the hint from being started
    // again on the frames that follow, since ShowIdleHint begins with that very move.
    if (!_gameStart || _stockWatch->m_fAcquiredTime <= _gameData->_gameNoActionDelay || _therizino->IsVictory()) return;
    ShowIdleHint();
}

void TherizinosaurusGame2::ShowIdleHint() {
    _therizino->PlayActionVictory();
    // A voice loop that is still held is kept, so two of them don't ask at once.
    if (!cPlayNoTouchSound) {
        cPlayNoTouchSound = StartRoutine(QelUtils::StartNoTouchSoundLoop(soundScData, "noTouch", NO_TOUCH_INTERVAL));
    }
    if (_eStage == Phase::Stage2) StartSculptureScalingEffect(cuttingObj->object);
}

void TherizinosaurusGame2::StartSculptureScalingEffect(Ref<Transform> target) {
    cSulptureScaling = StartRoutine(CPlayObjectScaling(target));
}

void TherizinosaurusGame2::StopSculptureScalingEffect(Ref<Transform> target) {
    if (!cSulptureScaling) return;
    // The routine goes first, so that it can't start another tween after the kill. The scale is
    // then put back by hand, because the pulse may be cut off anywhere between 1 and 1.03.
    cSulptureScaling.Stop();
    cSulptureScaling = {};
    Tweens::Kill(TweenId(target));
    target->SetLocalScale(1);
}

// Half a second up to 1.03 and half a second back, over and over. It has no end of its own and
// runs until StopSculptureScalingEffect stops it.
Routine TherizinosaurusGame2::CPlayObjectScaling(Ref<Transform> target) {
    while (true) {
        Animate(target).Scale(PULSE_SCALE).Over(PULSE_STEP).Id(TweenId(target));
        co_await Seconds(PULSE_STEP);
        Animate(target).Scale(1).Over(PULSE_STEP).Id(TweenId(target));
        co_await Seconds(PULSE_STEP);
    }
}
