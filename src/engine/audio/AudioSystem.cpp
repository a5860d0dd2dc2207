/*
 * Runs each frame's sound in a fixed order: feed the device, record the capture, then move the
 * clock and the sources on. Speakers and loopback share one device slot, so opening either closes
 * the other first.
 */
#include "engine/audio/AudioSystem.h"

#include <fstream>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Log.h"

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() {
    // Sources hold voices of their own, which must go before the device does.
    CloseDevice();
}

bool AudioSystem::OpenSpeakers() {
    CloseDevice();
    _device = AudioDevice::OpenSpeakers();
    if (!_device) Log::Info("no sound card: the game is silent");
    return !!_device;
}

void AudioSystem::StartCapture() {
    CloseDevice();
    _capture = std::make_unique<AudioCapture>();
    _device = AudioDevice::OpenLoopback();
    if (!_device) Log::Error("OpenAL offers no loopback device to capture the mix with");
}

bool AudioSystem::SaveCapture(const std::string& file) const {
    return _capture && (std::ofstream(file, std::ios::binary) << _capture->ToWav()).flush();
}

void AudioSystem::SetSuspended(bool isSuspended) {
    _isSuspended = isSuspended;
    if (!isSuspended) return;
    // Their sources have already finished, so these voices are dropped, not paused.
    _ringingOut.clear();
    for (const Ref<AudioSource>& source : _live) {
        if (source->_voice) source->_voice->Pause();
    }
}

void AudioSystem::Update(double seconds) {
    if (_device && !_isSuspended) FeedDevice();
    // Comes after feeding, so that the mix holds this frame's sounds; it runs even while
    // suspended.
    if (_device && _capture) _capture->Record(*_device, seconds);
    if (_isSuspended) return;

    _clock += seconds;
    // Iterates a copy, because a source that reaches its end erases itself from `_live`.
    for (const Ref<AudioSource>& source : std::vector(_live)) source->Advance(seconds);
}

void AudioSystem::CloseDevice() {
    for (const Ref<AudioSource>& source : _live) {
        if (source) source->_voice.reset();
    }
    _ringingOut.clear();
    _capture.reset();
    _device.reset();
}

void AudioSystem::FeedDevice() {
    for (const Ref<AudioSource>& source : std::vector(_live)) {
        // The clip's file can have gone since it was loaded.
        if (!Guarded([&] { source->Sound(); })) source->Stop();
    }
    for (const auto& voice : _ringingOut) voice->Feed();
    // Only `Feed` takes played buffers back, and `IsSpent` counts them, so this check follows it.
    std::erase_if(_ringingOut, [](const auto& voice) { return voice->IsSpent(); });
}
