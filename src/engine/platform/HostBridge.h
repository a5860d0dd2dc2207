#pragma once

#include "engine/platform/Host.h"

/// The way between game code and the `Host`: calls by method name go out, messages by method name come back.
class HostBridge {
public:
    static bool HasHost();

    /// Without a host nothing happens and the result is empty.
    static HostResult Call(const std::string& method, const std::vector<std::string>& arguments = {});

    /// The result if it is a `T`, otherwise `fallback`.
    template <class T>
    static T Ask(const std::string& method, T fallback) {
        const HostResult result = Call(method);
        return std::holds_alternative<T>(result) ? std::get<T>(result) : fallback;
    }

    /// For the host: at the start of the next frame, sends the message `method` to the scene object of that name.
    static void Reply(std::string objectName, std::string method);
};
