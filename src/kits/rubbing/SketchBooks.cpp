/*
 * Rubs several covers transparent under one pointer and reports when enough of their visible
 * pixels are gone. SceneStart swaps each cover's texture for a clone and counts its visible
 * pixels; until it has run, frames are ignored. After that the pointer's state in each frame leads
 * to a press, move or release step, and a move erases the path since the last pointer position
 * from every clone. The erased count is shared by all covers and drives the progress, and reaching
 * the share completes the rubbing once.
 */
#include "kits/rubbing/SketchBooks.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/tween/Animate.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/HitTests.h"
#include "foundation/util/TextureTools.h"
#include "foundation/util/Util.h"
#include "kits/rubbing/BandBrush.h"
#include "kits/rubbing/RubCompletion.h"

using namespace Tovan;

std::string SketchBooks::CheckFields() const {
    if (eraseRadius < 0) return "eraseRadius must not be negative";
    if (PixelGap <= 0) return "PixelGap must be above 0";
    return {};
}

void SketchBooks::SceneStart() {
    _isTouchEnable = true;
    isSceneStart = true;
    if (!isNoTexture && sketchMaskSprite) {
        // A radius of 50 gives a square of 101 pixels, one for each offset from -50 to 50, so
        // TouchMove can read the mask at offset + radius.
        _maskTex = TextureTools::ResizeTexture(sketchMaskSprite->GetTexture(), Vec2(2 * eraseRadius + 1));
    }
    for (const Ref<SceneObject>& target : targetObj) {
        const Ref<SpriteView> view = target->GetComponent<SpriteView>();
        const Asset<Texture> copy = TextureTools::GetClone(view->sprite->GetTexture());
        view->sprite = TextureTools::ToSprite(copy);
        _darkTex.push_back(copy);
        // The total runs over all covers; a second call would add to it, and to the lists, again.
        _whiteColorCnt += static_cast<int>(
            std::ranges::count_if(copy->Pixels().Pixels(), [](Color32 pixel) { return pixel.a != 0; }));
        _textureZeroPos.push_back(target->Position() - copy->Size() / 2.f);
    }
    spriteTouchPos.assign(targetObj.size(), Vec2(0));
    privousSpriteTouchPos.assign(targetObj.size(), Vec2(0));
}

void SketchBooks::SetTouchEnable(bool isEnable) {
    _isTouchEnable = isEnable;
    if (!isEnable) StopSound();
}

void SketchBooks::SetClear(float time) {
    for (const Ref<SceneObject>& target : targetObj) {
        if (const Ref<SpriteView> view = target->GetComponent<SpriteView>()) Animate(view).Alpha(0).Over(time);
    }
    _isTouchEnable = false;
    StopSound();
}

float SketchBooks::eraseProgress() const {
    return _whiteColorCnt > 0 ? static_cast<float>(_curErasedPixel) / static_cast<float>(_whiteColorCnt) : 0;
}

void SketchBooks::Update() {
    if (Util::instance()->isPause() || !_isTouchEnable || !isSceneStart) return;
    if (Input::PointerWentDown()) {
        TouchDown();
    } else if (Input::PointerWentUp()) {
        TouchUp();
    } else if (Input::IsPointerHeld()) {
        TouchMove();
    }
}

void SketchBooks::TouchDown() {
    // Set to the press itself before TouchMove runs, so that the first stroke is a dot and not a
    // band from where the previous drag ended.
    _prevTouchPos = Util::instance()->GetTouchPosition();
    _isHomeButtonClick = homeButtonRect && HitTests::IsInside(_prevTouchPos, homeButtonRect);
    if (_isHomeButtonClick) return;
    StopSound();  // a press whose release was never seen
    _sndID = SoundManager::instance()->PlayEffect(paintSoundClip, 0, true, 1, 0, true);
    TouchMove();
}

void SketchBooks::TouchUp() {
    StopSound();
}

void SketchBooks::StopSound() {
    // No id before the first rub: the sound with id 0 is someone else's.
    if (_sndID < 0) return;
    SoundManager::instance()->StopEffect(std::exchange(_sndID, -1));
}

void SketchBooks::TouchMove() {
    if (_isHomeButtonClick) return;
    const Vec2 p = Util::instance()->GetTouchPosition();
    for (size_t i = 0; i < _darkTex.size(); ++i) {
        const Asset<Texture>& cover = _darkTex[i];
        Bitmap& pixels = cover->Edit(cover->Area());
        const glm::ivec2 size(cover->Width(), cover->Height());
        const auto erase = [&](int x, int y) {
            // Strokes may hang over an edge, and the pointer may be off some covers altogether.
            if (x < 0 || y < 0 || x >= size.x || y >= size.y) return;
            Color32& pixel = pixels.At(x, y);
            // Counted before the alpha is cleared, so overlapping stamps count a pixel once.
            if (pixel.a > 0) ++_curErasedPixel;
            pixel = {0, 0, 0, 0};
        };
        // A 200 by 100 cover centred at (640, 360) has its corner at (540, 310), so a finger at
        // (600, 340) falls on pixel (60, 30).
        const Vec2 from = _prevTouchPos - _textureZeroPos[i];
        const Vec2 to = p - _textureZeroPos[i];
        privousSpriteTouchPos[i] = from;
        spriteTouchPos[i] = to;
        if (isNoTexture || !_maskTex) {
            BandBrush::Stroke(from, to, PixelGap, eraseRadius, size, erase);
        } else {
            const Bitmap& mask = _maskTex->Pixels();
            const auto stamp = [&](Vec2 at) {
                const glm::ivec2 c(at);
                for (int j = -eraseRadius; j <= eraseRadius; ++j) {
                    for (int k = -eraseRadius; k <= eraseRadius; ++k) {
                        if (mask.At(k + eraseRadius, j + eraseRadius).a > 0) erase(c.x + k, c.y + j);
                    }
                }
            };
            const std::vector<Vec2> points = BandBrush::PathPoints(from, to, PixelGap);
            // The k + 1 test leaves out the last point and also copes with an empty list, where
            // size() - 1 would wrap round; both ends are stamped separately below.
            for (size_t k = 0; k + 1 < points.size(); ++k) stamp(points[k]);
            stamp(from);
            stamp(to);
        }
        cover->Apply();
    }
    if (!_isComplete && _whiteColorCnt > 0 && eraseProgress() >= eraseCompleteProgress) Complete();
    _prevTouchPos = p;
}

void SketchBooks::Complete() {
    _isComplete = true;
    if (clearWhenSusscess) SetClear(clearTime);
    // When the covers do not fade, they can still be rubbed until this callback turns touch off.
    CelebrateRubbing(*this, clearTime, activeSuccessEffect, {this, [this] {
                                                                 _isTouchEnable = false;
                                                                 StopSound();
                                                                 OnPaintComplete();
                                                             }});
}
