/*
 * Runs a reel-matching game from the first shuffle to the closing scene. Start locks touches and
 * schedules Shuffle, which hands the slot machine the callbacks that carry the game on: one lifts
 * the lock, one celebrates a match and one begins the ending. In between, a press on a reel ends
 * the hint and its release restarts the idle wait. bGameStart is set from Start until the last
 * match, and most handlers return early without it.
 */
#include "islands/compsognathus/slots/CompsognathusGame1.h"

#include "engine/core/Log.h"
#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/PointerExtensionMethod.h"
#include "foundation/util/Util.h"
#include "islands/compsognathus/CompsognathusConst.h"
#include "islands/compsognathus/slots/CompsognathusGame1_Actors.h"
#include "islands/compsognathus/slots/SlotMachine.h"

using namespace Tovan;
using namespace TovanUtilsQel;

using TovanGameQel::Slot;

namespace {

constexpr const char* ARROW = "arrow";
/// The arrow over the second reel swells to this drawn size and back.
constexpr Vec2 ARROW_SWOLLEN_SIZE{128, 200};
constexpr float ARROW_SWELL_SECONDS = 0.7f;

constexpr float SHUFFLE_AT = 1;
constexpr float NARRATION_AT = 2;
/// The hint waits for the narration, and then for an idle spell.
constexpr float WATCH_AT = 6;

constexpr float BEFORE_ENDING = 2;
constexpr float MACHINE_FADE_OUT = 1;
/// The compsognathus steps into the middle of the stall, a little smaller.
constexpr Vec2 CENTRE_STAGE{639, 347};
constexpr float CENTRE_STAGE_SCALE = 0.75f;
constexpr float TO_CENTRE_SECONDS = 1;
constexpr float BEFORE_TWINKLE = 1;
constexpr float TWINKLE_TO_CLEAR = 4;

}  // namespace

void CompsognathusGame1::Awake() {
    bgUserInput->onPressed.Listen(this, &CompsognathusGame1::OnBgPress);
    // Kept before any hint shows, because the swelling tween changes the size and ShowIdleHint
    // must start again from the original.
    arrowSprOriginSize = _arrowSRr->Size();
}

void CompsognathusGame1::Start() {
    touchLockImg->Lock();
    bGameStart = true;
    drisk->SetIdleAction();
    Open({.steps = {{SHUFFLE_AT, {this, &CompsognathusGame1::Shuffle}}},
          .lines = {{.key = "narr", .at = NARRATION_AT}},
          .idle = {{.at = WATCH_AT, .seconds = CompsognathusConst::NO_TOUCH_TIME_LIMIT}}});
}

void CompsognathusGame1::Shuffle() {
    Extensions::PlaySoundEffect(soundScData, "cardin");
    selectedQuizIdx = 0;
    slotMachine->ShuffleSlot(0, 0, {this, &CompsognathusGame1::OnEndSlotRolling},
                             {this, &CompsognathusGame1::OnSlotMatch}, {this, &CompsognathusGame1::OnSlotAllMatch});
}

// Lifts the lock that Start put on, which kept touches off the reels during the shuffle.
void CompsognathusGame1::OnEndSlotRolling(Ref<Slot> /*slot*/) {
    Log::Info("end rolling!");
    touchLockImg->Unlock();
}

// The idle watch stops while the finger is down and OnSlotRelease restarts it, so a long hold
// doesn't count as idling.
void CompsognathusGame1::OnSlotPress(const UserInputEventData& touch, Ref<Slot> /*slot*/) {
    if (!bGameStart) return;
    TovanEffect::instance()->ShowEffect(PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition);
    idleHint.StopSpeaking();
    idleHint.StopWatching();
    EndGuide();
    drisk->SetIdleAction();
}

void CompsognathusGame1::OnSlotRelease(const UserInputEventData& /*touch*/, Ref<Slot> /*slot*/) {
    if (!bGameStart) return;
    idleHint.Restart();
    Extensions::PlaySoundEffect(soundScData, "cardtouch");
}

void CompsognathusGame1::OnBgPress(const UserInputEventData& touch) {
    ShowTapMark(touch);
}

