#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/tween/Sequence.h"
#include "foundation/core/Singleton.h"

class AudioSource;

enum class StartVolume { Normal, FadeIn };

/// Plays any number of effects and one looping background track, all of which survive scene changes.
/// Each sound is a child object; see `SoundTag`.
class SoundManager : public Tovan::Singleton<SoundManager> {
public:
    /// What a play gives when it plays nothing. Stopping it is harmless.
    static constexpr int NO_SOUND = -1;

    bool isSoundEnabled = false;

    /// The player's switches for effects and for music.
    bool isMute() const { return _isMute; }
    bool isBackMute() const { return _isBackMute; }

    /// Starts nothing new, button sounds included, until the scene shown now has been replaced: on the way out of a
    /// scene, whose routines may still be running, no new sound begins.
    void HoldNewSoundsUntilNextScene();
    bool IsHoldingNewSounds() const;

    /// Gives an id for `StopEffect`: 0 for the first effect, then 1 to 1024 over and over. A missing clip logs an
    /// error. `startTime` is in seconds into the clip. Held sounds give `NO_SOUND`.
    int PlayEffect(const Asset<AudioClip>& audioClip, float delay = 0, bool isLoop = false, float volume = 1,
                   float startTime = 0, bool isSameSoundMake = true, bool isButton = false, bool isBGM = false);
    /// `path` is a packaged path.
    int PlayEffect(const std::string& path, float delay = 0, bool isLoop = false, float volume = 1,
                   float startTime = 0);
    /// One after another.
    void SequenceEffect(std::span<const Asset<AudioClip>> clips);

    /// Stops a playing or paused effect at once. It does not find a button sound, nor one that still waits to start.
    void StopEffect(int sndId);
    void StopAllEffect();
    /// Button sounds play on, and so does whatever starts later.
    void PauseAllEffect();
    void ResumeAllEffect();
    /// `name` is a clip's short name, such as "eff_btn".
    void ResumeEffectByName(std::string_view name);
    /// Button sounds that have begun are heard to their end.
    void MuteAllEffect();
    /// Mutes what plays now and leaves the switch alone.
    void MuteAllEffectTempo();
    void MuteOffAllEffect();

    /// Fades the track out, if there is one, and then starts the clip; of several requests meanwhile the last wins.
    /// A clip that is the track already just goes on.
    void PlayBackground(const Asset<AudioClip>& audioClip, StartVolume startVolume = StartVolume::Normal);
    void PlayBackground(const std::string& path, StartVolume startVolume = StartVolume::Normal);
    /// Gives the fade at whose end the track is gone. Killing that fade ends the track at once.
    Sequence StopBackground();

    /// The music switch: it holds for this track and every later one, and may be set while none plays.
    void MuteBackGround();
    void MuteOffBackGround();

    // With no track, these do nothing.
    void PauseBackground();
    void ResumeBackground();
    /// Mutes this track and leaves the switch alone.
    void MuteBackGroundTempo();
    void SetBackgrounVolume(bool isEnabled);
    /// Turns the track down in steps, over a second, and ends it.
    void ReduceBackGround();

    void Awake() override { isSoundEnabled = true; }
    void Update() override;
    void LateUpdate() override;

private:
    struct BackgroundRequest {
        Asset<AudioClip> clip;
        StartVolume startVolume;
    };

    bool CanPlay(const Asset<AudioClip>& audioClip) const;
    Ref<AudioSource> CreateSound(std::string name, const Asset<AudioClip>& audioClip);
    static Ref<AudioSource> SourceOf(Ref<SceneObject> sound);
    static void Resume(Ref<SceneObject> sound);
    static void Discard(Ref<SceneObject> sound);

    void StartBackground(const BackgroundRequest& request);
    void RemoveBackground();
    Routine Reduce(Ref<AudioSource> source);

    bool _isMute = false;
    bool _isBackMute = false;
    /// The scene whose replacement ends the hold on new sounds; none without a hold.
    std::optional<int> _heldInScene;
    /// Oldest first.
    std::vector<Ref<SceneObject>> _audioObjList;
    Ref<SceneObject> _backgroundObj;
    /// Set while the track is on its way out.
    std::optional<Sequence> _backgroundFade;
    /// Starts once there is no track.
    std::optional<BackgroundRequest> _nextBackground;

    COMPONENT(SoundManager)
};
