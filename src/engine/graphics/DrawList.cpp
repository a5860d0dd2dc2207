#include "engine/graphics/DrawList.h"

#include <algorithm>

#include <glm/common.hpp>

namespace {

/// How many batches a piece may move back to join one of its kind.
constexpr size_t LOOK_BACK = 16;
/// From this share of the screen on, sampling a piece the slow way costs more than a draw call of its own.
constexpr float LARGE_SHARE = 0.1f;
constexpr Color32 WHITE{255, 255, 255, 255};

bool Overlap(const Batch& a, const Batch& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool CanShare(const Batch& a, const Batch& b) {
    return a.state == b.state && !((a.isMinified || b.isMinified) && (a.hasLargePiece || b.hasLargePiece));
}

}  // namespace

void DrawList::Begin(glm::ivec2 viewportSize) {
    _viewportSize = viewportSize;
    _count = 0;
    _isCovered = false;
}

void DrawList::Add(const DrawState& state, std::span<const PixelVertex> triangles, bool isMinified) {
    Batch piece{.state = state, .min = _viewportSize, .max = {0, 0}, .isMinified = isMinified};
    for (const PixelVertex& vertex : triangles) {
        piece.min = glm::min(piece.min, vertex.position);
        piece.max = glm::max(piece.max, vertex.position);
        piece.isTinted |= vertex.color != WHITE;
    }
    const glm::vec2 seen = glm::min(piece.max, _viewportSize) - glm::max(piece.min, 0.f);
    if (!(seen.x > 0 && seen.y > 0)) return;
    piece.hasLargePiece = !isMinified && seen.x * seen.y > LARGE_SHARE * _viewportSize.x * _viewportSize.y;

    Batch* found = FindBatchFor(piece);
    Batch& batch = found ? *found : OpenBatch(piece);
    batch.vertices.insert(batch.vertices.end(), triangles.begin(), triangles.end());
    batch.min = glm::min(batch.min, piece.min);
    batch.max = glm::max(batch.max, piece.max);
    batch.isTinted |= piece.isTinted;
    batch.isMinified |= piece.isMinified;
    batch.hasLargePiece |= piece.hasLargePiece;
}

void DrawList::Cover() {
    size_t kept = 0;
    for (size_t i = 0; i < _count; ++i) {
        if (_batches[i].state.stencil == StencilUse::Write) std::swap(_batches[kept++], _batches[i]);
    }
    _count = kept;
    _isCovered = true;
}

bool DrawList::UsesStencil() const {
    const auto batches = Batches();
    return std::any_of(batches.begin(), batches.end(),
                       [](const Batch& batch) { return batch.state.stencil != StencilUse::None; });
}

/// A piece may be drawn earlier than its turn as long as it passes nothing that it overlaps.
Batch* DrawList::FindBatchFor(const Batch& piece) {
    for (size_t back = 1; back <= std::min(_count, LOOK_BACK); ++back) {
        Batch& batch = _batches[_count - back];
        if (CanShare(batch, piece)) return &batch;
        if (Overlap(batch, piece)) break;
    }
    return nullptr;
}

Batch& DrawList::OpenBatch(const Batch& piece) {
    if (_count == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_count++];
    std::vector<PixelVertex> memory = std::move(batch.vertices);
    memory.clear();
    batch = piece;
    batch.vertices = std::move(memory);
    return batch;
}
