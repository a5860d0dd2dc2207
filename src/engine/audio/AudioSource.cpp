/*
 * Tracks where a clip stands in game time, apart from the voice that makes it heard. `PlayDelayed`
 * puts the source on the `AudioSystem` live list; the system then calls `Sound` while a device is
 * open, and `Advance` with or without one. The voice is disposable: whenever it is dropped, the
 * next `Sound` builds another from `_time`.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::PlayDelayed(float seconds) {
    if (!IsActiveAndEnabled()) return Log::Warning("{}: a disabled audio source cannot play", object->Path());
    // Also keeps the source from being listed twice. `Stop` zeroes `_time`, so a position set
    // beforehand counts only if nothing was playing.
    if (_playing) Stop();
    if (!clip) return;
    _playing = clip;
    _delay = seconds;
    AudioSystem::Get()._live.emplace_back(this);
    if (_delay <= 0) Announce();
}

void AudioSource::PlayScheduled(double time) {
    // A time already past gives a negative delay, which starts the clip at once.
    PlayDelayed(float(time - AudioSystem::Clock()));
}

void AudioSource::Stop() {
    if (_playing) std::erase(AudioSystem::Get()._live, Ref(this));
    _playing = nullptr;
    _voice.reset();
    _time = 0;
    _isPaused = false;
}

void AudioSource::Pause() {
    _isPaused = !!_playing;
}

void AudioSource::UnPause() {
    _isPaused = false;
}

void AudioSource::SetPlaybackTime(float seconds) {
    _time = seconds > 0 ? seconds : 0;
    _voice.reset();
}

void AudioSource::Announce() const {
    Trace::Emit(_playing->IsMusic() ? "music" : "sound", _playing->Name());
}

void AudioSource::Sound() {
    if (_isPaused || _delay > 0) {
        if (_voice) _voice->Pause();
        return;
    }
    // What is decoded ahead has or has not wrapped round, so a change of `loop` needs a new voice.
    if (!_voice || _voice->Loops() != loop) _voice = std::make_unique<AudioVoice>(_playing->File(), _time, loop);
    _voice->SetMix(mute ? 0 : Clamp01(volume), Speed());
    _voice->Feed();
}

void AudioSource::Advance(double seconds) {
    if (_isPaused) return;
    if (_delay > 0) {
        _delay -= seconds;
        if (_delay > Time::TOLERANCE) return;
        // The overshoot is dropped and `_time` stays put until the next update: a delay of 0.03
        // after a 0.05 frame still starts at the clip's beginning.
        _delay = 0;
        return Announce();
    }

    _time += seconds * Speed();
    if (loop) {
        // Keeps the overshoot: 2.2 seconds into a 2-second clip becomes 0.2.
        _time = std::fmod(_time, _playing->Length());
    } else if (_time >= _playing->Length() - Time::TOLERANCE) {
        // Handed over before `Stop`, which would destroy the voice and cut off what it has queued.
        if (_voice) AudioSystem::Get()._ringingOut.push_back(std::move(_voice));
        Stop();
    }
}
