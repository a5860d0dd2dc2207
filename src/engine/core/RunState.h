#pragma once

#include <functional>
#include <vector>

/// Declares static variables to be state of one run of the game: they return to their first values when
/// the engine shuts down, so that the next run in the same process starts as a new process would.
///
///     bool Door::isLocked = true;
///     const RunState doorState(Door::isLocked);
class RunState {
public:
    template <class... Values>
    explicit RunState(Values&... variables) {
        (Resets().push_back([&variables, first = variables] { variables = first; }), ...);
    }

    static void ResetAll() {
        for (const auto& reset : Resets()) reset();
    }

private:
    static std::vector<std::function<void()>>& Resets() {
        static std::vector<std::function<void()>> resets;
        return resets;
    }
};
