#pragma once

#include <string>
#include <variant>
#include <vector>

/// What a method of the host returns at once; most return nothing.
using HostResult = std::variant<std::monostate, bool, int, std::string>;

/// The program around the game, which does for it what it cannot do itself. A program installs its host with
/// `Platform::SetHost`; game code knows only `HostBridge`.
class Host {
public:
    virtual ~Host() = default;

    /// Runs on the main thread and must not block. What takes time is answered later, with `HostBridge::Reply`.
    virtual HostResult Call(const std::string& method, const std::vector<std::string>& arguments) = 0;
};
