#pragma once

#include "engine/audio/AudioSource.h"

/// Starts the audio source of its object after a delay that stands still while the game or the sound is paused.
class DelaySoundClip : public Component {
public:
    Ref<AudioSource> audioSource;

    /// With no delay the sound starts inside this call.
    void SetDelay(float delay);
    /// Only the first call does anything.
    void PlayAudioClip();

    void Update() override;

private:
    float _delay = 0;
    bool _isPlaying = false;

    COMPONENT(DelaySoundClip, audioSource)
};
