#pragma once

#include "engine/audio/AudioClip.h"
#include "foundation/sound/SoundScData.h"
#include "kits/paint/ProgressChecker.h"

/// Finishes a painting kit's scene, for a painter of either kind: it counts the painter's progress over the region of
/// a picture, follows the finger with the checker unless the scene's controller does, sounds each stroke, and once
/// enough is covered celebrates and raises `onClear`, once. A hint shows where to paint at the start, and again
/// whenever the child has not painted for `hintDelay` seconds, until the picture is finished. The scene starts the
/// painter, and shows it finished, by binding the painter's `Init` and `ShowScribbleComplete`.
class PaintGoal : public Component {
public:
    /// On the painter's object.
    Ref<Tovan::ProgressChecker> checker;
    /// Its pixels with more alpha than `minAlpha` (0 … 255) are the region; of the canvas's size, readable.
    Asset<Texture> region;
    float minAlpha = 128;
    bool followsFinger = true;
    /// The share of the region that has to be covered.
    float completeProgress = 0.8f;
    /// Loops while a finger paints. Both are optional.
    Asset<AudioClip> strokeClip;
    Asset<AudioClip> completeClip;
    /// Optional: "begin" is said as it begins, "done" once enough is covered.
    Asset<SoundScData> soundScData;
    /// Seconds from the last stroke to the celebration.
    float celebrateDelay = 0.4f;
    /// Optional, such as a tapping hand; it starts inactive.
    Ref<SceneObject> hint;
    /// Seconds.
    float hintDelay = 5;
    Event<> onClear;

    /// Starts the count, and takes touches.
    void Begin();
    bool IsPlaying() const { return _isPlaying; }

    void Update() override;
    void OnDisable() override { StopSound(); }

private:
    void Complete();
    void StopSound();
    void ShowHint(bool isShown);

    bool _isPlaying = false;
    bool _isComplete = false;
    /// No id before the first stroke.
    int _soundId = -1;
    /// Seconds since the finger last painted, or since the start.
    float _idle = 0;

    COMPONENT(PaintGoal, checker, region, minAlpha, followsFinger, completeProgress, strokeClip, completeClip,
              soundScData, celebrateDelay, hint, hintDelay, onClear, Begin)
};
