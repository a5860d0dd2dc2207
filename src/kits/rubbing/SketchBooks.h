#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/graphics/SpriteView.h"
#include "engine/ui/RectTransform.h"

/// Several covers rubbed away together under one finger, with a stamp shaped by a mask or, with `isNoTexture`, a
/// round band along the finger's path. Every cover is shown one pixel to the unit around its object's position;
/// mark its picture `data-readable`. Idle until `SceneStart`.
class SketchBooks : public Component {
public:
    /// A press that starts inside it rubs nothing.
    Ref<RectTransform> homeButtonRect;
    /// The covers, each with a sprite.
    std::vector<Ref<SceneObject>> targetObj;
    /// The stamp's shape: its pixels that are not wholly transparent erase.
    Asset<Sprite> sketchMaskSprite;
    /// Half the stamp's side, and the band's half width, in pixels.
    int eraseRadius = 50;
    /// The least spacing of stamps and band pieces, in pixels.
    float PixelGap = 13;
    /// The share of the covers' visible pixels that has to go.
    float eraseCompleteProgress = 0.9f;
    bool isNoTexture = false;
    /// Seconds of the covers' fade, and from reaching the share to `OnPaintComplete`.
    float clearTime = 1.5f;
    bool activeSuccessEffect = true;
    /// On reaching the share, the covers fade and touch ends.
    bool clearWhenSusscess = true;
    Asset<AudioClip> paintSoundClip;
    /// Raised once, `clearTime` after the share is reached.
    Event<> OnPaintComplete;

    /// Turns touch on and prepares the covers. Call it once.
    void SceneStart();
    /// Off also stops the rubbing sound.
    void SetTouchEnable(bool isEnable);
    /// Fades every cover out over `time`, turns touch off and stops the rubbing sound.
    void SetClear(float time);

    float eraseProgress() const;
    bool IsTouchEnabled() const { return _isTouchEnable; }

private:
    void Update() override;
    std::string CheckFields() const override;

    void TouchDown();
    void TouchMove();
    void TouchUp();
    void StopSound();
    void Complete();

    Vec2 _prevTouchPos{0};
    std::vector<Asset<Texture>> _darkTex;
    /// The mask, resampled to the stamp's size.
    Asset<Texture> _maskTex;
    /// Each cover's pixel (0, 0) corner, in the world.
    std::vector<Vec2> _textureZeroPos;
    int _whiteColorCnt = 0;
    int _curErasedPixel = 0;
    int _sndID = -1;
    bool _isTouchEnable = false;
    bool _isHomeButtonClick = false;
    bool isSceneStart = false;
    bool _isComplete = false;
    // The pointer in each cover's pixels, now and before; nothing reads them but the move.
    std::vector<Vec2> spriteTouchPos, privousSpriteTouchPos;

    COMPONENT(SketchBooks, homeButtonRect, targetObj, sketchMaskSprite, eraseRadius, PixelGap, eraseCompleteProgress,
              isNoTexture, clearTime, activeSuccessEffect, clearWhenSusscess, paintSoundClip, OnPaintComplete,
              SceneStart, SetTouchEnable, SetClear)
};
