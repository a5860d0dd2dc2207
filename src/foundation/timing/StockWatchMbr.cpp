/*
 * Adds up frame time while started, and plays the events that have come due, one-shots before
 * repeating ones. AppendAction puts an event into one of two lists by its interval, and PlayDue
 * asks each event whether it may fire now. Starting and appending return the watch itself, so
 * calls can be chained.
 */
#include "foundation/timing/StockWatchMbr.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace TovanQel {

Ref<StockWatchMbr> StockWatchMbr::StartStockWatch() {
    m_bStart = true;
    return this;
}

void StockWatchMbr::ResetTime() {
    m_bStart = false;
    m_fAcquiredTime = 0;
    for (auto& [start, event] : m_dicTimeIntervalEvents) event.Reset();
}

Ref<StockWatchMbr> StockWatchMbr::AppendAction(float fTimeIdx, float fTimeInterval, Action callback) {
    const bool repeats = fTimeInterval > 0;
    Events& events = repeats ? m_dicTimeIntervalEvents : m_dicTimeEvents;
    std::erase_if(events, [&](const auto& entry) { return entry.first == fTimeIdx; });
    events.emplace_back(fTimeIdx, repeats ? StockWatchEvent(fTimeInterval, callback) : StockWatchEvent(callback));
    return this;
}

void StockWatchMbr::Update() {
    if (!m_bStart) return;
    m_fAcquiredTime += Time::Delta();
    PlayDue(m_dicTimeEvents, "StockWath - call action");
    PlayDue(m_dicTimeIntervalEvents, "StockWath - call intervalAction");
}

void StockWatchMbr::PlayDue(Events& events, std::string_view logLine) {
    // By index: a callback may add events.
    for (size_t i = 0; i < events.size(); ++i) {
        auto& [start, event] = events[i];
        // A repeating event measures its first interval from 0, not from its start: with interval
        // 2, start 1 first fires at 2, but start 3 at 3.
        if (start > m_fAcquiredTime || !event.CanDoAction(m_fAcquiredTime)) continue;
        Log::Info("{}", logLine);
        event.PlayAction();
    }
}

}  // namespace TovanQel
