#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/StereoFrame.h"

struct OggVorbis_File;

/// Decodes a mono or stereo Ogg Vorbis file piece by piece.
class OggReader {
public:
    /// Reads the headers only. Throws `std::runtime_error` if the file is missing or holds no such sound.
    explicit OggReader(const std::string& file);

    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    std::int64_t FrameCount() const { return _frameCount; }

    void Seek(std::int64_t frame);
    /// Returns how many frames it wrote: fewer than asked for only at the end of the file.
    std::size_t Read(std::span<StereoFrame> frames);

private:
    struct Closer {
        void operator()(OggVorbis_File* file) const;
    };

    std::unique_ptr<OggVorbis_File, Closer> _file;
    int _sampleRate = 0;
    int _channels = 0;
    std::int64_t _frameCount = 0;
};
