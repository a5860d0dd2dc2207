/*
 * Runs the flapping game, in which taps add to a gauge and time drains it. Update lowers the gauge
 * and passes what is left to the Microraptor, which turns it into a pose. The steps given to Open
 * raise bGameStart after one second, and the winning tap lowers it, so draining, posing and
 * tapping start and stop together. EndGame then hands over to the Microraptor, whose fly-off
 * clears the stage.
 */
#include "islands/microraptor/flapping/MicroraptorGame1.h"

#include "engine/core/Time.h"
#include "engine/tween/Animate.h"
#include "engine/tween/TweenAnimation.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/input/PointerExtensionMethod.h"
#include "islands/microraptor/Const.h"
#include "islands/microraptor/flapping/MicroraptorGame1_micro.h"

using namespace TovanUtilsQel;

namespace Tovan::Dino::Microraptor {

namespace {

constexpr const char* ARROW = "arrow";
/// Per second.
constexpr float GAUGE_DRAIN = 0.03f;
// Without the drain 36 taps fill the gauge. The drain takes slightly more than one tap's worth a
// second, so five taps a second gain about 0.109 a second and need some nine seconds.
constexpr float GAUGE_PER_TAP = 1.f / 36;
/// A tap that finds the gauge this full ends the game.
constexpr float GAUGE_FULL = 0.998f;
/// Below this height the arrow is at the bottom of its bob.
constexpr float ARROW_LOW_Y = 545;

/// Seconds from the start.
constexpr float PLAY_AT = 1;
constexpr float NARRATION_AT = 2;
/// The hint keeps quiet while the first narration plays.
constexpr float WATCH_AT = 10;

constexpr float BEFORE_ENDING = 0.5f;
constexpr float ARROW_FADE_OUT = 3;
constexpr float GAUGE_FADE_OUT = 1;
constexpr float JOY_SECONDS = 1.5f;

}  // namespace

void MicroraptorGame1::Awake() {
    arrowUI->GetComponent<TweenAnimation>()->onStep.Listen(this, [this] { arrowEvent(); });
    for (const Ref<UserInput>& input : microInputs) input->onReleased.Listen(this, &MicroraptorGame1::OnReleaseMicro);
    bgUserInput->onReleased.Listen(this, &MicroraptorGame1::OnReleaseBg);
}

void MicroraptorGame1::Start() {
    Extensions::FadeChildren(arrowUI, 1, 0, true, 1);
    micro->PlayIdle();
    // Taps count from the first second, but until ten seconds in bStartNoActionStockWatch keeps
    // them from restarting the hint's clock.
    Open({.controls = {guage->object},
          .controlsAt = PLAY_AT,
          .steps = {{PLAY_AT, {this, [this] { bGameStart = true; }}},
                    {WATCH_AT, {this, [this] { bStartNoActionStockWatch = true; }}}},
          .lines = {{.key = "narr_intro", .at = NARRATION_AT}},
          .idle = {{.at = WATCH_AT, .seconds = Const::INO_TOUCH_TIME_LIMIT}}});
}

void MicroraptorGame1::Update() {
    if (!bGameStart) return;
    // Scaled by the frame's time, so the frame rate does not change the drain: a frame of 0.02
    // seconds takes 0.0006. The pose follows even without a tap, which is how the wings sink.
    guage->SetValue(std::max(guage->Value() - GAUGE_DRAIN * Time::Delta(), 0.f));
    micro->UpWingsByOne(guage->Value());
}

void MicroraptorGame1::ShowIdleHint() {
    // The sad pose lasts until the next tap, so a hint already showing is not started again.
    if (micro->Angry()) return;
    micro->PlayNoInputReaction();
    idleHint.Speak();
    arrowUI->SetActive(true);
    Tweens::Play(ARROW);
}

void MicroraptorGame1::OnReleaseMicro(const UserInputEventData& /*touch*/) {
    if (!bGameStart) return;
    micro->PlayHappyShort();
    ++iAcquriedTouch;
    arrowUI->SetActive(false);
    Tweens::Pause(ARROW);
    if (bStartNoActionStockWatch) idleHint.Restart();

    if (wingSoundCnt == 0) Extensions::PlaySoundEffect(soundScData, "wing", 0, true);
    wingSoundCnt = (wingSoundCnt + 1) % 3;
    Extensions::PlaySoundEffect(soundScData, "wingup");
    TovanEffect::instance()->ShowBlingOnMousePos(true, 100, 1, 0, 1);
    idleHint.StopSpeaking();

    guage->AddProgress(GAUGE_PER_TAP);
    if (guage->Value() >= GAUGE_FULL) {
        // Lowered before the ending starts, so a further tap cannot start a second one and the
        // drain no longer pulls the wings down.
        bGameStart = false;
        bStartNoActionStockWatch = false;
        StartEnding(EndGame());
    }
}

void MicroraptorGame1::OnReleaseBg(const UserInputEventData& touch) {
    // A ring alone: a tap on the Microraptor reaches the background too, and has sounds of its own.
    TovanEffect::instance()->ShowEffectNoStar(PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition);
}

void MicroraptorGame1::OnArrowEnd() {
    // The event comes at the end of each pass, so the height picks out the lower end of the bob.
    if (arrowUI->LocalPosition().y < ARROW_LOW_Y) Extensions::PlaySoundEffect(soundScData, "arrow");
}

void MicroraptorGame1::UpdateWing(float value) {
    micro->UpWingsByOne(value);
}

// The happy animation starts half a second after the winning tap and the climb-on two seconds
// after it. The routine ends there without clearing the stage; TakeOff does that.
Routine MicroraptorGame1::EndGame() {
    co_await Seconds(BEFORE_ENDING);
    Tweens::Kill(ARROW);
    QelUtils::FadeChildren(arrowUI, 0, ARROW_FADE_OUT);
    FadeOutUi(guage->object, GAUGE_FADE_OUT);
    micro->PlayHappy();
    Extensions::PlaySoundEffect(soundScData, "joy");
    co_await Seconds(JOY_SECONDS);
    Extensions::PlaySoundEffect(soundScData, "walk");
    micro->PlayHappyWithOttu();
}

}  // namespace Tovan::Dino::Microraptor
