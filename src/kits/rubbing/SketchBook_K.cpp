/*
 * Runs a rub from press to completion. `Update` turns the pointer's state into down, move and up;
 * moves erase through the cover and keep the sound going, and the first to reach the needed share
 * starts the ending, which reports back after a delay. `_isTouchEnable` says whether a press may
 * begin, `_isTouchBegan` whether one is under way, and listeners may change both in the middle of
 * a call.
 */
#include "kits/rubbing/SketchBook_K.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Ui.h"
#include "foundation/effects/TovanEffect.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Util.h"

using namespace Tovan;

namespace {

constexpr float SOUND_CHECK_INTERVAL = 0.1f;
constexpr float SUCCESS_FADE_TIME = 1;
/// Of the design size.
constexpr float TWINKLE_AREA = 0.9f;

}  // namespace

std::string SketchBook_K::CheckFields() const {
    // The brush is resized to 2 * radius + 1 pixels a side: 101 for 50, and still 1 for 0.
    if (brushRadius < 0) return "brushRadius must not be negative";
    // The gap divides the length of a stroke.
    if (PixelGap <= 0) return "PixelGap must be above 0";
    return {};
}

void SketchBook_K::SketchInit() {
    audioObj = SceneObject::Create("audioObj", object);
    paintAudioSource = audioObj->AddComponent<AudioSource>();
    paintAudioSource->clip = paintSoundClip;
    paintAudioSource->loop = true;
    SketchEnd();

    // Cloned first, because the cover erases in place and the asset itself must stay whole. The
    // sprite below shows this same clone, so the erasing is seen.
    sketchTexture = Util::GetClone(sketchTexture);
    brushTexture = Util::ResizeTexture(brushTexture, Vec2(2 * brushRadius + 1));
    _cover.emplace(sketchTexture, *brushTexture);

    _sketchObj = SceneObject::Create("sketchObj", object);
    _sketchObj->SetLocalPosition(_sketchLocalPos);
    _sketchRenderer = _sketchObj->AddComponent<SpriteView>();
    _sketchRenderer->sprite = Util::ToSprite(sketchTexture);
    _sketchRenderer->order = sketchOrder;
    // Taking this from a touch point gives the cover's pixel. For a cover 801 wide centred at x =
    // 686, the left edge is 686 - 400 = 286.
    _sketchZeroPos = _sketchLocalPos - glm::floor(sketchTexture->Size() / 2.f);
    _sketchTextureWidth = sketchTexture->Width();
    _sketchTextureHeight = sketchTexture->Height();
    _brushTextureWidth = brushTexture->Width();
    _brushTextureHeight = brushTexture->Height();
}

void SketchBook_K::SketchEnd() {
    _isTouchEnable = false;
    DropPress();
}

void SketchBook_K::SketchClear(float time) {
    Animate(_sketchRenderer).Alpha(0).Over(time);
    _isTouchEnable = false;
    // Raises `_onEndPaint` even when no press is under way.
    TouchUp();
}

void SketchBook_K::Update() {
    // The press is not resumed: a finger still down after the pause draws nothing until it presses
    // anew.
    if (Util::instance()->isPause()) return DropPress();
    if (!_isTouchEnable || !_cover) return;

    if (Input::PointerWentDown()) {
        if (!Ui::IsPointerOver() && !_isTouchBegan) TouchDown();
    } else if (_isTouchBegan) {
        Input::IsPointerHeld() ? TouchMove() : TouchUp();
    }
}

void SketchBook_K::TouchDown() {
    // Set before the event, so that a listener calling `SketchEnd` or `SketchClear` can take it
    // back; the sound routine starts only once the press has survived that.
    _isTouchBegan = true;
    _onStartPaint();
    if (!_isTouchBegan) return;  // a listener ended the rub

    paintCheckCoroutine = StartRoutine(CheckPaintSound());
    _prevTouchPos = TouchPosition();
    if (!paintSoundClip) Log::Error("paintSoundClip이 null값입니다.");
    _cover->Stamp(_prevTouchPos - _sketchZeroPos);
    _cover->Apply();
}

void SketchBook_K::TouchMove() {
    _onPainting();
    _currentTouchPos = TouchPosition();
    // `_prevTouchPos` stays put on a short move, so slow travel adds up: with a gap of 13, steps
    // of 5 along a line are drawn at the third, as 15.
    if (!_isTouchBegan || glm::distance(_prevTouchPos, _currentTouchPos) < PixelGap) return;

    ++moveCount;
    PaintSoundOn();
    _cover->Stroke(_prevTouchPos - _sketchZeroPos, _currentTouchPos - _sketchZeroPos, PixelGap);
    _cover->Apply();
    // A cover with nothing visible has a share of 0 and would otherwise complete at once if the
    // needed share were 0.
    if (!_isComplete && _cover->HadPixels() && eraseProgress() >= eraseCompleteProgress) Complete();
    _prevTouchPos = _currentTouchPos;
}

void SketchBook_K::TouchUp() {
    DropPress();
    _onEndPaint();
}

void SketchBook_K::DropPress() {
    // Does nothing without a press, so the pause can call it every frame, and the ending and
    // disabling at any time.
    if (!std::exchange(_isTouchBegan, false)) return;
    paintCheckCoroutine.Stop();
    if (paintAudioSource) paintAudioSource->Stop();
}

Vec2 SketchBook_K::TouchPosition() const {
    return Util::instance()->GetTouchLocalPosition(object);
}

void SketchBook_K::PaintSoundOn() {
    if (!paintAudioSource || paintAudioSource->IsPlaying() || SoundManager::instance()->isMute()) return;
    // `CheckPaintSound` may have turned looping off while the finger rested.
    paintAudioSource->loop = true;
    paintAudioSource->Play();
}

// Under a finger that rests, the clip plays to its end and stops.
Routine SketchBook_K::CheckPaintSound() {
    while (paintAudioSource) {
        co_await Seconds(SOUND_CHECK_INTERVAL);
        // No drawn move since the last check, so the current pass is the last; the next move after
        // it ends starts the clip again.
        if (std::exchange(moveCount, 0) == 0) paintAudioSource->loop = false;
    }
}

void SketchBook_K::Complete() {
    _isComplete = true;
    if (fadeSuccessImgList.size() > 0) Animate(fadeSuccessImgList[0]).Alpha(1).Over(SUCCESS_FADE_TIME);
    if (fadeSuccessImgList.size() > 1) Animate(fadeSuccessImgList[1]).Alpha(0).Over(SUCCESS_FADE_TIME);
    std::exchange(audioObj, {})->Destroy();
    paintAudioSource = {};
    // The routine uses the source after its wait without checking it, so it must not outlive the
    // source.
    paintCheckCoroutine.Stop();
    // Without this, rubbing goes on, silently, until `Celebrate` turns touch off.
    if (clearWhenSusscess) SketchClear(clearTime);
    Sequence(this).Wait(clearTime).Call([this] { Celebrate(); });
}

void SketchBook_K::Celebrate() {
    if (activeSuccessEffect) {
        const Vec2 size = Util::GetDesignSize();
        TovanEffect::instance()->ShowTwinkle(size / 2.f, size * TWINKLE_AREA);
    }
    // Before the event, so a listener that turns touch on again is not overruled.
    SketchEnd();
    OnPaintComplete();
}
