#pragma once

#include "foundation/sound/SoundScData.h"
#include "islands/corythosaurus/CorythosaurusActor.h"

/// Wenna, who brushes each tapped germ away and then rubs the crest clean with a towel that follows the finger.
class CorythosaurusGame1_wenna : public CorythosaurusActor {
public:
    Asset<SoundScData> soundScData;
    /// From the finger to her, while she rubs.
    Vec2 _towelMoveOffset{100, 50};

    /// Jumps beside the germ at `position` and brushes.
    void PlayBrushAction(Vec2 position);
    /// The same without the change of size; `endCallback` runs 0.7 s later, as she goes back.
    void PlayBrushAction(Vec2 position, Action endCallback);
    /// Back to her place after a brush, 0.3 s later.
    Routine CResetPosition();
    void StartPainting();
    void EndPainting();
    void PlayBrushIdleAction();
    void PlayBrushHappyAction();
    void PlayTowelAction();
    void PlayTowelHappyAction();
    /// Holds her still.
    void StopAni() { SetAniSpeed(0); }

    Vec2 OriginalPos() const { return originalPos; }
    bool IsPaintMove() const { return _isPaintMove; }

    static constexpr float BRUSH_SCALE = 0.85f;

private:
    void Start() override;
    void Update() override;
    Routine ReturnAfterBrush(Action endCallback);
    void GoBack();

    Vec2 originalPos{0};
    bool _isPaintMove = false;
    int soundTowelID = -1;

    COMPONENT(CorythosaurusGame1_wenna, soundScData, _towelMoveOffset)
};
