/*
 * Counts a delay down in `Update`, marks the wait by a tag in the object's name and starts the
 * source once.
 */
#include "foundation/sound/DelaySoundClip.h"

#include "engine/core/Time.h"
#include "foundation/sound/SoundTag.h"

void DelaySoundClip::SetDelay(float delay) {
    audioSource = GetComponent<AudioSource>();
    _delay = delay;
    if (delay > 0) {
        SoundTag::DELAY.Prefix(object);
    } else {
        PlayAudioClip();
    }
}

void DelaySoundClip::PlayAudioClip() {
    if (std::exchange(_isPlaying, true)) return;
    SoundTag::DELAY.RemoveFrom(object);
    audioSource->Play();
}

void DelaySoundClip::Update() {
    if (_isPlaying || SoundTag::PAUSE.IsOn(object)) return;
    if (_delay <= 0) {
        PlayAudioClip();
    } else {
        // A delay of 0.05 with frames of 0.02 is used up after three frames, and the fourth starts
        // the sound.
        _delay -= Time::Delta();
    }
}
