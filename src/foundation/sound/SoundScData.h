#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Reflection.h"

/// One recording in two languages.
struct SoundClipData {
    const Asset<AudioClip>& KR() const { return kr; }
    /// A sound without speech has no English half.
    const Asset<AudioClip>& EN() const { return en ? en : kr; }

    Asset<AudioClip> kr;
    Asset<AudioClip> en;

    RECORD(SoundClipData, kr, en)
};

/// The variants of one key.
struct SoundPairData {
    const std::string& Key() const { return key; }
    const std::vector<SoundClipData>& Clips() const { return soundClips; }

    std::string key;
    std::vector<SoundClipData> soundClips;

    RECORD(SoundPairData, key, soundClips)
};

/// A sound table, baked from `X.sounds.yaml`. Play from it with `Extensions::PlaySoundEffect`.
struct SoundScData {
    const std::vector<SoundPairData>& SoundList() const { return soundList; }

    /// The last entry of that key, or null.
    const SoundPairData* Find(std::string_view key) const {
        for (auto entry = soundList.rbegin(); entry != soundList.rend(); ++entry) {
            if (entry->key == key) return &*entry;
        }
        return nullptr;
    }

    std::vector<SoundPairData> soundList;

    DATA_OBJECT(SoundScData, soundList)
};
