#pragma once

#include <functional>
#include <string_view>

/// What happened, one line for each event, for tests and playtests. The shipped program has no listener.
class Trace {
public:
    using Listener = std::function<void(std::string_view kind, std::string_view detail)>;

    static void Emit(std::string_view kind, std::string_view detail) {
        if (_listener) _listener(kind, detail);
    }
    /// Lets a caller skip putting a detail together.
    static bool IsOn() { return !!_listener; }
    static void SetListener(Listener listener) { _listener = std::move(listener); }

private:
    inline static Listener _listener;
};
