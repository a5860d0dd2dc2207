/*
 * Rubs one cover transparent with a round band and raises its completion event once enough counted
 * pixels are gone. At the start it clones the cover's texture, so that rubbing edits the clone,
 * and counts the pixels that CheckErasePixel accepts. Frames then turn presses and drags into
 * strokes from the last pointer position to the current one, and the same check decides which
 * erased pixels add to the progress.
 */
#include "kits/rubbing/TovanSketch.h"

#include "engine/input/Input.h"
#include "engine/tween/Animate.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/TextureTools.h"
#include "foundation/util/Util.h"
#include "kits/rubbing/BandBrush.h"
#include "kits/rubbing/RubCompletion.h"

namespace Tovan {

void TovanSketch::OnSceneStart() {
    _darkTex = TextureTools::GetClone(targetObj->sprite->GetTexture());
    targetObj->sprite = TextureTools::ToSprite(_darkTex);
    targetObj->object->SetName("Mask");
    _textureZeroPos = targetObj->object->Position() - _darkTex->Size() / 2.f;
    const Bitmap& pixels = _darkTex->Pixels();
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) _maxErasePixel += CheckErasePixel(x, y, pixels.At(x, y)) ? 1 : 0;
    }
}

// An override has to refuse pixels already set to _clearColor, as the alpha test does here;
// otherwise each new pass over them would count them again and push the progress up.
bool TovanSketch::CheckErasePixel(int /*x*/, int /*y*/, Color32 pixel) const {
    return pixel.a > 0;
}

void TovanSketch::SetTouchEnable(bool isEnable) {
    _isTouchEnable = isEnable;
    if (!isEnable) StopSound();
}

void TovanSketch::SetClear(float time) {
    Animate(targetObj).Alpha(0).Over(time);
    _isTouchEnable = false;
    StopSound();
}

float TovanSketch::eraseProgress() const {
    return _maxErasePixel > 0 ? static_cast<float>(_curErasedPixel) / static_cast<float>(_maxErasePixel) : 0;
}

void TovanSketch::StopSound() {
    if (_sndID < 0) return;
    SoundManager::instance()->StopEffect(std::exchange(_sndID, -1));
}

void TovanSketch::OnFrame() {
    if (Util::instance()->isPause() || !_isTouchEnable || !_darkTex) return;
    if (Input::PointerWentDown()) {
        TouchDown();
    } else if (Input::PointerWentUp()) {
        StopSound();
    } else if (Input::IsPointerHeld()) {
        TouchMove();
    }
}

void TovanSketch::TouchDown() {
    // Set first, so that the opening stroke has no length and does not join up with the last drag.
    _prevTouchPoint = Util::instance()->GetTouchPosition();
    StopSound();  // a press whose release was never seen
    _sndID = SoundManager::instance()->PlayEffect(paintClip, 0, true, 1, 0, true);
    TouchMove();
}

void TovanSketch::TouchMove() {
    const Vec2 p = Util::instance()->GetTouchPosition();
    Bitmap& pixels = _darkTex->Edit(_darkTex->Area());
    const glm::ivec2 size(_darkTex->Width(), _darkTex->Height());
    BandBrush::Stroke(_prevTouchPoint - _textureZeroPos, p - _textureZeroPos, PixelGap, eraseRadius, size,
                      [&](int x, int y) {
                          if (x < 0 || y < 0 || x >= size.x || y >= size.y) return;
                          Color32& pixel = pixels.At(x, y);
                          if (CheckErasePixel(x, y, pixel)) ++_curErasedPixel;
                          pixel = _clearColor;
                      });
    _darkTex->Apply();
    if (!_isComplete && _maxErasePixel > 0 && eraseProgress() >= eraseCompleteProgress) Complete();
    _prevTouchPoint = p;
}

void TovanSketch::Complete() {
    _isComplete = true;
    // Ends touch whether or not the cover fades; the repeat inside SetClear finds the sound
    // already stopped and does nothing more to it.
    SetTouchEnable(false);
    if (clearWhenSusscess) SetClear(clearTime);
    CelebrateRubbing(*this, clearTime, activeSuccessEffect, {this, [this] { OnPaintComplete(); }});
}

}  // namespace Tovan
