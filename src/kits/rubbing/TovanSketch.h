#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/SpriteView.h"

namespace Tovan {

/// One cover rubbed away with a round band along the finger's path; it takes touches from the start. Erased
/// pixels turn transparent white. A kind of cover that counts only some of its pixels says which in
/// `CheckErasePixel`. The cover is shown one pixel to the unit around its object's position; mark its picture
/// `data-readable`.
class TovanSketch : public Component {
public:
    Ref<SpriteView> targetObj;
    /// The band's half width, in pixels.
    int eraseRadius = 50;
    /// The least spacing of band pieces, in pixels.
    float PixelGap = 13;
    /// The share of counted pixels that has to go.
    float eraseCompleteProgress = 0.9f;
    float clearTime = 1.5f;
    bool activeSuccessEffect = true;
    bool clearWhenSusscess = true;
    Asset<AudioClip> paintClip;
    /// Raised once, `clearTime` after the share is reached.
    Event<> OnPaintComplete;

    /// Off also stops the rubbing sound.
    void SetTouchEnable(bool isEnable);
    void SetClear(float time);

    float eraseProgress() const;
    bool IsTouchEnabled() const { return _isTouchEnable; }

protected:
    void Start() override { OnSceneStart(); }
    void Update() override { OnFrame(); }

    /// Copies the cover and counts the pixels that count.
    virtual void OnSceneStart();
    /// Whether a cover pixel counts towards progress: every visible one.
    virtual bool CheckErasePixel(int x, int y, Color32 pixel) const;
    virtual void OnFrame();

private:
    void TouchDown();
    void TouchMove();
    void StopSound();
    void Complete();

    Asset<Texture> _darkTex;
    /// The pointer's last world position, and the cover's pixel (0, 0) corner in the world.
    Vec2 _prevTouchPoint{0};
    Vec2 _textureZeroPos{0};
    int _maxErasePixel = 0;
    int _curErasedPixel = 0;
    /// No id before the first rub: the sound with id 0 is someone else's.
    int _sndID = -1;
    bool _isTouchEnable = true;
    bool _isComplete = false;
    Color32 _clearColor{255, 255, 255, 0};

    COMPONENT(TovanSketch, targetObj, eraseRadius, PixelGap, eraseCompleteProgress, clearTime, activeSuccessEffect,
              clearWhenSusscess, paintClip, OnPaintComplete, SetTouchEnable, SetClear)
};

}  // namespace Tovan
