// The background track of `SoundManager`.

#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/tween/Animate.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundTag.h"

namespace {

constexpr float FADE_TIME = 0.5f;
constexpr float REDUCE_STEP = 0.1f;
constexpr float REDUCE_INTERVAL = 0.1f;
constexpr float INAUDIBLE = 0.01f;

Tween FadeVolume(Ref<AudioSource> source, float volume) {
    // Ends a fade still running on this source, so that two tweens do not write its volume at
    // once.
    Tweens::KillTarget(source);
    const auto set = [](AudioSource& faded, float value) { faded.volume = value; };
    return AnimateProperty(source, &AudioSource::volume, set, volume).Over(FADE_TIME);
}

}  // namespace

void SoundManager::PlayBackground(const Asset<AudioClip>& audioClip, StartVolume startVolume) {
    if (IsHoldingNewSounds() || !CanPlay(audioClip)) return;
    // A track that is fading out does not count as staying: asking for its own clip again queues
    // it to start anew.
    const bool hasStayingTrack = _backgroundObj && !_backgroundFade;
    if (hasStayingTrack && SourceOf(_backgroundObj)->clip->Name() == audioClip->Name()) return;
    // Has to come before the new request is stored, because `StopBackground` clears the waiting
    // one.
    if (hasStayingTrack) StopBackground();
    _nextBackground = BackgroundRequest{audioClip, startVolume};
}

void SoundManager::PlayBackground(const std::string& path, StartVolume startVolume) {
    PlayBackground(Resources::Load<AudioClip>(path), startVolume);
}

Sequence SoundManager::StopBackground() {
    if (!_backgroundObj) return Sequence(this);
    _nextBackground.reset();
    if (!_backgroundFade) {
        const Tween fade = FadeVolume(SourceOf(_backgroundObj), 0);
        _backgroundFade = Sequence(this).Append(fade).Call([this, track = _backgroundObj] {
            // When the fade ends, its track may already be gone or replaced, and a newer one must
            // stay.
            if (track && track == _backgroundObj) RemoveBackground();
        });
    }
    return *_backgroundFade;
}

// The handover does not hang on the fade's own end, since a stage may kill all tweens at any moment.
void SoundManager::LateUpdate() {
    // Removal comes first, so a waiting clip can start within the same call.
    if (_backgroundFade && !_backgroundFade->IsAlive()) RemoveBackground();
    if (_nextBackground && !_backgroundObj) StartBackground(*std::exchange(_nextBackground, {}));
}

void SoundManager::StartBackground(const BackgroundRequest& request) {
    // The track is not entered in `_audioObjList`, so the calls that go through all effects pass
    // it by.
    const Ref<AudioSource> source = CreateSound("background", request.clip);
    // `SetBackgrounVolume` below acts on this member, so it must be set by then.
    _backgroundObj = source->object;
    source->loop = true;
    source->mute = _isBackMute;
    SetBackgrounVolume(isSoundEnabled);
    if (request.startVolume == StartVolume::FadeIn) {
        // Must follow `SetBackgrounVolume`, which would otherwise overwrite the silent start of
        // the fade.
        source->volume = 0;
        FadeVolume(source, 1);
    }
    source->Play();
}

void SoundManager::RemoveBackground() {
    Discard(std::exchange(_backgroundObj, {}));
    _backgroundFade.reset();
}

void SoundManager::PauseBackground() {
    if (!_backgroundObj) return;
    SourceOf(_backgroundObj)->Pause();
    SoundTag::PAUSE.Prefix(_backgroundObj);
}

void SoundManager::ResumeBackground() {
    if (_backgroundObj) Resume(_backgroundObj);
}

// The switch is kept even while no track plays, so that the next track follows it.
void SoundManager::MuteBackGround() {
    _isBackMute = true;
    if (_backgroundObj) SourceOf(_backgroundObj)->mute = true;
}

void SoundManager::MuteOffBackGround() {
    _isBackMute = false;
    if (_backgroundObj) SourceOf(_backgroundObj)->mute = false;
}

void SoundManager::MuteBackGroundTempo() {
    if (_backgroundObj) SourceOf(_backgroundObj)->mute = true;
}

void SoundManager::SetBackgrounVolume(bool isEnabled) {
    // Works through the volume and not through `mute`, so the music switch stays as it is.
    if (_backgroundObj) SourceOf(_backgroundObj)->volume = isEnabled ? 1 : 0;
}

void SoundManager::ReduceBackGround() {
    if (_backgroundObj) StartRoutine(Reduce(SourceOf(_backgroundObj)));
}

Routine SoundManager::Reduce(Ref<AudioSource> source) {
    // From a volume of 1 this takes about ten steps, and the limit keeps a tiny rounding remainder
    // from costing another. A track that is already silent is removed without a wait.
    for (float volume = source->volume; volume > INAUDIBLE;) {
        // A rest of 0.05 becomes 0 here and not -0.05.
        volume = std::max(volume - REDUCE_STEP, 0.f);
        source->volume = volume;
        co_await Seconds(REDUCE_INTERVAL);
        // During the wait the track may have been removed or replaced, and the removal below would
        // then hit the wrong one.
        if (!source || source->object != _backgroundObj) co_return;
    }
    RemoveBackground();
}
