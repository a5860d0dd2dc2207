#pragma once

#include <exception>

void ReportStoppedCallback(const std::exception& reason);

/// Runs game code so that a dead reference, or any other exception, stops that code alone.
/// Returns whether it ran to its end.
template <class Function>
bool Guarded(Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& reason) {
        ReportStoppedCallback(reason);
        return false;
    }
}
