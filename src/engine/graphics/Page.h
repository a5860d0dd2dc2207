#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/Bitmap.h"

class GpuTexture;

/// Where a baked picture lies, and what is known of it without decoding it.
struct PageSource {
    std::string file;
    /// The part of the file's pixels that makes up the page.
    PixelRect area;
    /// Pixels to the unit of its coarsest sprite.
    float density = 1;
    bool isOpaque = false;

    /// Premultiplied, as baked. Throws `PictureError`.
    Bitmap Decode() const;
};

/// A page's pixels as the graphics card takes them, no denser than the display shows. Made on any thread.
struct PageLevels {
    PageLevels() = default;
    PageLevels(const PageSource& source, Bitmap decoded, float displayDensity);

    /// The full level first.
    std::vector<Bitmap> levels;
    float density = 0;
    /// The channel order in which the levels were encoded, which can differ from the context's when they were made
    /// while the window was opening.
    bool isBlueFirst = false;
    /// What the page's owner learnt from the pixels on the thread that decoded them, to take in on the main thread
    /// before the levels are sent; see `Page::HeldBack`.
    std::function<void()> learnt;
};

/// A baked picture on its way from its file to the graphics card. Once uploaded it keeps no pixels.
class Page {
public:
    /// `owner`, if any, is what holds the page and is shared by those who use it. A page made while a scene is built
    /// belongs to that scene.
    explicit Page(PageSource source, std::weak_ptr<const void> owner = {});
    ~Page();

    /// Looks at the pixels on the thread that decodes them, and returns what to change on the main thread.
    using Measure = std::function<std::function<void()>(const Bitmap& decoded)>;
    /// A page that is held back: made without its pixels, as if released, and decoded when it is drawn or prepared.
    /// `measure`, if any, sees its pixels the first time that they are decoded.
    static std::shared_ptr<Page> HeldBack(PageSource source, std::weak_ptr<const void> owner, Measure measure);
    /// Decodes on this thread. Throws `PictureError`.
    static PageLevels Decoded(const PageSource& source, const Measure& measure, float displayDensity);
    /// Its measure, for the decoding that is about to begin; then none. Main thread only.
    Measure TakeMeasure() { return std::exchange(_measure, {}); }

    const PageSource& Source() const { return _source; }
    /// The file would look better on such a display than what was taken from it.
    bool IsTooCoarseFor(float displayDensity) const;
    void Replace(PageLevels prepared);
    /// Uploads whole rows of what is waiting, at least one and about `budget` bytes, and returns the bytes sent. The
    /// page is drawn as before until its last row has arrived.
    size_t UploadWaiting(size_t budget);
    /// Some of its rows have yet to reach the graphics card.
    bool IsWaiting() const { return !_prepared.levels.empty(); }
    /// Has the graphics card make room for what is waiting, which software rendering takes a millisecond or two over
    /// for a large page. Returns whether that was still to do; `UploadWaiting` does it otherwise.
    bool MakeRoom();
    bool HasRoom() const;
    /// Decodes and uploads on the spot whatever has not been.
    const GpuTexture& OnGpu();
    /// In real seconds; below 0 before it is first drawn.
    double LastDrawn() const { return _lastDrawn; }
    /// The number of the load that built its scene, or 0 if it belongs to none; see `Scenes`.
    int Build() const { return _build; }
    /// How many share its owner; 0 without one.
    long OwnerHolders() const { return _owner.use_count(); }
    /// Gives back its pixels and its room on the graphics card. Drawn again, it is decoded on the spot.
    void Release();
    bool IsReleased() const { return _isReleased; }

private:
    PageSource _source;
    std::weak_ptr<const void> _owner;
    int _build;
    /// Kept until the last of their rows is on the graphics card.
    PageLevels _prepared;
    std::unique_ptr<GpuTexture> _gpu;
    /// Takes `_prepared` row by row, from the start of level `_level`'s row `_row`, and then takes the place of `_gpu`.
    std::unique_ptr<GpuTexture> _filling;
    size_t _level = 0;
    int _row = 0;
    double _lastDrawn = -1;
    bool _isReleased = false;
    /// Taken by the first decoding.
    Measure _measure;
};
