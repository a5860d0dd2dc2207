#pragma once

#include "engine/scene/Component.h"

/// The screen that holds the parental gate of a row of video cells. A component, so that content can name it.
class VideoGateHolder : public Component {
public:
    /// The gate is about to show for a video cell, so its success is to open that cell's video.
    virtual void ExpectVideoCellGate() = 0;

    RECORD(VideoGateHolder)
};
