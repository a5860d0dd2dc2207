#pragma once

#include "engine/scene/Component.h"
#include "foundation/timing/StockWatchEvent.h"

namespace TovanQel {

/// A stopwatch on game time, with which a minigame measures how long the child has not touched.
class StockWatchMbr : public Component {
public:
    /// Seconds of running since the last reset.
    float m_fAcquiredTime = 0;
    bool m_bStart = false;

    /// Runs on from its present time.
    Ref<StockWatchMbr> StartStockWatch();
    /// Stops it at 0.
    void ResetTime();
    float GetCurrTime() const { return m_fAcquiredTime; }
    bool isStart() const { return m_bStart; }

    /// Calls back once the watch shows `fTimeIdx`: once, or with a positive `fTimeInterval` whenever that much has
    /// passed. It replaces an earlier event of the same kind and time.
    Ref<StockWatchMbr> AppendAction(float fTimeIdx, float fTimeInterval, Action callback);

    void Update() override;

private:
    /// By start time, in the order of their adding.
    using Events = std::vector<std::pair<float, StockWatchEvent>>;

    void PlayDue(Events& events, std::string_view logLine);

    Events m_dicTimeEvents;
    Events m_dicTimeIntervalEvents;

    COMPONENT(StockWatchMbr)
};

}  // namespace TovanQel
