/*
 * Keeps a locked list of started work, pruned of finished pieces at each addition.
 */
#include "engine/core/BackgroundWork.h"

#include <algorithm>
#include <utility>

std::mutex BackgroundWork::_mutex;
std::vector<BackgroundWork::Piece> BackgroundWork::_pieces;

void BackgroundWork::Add(std::function<void()> await, std::function<bool()> isReady) {
    const std::lock_guard lock(_mutex);
    std::erase_if(_pieces, [](const Piece& piece) { return piece.isReady(); });
    _pieces.push_back({std::move(await), std::move(isReady)});
}

void BackgroundWork::AwaitAll() {
    std::vector<Piece> pieces;
    {
        const std::lock_guard lock(_mutex);
        // Taken under the lock but awaited outside it, so that running work can still call `Add`.
        pieces = std::exchange(_pieces, {});
    }
    for (const Piece& piece : pieces) piece.await();
}
