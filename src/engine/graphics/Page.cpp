/*
 * Carries a picture from its file to the graphics card in two stages. `Decoded` reads the file and
 * builds a chain of levels without touching any page, so it can run on another thread. `Replace`
 * takes the levels in, `MakeRoom` creates a texture for them, and `UploadWaiting` sends their
 * rows, a budget at a time. The old texture is drawn until the new one is complete. `OnGpu` cuts
 * all this short when a page is drawn before it is ready.
 */
#include "engine/graphics/Page.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/PageStreamer.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/gl/GpuTexture.h"
#include "engine/scene/Scenes.h"

namespace {

/// Down to a quarter; any further and neighbouring sprites would run into each other.
constexpr int LEVELS = 3;
// The halving stops before a side would fall below this: 6 x 6 gives 3 x 3 and then ends, since 1
// is too small.
constexpr int SMALLEST_LEVEL_SIDE = 2;
/// A smaller difference in density is not worth a reload.
constexpr float NOTICEABLY_DENSER = 1.1f;

// Rounds to the nearest pixel but never to none: 3 at a scale of 0.1 would be 0 and becomes 1.
int Scaled(int side, float scale) {
    return std::max(static_cast<int>(std::lround(static_cast<float>(side) * scale)), 1);
}

}  // namespace

Bitmap PageSource::Decode() const {
    Bitmap whole = Pictures::Load(file);
    if (!whole.Area().Contains(area)) throw PictureError(file + " is smaller than its atlas says");
    if (whole.Area() != area) return whole.Cropped(area);
    return whole;
}

// The display's density counts only up to the source's, so a picture is shrunk but never enlarged.
// At 2 pixels to the unit on a display of 1.5, the scale is 0.75 and 400 x 200 becomes 300 x 150,
// followed by 150 x 75 and 75 x 37.
PageLevels::PageLevels(const PageSource& source, Bitmap decoded, float displayDensity)
    : density(std::min(displayDensity, source.density)) {
    const float scale = density / source.density;
    if (scale < 1) decoded = decoded.Reduced(Scaled(decoded.Width(), scale), Scaled(decoded.Height(), scale));
    // Encoded before the smaller levels are made from it, so that they all share one channel
    // order.
    isBlueFirst = GpuTexture::Encode(decoded);
    levels.push_back(std::move(decoded));

    // Opaque pages are backdrops, which nobody shrinks.
    while (!source.isOpaque && levels.size() < LEVELS) {
        const int width = levels.back().Width() / 2, height = levels.back().Height() / 2;
        if (std::min(width, height) < SMALLEST_LEVEL_SIDE) break;
        levels.push_back(levels.back().Reduced(width, height));
    }
}

Page::Page(PageSource source, std::weak_ptr<const void> owner)
    : _source(std::move(source)), _owner(std::move(owner)), _build(Scenes::BuildOnThisThread()) {}

// Defined here because the header only declares `GpuTexture`, which must be complete where its
// owner is destroyed.
Page::~Page() = default;

std::shared_ptr<Page> Page::HeldBack(PageSource source, std::weak_ptr<const void> owner, Measure measure) {
    auto page = std::make_shared<Page>(std::move(source), std::move(owner));
    page->_measure = std::move(measure);
    page->_isReleased = true;
    return page;
}

// The measure sees the picture at its full size, before it is shrunk or its channels change order.
// What it returns is only carried along here; `Replace` runs it.
PageLevels Page::Decoded(const PageSource& source, const Measure& measure, float displayDensity) {
    Bitmap decoded = source.Decode();
    std::function<void()> learnt = measure ? measure(decoded) : nullptr;
    PageLevels levels(source, std::move(decoded), displayDensity);
    levels.learnt = std::move(learnt);
    return levels;
}

// A held density of 0 means that no levels were taken in, and never asks for a reload. With 1 held
// of a source of 2, a display of 1.05 is let pass and one of 1.2 is not.
bool Page::IsTooCoarseFor(float displayDensity) const {
    const float held = _prepared.density;
    return held > 0 && std::min(displayDensity, _source.density) > held * NOTICEABLY_DENSER;
}

void Page::Replace(PageLevels prepared) {
    if (prepared.learnt) std::exchange(prepared.learnt, {})();
    // Empty levels, as after a failed decoding, do not bring a released page back.
    _isReleased = _isReleased && prepared.levels.empty();
    _prepared = std::move(prepared);
    // Rows already sent belong to the levels just replaced. `_gpu` stays, so there is still
    // something to draw.
    _filling.reset();
}

bool Page::HasRoom() const {
    return _filling && _filling->IsValid();
}

// Starts again from the first row of the first level, also when an earlier `_filling` is no longer
// valid. That works because the levels are kept until all their rows are sent.
bool Page::MakeRoom() {
    const std::vector<Bitmap>& levels = _prepared.levels;
    if (levels.empty() || HasRoom()) return false;
    if (_prepared.isBlueFirst != GpuTexture::IsBlueFirst()) {
        for (Bitmap& level : _prepared.levels) level.SwapRedAndBlue();
        _prepared.isBlueFirst = !_prepared.isBlueFirst;
    }
    _filling = std::make_unique<GpuTexture>(levels[0].Width(), levels[0].Height(), static_cast<int>(levels.size()));
    _level = 0;
    _row = 0;
    return true;
}

size_t Page::UploadWaiting(size_t budget) {
    const std::vector<Bitmap>& levels = _prepared.levels;
    if (levels.empty()) return 0;
    MakeRoom();
    size_t bytes = 0;
    while (_level < levels.size() && bytes < budget) {
        const Bitmap& level = levels[_level];
        const size_t rowBytes = sizeof(Color32) * static_cast<size_t>(level.Width());
        // Rows 1024 pixels wide take 4096 bytes, so a budget of 262144 sends 64 of them. One row
        // goes even if less than a row's bytes are left, or a wide page might never advance.
        const size_t wanted = std::max<size_t>((budget - bytes) / rowBytes, 1);
        const int rows = static_cast<int>(std::min<size_t>(wanted, level.Height() - _row));
        _filling->Write(static_cast<int>(_level), {0, _row, level.Width(), rows},
                        level.Pixels().data() + static_cast<size_t>(_row) * level.Width());
        bytes += rows * rowBytes;
        _row += rows;
        if (_row == level.Height()) {
            ++_level;
            _row = 0;
        }
    }
    if (_level == levels.size()) {
        _gpu = std::move(_filling);
        // Only the pixels go: `IsTooCoarseFor` still needs the density.
        _prepared.levels.clear();
    }
    return bytes;
}

const GpuTexture& Page::OnGpu() {
    _lastDrawn = Time::RealNow();
    if (_gpu && _gpu->IsValid()) return *_gpu;
    if (_prepared.levels.empty()) {
        // Cleared before decoding, so that a page whose file fails does not count as released
        // either.
        _isReleased = false;
        try {
            Replace(Decoded(_source, TakeMeasure(), PageStreamer::DisplayDensity()));
        } catch (const PictureError& error) {
            Log::Error("{}", error.what());
            // A single pixel takes the picture's place, so that there is a texture to return and
            // the file is not tried again at each draw.
            _prepared.levels.emplace_back(1, 1);
        }
    }
    UploadWaiting(SIZE_MAX);
    return *_gpu;
}

void Page::Release() {
    _isReleased = true;
    _gpu.reset();
    _filling.reset();
    _prepared.levels.clear();
}
