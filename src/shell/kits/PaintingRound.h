#pragma once

#include "engine/audio/AudioClip.h"
#include "foundation/widgets/SmoothSlider.h"
#include "kits/paint3d/Paint3DController.h"

/// The round of a painting scene: once begun, each stamp that the painter leaves gives the next touch another colour of
/// `colors`, with a soft dab, and fills the gauge a step; after `touchesToFinish` stamps the picture is finished, once,
/// with twinkles. Painting may go on after that. A hint shows where to touch at the start, and again whenever the child
/// has not painted for `hintDelay` seconds, until the picture is finished.
class PaintingRound : public Component {
public:
    Ref<Paint3DController> painter;
    /// In turn, one to a touch; at least two.
    std::vector<Color> colors;
    int touchesToFinish = 12;
    /// Optional.
    Ref<SmoothSlider> gauge;
    /// In turn, one to a stamp.
    std::vector<Asset<AudioClip>> dabSounds;
    Asset<AudioClip> finishSound;
    /// Optional, such as a tapping hand; it starts inactive.
    Ref<SceneObject> hint;
    /// Seconds.
    float hintDelay = 5;
    Event<> onFinished;

    /// Lets the child paint.
    void Begin();
    int Touches() const { return _touches; }
    bool IsFinished() const { return _touches >= touchesToFinish; }
    bool HasBegun() const { return painter->IsEnabled(); }

    std::string CheckFields() const override;

private:
    void Awake() override;
    void Update() override;
    void OnStamp(Vec2 textureCoord);
    void ShowHint(bool isShown);

    int _touches = 0;
    /// Seconds since the last stamp, or since the round began.
    float _idle = 0;

    COMPONENT(PaintingRound, painter, colors, touchesToFinish, gauge, dabSounds, finishSound, hint, hintDelay,
              onFinished, Begin)
};
