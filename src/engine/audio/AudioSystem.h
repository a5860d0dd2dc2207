#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioCapture.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"

class AudioSource;
class AudioVoice;

/// Moves every `AudioSource` along on the game's clock and, once a device is open, makes them heard.
/// It starts without a device, and then decodes and mixes nothing.
class AudioSystem : public Service<AudioSystem> {
public:
    AudioSystem();
    ~AudioSystem();

    /// Seconds of sound so far; stands still in the background.
    static double Clock() { return Get()._clock; }
    /// Sources that play, wait or are paused.
    static int LiveSoundCount() { return int(Get()._live.size()); }

    /// False on a machine without a sound card, where the game goes on in silence.
    bool OpenSpeakers();
    /// From now on the mix is recorded in place of being played.
    void StartCapture();
    /// Only after `StartCapture`.
    const AudioCapture& Capture() const { return *_capture; }
    /// Writes the capture as a WAV file; false if it could not.
    bool SaveCapture(const std::string& file) const;

    /// In the background every sound holds its place, at once and without a further frame.
    void SetSuspended(bool isSuspended);
    /// At the end of a frame, with its real duration.
    void Update(double seconds);

private:
    friend class AudioSource;

    void CloseDevice();
    void FeedDevice();

    std::unique_ptr<AudioDevice> _device;
    std::unique_ptr<AudioCapture> _capture;
    std::vector<Ref<AudioSource>> _live;
    /// A sound card lags behind the game's clock, so the voices of finished sounds are left to end by themselves.
    std::vector<std::unique_ptr<AudioVoice>> _ringingOut;
    double _clock = 0;
    bool _isSuspended = false;
};
