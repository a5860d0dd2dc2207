/*
 * Keeps each effect as a child object whose name carries its id and state tags, and holds these
 * objects in one list. `PlayEffect` sets up the source, lists its object and lets `DelaySoundClip`
 * start it; `Update` later drops what has finished. Pausing, stopping by id and cleaning up read
 * the tags, so a tag has to change together with the state it stands for.
 */
#include "foundation/sound/SoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/RunState.h"
#include "engine/scene/Scenes.h"
#include "foundation/sound/DelaySoundClip.h"
#include "foundation/sound/SoundTag.h"

namespace {

constexpr int LAST_ID = 1024;

/// The id of the next effect.
int _sndId = 0;
const RunState idState(_sndId);

}  // namespace

bool SoundManager::CanPlay(const Asset<AudioClip>& audioClip) const {
    // With sound switched off, a missing clip is not reported.
    if (isSoundEnabled && !audioClip) Log::Error("audioClip이 지정되지 않았습니다.\n");
    return isSoundEnabled && audioClip;
}

Ref<AudioSource> SoundManager::CreateSound(std::string name, const Asset<AudioClip>& audioClip) {
    const Ref<AudioSource> source = SceneObject::Create(std::move(name), object)->AddComponent<AudioSource>();
    source->clip = audioClip;
    return source;
}

Ref<AudioSource> SoundManager::SourceOf(Ref<SceneObject> sound) {
    return sound->GetComponent<AudioSource>();
}

void SoundManager::Resume(Ref<SceneObject> sound) {
    SourceOf(sound)->UnPause();
    SoundTag::PAUSE.RemoveFrom(sound);
}

void SoundManager::Discard(Ref<SceneObject> sound) {
    sound->SetActive(false);  // silent now, and not only at the end of the frame
    sound->Destroy();
}

void SoundManager::HoldNewSoundsUntilNextScene() {
    _heldInScene = Scenes::CurrentBuild();
}

bool SoundManager::IsHoldingNewSounds() const {
    // An empty optional equals no scene, so without a hold this is false. A hold ends by itself
    // once the current scene number differs.
    return _heldInScene == Scenes::CurrentBuild();
}

int SoundManager::PlayEffect(const Asset<AudioClip>& audioClip, float delay, bool isLoop, float volume, float startTime,
                             bool isSameSoundMake, bool isButton, bool isBGM) {
    if (IsHoldingNewSounds()) return NO_SOUND;
    if (!isSameSoundMake && World::Find(std::to_string(_sndId))) return NO_SOUND;
    if (!CanPlay(audioClip)) return NO_SOUND;
    if (_sndId > LAST_ID) _sndId = 1;

    const Ref<AudioSource> source = CreateSound(std::to_string(_sndId), audioClip);
    const Ref<SceneObject> effect = _audioObjList.emplace_back(source->object);
    // The tag has to be in the name before `mute` is set, because that line reads it. With both
    // flags set, the button tag wins.
    if (isButton || isBGM) (isButton ? SoundTag::BUTTON : SoundTag::BGM).Append(effect);
    source->volume = volume;
    source->loop = isLoop;
    source->mute = SoundTag::BGM.IsOn(effect) ? _isBackMute : _isMute;
    source->SetPlaybackTime(startTime);
    // Comes last because without a delay this call starts playback, and the settings above must be
    // in place by then.
    effect->AddComponent<DelaySoundClip>()->SetDelay(delay);
    // The id moves on only when a sound was made, so a refused play uses none up.
    return _sndId++;
}

int SoundManager::PlayEffect(const std::string& path, float delay, bool isLoop, float volume, float startTime) {
    return PlayEffect(Resources::Load<AudioClip>(path), delay, isLoop, volume, startTime);
}

void SoundManager::SequenceEffect(std::span<const Asset<AudioClip>> clips) {
    float delay = 0;
    for (const Asset<AudioClip>& clip : clips) {
        // Clips of 1.5 and 2 seconds start at 0 and 1.5, and a third at 3.5. A refused clip adds
        // no time, and the test keeps a missing one from being asked for its length.
        if (PlayEffect(clip, delay) != NO_SOUND) delay += clip->Length();
    }
}

void SoundManager::StopEffect(int sndId) {
    // A paused one counts: a loop whose finger is lifted behind a popup would otherwise come back for good.
    const std::string id = std::to_string(sndId);
    for (auto effect = _audioObjList.begin(); effect != _audioObjList.end(); ++effect) {
        // "[pause]12[BGM]" is reduced to "12", while "[delay]12" and "12[button]" keep their tags
        // and do not match.
        if (SoundTag::PAUSE.Without(SoundTag::BGM.Without((*effect)->Name())) != id) continue;
        Discard(*effect);
        _audioObjList.erase(effect);
        // The erase has invalidated the iterator, so the loop must end here.
        return;
    }
}

void SoundManager::StopAllEffect() {
    for (const Ref<SceneObject>& effect : std::exchange(_audioObjList, {})) Discard(effect);
}

void SoundManager::PauseAllEffect() {
    for (const Ref<SceneObject>& effect : _audioObjList) {
        // A second pause tag would outlast `Resume`, which removes just one, and the sound would
        // still count as paused.
        if (SoundTag::BUTTON.IsOn(effect) || SoundTag::PAUSE.IsOn(effect)) continue;
        SourceOf(effect)->Pause();
        // This holds a waiting sound too, since `DelaySoundClip` stops its countdown while the tag
        // is on.
        SoundTag::PAUSE.Prefix(effect);
    }
}

void SoundManager::ResumeAllEffect() {
    for (const Ref<SceneObject>& effect : _audioObjList) Resume(effect);
}

void SoundManager::ResumeEffectByName(std::string_view name) {
    for (const Ref<SceneObject>& effect : _audioObjList) {
        if (SourceOf(effect)->clip->ShortName() == name) Resume(effect);
    }
}

void SoundManager::MuteAllEffect() {
    // The flag covers effects that start later, the call those already listed.
    _isMute = true;
    MuteAllEffectTempo();
}

void SoundManager::MuteAllEffectTempo() {
    for (const Ref<SceneObject>& effect : _audioObjList) {
        if (!SoundTag::BUTTON.IsOn(effect)) SourceOf(effect)->mute = true;
    }
}

void SoundManager::MuteOffAllEffect() {
    _isMute = false;
    for (const Ref<SceneObject>& effect : _audioObjList) SourceOf(effect)->mute = false;
}

void SoundManager::Update() {
    std::erase_if(_audioObjList, [](Ref<SceneObject> effect) {
        // Paused and waiting sounds are not playing either, so without this test they would be
        // discarded before they could go on.
        if (SoundTag::PAUSE.IsOn(effect) || SoundTag::DELAY.IsOn(effect)) return false;
        const Ref<AudioSource> source = SourceOf(effect);
        if (source->IsPlaying() || source->loop) return false;
        Discard(effect);
        return true;
    });
}
