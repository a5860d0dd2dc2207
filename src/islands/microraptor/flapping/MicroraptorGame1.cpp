#include "islands/microraptor/flapping/MicroraptorGame1.h"

#include "engine/core/Time.h"
#include "engine/tween/Animate.h"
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
constexpr float GAUGE_PER_TAP = 1.f / 36;
constexpr float GAUGE_RISE_SECONDS = 0.3f;
/// A tap that finds the gauge this full ends the game.
constexpr float GAUGE_FULL = 0.998f;
/// Below this height the arrow is at the bottom of its bob.
constexpr float ARROW_LOW_Y = 545;
constexpr float TAP_MARK_SCALE = 0.8f;

constexpr float BEFORE_GAUGE = 1;
constexpr float GAUGE_FADE_IN = 1;
constexpr float BEFORE_NARRATION = 1;
/// The hint keeps quiet while the first narration plays.
constexpr float NARRATION_SECONDS = 8;

constexpr float BEFORE_ENDING = 0.5f;
constexpr float ARROW_FADE_OUT = 3;
constexpr float GAUGE_FADE_OUT = 1;
constexpr float JOY_SECONDS = 1.5f;

}  // namespace

void MicroraptorGame1::Awake() {
    for (const Ref<UserInput>& input : microInputs) input->onReleased.Listen(this, &MicroraptorGame1::OnReleaseMicro);
    bgUserInput->onReleased.Listen(this, &MicroraptorGame1::OnReleaseBg);
}

void MicroraptorGame1::Start() {
    Extensions::PlaySoundBackgroundOrNull(soundScData, "bgm");
    Extensions::FadeChildren(arrowUI, 1, 0, true, 1);
    StartRoutine(StartGame());
}

Routine MicroraptorGame1::StartGame() {
    micro->PlayIdle();
    co_await Seconds(BEFORE_GAUGE);
    FadeInUi(guage->object, GAUGE_FADE_IN);
    bGameStart = true;
    co_await Seconds(BEFORE_NARRATION);
    Extensions::PlaySoundEffect(soundScData, "narr_intro");
    co_await Seconds(NARRATION_SECONDS);
    bStartNoActionStockWatch = true;
    idleHint.Watch(Const::INO_TOUCH_TIME_LIMIT, {this, &MicroraptorGame1::ShowHint});
}

void MicroraptorGame1::Update() {
    if (!bGameStart) return;
    guage->SetValue(std::max(guage->Value() - GAUGE_DRAIN * Time::Delta(), 0.f));
    micro->UpWingsByOne(guage->Value());
}

void MicroraptorGame1::ShowHint() {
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

    guage->AddProgress(GAUGE_PER_TAP, GAUGE_RISE_SECONDS);
    if (guage->Value() >= GAUGE_FULL) {
        bGameStart = false;
        bStartNoActionStockWatch = false;
        StartEnding(EndGame());
    }
}

void MicroraptorGame1::OnReleaseBg(const UserInputEventData& touch) {
    TovanEffect::instance()->ShowEffectNoStar(PointerExtensionMethod::WrapPointer(touch.pointer).worldPosition,
                                              TAP_MARK_SCALE);
}

void MicroraptorGame1::OnArrowEnd() {
    if (arrowUI->LocalPosition().y < ARROW_LOW_Y) Extensions::PlaySoundEffect(soundScData, "arrow");
}

void MicroraptorGame1::UpdateWing(float value) {
    micro->UpWingsByOne(value);
}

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
