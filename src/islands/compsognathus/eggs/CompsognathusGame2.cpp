/*
 * Runs the shell game as a chain of callbacks and delays. A play locks the eggs, hands out the
 * characters, lets the compsognathus jump in and starts the swaps; the end of the swaps unlocks
 * the eggs and starts the idle watch. A pick locks them again, and after a pause the game either
 * replays the set or moves on to the next one. Round() follows _curRoundIdx, so a delayed action
 * works on whichever set is current when it fires. GamePlayEnd and the touch locks together keep a
 * play to one counted pick.
 */
#include "islands/compsognathus/eggs/CompsognathusGame2.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/input/PointerExtensionMethod.h"
#include "foundation/util/Util.h"
#include "islands/compsognathus/CompsognathusConst.h"
#include "islands/compsognathus/eggs/YabaweEgg.h"
#include "islands/compsognathus/eggs/YabaweManager.h"

using namespace Tovan;
using namespace TovanUtilsQel;

using TovanGameQel::YabaweEgg;

namespace {

constexpr const char* EGG_SCALE = "eggScale";
constexpr float HINT_SCALE = 1.1f;
constexpr float HINT_SWELL_SECONDS = 0.7f;
/// At or above this the first egg is at the top of its swell.
constexpr float SWOLLEN = 1.05f;

constexpr float FIRST_PLAY_AT = 2;
/// After a pick, before the play ends.
constexpr float AFTER_PICK = 2;
constexpr float MEADOW_SLIDE = -1280;
constexpr float MEADOW_SLIDE_SECONDS = 1.5f;
constexpr float BEFORE_NEXT_SET = 1;
constexpr float BEFORE_FIREWORKS = 0.5f;
constexpr float FIREWORKS_TO_CLEAR = 3.5f;
/// Eggs in a set: the compsognathus and at most one of each friend.
constexpr int LEAST_EGGS = 2;
constexpr int MOST_EGGS = 4;

}  // namespace

std::string CompsognathusGame2::CheckFields() const {
    if (GameRounds.empty()) return "at least one set of eggs";
    for (const CompsognathusGame2_GameRound& round : GameRounds) {
        if (!round.yabaweManager || !round.bgUserInput || !round.eggPathSpotTr)
            return "a set lacks its meadow, eggs or spots";
        const int eggs = round.yabaweManager->_yabaweObjs->ChildCount();
        // SetCharacterInEgg has three friends to give out beside the compsognathus, so a fifth egg
        // would find nobody left to draw.
        if (eggs < LEAST_EGGS || eggs > MOST_EGGS) return "a set holds two to four eggs";
        if (round.numOfSwap < 1 || round.numOfGame < 1) return "a set swaps at least once and is won at least once";
    }
    return {};
}

// The eggs must be collected before the opening steps run, because the first play, 2 s in, works
// on the round's egg list.
void CompsognathusGame2::Start() {
    RoundInit();
    // The idle watch starts anew at every play, once the eggs have been swapped.
    Open({.steps = {{FIRST_PLAY_AT, {this, [this] { RoundStart(CompsognathusConst::Round1SwapSpeed); }}}},
          .lines = {{.key = "narr", .at = FIRST_PLAY_AT}}});
}

// Runs once for a set: from Start for the first, and after the meadow's slide for the later ones.
// Until then the set's egg list is empty and its eggs report to nobody.
void CompsognathusGame2::RoundInit() {
    CompsognathusGame2_GameRound& round = Round();
    round.bgUserInput->onPressed.Listen(this, &CompsognathusGame2::OnPressBg);
    round.eggs = round.yabaweManager->GetEggs();
    for (const Ref<YabaweEgg>& egg : round.eggs) {
        egg->OnOpenEgg = {this, &CompsognathusGame2::OnEggOpen};
        egg->OnAnswer = {this, &CompsognathusGame2::OnAnswerEgg};
    }
    round.yabaweManager->allSwapEndCallback.Listen(this, &CompsognathusGame2::UnlockEggTouch);
    round.yabaweManager->allSwapEndCallback.Listen(this, &CompsognathusGame2::OnPlayReady);
}

// Characters are given out before the hiding: that step fills compsogEgg on the first play, and
// HideInEgg refuses an egg that does not hold the compsognathus. The swaps start from the
// callback, so they wait until the jump is over and the egg is closed.
void CompsognathusGame2::RoundStart(float swapSpeed) {
    LockEggTouch();
    SetCharacterInEgg();
    CompsognathusGame2_GameRound& round = Round();
    round.yabaweManager->UpdatePath();
    round.compsogEgg->HideInEgg(
        {this, [this, swapSpeed] { Round().yabaweManager->StartYabawe(Round().numOfSwap, swapSpeed); }});
}

