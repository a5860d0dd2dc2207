#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/graphics/SpriteView.h"
#include "kits/rubbing/RubbedCover.h"

/// A cover that the child rubs away with one finger. It reads the primary pointer by itself, anywhere on the screen
/// but on the UI. `common/sketchbook.template.yaml` has one with brush and sound.
class SketchBook_K : public Component {
public:
    /// The cover, one pixel to the unit: mark it `data-readable`.
    Asset<Texture> sketchTexture;
    /// The cover's centre, in the object's own space.
    Vec2 _sketchLocalPos{686, 364};
    int sketchOrder = 0;
    /// Erases where it is fully opaque, once it has been resized to `brushRadius`.
    Asset<Texture> brushTexture;
    int brushRadius = 50;
    /// Loops while the finger moves.
    Asset<AudioClip> paintSoundClip;
    /// The least travel that is drawn, and the least spacing of stamps, in pixels.
    float PixelGap = 13;
    /// The share of the cover's visible pixels that has to go.
    float eraseCompleteProgress = 0.85f;
    /// Seconds from reaching that share to `OnPaintComplete`.
    float clearTime = 1.5f;
    /// The screen twinkles at the end.
    bool activeSuccessEffect = true;
    /// On reaching the share, the rub ends and the rest of the cover fades.
    bool clearWhenSusscess = true;
    /// Raised once.
    Event<> OnPaintComplete;
    /// On reaching the share, the first fades in and the second out.
    std::vector<Ref<SpriteView>> fadeSuccessImgList;
    Event<> _onStartPaint;
    /// In every later frame of the press, moving or not.
    Event<> _onPainting;
    /// At the release or the clearing, but not when a pause drops the press.
    Event<> _onEndPaint;

    /// Shows the cover, with touch off. Call it once.
    void SketchInit();
    void SketchStart() { _isTouchEnable = true; }
    void T1() { SketchStart(); }
    /// Turns touch off without `_onEndPaint`.
    void SketchEnd();
    /// Fades the cover away, turns touch off and raises `_onEndPaint`.
    void SketchClear(float time);

    float eraseProgress() const { return _cover ? _cover->ErasedShare() : 0; }
    bool IsTouchEnabled() const { return _isTouchEnable; }
    /// Shows the cover; empty before `SketchInit`.
    Ref<SpriteView> SketchRenderer() const { return _sketchRenderer; }

private:
    void Update() override;
    void OnDisable() override { DropPress(); }
    std::string CheckFields() const override;

    void TouchDown();
    void TouchMove();
    void TouchUp();
    void DropPress();
    Vec2 TouchPosition() const;

    void PaintSoundOn();
    Routine CheckPaintSound();

    void Complete();
    void Celebrate();

    /// Works on the cover's own pixels, which are the copy made at `SketchInit`, and counts what has gone.
    std::optional<RubbedCover> _cover;
    Ref<SceneObject> _sketchObj;
    Ref<SpriteView> _sketchRenderer;
    // Sizes in pixels, for whoever lays something out over the cover; the rubbing asks its textures.
    int _sketchTextureWidth = 0, _sketchTextureHeight = 0;
    int _brushTextureWidth = 0, _brushTextureHeight = 0;
    /// In the object's own space: the cover's bottom left corner, the last point drawn to, and the pointer.
    Vec2 _sketchZeroPos{0};
    Vec2 _prevTouchPos{0};
    Vec2 _currentTouchPos{0};
    bool _isTouchEnable = false;
    bool _isTouchBegan = false;
    bool _isComplete = false;

    /// Both empty again once the share is reached.
    Ref<SceneObject> audioObj;
    Ref<AudioSource> paintAudioSource;
    RoutineHandle paintCheckCoroutine;
    /// Drawn moves since the sound was last checked.
    int moveCount = 0;

    COMPONENT(SketchBook_K, sketchTexture, _sketchLocalPos, sketchOrder, brushTexture, brushRadius, paintSoundClip,
              PixelGap, eraseCompleteProgress, clearTime, activeSuccessEffect, clearWhenSusscess, OnPaintComplete,
              fadeSuccessImgList, _onStartPaint, _onPainting, _onEndPaint, SketchInit, SketchStart, T1, SketchEnd,
              SketchClear)
};
