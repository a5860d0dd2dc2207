#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Bitmap.h"

namespace Tovan {

/// How much of a region a pen has passed over, counted on points spread over the region: a stroke drops the points
/// it passes, a touch-down stamp puts those it covers aside, where a stamp of the other sense can take them back.
/// Points are in the painter's local units, 0.01 to the canvas pixel and centred on the canvas. Not copyable: it may
/// work on a list it does not own.
class CheckPoints {
public:
    CheckPoints() = default;
    CheckPoints(const CheckPoints&) = delete;
    CheckPoints& operator=(const CheckPoints&) = delete;

    /// Half the pen, in local units.
    static Vec2 LerpSize(Vec2 penSize, float brushScale);
    /// The sampling step of a region for a pen, in texture pixels: a quarter of the pen, at least a pixel.
    static glm::ivec2 GridOf(Vec2 penSize, float brushScale);
    /// A point for every pixel with more alpha than `minAlpha` (0 … 255) on the grid's columns and rows.
    static std::vector<Vec2> Sample(const Bitmap& pixels, glm::ivec2 grid, float minAlpha);

    /// Starts again with all of `points` remaining: a copy of them, or with `isCopied` off the list itself, which is
    /// then used up and has to outlive this.
    void Reset(std::vector<Vec2>& points, bool isCopied, Vec2 lerpSize);
    /// A touch-down stamp: the remaining points that it covers are put aside, or with `isReverse` those put aside
    /// come back.
    void ClickDraw(Vec2 point, bool isReverse);
    /// The stroke goes on to `point`; its first call only records where it starts.
    void Drawing(Vec2 point);
    void EndDraw() { _isDown = false; }

    /// 1 − remaining / total; 1 when there is nothing to pass over.
    float Progress() const;
    int Total() const { return _totalCount; }
    int Remaining() const { return static_cast<int>(_remaining->size()); }
    int PutAside() const { return static_cast<int>(_removed.size()); }
    const std::vector<Vec2>& RemainingPoints() const { return *_remaining; }
    Vec2 Lerp() const { return _lerpSize; }

private:
    /// A stamp reaches points nearer than this share of the smaller side of `_lerpSize`.
    static constexpr float REACH = 0.75f;

    float Step() const { return std::min(_lerpSize.x, _lerpSize.y); }

    std::vector<Vec2> _own;
    std::vector<Vec2>* _remaining = &_own;
    std::vector<Vec2> _removed;
    Vec2 _lerpSize{0};
    Vec2 _previous{0};
    int _totalCount = 0;
    bool _isDown = false;
};

}  // namespace Tovan
