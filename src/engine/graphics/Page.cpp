#include "engine/graphics/Page.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/graphics/PageStreamer.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/gl/GpuTexture.h"

namespace {

/// Down to a quarter; any further and neighbouring sprites would run into each other.
constexpr int LEVELS = 3;
constexpr int SMALLEST_LEVEL_SIDE = 2;
/// A smaller difference in density is not worth a reload.
constexpr float NOTICEABLY_DENSER = 1.1f;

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

PageLevels::PageLevels(const PageSource& source, Bitmap decoded, float displayDensity)
    : density(std::min(displayDensity, source.density)) {
    const float scale = density / source.density;
    if (scale < 1) decoded = decoded.Reduced(Scaled(decoded.Width(), scale), Scaled(decoded.Height(), scale));
    GpuTexture::Encode(decoded);
    levels.push_back(std::move(decoded));

    // Opaque pages are backdrops, which nobody shrinks.
    while (!source.isOpaque && levels.size() < LEVELS) {
        const int width = levels.back().Width() / 2, height = levels.back().Height() / 2;
        if (std::min(width, height) < SMALLEST_LEVEL_SIDE) break;
        levels.push_back(levels.back().Reduced(width, height));
    }
}

Page::Page(PageSource source) : _source(std::move(source)) {}

Page::~Page() = default;

bool Page::IsTooCoarseFor(float displayDensity) const {
    const float held = _prepared.density;
    return held > 0 && std::min(displayDensity, _source.density) > held * NOTICEABLY_DENSER;
}

void Page::Replace(PageLevels prepared) {
    _prepared = std::move(prepared);
}

size_t Page::UploadWaiting() {
    const std::vector<Bitmap> levels = std::exchange(_prepared.levels, {});
    if (levels.empty()) return 0;
    _gpu = std::make_unique<GpuTexture>(levels[0].Width(), levels[0].Height(), static_cast<int>(levels.size()));
    size_t bytes = 0;
    for (int index = 0; const Bitmap& level : levels) {
        _gpu->Write(index++, level.Area(), level.Pixels().data());
        bytes += level.Pixels().size_bytes();
    }
    return bytes;
}

const GpuTexture& Page::OnGpu() {
    if (_gpu && _gpu->IsValid()) return *_gpu;
    if (_prepared.levels.empty()) {
        try {
            _prepared = PageLevels(_source, _source.Decode(), PageStreamer::DisplayDensity());
        } catch (const PictureError& error) {
            Log::Error("{}", error.what());
            _prepared.levels.emplace_back(1, 1);
        }
    }
    UploadWaiting();
    return *_gpu;
}
