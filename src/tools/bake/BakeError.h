#pragma once

#include <stdexcept>
#include <string>

/// A fault in a source that stops the build. Any other exception is reported against the source being baked;
/// this one names its own place.
class BakeError : public std::runtime_error {
public:
    /// `place` is a path below the content folder, with ":line" where the line is known.
    BakeError(const std::string& place, const std::string& reason) : runtime_error(place + ": " + reason) {}
};
