#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/OggReader.h"

/// One sound on the open `AudioDevice`. It is streamed: only the next second or so is ever decoded.
class AudioVoice {
public:
    /// Stays silent until the first `Feed`. Throws as `OggReader` does.
    AudioVoice(const std::string& file, double startSeconds, bool loop);
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;
    ~AudioVoice();

    bool Loops() const { return _loop; }
    /// Everything has been heard.
    bool IsSpent() const { return _isDecoded && _freeBuffers.size() == BUFFER_COUNT; }

    void SetMix(float gain, float pitch);
    /// Call once a frame while the sound should be heard: decodes ahead, and starts or resumes it.
    void Feed();
    void Pause();

private:
    static constexpr std::size_t BUFFER_COUNT = 12;
    static constexpr std::size_t BUFFER_FRAMES = 4096;
    /// Spreads the decoding over frames, yet outruns the longest frame at triple pitch.
    static constexpr int BUFFERS_PER_FEED = 4;

    void ReclaimBuffers();
    void QueueBuffer();

    OggReader _reader;
    bool _loop;
    bool _isDecoded = false;
    unsigned _source = 0;
    std::array<unsigned, BUFFER_COUNT> _buffers{};
    std::vector<unsigned> _freeBuffers;
};
