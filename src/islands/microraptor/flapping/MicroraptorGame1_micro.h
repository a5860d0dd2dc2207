#pragma once

#include "engine/graphics/SpriteView.h"
#include "engine/skeleton/SkeletonView.h"
#include "foundation/sound/SoundScData.h"

class SmoothSlider;

namespace Tovan::Dino::Microraptor {

class MicroraptorGame1;

/// The Microraptor of the flapping game, with Ottu beside it. Its wings are pictures of their own that rise with
/// the gauge; body, tail and Ottu are three skeletons that always play the same animation.
class MicroraptorGame1_micro : public Component {
public:
    Ref<SkeletonView> spineAni;
    /// Empty when the body's skeleton draws the tail too.
    Ref<SkeletonView> tailSpineAni;
    Ref<SkeletonView> ottuSpineAni;
    /// Each turns about the shoulder; its first child carries the picture and shakes.
    Ref<SceneObject> leftWingObj;
    Ref<SceneObject> rightWingObj;
    /// The ground, which sinks away at the fly-off, and the clouds, which then rush past.
    Ref<SceneObject> backgroundObj;
    Ref<SceneObject> cloudObj;
    /// Shrinks a little as the two fly off.
    Ref<Transform> scalePivot;
    Ref<MicroraptorGame1> game1;
    /// Grows with the gauge.
    Ref<Transform> microScalePivot;
    Ref<SpriteView> shadowSpriteRr;
    Asset<SoundScData> soundScData;

    /// The bone of `spineAni` that the wings ride on, so that they hop and breathe with the body, and the object that
    /// follows it, above the wings' frame.
    std::string wingBone = "body";
    Ref<Transform> wingRoot;

    void PlayIdle();
    /// The sad hint.
    void PlayNoInputReaction();
    /// True when it started the happy loop.
    bool PlayHappyShort();
    /// Poses the wings and the body for a gauge between 0 and 1.
    void UpWingsByOne(float value);
    /// The pose of `UpWingsByOne` for a count of taps.
    void UpWings(int touchCount);
    void PlayHappy();
    void PlayHappyWithOttu();
    void PlayFly();
    void ShakeWings(float angle);

    bool Angry() const { return _angry; }

private:
    void Start() override;
    void LateUpdate() override;

    void PlayAll(std::string_view name, bool loop);
    void QueueAll(std::string_view name);
    void PoseWing(Ref<SceneObject> wing, Vec2 position, float angle) const;
    void TakeOff();

    // Nothing reads these.
    Ref<SmoothSlider> guageBar;
    bool isShowHappy = false;
    bool isIdle = false;
    float happyDuration = 0;

    bool bHappy = false;
    bool _angry = true;
    bool _isFirstUpWings = true;

    COMPONENT(MicroraptorGame1_micro, spineAni, tailSpineAni, ottuSpineAni, leftWingObj, rightWingObj, backgroundObj,
              cloudObj, scalePivot, game1, microScalePivot, shadowSpriteRr, soundScData, wingBone, wingRoot, guageBar)
};

}  // namespace Tovan::Dino::Microraptor