void CompsognathusGame2::SetCharacterInEgg() {
    CompsognathusGame2_GameRound& round = Round();
    // Drawn once and then kept, so the compsognathus stays with the same egg object through all
    // plays of the set; the friends are dealt anew each time.
    if (!round.compsogEgg) round.compsogEgg = QelUtils::SelectRandom(round.eggs);
    // Each friend waits in one egg at most; the draw takes from those not yet placed, so it always ends.
    std::vector<EGG_CHARACTER_TYPE> friends{EGG_CHARACTER_TYPE::TUBALO, EGG_CHARACTER_TYPE::SIFFA,
                                            EGG_CHARACTER_TYPE::DRISK};
    // With four eggs the three others use up all the friends; with two eggs a single friend is
    // drawn from three.
    for (const Ref<YabaweEgg>& egg : round.eggs) {
        EGG_CHARACTER_TYPE character = EGG_CHARACTER_TYPE::COMPSOG;
        if (egg != round.compsogEgg) {
            const int drawn = Random::Range(0, static_cast<int>(friends.size()));
            character = friends[drawn];
            friends.erase(friends.begin() + drawn);
        }
        // The type also serves as the index of the character's child in the egg, so the enum's
        // values and the children's order must agree.
        egg->SetCharater(static_cast<int>(character));
    }
}

void CompsognathusGame2::LockEggTouch() {
    for (const Ref<YabaweEgg>& egg : Round().eggs) egg->LockTouch();
}

void CompsognathusGame2::UnlockEggTouch() {
    for (const Ref<YabaweEgg>& egg : Round().eggs) egg->UnlockTouch();
}

// Comes after every run of swaps, not just the first. OnEggOpen stops the idle watch, so it has to
// be set again here for the next play.
void CompsognathusGame2::OnPlayReady() {
    Log::Info("game start");
    idleHint.Watch(CompsognathusConst::NO_TOUCH_TIME_LIMIT, {this, &CompsognathusGame2::ShowIdleHint});
    bGameStart = true;
}

// The first egg's lock stands for all, since they are locked and unlocked together. During a
// replay's swaps GamePlayEnd is already false, and the lock is what keeps this false. The check
// for an empty list covers the slide to a new set, when bGameStart is still true but RoundInit has
// not yet collected the eggs.
bool CompsognathusGame2::IsAwaitingPick() const {
    const CompsognathusGame2_GameRound& round = CurrentRound();
    return bGameStart && !IsEnding() && !round.GamePlayEnd && !round.eggs.empty() && !round.eggs.front()->IsLocked();
}

void CompsognathusGame2::OnEggOpen(Ref<YabaweEgg> egg) {
    CompsognathusGame2_GameRound& round = Round();
    // A second pick in the same play must neither count nor start another EndRoundPlay.
    if (round.GamePlayEnd) return;
    if (bShowNoTouchAction) OffNoTouchAction();
    idleHint.StopWatching();
    Extensions::PlaySoundEffect(soundScData, "touch");
    round.GamePlayEnd = true;
    LockEggTouch();
    round.GameSuccess = egg->Character() == EGG_CHARACTER_TYPE::COMPSOG;
    // The win is counted inside the log call, so this line cannot be dropped as mere logging. The
    // post-increment logs the old count: 0 for the first win.
    if (round.GameSuccess) Log::Info("success {}", round.CurNumOfSuccessGame++);
    // The egg shakes for 1 s and opens for 0.5 s of tween time, which the 2 s wait leaves room
    // for.
    StartRoutine(QelUtils::CDelayAction(AFTER_PICK, {this, &CompsognathusGame2::EndRoundPlay}));
}

// The egg calls this after its shake, when OnEggOpen has already counted the win. With numOfGame
// at 2, the first right pick passes 0 and the second, which wins the set, passes 1.
void CompsognathusGame2::OnAnswerEgg() {
    const CompsognathusGame2_GameRound& round = Round();
    Extensions::PlaySoundEffect(soundScData, "answer", round.CurNumOfSuccessGame >= round.numOfGame ? 1 : 0);
}

void CompsognathusGame2::EndRoundPlay() {
    CompsognathusGame2_GameRound& round = Round();
    // A won set keeps GamePlayEnd true and its eggs locked, so nothing can be picked during the 4
    // s before the meadow leaves.
    if (round.CurNumOfSuccessGame >= round.numOfGame) {
        StartRoutine(
            QelUtils::CDelayAction(CompsognathusConst::GameInterval, {this, &CompsognathusGame2::MoveToNextGame}));
        return;
    }
    float pause = CompsognathusConst::RoundInterval;
    if (!round.GameSuccess) {
        // The compsognathus shows where it was, from its own spot.
        const int spot = std::stoi(round.compsogEgg->object->Name());
        // The egg's object name is read as the index of its present spot; std::stoi throws if it
        // does not begin with a number. The lid hangs from that spot until RewindEggTop returns it
        // to the egg.
        round.compsogEgg->_eggTopObj->SetParent(round.eggPathSpotTr->Child(spot));
        round.compsogEgg->OpenEggWithFail(round.compsogEgg->object);
        pause = CompsognathusConst::RoundFailInterval;
    }
    StartRoutine(QelUtils::CDelayAction(pause, {this, [this, pause] {
                                                    Log::Info("{}", pause);
                                                    Round().GamePlayEnd = false;
                                                    Round().GameSuccess = false;
                                                    // The rewind comes before the new play: run
                                                    // afterwards, it would switch off the character and
                                                    // show the lid in the middle of the jump.
                                                    TurnBackEgg();
                                                    RoundStart(CompsognathusConst::Round2SwapSpeed);
                                                }}));
}

