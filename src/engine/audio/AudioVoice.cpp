#include "engine/audio/AudioVoice.h"

#include <cmath>

#include <AL/alext.h>

namespace {

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

AudioVoice::AudioVoice(const std::string& file, double startSeconds, bool loop) : _reader(file), _loop(loop) {
    if (startSeconds > 0) _reader.Seek(std::llround(startSeconds * _reader.SampleRate()));
    alGenSources(1, &_source);
    if (!_source) {
        // The device has no source left; one more sound among hundreds is not missed.
        _isDecoded = true;
    } else {
        // Straight to the two speakers, so that the baked levels hold and no room is simulated.
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    alGenBuffers(BUFFER_COUNT, _buffers.data());
    _freeBuffers.assign(_buffers.begin(), _buffers.end());
}

AudioVoice::~AudioVoice() {
    if (_source) alDeleteSources(1, &_source);
    alDeleteBuffers(BUFFER_COUNT, _buffers.data());
}

void AudioVoice::SetMix(float gain, float pitch) {
    alSourcef(_source, AL_GAIN, gain);
    alSourcef(_source, AL_PITCH, pitch);
}

void AudioVoice::Feed() {
    // Asked first: a source that runs dry later in this call is restarted by the next, without its old buffers.
    const bool isPlaying = Query(_source, AL_SOURCE_STATE) == AL_PLAYING;
    ReclaimBuffers();
    for (int i = 0; i < BUFFERS_PER_FEED && !_isDecoded && !_freeBuffers.empty(); ++i) QueueBuffer();
    if (!isPlaying && !IsSpent()) alSourcePlay(_source);
}

void AudioVoice::Pause() {
    alSourcePause(_source);
}

void AudioVoice::ReclaimBuffers() {
    for (ALint played = Query(_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(_source, 1, &_freeBuffers.emplace_back());
    }
}

void AudioVoice::QueueBuffer() {
    std::array<StereoFrame, BUFFER_FRAMES> frames;
    std::size_t count = _reader.Read(frames);
    while (count < frames.size() && !_isDecoded) {
        if (_loop) _reader.Seek(0);
        const std::size_t more = _reader.Read(std::span(frames).subspan(count));
        count += more;
        _isDecoded = more == 0;
    }
    if (count == 0) return;

    const ALuint buffer = _freeBuffers.back();
    _freeBuffers.pop_back();
    alBufferData(buffer, AL_FORMAT_STEREO16, frames.data(), ALsizei(count * sizeof(StereoFrame)), _reader.SampleRate());
    alSourceQueueBuffers(_source, 1, &buffer);
}
