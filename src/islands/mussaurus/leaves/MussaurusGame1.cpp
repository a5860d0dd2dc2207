/*
 * Puts a leaf on each spot, scores the touches on a gauge, and moves on to the next growth stage
 * or the ending when the gauge is full. A leaf reports twice: at the touch, which scores it, and
 * once it has shrunk, when a new leaf takes its spot. The gauge's own event, not the leaf count,
 * moves the game on: touches are locked, the animal grows, the leaves are retyped, and then count
 * and gauge start again. When the child is idle, good leaves pulse until the next touch that
 * counts.
 */
#include "islands/mussaurus/leaves/MussaurusGame1.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "islands/mussaurus/leaves/MussaurusGame1_leaf.h"
#include "islands/mussaurus/leaves/MussaurusGame1_mus.h"

using namespace TovanUtilsQel;

namespace Tovan::Dino::Mussaurus {

namespace {

/// From the first narration to the first touch.
constexpr float BEFORE_PLAY = 0.5f;
constexpr float GAUGE_FADE = 1;
constexpr float GAUGE_STEP_SECONDS = 0.1f;
/// Before and after the growth itself.
constexpr float BEFORE_MAKEOVER = 1;
constexpr float AFTER_MAKEOVER = 1;
/// The stage in which only good leaves grow in, and which turns the dark ones good.
constexpr int ONLY_GOOD_STAGE = 2;

constexpr float FLY_SECONDS = 1;
constexpr float FLY_ALPHA = 0.5f;
constexpr float FLY_SCALE = 0.2f;

constexpr const char* LEAF_PULSE = "leafScale";
constexpr float PULSE_SCALE = 1.1f;
constexpr float PULSE_HALF_SECONDS = 0.75f;

}  // namespace

void MussaurusGame1::Awake() {
    _guage->onFullCharged.Listen(this, &MussaurusGame1::OnFullCharged);
}

void MussaurusGame1::Start() {
    // Touches stay locked until the opening step at `playAt`, which also sets `_gameStart`.
    lockTouchImage->Lock();
    _maxNumOfLeaves = _gameData->infoByStage.front().maxNumOfLeaf;
    bgUserInput->onReleased.Listen(this, [this](const UserInputEventData& touch) {
        if (_gameStart) ShowTapMark(touch);
    });
    InitLeaves();
    const float playAt = _gameData->gameStartDelay + BEFORE_PLAY;
    Open({.controls = {_guage->object},
          .controlsAt = _gameData->gameStartDelay,
          .steps = {{playAt,
                     {this,
                      [this] {
                          _gameStart = true;
                          lockTouchImage->Unlock();
                      }}}},
          .lines = {{.key = "narr_intro", .at = _gameData->gameStartDelay}},
          .idle = {{.at = playAt, .seconds = _gameData->noTouchDuration}}});
}

void MussaurusGame1::InitLeaves() {
    // These leaves are there from the start at full scale, and -1 lets each draw its own kind.
    for (const Ref<SceneObject>& spot : genLeafSpotParent->Children()) _LeavesList.push_back(MakeLeaf(spot, false, -1));
}

Ref<MussaurusGame1_leaf> MussaurusGame1::MakeLeaf(Ref<Transform> spot, bool respawn, int type) {
    const Ref<MussaurusGame1_leaf> leaf = Instantiate(_gameData->leafPrf, spot);
    leaf->_gameData = _gameData;  // the template cannot name the data that names it
    // `Init` already reads the dark leaf's chance, the angle and the scales from `_gameData`, so
    // the data has to be set first.
    leaf->Init(spot, {this, &MussaurusGame1::OnLeafDisappear}, respawn, type);
    leaf->OnTouch.Listen(this, &MussaurusGame1::OnTouchLeaf);
    return leaf;
}

void MussaurusGame1::OnTouchLeaf(Ref<MussaurusGame1_leaf> leaf) {
    if (!IsPlaying()) return;  // a press from before a lock, lifted under it
    idleHint.Restart();
    // This runs before the leaf marks itself as shrinking, so the touched leaf is also put back to
    // scale 1 and shrinks from there, not from the middle of a pulse.
    StopLeafScalingAni();
    if (leaf->ItemType() == EMussaurusGame1_itemType::Negative) {
        // The count stops at 0: a dark leaf at 0 leaves it at 0, and one at 3 makes it 2.
        _curAcquriedLeaf = std::max(0, _curAcquriedLeaf - 1);
        _guage->AddProgress(-1.f / _maxNumOfLeaves, GAUGE_STEP_SECONDS);
        mus->DefeatAction();
        return;
    }
    // The counter runs 0, 1, 2 and back to 0, so the praise comes with the first good leaf, then
    // the fourth and the seventh. A new stage does not restart it.
    if (soundGreatPlayCnt == 0) Extensions::PlaySoundEffect(soundScData, "great", 0, true);
    soundGreatPlayCnt = (soundGreatPlayCnt + 1) % 3;
    ++_curAcquriedLeaf;
    // One leaf is an equal share of the gauge: with 5 leaves to a stage, each good one adds 0.2
    // and each dark one takes 0.2 away.
    _guage->AddProgress(1.f / _maxNumOfLeaves, GAUGE_STEP_SECONDS);
    Log::Info("{}/{}", _curAcquriedLeaf, _maxNumOfLeaves);
    FlyInMus(leaf);
    mus->EatAction();
}

void MussaurusGame1::FlyInMus(Ref<MussaurusGame1_leaf> leaf) {
    const Ref<SceneObject> spot = leafFlySpot->Child(_curStageIdx);
    // Only the picture flies: the copy takes no touches.
    const Ref<SceneObject> copy = Instantiate(leaf->LookObject(), spot);
    // The copy hangs under the fly spot but starts where the leaf's picture is, so it seems to
    // leave the leaf itself, which shrinks on its own.
    copy->SetPosition(leaf->LookObject()->Position());
    copy->SetRotation(leaf->object->Rotation());
    copy->SetLocalScale(1);
    QelUtils::FadeChildren(copy, FLY_ALPHA, FLY_SECONDS);
    Animate(copy).Scale(FLY_SCALE).Over(FLY_SECONDS);
    Animate(copy).Position(spot->Position()).Over(FLY_SECONDS).OnComplete(copy, [copy] { copy->Destroy(); });
}

void MussaurusGame1::OnLeafDisappear(Ref<MussaurusGame1_leaf> leaf) {
    std::erase(_LeavesList, leaf);
    // The spot is read before the leaf is destroyed, since the new leaf needs it as its parent.
    const Ref<SceneObject> spot = leaf->object->Parent();
    leaf->object->Destroy();
    // With a ratio of 0.3, a draw of 0.3 or less gives a dark leaf. The kind is settled here and
    // passed on, so that `Init` does not draw again and break the rule of the stage with good
    // leaves only.
    const bool isNegative = _curStageIdx != ONLY_GOOD_STAGE && Random::Value() <= _gameData->negativeItemRatio;
    _LeavesList.push_back(MakeLeaf(
        spot, true,
        static_cast<int>(isNegative ? EMussaurusGame1_itemType::Negative : EMussaurusGame1_itemType::Positive)));
    Extensions::PlaySoundEffect(soundScData, "leaf");
}

void MussaurusGame1::OnFullCharged() {
    if (isMakeOver || IsEnding()) return;  // two leaves that fill it in one frame
    idleHint.StopWatching();
    lockTouchImage->Lock();
    StartRoutine(CheckAvailiableMakeOver());
}

Routine MussaurusGame1::CheckAvailiableMakeOver() {
    const int stageCount = static_cast<int>(_gameData->infoByStage.size());
    // With three stages, the first two full gauges move the index to 1 and 2. The third makes it
    // 3, so it goes back to 2, the last valid index, which the ending still uses.
    if (++_curStageIdx == stageCount) {
        _curStageIdx = stageCount - 1;
        StartEnding(EndGame());
        co_return;
    }
    isMakeOver = true;
    co_await Seconds(BEFORE_MAKEOVER);

    const InfoByStage& next = _gameData->infoByStage.at(_curStageIdx);
    _maxNumOfLeaves = next.maxNumOfLeaf;
    mus->MakeOver(_curStageIdx);
    // In the stage with good leaves only, good leaves stay as they are and dark ones change; in an
    // earlier one, each leaf is drawn anew.
    for (const Ref<MussaurusGame1_leaf>& leaf : _LeavesList) leaf->ForceToSetLeafType(_curStageIdx == ONLY_GOOD_STAGE);
    co_await Seconds(AFTER_MAKEOVER);

    // The gauge stays full while the animal grows. It is emptied, given its new icon and unlocked
    // together, with no wait between, so no touch falls into a half-reset stage.
    _curAcquriedLeaf = 0;
    _guage->ResetValue();
    _guageIconImg->sprite = next.guageIconSpr;
    idleHint.Restart();
    lockTouchImage->Unlock();
    isMakeOver = false;
}

Routine MussaurusGame1::EndGame() {
    StopLeafScalingAni();
    Extensions::PlaySoundEffect(soundScData, "narr_ending");
    FadeOutUi(_guage->object, GAUGE_FADE);
    co_await Seconds(_gameData->showTwinkleDelay);
    TovanEffect::instance()->ShowTwinkle(true);
    // `Clear` is passed on and called only when the laugh's time is over.
    co_await mus->HappyAction(_curStageIdx, {this, &MussaurusGame1::Clear});
}

void MussaurusGame1::PlayLeafScalingAni() {
    if (isShowleafScalingAni) return;
    isShowleafScalingAni = true;
    bool isHandShown = false;
    for (const Ref<MussaurusGame1_leaf>& leaf : _LeavesList) {
        if (leaf->ItemType() != EMussaurusGame1_itemType::Positive || leaf->IsBusy()) continue;
        // `exchange` returns the old value, so the hand goes to the first good leaf that is not
        // busy, and the others only pulse.
        if (!std::exchange(isHandShown, true)) {
            hintHand->SetPosition(leaf->object->Position());
            hintHand->SetActive(true);
        }
        Animate(leaf->object)
            .Scale(PULSE_SCALE)
            .Over(PULSE_HALF_SECONDS)
            .Loops(Tween::FOREVER, LoopType::Yoyo)
            .Id(LEAF_PULSE);
    }
    _hintSound = StartRoutine(HintSound());
}

Routine MussaurusGame1::HintSound() {
    Extensions::PlaySoundEffect(soundScData, "hint");
    while (true) {
        // One pulse is 0.75 seconds up and 0.75 back, so the sound repeats every 1.5 seconds. It
        // ends by itself once no leaf pulses, for instance when there was no good leaf to start
        // with.
        co_await Seconds(2 * PULSE_HALF_SECONDS);
        if (!Tweens::IsPlaying(LEAF_PULSE)) co_return;
        Extensions::PlaySoundEffect(soundScData, "hint");
    }
}

void MussaurusGame1::StopLeafScalingAni() {
    isShowleafScalingAni = false;
    hintHand->SetActive(false);
    _hintSound.Stop();
    // Killing the tween can leave a leaf between 1 and 1.1, which is why the loop below sets the
    // scale back.
    Tweens::Kill(LEAF_PULSE);
    // Leaves that grow in or shrink away keep their own tween.
    for (const Ref<MussaurusGame1_leaf>& leaf : _LeavesList) {
        if (!leaf->IsBusy()) leaf->object->SetLocalScale(1);
    }
}

}  // namespace Tovan::Dino::Mussaurus