void CompsognathusGame2::TurnBackEgg() {
    for (const Ref<YabaweEgg>& egg : Round().eggs) egg->RewindEggTop();
}

void CompsognathusGame2::MoveToNextGame() {
    // With three sets, index 2 is the last: 2 + 1 reaches the size and the game ends instead of
    // stepping past the list.
    if (_curRoundIdx + 1 >= static_cast<int>(GameRounds.size())) {
        Log::Info("game all end");
        return EndGame();
    }
    // Both objects are taken before the index moves on, as Round() then means the next set.
    const Ref<SceneObject> finished = Round().bgUserInput->object;
    const Ref<SceneObject> finishedEggs = Round().yabaweManager->object;
    ++_curRoundIdx;
    MoveBackground(finished,
                   {this, [this, finishedEggs] {
                        finishedEggs->SetActive(false);
                        RoundInit();
                        StartRoutine(QelUtils::CDelayAction(
                            BEFORE_NEXT_SET, {this, [this] { RoundStart(CompsognathusConst::Round2SwapSpeed); }}));
                    }});
}

// The shift is relative to the meadow's present place: from local x 0 it ends at -1280, from 100
// at -1180.
void CompsognathusGame2::MoveBackground(Ref<Transform> bgTr, Action endCallback) {
    Animate(bgTr).LocalX(MEADOW_SLIDE).Relative().Over(MEADOW_SLIDE_SECONDS).OnComplete(std::move(endCallback));
}

void CompsognathusGame2::EndGame() {
    StartEnding(Celebrate());
}

// The 0.5 s wait matches the fading of the shells, so the fireworks come as the characters stand
// free. Clear follows 4 s after the start; endingEffect may be left empty.
Routine CompsognathusGame2::Celebrate() {
    for (const Ref<YabaweEgg>& egg : Round().eggs) egg->OpenEggWithEnding();
    co_await Seconds(BEFORE_FIREWORKS);
    Extensions::PlaySoundEffect(soundScData, "ending");
    Extensions::PlaySoundEffect(soundScData, "firework");
    if (endingEffect) endingEffect->SetActive(true);
    co_await Seconds(FIREWORKS_TO_CLEAR);
    Clear();
}

void CompsognathusGame2::OnPressBg(const UserInputEventData& touch) {
    // The meadow hears every press, also those that an egg takes, which answers for itself.
    const Vec2 at = PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition;
    // Locked eggs are passed over, so a press on one during the swaps still gets a tap mark.
    for (const Ref<YabaweEgg>& egg : Round().eggs) {
        if (!egg->IsLocked() && egg->GetComponent<UserInput>()->CheckIsPointInBounds(at)) return;
    }
    ShowTapMark(touch);
}

void CompsognathusGame2::ShowNoTouchAction() {
    // The state is checked again here because the hint must not swell eggs that are locked or
    // already picked.
    if (bShowNoTouchAction || !IsAwaitingPick()) return;
    bShowNoTouchAction = true;
    const std::vector<Ref<YabaweEgg>>& eggs = Round().eggs;
    for (size_t i = 0; i < eggs.size(); ++i) {
        const Tween swell = Animate(eggs[i]->object)
                                .Scale(HINT_SCALE)
                                .Over(HINT_SWELL_SECONDS)
                                .Loops(Tween::FOREVER, LoopType::Yoyo)
                                .Id(EGG_SCALE);
        // One egg reports for all of them, so the hint sound is not multiplied by the number of
        // eggs.
        if (i == 0) swell.OnStep(this, &CompsognathusGame2::OnHintSwell);
    }
    idleHint.Speak();
}

// The swell runs between 1 and 1.1: a step at 1.1 passes the 1.05 test and sounds, a step back at
// 1 stays silent.
void CompsognathusGame2::OnHintSwell() {
    if (Round().eggs.front()->object->LocalScale().x >= SWOLLEN && !Util::instance()->isEnd) {
        Extensions::PlaySoundEffect(soundScData, "hint");
    }
}

void CompsognathusGame2::OffNoTouchAction() {
    bShowNoTouchAction = false;
    idleHint.StopSpeaking();
    Tweens::Kill(EGG_SCALE);
    // The kill can come in mid-swell, so the scale is put back by hand.
    for (const Ref<YabaweEgg>& egg : Round().eggs) egg->object->SetLocalScale(1);
}
