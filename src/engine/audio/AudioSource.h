#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class AudioVoice;

/// Plays one clip at a time. It runs on real time, whatever the time scale, and stops when it is disabled.
/// Its state never depends on the sound card: with none, clips still take their time.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// What the next `Play` plays.
    Asset<AudioClip> clip;
    /// From 0 to 1.
    float volume = 1;
    /// The speed, and with it the pitch: 2 is an octave up. From `MIN_PITCH` to `MAX_PITCH`.
    float pitch = 1;
    bool mute = false;
    bool loop = false;
    bool playOnEnable = false;

    static constexpr float MIN_PITCH = 0.1f;
    static constexpr float MAX_PITCH = 3;

    /// Starts over, or from the time that was set while the source stood still. Does nothing without a clip.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    /// Starts when `AudioSystem::Clock` gets to `time`.
    void PlayScheduled(double time);
    void Stop();
    void Pause();
    /// Resumes a paused source; any other stays as it is.
    void UnPause();

    /// Also while it waits out a delay, but not while it is paused.
    bool IsPlaying() const { return _playing && !_isPaused; }
    /// Seconds into the clip; 0 again once it has played to its end.
    float PlaybackTime() const { return float(_time); }
    void SetPlaybackTime(float seconds);

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend class AudioSystem;

    void Announce() const;
    /// Makes the device play what the fields say.
    void Sound();
    void Advance(double seconds);
    float Speed() const { return Clamp(pitch, MIN_PITCH, MAX_PITCH); }

    Asset<AudioClip> _playing;
    /// Only while a device is open.
    std::unique_ptr<AudioVoice> _voice;
    double _time = 0;
    double _delay = 0;
    bool _isPaused = false;

    COMPONENT(AudioSource, clip, volume, pitch, mute, loop, playOnEnable, Play, Stop, Pause, UnPause)
};
