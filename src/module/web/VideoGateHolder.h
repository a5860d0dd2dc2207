#pragma once

#include "engine/scene/Reflection.h"

/// The screen that holds the parental gate of a row of video cells.
class VideoGateHolder {
public:
    /// The gate is about to show for a video cell, so its success is to open that cell's video.
    virtual void ExpectVideoCellGate() = 0;

    RECORD(VideoGateHolder)

protected:
    ~VideoGateHolder() = default;
};
