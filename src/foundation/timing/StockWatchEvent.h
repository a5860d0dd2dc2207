#pragma once

#include "engine/core/Callback.h"

namespace TovanQel {

/// A call that a `StockWatchMbr` makes once, or again and again.
class StockWatchEvent {
public:
    explicit StockWatchEvent(Action action) : m_callback(std::move(action)) {}
    StockWatchEvent(float fIntervalTime, Action action)
        : m_bInterval(true), m_fIntervaTime(fIntervalTime), m_callback(std::move(action)) {}

    /// A repeating event that answers true takes `fCurTime` as the time of its last call.
    bool CanDoAction(float fCurTime) {
        if (!m_bInterval) return !m_bCalledAction;
        if (fCurTime - m_fPrevActionTime < m_fIntervaTime) return false;
        m_fPrevActionTime = fCurTime;
        return true;
    }

    void PlayAction() {
        m_bCalledAction = !m_bInterval;
        m_callback();  // last, because it may replace this event
    }

    /// A one-shot that has fired stays spent.
    void Reset() { m_fPrevActionTime = 0; }

private:
    bool m_bInterval = false;
    float m_fIntervaTime = 0;
    bool m_bCalledAction = false;
    Action m_callback;
    float m_fPrevActionTime = 0;
};

}  // namespace TovanQel
