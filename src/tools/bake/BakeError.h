#pragma once

#include <string>

#include "engine/core/ContentNode.h"

/// A fault in a source that stops the build. Any other exception is reported against the source being baked;
/// a `ContentError` names its own place.
class BakeError : public ContentError {
public:
    /// `place` is a path below the content folder, with ":line" where the line is known.
    BakeError(const std::string& place, const std::string& reason) : ContentError(place + ": " + reason) {}
};
