/*
 * Opens an OpenAL device, either the default speakers or a loopback that renders into memory, and
 * closes it with its context on destruction. Both ways of opening mute the error stream and go
 * through Activate, which returns null on failure.
 */
#include "engine/audio/AudioDevice.h"

#include <cstdio>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

/// The drivers below OpenAL complain at length about every sound system that they do not find.
class MutedErrorStream {
public:
    MutedErrorStream() {
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (sink < 0) return;
        // Text already buffered is written out before the switch, so it still reaches the real
        // stream.
        std::fflush(stderr);
        _original = dup(STDERR_FILENO);
        if (_original >= 0) dup2(sink, STDERR_FILENO);
        close(sink);
    }

    MutedErrorStream(const MutedErrorStream&) = delete;
    MutedErrorStream& operator=(const MutedErrorStream&) = delete;

    ~MutedErrorStream() {
        // When nothing was redirected, there is nothing to put back.
        if (_original < 0) return;
        std::fflush(stderr);
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

private:
    int _original = -1;
};

}  // namespace

struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    const MutedErrorStream muted;
    return Activate({alcOpenDevice(nullptr)}, nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    const MutedErrorStream muted;
    // Pairs of a name and a value, ended by a zero.
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT,
        ALC_STEREO_SOFT,  //
        ALC_FORMAT_TYPE_SOFT,
        ALC_FLOAT_SOFT,  //
        ALC_FREQUENCY,
        LOOPBACK_SAMPLE_RATE,  //
        0,
    };
    return Activate({alcLoopbackOpenDeviceSOFT(nullptr)}, attributes);
}

std::unique_ptr<AudioDevice> AudioDevice::Activate(Handles handles, const int* attributes) {
    if (!handles.device) return nullptr;
    handles.context = alcCreateContext(handles.device, attributes);
    // The object takes the handles before the checks, so that its destructor closes the device
    // when the context fails.
    std::unique_ptr<AudioDevice> device(new AudioDevice(handles));
    if (!handles.context || !alcMakeContextCurrent(handles.context)) return nullptr;
    return device;
}

AudioDevice::AudioDevice(const Handles& handles) : _handles(std::make_unique<Handles>(handles)) {}

AudioDevice::~AudioDevice() {
    // The context must stop being current before it is destroyed, and it goes before its device.
    alcMakeContextCurrent(nullptr);
    if (_handles->context) alcDestroyContext(_handles->context);
    alcCloseDevice(_handles->device);
}

void AudioDevice::Render(std::span<float> samples) {
    // OpenAL counts frames, and a stereo frame is two floats: 960 floats are 480 frames.
    alcRenderSamplesSOFT(_handles->device, samples.data(), ALCsizei(samples.size() / 2));
}
