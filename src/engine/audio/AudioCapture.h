#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/audio/StereoFrame.h"

class AudioDevice;

/// The mix of a loopback device, recorded on the game's own clock.
class AudioCapture {
public:
    /// Mixes and keeps the next `seconds`.
    void Record(AudioDevice& device, double seconds);

    std::span<const StereoFrame> Frames() const { return _frames; }
    /// The bytes of a WAV file.
    std::string ToWav() const;

private:
    std::vector<StereoFrame> _frames;
    double _seconds = 0;
};
