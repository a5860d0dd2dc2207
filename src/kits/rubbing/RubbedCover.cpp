/*
 * Reduces the brush to horizontal runs of solid pixels once, so that a stamp only has to clip and
 * clear spans of the picture. Strokes become stamps, stamps become runs, and each run counts what
 * it newly erases.
 */
#include "kits/rubbing/RubbedCover.h"

#include <algorithm>

namespace {

bool IsVisible(Color32 pixel) {
    return pixel.a != 0;
}

bool IsSolid(Color32 pixel) {
    return pixel.a == UINT8_MAX;
}

}  // namespace

// The count reads `_picture`, not the parameter, which has been moved from by then.
RubbedCover::RubbedCover(Asset<Texture> picture, const Texture& brush)
    : _picture(std::move(picture)), _whiteColorCnt(std::ranges::count_if(_picture->Pixels().Pixels(), IsVisible)) {
    for (int y = 0; y < brush.Height(); ++y) {
        const Color32* row = &brush.Pixels().At(0, y);
        const Color32* middle = row + brush.Width() / 2;
        const Color32* rowEnd = row + brush.Width();
        for (const Color32* start = row; (start = std::find_if(start, rowEnd, IsSolid)) != rowEnd;) {
            // `end` is one past the run. In a row 5 wide with columns 1 to 3 solid, the middle is
            // 2 and the run goes from -1 up to 2; stamped at x = 10 it clears 9 to 11.
            const Color32* end = std::find_if_not(start, rowEnd, IsSolid);
            _brush.push_back(
                {y - brush.Height() / 2, static_cast<int>(start - middle), static_cast<int>(end - middle)});
            start = end;
        }
    }
}

void RubbedCover::Stamp(Vec2 point) {
    const glm::ivec2 centre(point);
    for (const Run& run : _brush) {
        const int y = centre.y + run.y;
        const int left = std::max(centre.x + run.left, 0);
        const int right = std::min(centre.x + run.right, _picture->Width());
        if (y >= 0 && y < _picture->Height() && left < right) Erase(y, left, right);
    }
}

void RubbedCover::Stroke(Vec2 from, Vec2 to, float gap) {
    // `gap` must be above 0. A distance of 30 with a gap of 13 gives 2 steps: stamps at 0, 15 and
    // 30. With 0 steps the loop, and its division, is skipped.
    const int steps = static_cast<int>(glm::distance(from, to) / gap);
    for (int i = 0; i < steps; ++i) Stamp(from + (to - from) / static_cast<float>(steps) * static_cast<float>(i));
    Stamp(to);
}

void RubbedCover::Erase(int y, int left, int right) {
    // Stamps overlap for the most part, so most runs find little or nothing left to erase.
    const int erased = std::ranges::count_if(std::span(&_picture->Pixels().At(left, y), right - left), IsVisible);
    // Returning before `Edit` leaves the picture untouched. As pixels already clear are not
    // counted, the erased share cannot pass 1.
    if (erased == 0) return;
    _curErasedPixel += erased;
    Bitmap& pixels = _picture->Edit({left, y, right - left, 1});
    for (Color32& pixel : std::span(&pixels.At(left, y), right - left)) pixel.a = 0;
}