// bShowGuide blocks a second hint until a press calls EndGuide. bShowArrow is never lowered again,
// so later idle spells bring just the voice and Drisk's cheering.
void CompsognathusGame1::ShowIdleHint() {
    if (!bGameStart || bShowGuide) return;
    Log::Info("active arrow");
    bShowGuide = true;
    if (!bShowArrow && slotMachine->Slots().size() > 1) {
        // The second reel's own Index selects the marker, so the marker order under arrowSpotRoot
        // must follow that index.
        const int spot = slotMachine->Slots()[1]->Index();
        _arrowSRr->object->SetPosition(arrowSpotRoot->Child(spot)->Position());
        _arrowSRr->SetSize(arrowSprOriginSize);
        _arrowSRr->object->SetActive(true);
        bShowArrow = true;
        // This tween never ends by itself; its id is what lets EndGuide kill it.
        Animate(_arrowSRr)
            .Size(ARROW_SWOLLEN_SIZE)
            .Over(ARROW_SWELL_SECONDS)
            .Loops(Tween::FOREVER, LoopType::Yoyo)
            .Id(ARROW)
            .OnStep(this, &CompsognathusGame1::PlayArrowSound);
    }
    idleHint.Speak();
    drisk->SetCheeringAction();
}

void CompsognathusGame1::PlayArrowSound() {
    if (!Util::instance()->isEnd) Extensions::PlaySoundEffect(soundScData, "arrow");
}

void CompsognathusGame1::EndGuide() {
    bShowGuide = false;
    _arrowSRr->object->SetActive(false);
    Tweens::Kill(ARROW);
}

void CompsognathusGame1::OnSlotMatch(Ref<Slot> slot) {
    Log::Info("match!{}", slot->slotIndex);
    Extensions::PlaySoundEffect(soundScData, "success", 0, true);
    // The old count is compared before it goes up. The first match compares 0 and plays the short
    // cheer, the second compares 1 and skips it, and a third would compare 2 and play it.
    if (curNumOfMatchSlot++ != 1) drisk->SetHappyShortAction();
    TovanEffect::instance()->ShowBling(slot->object->Position());
}

void CompsognathusGame1::OnSlotAllMatch() {
    if (!bGameStart) return;
    Log::Info("all-match");
    // Lowered before the rest, so a repeated call returns at the top and the ending starts once.
    bGameStart = false;
    // A paused reel drops presses and releases in its own handlers, in addition to the touch lock.
    for (const Ref<Slot>& slot : slotMachine->Slots()) slot->isPause = true;
    touchLockImg->Lock();
    EndGuide();
    TovanEffect::instance()->ShowBling(endingEffect1->Position());
    TovanEffect::instance()->ShowBling(endingEffect2->Position());
    Extensions::PlaySoundEffect(soundScData, "success", 0, true);
    drisk->SetHappyShortAction();
    StartEnding(EndGame());
}

// Plays the closing scene in strict order: the machine must have faded before the compsognathus
// takes the stage, so the routine waits for the fade's callback to set a flag.
Routine CompsognathusGame1::EndGame() {
    co_await Seconds(BEFORE_ENDING);
    Log::Info("GameEnd");
    Extensions::PlaySoundEffect(soundScData, "remove");
    QelUtils::FadeChildren(slotMachine->object, 0, MACHINE_FADE_OUT, {this, [this] { _isMachineGone = true; }});
    co_await Until([this] { return _isMachineGone; });

    Extensions::PlaySoundEffect(soundScData, "shrink");
    drisk->SetHappyLongAction();
    // Scale and position run together for one second, and the wait below lasts as long, so the
    // twinkle comes at about the moment of arrival.
    Animate(comsog->object).Scale(CENTRE_STAGE_SCALE).Over(TO_CENTRE_SECONDS);
    Animate(comsog->object).Position(CENTRE_STAGE).Over(TO_CENTRE_SECONDS).OnComplete(this, [this] {
        comsog->spineAni->SetAnimation(CompsognathusConst::SGAME1_COMPOSG_ANI_HAPPY, true);
        Extensions::PlaySoundEffect(soundScData, "ending");
    });
    co_await Seconds(BEFORE_TWINKLE);
    TovanEffect::instance()->ShowTwinkle();
    co_await Seconds(TWINKLE_TO_CLEAR);
    // Takes off the lock set in OnSlotAllMatch before the game is cleared.
    touchLockImg->Unlock();
    Clear();
}
