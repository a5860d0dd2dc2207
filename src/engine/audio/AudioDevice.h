#pragma once

#include <memory>
#include <span>

/// An open OpenAL device with its context. At most one exists at a time, and it outlives every `AudioVoice`.
class AudioDevice {
public:
    static constexpr int LOOPBACK_SAMPLE_RATE = 44100;

    /// None when the machine has no sound card. Prints nothing either way.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A device that mixes only when `Render` asks it to.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Loopback only: mixes the next samples, left and right in turn.
    void Render(std::span<float> samples);

private:
    struct Handles;

    explicit AudioDevice(const Handles& handles);
    static std::unique_ptr<AudioDevice> Activate(Handles handles, const int* attributes);

    std::unique_ptr<Handles> _handles;
};
