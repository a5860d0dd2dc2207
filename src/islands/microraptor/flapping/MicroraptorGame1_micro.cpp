/*
 * Animates the Microraptor, its tail and Ottu as separate skeletons, and moves two wing pictures
 * by tweens. During play the gauge sets the pose through UpWingsByOne, while taps and the hint
 * choose between the happy and the sad loop. The ending runs in a fixed order: PlayHappy hides the
 * wing pictures, PlayHappyWithOttu plays the climb-on, and its timed sequence leads to PlayFly.
 * The last move of PlayFly clears the game, so a break in that chain would leave the stage open.
 */
#include "islands/microraptor/flapping/MicroraptorGame1_micro.h"

#include "engine/tween/Animate.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/QelUtils.h"
#include "foundation/effects/TovanEffect.h"
#include "islands/microraptor/Const.h"
#include "islands/microraptor/flapping/MicroraptorGame1.h"

using namespace TovanUtilsQel;

namespace Tovan::Dino::Microraptor {

namespace {

/// The tweens that bring the body and the wings to the gauge's pose, made again each frame.
constexpr const char* POSE = "micro-pose";
constexpr float BODY_POSE_SECONDS = 0.2f;
constexpr float WING_POSE_SECONDS = 0.5f;
constexpr float SMALLEST_BODY = 0.8f;
constexpr float SHAKE_DEGREES = 3;
constexpr float SHAKE_SECONDS = 1;
constexpr float WINGS_FADE_SECONDS = 0.1f;
/// The wings' local positions at an empty gauge, and what a full one adds to them.
constexpr Vec2 RIGHT_WING_REST{734, 206};
// At half a gauge the right wing rests at (759.5, 317) and the left at (518.5, 317).
constexpr Vec2 RIGHT_WING_LIFT{51, 222};
constexpr Vec2 LEFT_WING_REST{543, 206};
constexpr Vec2 LEFT_WING_LIFT{-49, 222};

// The climb-on and the fly-off
constexpr float BEFORE_ENDING_SOUND = 1;
constexpr float BEFORE_FLY_OFF = 2;
constexpr float SHADOW_GROWTH_ABOARD = 1.05f;
constexpr float SHADOW_ALPHA_ABOARD = 0.5f;
constexpr float SHADOW_GROWTH_AWAY = 1.2f;
constexpr float SHADOW_ALPHA_AWAY = 0.2f;
constexpr float SHADOW_AWAY_SECONDS = 3;
constexpr Vec2 GROUND_SUNK{640, -20};
constexpr float GROUND_SINK_SECONDS = 1;
constexpr float CLOUDS_PASSED_Y = -1000;
constexpr float CLOUDS_PASS_SECONDS = 2;
constexpr float FLYING_SCALE = 0.9f;
constexpr float FLYING_SCALE_SECONDS = 1;

}  // namespace

void MicroraptorGame1_micro::Start() {
    PlayIdle();
    // These shakes loop forever, so they are started once, here; another call would add a second
    // pair.
    ShakeWings(leftWingObj->LocalRotation());
}

void MicroraptorGame1_micro::LateUpdate() {
    // Only the root follows the bone. The wings' own tweens work in local positions beneath it and
    // are not disturbed.
    wingRoot->SetPosition(spineAni->FindBone(wingBone).WorldPosition());
}

void MicroraptorGame1_micro::PlayAll(std::string_view name, bool loop) {
    spineAni->SetAnimation(name, loop);
    if (tailSpineAni) tailSpineAni->SetAnimation(name, loop);
    ottuSpineAni->SetAnimation(name, loop);
}

// Adds a loop behind what is playing instead of cutting it short.
void MicroraptorGame1_micro::QueueAll(std::string_view name) {
    spineAni->AddAnimation(name, true);
    if (tailSpineAni) tailSpineAni->AddAnimation(name, true);
    ottuSpineAni->AddAnimation(name, true);
}

void MicroraptorGame1_micro::PlayIdle() {
    // The flag starts out true, and ShowIdleHint does nothing while it is, so this call is what
    // first allows a hint.
    _angry = false;
    isIdle = true;
    QueueAll(Const::SMICRO_ANI_NAME_IDLE);
}

void MicroraptorGame1_micro::PlayNoInputReaction() {
    // Cleared so that the next tap starts the happy loop again.
    bHappy = false;
    _angry = true;
    isIdle = false;
    PlayAll(Const::SMICRO_ANI_NAME_SAD, true);
}

bool MicroraptorGame1_micro::PlayHappyShort() {
    // Cleared before the early return, so every call ends the sad state. The loop itself starts on
    // the first tap and on the first one after a hint; restarting it with each tap would keep
    // throwing it back to its beginning.
    _angry = false;
    if (bHappy) return false;
    bHappy = true;
    isShowHappy = true;
    spineAni->SetAnimation(Const::SMICRO_ANI_NAME_HAPPY_SHORT, true);
    ottuSpineAni->SetAnimation(Const::SMICRO_ANI_NAME_HAPPY_SHORT, true);
    return true;
}

void MicroraptorGame1_micro::UpWingsByOne(float value) {
    // The newest sets the pose; those before it would pile up wherever the clock stands still, as in a pause.
    Tweens::Kill(POSE);
    // Half a gauge gives a scale of 0.9. The tween is made anew from the present scale with each
    // call, so the body trails the gauge softly instead of jumping.
    Animate(microScalePivot).Scale(SMALLEST_BODY + (1 - SMALLEST_BODY) * value).Over(BODY_POSE_SECONDS).Id(POSE);
    const float angle = Const::FMAX_WING_ANGLE_Z * value;
    PoseWing(rightWingObj, RIGHT_WING_REST + RIGHT_WING_LIFT * value, angle);
    // The left wing mirrors the right: at half a gauge they turn to -52.5 and 52.5 degrees.
    PoseWing(leftWingObj, LEFT_WING_REST + LEFT_WING_LIFT * value, -angle);
    happyDuration = value;
}

void MicroraptorGame1_micro::PoseWing(Ref<SceneObject> wing, Vec2 position, float angle) const {
    // The shared id lets the next pose remove these together with the body's tween. The shake has
    // no such id and goes on.
    Animate(wing).LocalRotation(angle).Over(WING_POSE_SECONDS).Id(POSE);
    Animate(wing).LocalPosition(position).Over(WING_POSE_SECONDS).Id(POSE);
}

void MicroraptorGame1_micro::UpWings(int touchCount) {
    if (std::exchange(_isFirstUpWings, false)) {
        spineAni->SetAnimation(Const::SMICRO_ANI_NAME_HAPPY_SHORT, true);
        ottuSpineAni->SetAnimation(Const::SMICRO_ANI_NAME_HAPPY_SHORT, true);
    }
    // The cast keeps the fraction: 30 taps give 0.3, where a division of whole numbers would give
    // 0 for any count below 100.
    UpWingsByOne(static_cast<float>(touchCount) / Const::IMAX_TOUCH_NUMBER);
}

// Shakes the wings' first children, since the pose tweens own the rotation of the wings
// themselves. With an angle of 0 the children swing towards 3 degrees, in opposite directions, and
// back.
void MicroraptorGame1_micro::ShakeWings(float angle) {
    const float swing = angle + SHAKE_DEGREES;
    Animate(leftWingObj->Child(0)).LocalRotation(-swing).Over(SHAKE_SECONDS).Loops(Tween::FOREVER, LoopType::Yoyo);
    Animate(rightWingObj->Child(0)).LocalRotation(swing).Over(SHAKE_SECONDS).Loops(Tween::FOREVER, LoopType::Yoyo);
}

// Nothing in this class fades the wing pictures in again, so this belongs to the ending alone.
void MicroraptorGame1_micro::PlayHappy() {
    QelUtils::FadeChildren(leftWingObj, 0, WINGS_FADE_SECONDS);
    QelUtils::FadeChildren(rightWingObj, 0, WINGS_FADE_SECONDS);
    PlayAll(Const::SMICRO_ANI_NAME_HAPPY, false);
}

void MicroraptorGame1_micro::PlayHappyWithOttu() {
    PlayAll(Const::SMICRO_ANI_NAME_OTTU_UP, false);
    QueueAll(Const::SMICRO_ANI_NAME_OTTU_UP_IDLE);
    // Read after PlayAll, when the climb-on is the current animation; earlier it would give the
    // length of the one before.
    const float climb = spineAni->Current()->Duration();
    const Ref<Transform> shadow = shadowSpriteRr->object;
    Sequence(this)
        .Wait(BEFORE_ENDING_SOUND)
        .Call([this, shadow, climb] {
            Extensions::PlaySoundEffect(soundScData, "ending");
            Animate(shadow).Scale(shadow->LocalScale() * SHADOW_GROWTH_ABOARD).Over(climb);
            Animate(shadowSpriteRr).Alpha(SHADOW_ALPHA_ABOARD).Over(climb);
            TovanEffect::instance()->ShowTwinkle(true);
        })
        .Wait(BEFORE_FLY_OFF)
        .Call([this, shadow] {
            // From its scale at this moment, which the first growth may still be changing.
            Animate(shadow).Scale(shadow->LocalScale() * SHADOW_GROWTH_AWAY).Over(SHADOW_AWAY_SECONDS);
            Animate(shadowSpriteRr).Alpha(SHADOW_ALPHA_AWAY).Over(SHADOW_AWAY_SECONDS);
            PlayFly();
        });
}

// The ground sinks for one second, then the clouds pass for two, and only then does TakeOff run.
// The shrinking and the flying loop go on beside them and do not decide the end.
void MicroraptorGame1_micro::PlayFly() {
    Extensions::PlaySoundEffect(soundScData, "fly");
    Animate(backgroundObj).LocalPosition(GROUND_SUNK).Over(GROUND_SINK_SECONDS).OnComplete(this, [this] {
        Animate(cloudObj)
            .LocalY(CLOUDS_PASSED_Y)
            .Over(CLOUDS_PASS_SECONDS)
            .OnComplete(this, &MicroraptorGame1_micro::TakeOff);
    });
    Animate(scalePivot).Scale(FLYING_SCALE).Over(FLYING_SCALE_SECONDS);
    PlayAll(Const::SMICRO_ANI_NAME_FLY, true);
}

// Reached about eight seconds after the winning tap: two in EndGame, three in the climb-on
// sequence and three in the fly-off.
void MicroraptorGame1_micro::TakeOff() {
    game1->Clear();
}

}  // namespace Tovan::Dino::Microraptor
